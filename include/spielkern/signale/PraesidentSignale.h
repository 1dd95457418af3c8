#pragma once

#include <cstdint>

struct SSkandalspielerSignal {
    std::int32_t m_iSpielerId = -1;
    std::uint32_t m_u32Betrag = 0; ///< What the president adds to the transfer budget.
};
