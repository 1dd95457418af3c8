#pragma once

#include <cstdint>

/// The first team of a manager has been promoted or relegated.
struct SLigawechselSignal {
    static constexpr std::uint32_t ABSTIEG = 1;
    static constexpr std::uint32_t LIGAWECHSEL = 3 << 3;

    std::uint32_t m_u32Merkmale = LIGAWECHSEL;
    std::int32_t m_iLigaId = -1; ///< The new league; -1 when the team has left the league system.
    std::uint32_t m_u32Frei = 0;
};
