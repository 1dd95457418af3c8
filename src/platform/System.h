#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace NPlattform {

/// The C generator: 0 to 32767, the same sequence everywhere. Not the game's CRandom.
int rand();
void srand(std::uint32_t seed);
/// Where the C generator stands: srand with it goes on with the same numbers.
std::uint32_t RandZustand();
constexpr int RAND_HOECHSTWERT = 32767;

struct SOrtszeit {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
};

/// A millisecond clock that only moves forward, and wraps.
std::uint32_t Millisekunden();
/// The same clock in microseconds, without wrapping.
std::uint64_t Mikrosekunden();
/// The millisecond clock as the system last stepped it, every few milliseconds: a fifth of the cost of a reading of
/// Millisekunden, for a budget that is checked very often. Only differences of its own readings mean anything.
std::uint32_t GrobeMillisekunden();
/// The real date and time.
SOrtszeit Ortszeit();
SOrtszeit Weltzeit();
/// For tests: an empty function, or nothing, gives the real clock back.
void ErsetzeUhr(std::function<std::uint64_t()> mikrosekunden);
void ErsetzeOrtszeit(std::optional<SOrtszeit> zeit);

/// Nothing when the variable is not set.
std::optional<std::string> Umgebungsvariable(const char* name);
/// The account's login name; its identifier when the system has no name for it.
std::string Kontoname();
/// A text that identifies the account on this computer.
std::string Kontokennung();
/// This computer's name on the network; "localhost" when it has none.
std::string Rechnername();

/// The library's version: major and minor in the high word, build and revision in the low word.
std::uint32_t VersionMS();
std::uint32_t VersionLS();

/// Goes to stderr when SPIELKERN_DEBUG is set.
void DebugAusgabe(std::string_view text);
bool DebugAusgabeAktiv();
/// A line on stderr; never blocks.
void Meldungsfenster(std::string_view titel, std::string_view text);

/// A thread that runs one piece of work and can be polled.
class CThread {
public:
    CThread();
    /// Waits for the work.
    ~CThread();
    /// False when no thread can be had.
    bool Starte(std::function<void()> arbeit);
    /// Started, and not yet waited for.
    bool Gestartet() const;
    /// The work has returned, or none was started.
    bool Fertig() const;
    /// Blocks until the work has returned.
    void Warte();

private:
    struct SZustand;
    std::unique_ptr<SZustand> m_pZustand;
};

} // namespace NPlattform
