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
