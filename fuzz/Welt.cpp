/*
 * Drives the one game of the process through commands and signals. A method sets its result member
 * to -1, sends a command through System, and reads the member that Empfange has filled from the
 * matching signal; only a save has to be waited for. All methods share the clock m_u32Zeit, which
 * only moves forward and which a load does not reset. The savegames that take long to make are
 * looked for in the store first and made by playing otherwise, and either way a copy lies in the
 * working folder.
 */
#include "Welt.h"

#include "clubs/Verein.h"
#include "foundation/PackedData.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <unistd.h>

namespace NFuzz {

namespace {

// Widens each byte on its own, which keeps ASCII paths intact. The terminating zero is part of the
// string, so the byte counts that callers send with a command include it.
std::u16string AlsPfad(const std::string& pfad) {
    std::u16string text(pfad.begin(), pfad.end());
    text.push_back(u'\0');
    return text;
}

std::filesystem::path Vorrat() {
    const char* const ordner = std::getenv("SPIELKERN_FUZZ_WELT");
    return ordner && *ordner ? std::filesystem::path(ordner) : std::filesystem::path();
}

} // namespace

// Every doubt counts as "not in the store", and the caller then makes the file anew.
std::optional<Bytes> AusDemVorrat(const char* name, const char* nachDiesem) {
    const std::filesystem::path ordner = Vorrat();
    if (ordner.empty()) return std::nullopt;
    std::error_code fehler;
    const auto gemacht = std::filesystem::last_write_time(ordner / name, fehler);
    if (fehler) return std::nullopt;
    const auto gebaut = std::filesystem::last_write_time("/proc/self/exe", fehler);
    if (fehler || gemacht < gebaut) return std::nullopt;
    // If `nachDiesem` is missing, last_write_time returns the smallest time, so this comparison is
    // false and the check of `fehler` below turns the file down.
    if (nachDiesem && std::filesystem::last_write_time(ordner / nachDiesem, fehler) > gemacht) return std::nullopt;
    if (fehler) return std::nullopt;
    Bytes bytes = LiesDatei((ordner / name).string());
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

void InDenVorrat(const char* name, const Bytes& bytes) {
    const std::filesystem::path ordner = Vorrat();
    if (ordner.empty()) return;
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    // The process ID keeps two runs from writing the same temporary file, and lying in the same
    // folder lets the rename replace the target in one step.
    const std::filesystem::path neu = ordner / (std::string(name) + ".neu" + std::to_string(getpid()));
    if (SchreibeDatei(neu.string(), bytes.data(), bytes.size())) std::filesystem::rename(neu, ordner / name, fehler);
    // Clears up after a failed write or rename; after a successful rename there is nothing left to
    // remove.
    std::filesystem::remove(neu, fehler);
}

CWelt& CWelt::Get() {
    static CWelt welt;
    return welt;
}

CWelt::CWelt() {
    // A folder of its own in memory where there is one: the savegame target writes a savegame per input.
    const std::filesystem::path basis =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string ordner = (basis / "spielkern-fuzz-XXXXXX").string();
    if (!mkdtemp(ordner.data())) std::abort();
    m_strOrdner = ordner;
    // From here on relative paths resolve in this folder, including a relative
    // SPIELKERN_FUZZ_WELT.
    std::filesystem::current_path(ordner);
    // The folder holds a world's caches and savegames: it goes when the program ends.
    static char ordnerBeimEnde[4096];
    // The exit handler is a lambda without captures, so the path must be in static storage.
    // Handlers do not run on _exit, so a forked child that ends that way leaves its parent's
    // folder alone.
    std::snprintf(ordnerBeimEnde, sizeof ordnerBeimEnde, "%s", ordner.c_str());
    std::atexit([] {
        std::error_code fehler;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), fehler);
        std::filesystem::remove_all(ordnerBeimEnde, fehler);
    });
    // The last argument 0 lets a seed that is already in the environment win.
    setenv("QUARVEL_RANDOM_SEED", "1", 0);

    SpielkernCreate(&m_pLogik);
    // Connected before Init, so that no signal sent from there on is missed.
    m_pLogik->ConnectSignal(sigc::mem_fun(*this, &CWelt::Empfange));
    if (!InitExporter()) {
        std::fputs("the world caches cannot be written\n", stderr);
        std::abort();
    }
    m_pLogik->Init(0, 0, nullptr);
}

// What the return value means depends on the command: NeuerManager gives the new user's ID,
// SpielSpeichern gives 0 when no save was started.
std::int32_t CWelt::System(std::uint32_t befehl, void* daten, std::uint32_t groesse) {
    return m_pLogik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, befehl, daten, groesse);
}

