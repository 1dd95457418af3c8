/*
 * Holds two plain data blocks, both keyed by a player's ID, the second fixed at 12 bytes.
 */
#pragma once

#include <cstdint>

struct SSpielerTeamSignal {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iTeamId = -1;
};

struct STrainingsverletzungSignal {
    std::int32_t m_iSpielerId = -1;
    std::uint16_t m_u16Ausfallzeit = 0;
    std::uint8_t m_u8Verletzung = 0;
    std::uint8_t m_au8Reserviert[5]{};
};
static_assert(sizeof(STrainingsverletzungSignal) == 12);
