/*
 * Wraps the C library, POSIX and std::thread behind small functions: a random generator, clocks,
 * facts about the account and computer, messages on stderr, and a thread that can be polled. Every
 * clock reading asks first for a replacement set through ErsetzeUhr or ErsetzeOrtszeit. The seed
 * and the replacements are plain globals without a lock, so changing them must not overlap with
 * their use on another thread.
 */
#include "platform/System.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace NPlattform {
namespace {

constexpr std::uint32_t VERSION[] = {1, 0, 0, 0};

std::uint32_t g_u32Saat = 1;
std::function<std::uint64_t()> g_Uhr;
std::optional<SOrtszeit> g_Ortszeit;

// A replaced time is returned as it stands for local and world time alike. Otherwise zerlege picks
// the zone; tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
SOrtszeit Jetzt(std::tm* (*zerlege)(const std::time_t*, std::tm*)) {
    if (g_Ortszeit) return *g_Ortszeit;
    const std::time_t jetzt = std::time(nullptr);
    std::tm teile{};
    zerlege(&jetzt, &teile);
    return {teile.tm_year + 1900, teile.tm_mon + 1, teile.tm_mday, teile.tm_hour, teile.tm_min, teile.tm_sec};
}

} // namespace

int rand() {
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. From seed 1 the state
    // becomes 1103527590, and its upper half gives 16838.
    g_u32Saat = g_u32Saat * 1103515245u + 12345u;
    return static_cast<int>(g_u32Saat >> 16) & RAND_HOECHSTWERT;
}

void srand(std::uint32_t seed) { g_u32Saat = seed; }

std::uint32_t RandZustand() { return g_u32Saat; }

std::uint64_t Mikrosekunden() {
    if (g_Uhr) return g_Uhr();
    const auto seitStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(seitStart).count();
}

std::uint32_t Millisekunden() { return static_cast<std::uint32_t>(Mikrosekunden() / 1000); }

std::uint32_t GrobeMillisekunden() {
    if (g_Uhr) return static_cast<std::uint32_t>(g_Uhr() / 1000);
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &jetzt);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(jetzt.tv_sec) * 1000 +
                                      static_cast<std::uint64_t>(jetzt.tv_nsec) / 1000000);
}
SOrtszeit Ortszeit() { return Jetzt(localtime_r); }
SOrtszeit Weltzeit() { return Jetzt(gmtime_r); }
void ErsetzeUhr(std::function<std::uint64_t()> mikrosekunden) { g_Uhr = std::move(mikrosekunden); }
void ErsetzeOrtszeit(std::optional<SOrtszeit> zeit) { g_Ortszeit = zeit; }

std::optional<std::string> Umgebungsvariable(const char* name) {
    const char* const wert = std::getenv(name);
    return wert ? std::optional<std::string>(wert) : std::nullopt;
}

std::string Kontoname() {
    const passwd* const konto = getpwuid(getuid());
    return konto ? konto->pw_name : Kontokennung();
}

std::string Kontokennung() { return std::to_string(getuid()); }

std::string Rechnername() {
    // The array is zeroed and its last byte withheld from gethostname, so even a name cut to fit
    // ends in a 0.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 && name[0] ? name : "localhost";
}

std::uint32_t VersionMS() { return VERSION[0] << 16 | VERSION[1]; }
std::uint32_t VersionLS() { return VERSION[2] << 16 | VERSION[3]; }

bool DebugAusgabeAktiv() { return std::getenv("SPIELKERN_DEBUG") != nullptr; }

void DebugAusgabe(std::string_view text) {
    if (DebugAusgabeAktiv()) std::fwrite(text.data(), 1, text.size(), stderr);
}

void Meldungsfenster(std::string_view titel, std::string_view text) {
    std::fputs((std::string(titel) + ": " + std::string(text) + "\n").c_str(), stderr);
}

struct CThread::SZustand {
    std::thread thread;
    std::atomic<bool> fertig = true;
};

CThread::CThread() : m_pZustand(std::make_unique<SZustand>()) {}
CThread::~CThread() { Warte(); }

bool CThread::Starte(std::function<void()> arbeit) {
    // Assigning to a std::thread that is still joinable would end the program, so earlier work is
    // waited for first.
    Warte();
    // Cleared before the thread exists: cleared afterwards, it could overwrite the true that quick
    // work has already set.
    m_pZustand->fertig = false;
    try {
        // The thread holds a bare pointer to the state, which stays valid because the destructor
        // joins before the state is freed.
        m_pZustand->thread = std::thread([zustand = m_pZustand.get(), arbeit = std::move(arbeit)] {
            arbeit();
            zustand->fertig = true;
        });
    } catch (const std::system_error&) {
        m_pZustand->fertig = true;
        return false;
    }
    return true;
}

// Stays true after the work has returned, until Warte joins the thread; Fertig is what tells
// whether the work is done.
bool CThread::Gestartet() const { return m_pZustand->thread.joinable(); }
bool CThread::Fertig() const { return m_pZustand->fertig; }

void CThread::Warte() {
    if (Gestartet()) m_pZustand->thread.join();
}

} // namespace NPlattform