bool CWelt::NeuesSpiel(NSpielkern_dll::LaenderTyp land) {
    SSpielstartDaten start;
    start.Laender = {land};
    start.Unterligen = 1;
    // Nothing waits after the command: the signal has to arrive while System runs, or the -1 stays
    // and counts as failure.
    m_iNeuesSpiel = -1;
    System(static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
    if (m_iNeuesSpiel != 0) return false;

    m_iVereinId = -1;
    // Takes the first club that plays in a league, is run by the computer and has no user.
    for (CVerein* verein : Verwaltung<CVerein>()) {
        if (verein->GetLiga() && verein->IstComputer() && !verein->HatUser()) {
            m_iVereinId = verein->GetId();
            break;
        }
    }
    spielstart_user manager;
    const std::u16string vorname = u"Erika", nachname = u"Muster";
    std::copy(vorname.begin(), vorname.end(), manager.m_wszVorname);
    std::copy(nachname.begin(), nachname.end(), manager.m_wszNachname);
    manager.m_eLand = land;
    manager.m_iVereinsId = m_iVereinId;
    m_iUserId = System(static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &manager, sizeof manager);
    return m_iVereinId != -1 && m_iUserId > 0;
}

std::int32_t CWelt::Lade(const std::string& pfad) {
    std::u16string text = AlsPfad(pfad);
    m_iLadeergebnis = -1;
    System(static_cast<std::uint32_t>(LogikBefehl::SpielLaden), text.data(),
           static_cast<std::uint32_t>(text.size() * sizeof(char16_t)));
    // Sets the loaded game's clock going at the time this object has reached, so that the next
    // Tick carries on from there.
    if (m_iLadeergebnis == 0 || m_iLadeergebnis == 1) {
        SUhrMeldung uhr{m_u32Zeit, -1};
        System(static_cast<std::uint32_t>(LogikBefehl::UhrFortsetzen), &uhr, sizeof uhr);
    }
    return m_iLadeergebnis;
}

// Unlike SpeichereWaehrendDesSpiels, this sends UhrNeuStellen first and gives no ticks while it
// waits.
std::int32_t CWelt::Speichere(const std::string& pfad) {
    SUhrMeldung uhr{m_u32Zeit, -1};
    System(static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen), &uhr, sizeof uhr);
    std::u16string text = AlsPfad(pfad);
    m_iSpeicherergebnis = -1;
    // Without a started save no result would ever come, and the loop below would not end.
    if (!System(static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern), text.data(),
                static_cast<std::uint32_t>(text.size() * sizeof(char16_t))))
        return -1;
    while (m_iSpeicherergebnis < 0) {
        m_pLogik->PollSpeicherThread();
        if (m_iSpeicherergebnis < 0) std::this_thread::yield();
    }
    return m_iSpeicherergebnis;
}

std::pair<std::int32_t, int> CWelt::SpeichereWaehrendDesSpiels(const std::string& pfad) {
    std::u16string text = AlsPfad(pfad);
    m_iSpeicherergebnis = -1;
    if (!System(static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern), text.data(),
                static_cast<std::uint32_t>(text.size() * sizeof(char16_t))))
        return {-1, 0};
    int ticks = 0;
    while (m_iSpeicherergebnis < 0) {
        // The front end's clock runs on, a millisecond a frame; the game waits for the save where it must.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_u32Zeit += 1;
        m_pLogik->Tick(m_u32Zeit);
        m_pLogik->PollSpeicherThread();
        ++ticks;
    }
    return {m_iSpeicherergebnis, ticks};
}

// Each round moves the clock one past the length that GetWochendurchlauf gives, and reads that
// length anew. If it were 500, Spiele(24) would advance the clock by 24 * 501 = 12024.
void CWelt::Spiele(int stunden) {
    for (int stunde = 0; stunde < stunden; ++stunde) {
        m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
        m_pLogik->Tick(m_u32Zeit);
        m_pLogik->PollSpeicherThread();
    }
}

