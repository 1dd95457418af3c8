#pragma once

#include "spielkern/ZornaPacket.h"

/// How far a save or a load has come.
class CSavegameProgress final : public CZornaEvent {
public:
    enum class Phase : std::uint32_t {
        Texte = 0,
        Personen,
        Laender,
        Spieler,
        Termine,
        Vereine,
        Pokale,
        Rest
    };

    std::uint8_t m_u8Prozent = 0;
    Phase m_ePhase = Phase::Texte;
};

/// The end of a save, as Signal::SpeichernFertig carries it. The result stands first, so that a front end that reads
/// only the 32-bit result finds it there.
struct SSpeicherErgebnis {
    static constexpr std::uint32_t GESPEICHERT = 0;
    static constexpr std::uint32_t NICHT_GESPEICHERT = 2;

    /// 0 saved, 2 not saved.
    std::uint32_t m_u32Ergebnis = NICHT_GESPEICHERT;
    /// The system's error number (errno) when the system refused the file; 0 otherwise.
    std::int32_t m_iSystemfehler = 0;
    /// Why it was not saved, in the system's words where it refused ("No space left on device", "Read-only file
    /// system", "Is a directory"); empty when it was saved.
    char m_acGrund[160] = {};
};