const Bytes& CWelt::Grundspiel() {
    if (m_Grundspiel.empty()) {
        const std::string pfad = m_strOrdner + "/grundspiel.sav";
        // The copy is written to the folder because Lade takes a path and others load
        // grundspiel.sav from there again. Only result 0 will do here, not 1, and FindeManager
        // supplies the IDs that NeuesSpiel would have set. If any step fails, a new world is made
        // below.
        if (auto vorrat = AusDemVorrat("grundspiel.sav");
            vorrat && SchreibeDatei(pfad, vorrat->data(), vorrat->size()) && Lade(pfad) == 0 && FindeManager()) {
            m_Grundspiel = std::move(*vorrat);
            m_bGrundspielVomVorrat = true;
            return m_Grundspiel;
        }
        // On this path the game in memory is the created one, not a loaded one, so
        // m_bGrundspielVomVorrat stays false.
        if (!NeuesSpiel() || Speichere(pfad) != 0) {
            std::fputs("the small world cannot be created and saved\n", stderr);
            std::abort();
        }
        m_Grundspiel = LiesDatei(pfad);
        InDenVorrat("grundspiel.sav", m_Grundspiel);
    }
    return m_Grundspiel;
}

// Takes the first user in the list; without one both IDs become -1 and the result is false.
bool CWelt::FindeManager() {
    const CUser* const manager = GetUserIdListe().empty() ? nullptr : GetUser(GetUserIdListe().front());
    m_iUserId = manager ? manager->GetId() : -1;
    m_iVereinId = manager ? manager->GetVereinsId() : -1;
    return m_iVereinId != -1 && m_iUserId > 0;
}

const Bytes& CWelt::GespieltesSpiel() {
    if (m_GespieltesSpiel.empty()) {
        // The stored file is neither loaded nor preceded by Grundspiel, so UserId and VereinId may
        // still be -1 afterwards.
        if (auto vorrat = AusDemVorrat("gespielt.sav");
            vorrat && SchreibeDatei(m_strOrdner + "/gespielt.sav", vorrat->data(), vorrat->size())) {
            m_GespieltesSpiel = std::move(*vorrat);
            return m_GespieltesSpiel;
        }
        Grundspiel();
        // True once there is a report of a league match from a day before today, so a match of the
        // current day does not count yet.
        const auto gespielt = [this] {
            const auto heute = static_cast<int>(m_pLogik->GetDatum()->GetJulianisch());
            for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte())
                if (spiel->GetArt() == SpielTyp::Liga && spiel->GetDatum() < heute) return true;
            return false;
        };
        for (int tag = 0; tag < 120 && !gespielt(); ++tag) Spiele(24);
        const std::string pfad = m_strOrdner + "/gespielt.sav";
        // The order matters: the played world must be saved before the fresh one replaces it in
        // memory.
        if (!gespielt() || Speichere(pfad) != 0 || Lade(m_strOrdner + "/grundspiel.sav") != 0) {
            std::fputs("the small world cannot play a matchday and be saved\n", stderr);
            std::abort();
        }
        m_GespieltesSpiel = LiesDatei(pfad);
        InDenVorrat("gespielt.sav", m_GespieltesSpiel);
    }
    return m_GespieltesSpiel;
}

// Runs as the signal handler. A signal without data yields -1, the same value as "no result yet".
int CWelt::Empfange(std::uint32_t code, void* daten) {
    const auto wert = [daten] { return daten ? *static_cast<const std::int32_t*>(daten) : -1; };
    switch (static_cast<Signal>(code)) {
    case Signal::NeuesSpielFertig: m_iNeuesSpiel = wert(); break;
    case Signal::LadenFertig: m_iLadeergebnis = wert(); break;
    case Signal::SpeichernFertig: m_iSpeicherergebnis = wert(); break;
    default: break;
    }
    return 0;
}

Bytes LiesDatei(const std::string& pfad) {
    // In one read: byte by byte, a savegame takes seconds under the sanitizers.
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    // A missing file and an empty one both give an empty result, which AusDemVorrat takes as not
    // there.
    if (!datei) return {};
    // Opening at the end makes tellg the file's size; its -1 on failure is raised to 0.
    Bytes bytes(static_cast<std::size_t>(std::max<std::streamoff>(datei.tellg(), 0)));
    datei.seekg(0);
    datei.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Drops the tail if fewer bytes were read than the size promised.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(datei.gcount(), 0)));
    return bytes;
}

bool SchreibeDatei(const std::string& pfad, const std::uint8_t* daten, std::size_t groesse) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    return static_cast<bool>(datei);
}

Bytes CEingabe::Block(std::size_t n) {
    // Lengths often come from the input itself and may exceed what is left. With 10 bytes and
    // position 7, Block(5) returns 3 bytes and moves to 10, and the next call returns none. The
    // inner min keeps the unsigned subtraction from wrapping.
    n = std::min(n, m_Groesse - std::min(m_Position, m_Groesse));
    Bytes block(m_pDaten + m_Position, m_pDaten + m_Position + n);
    m_Position += n;
    return block;
}

} // namespace NFuzz
