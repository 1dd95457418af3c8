#pragma once

#include <cstdint>

/// A manager has won a title.
struct STitelSignal {
    /// Bits 0-2: 2 for a top division's championship, else 3. Bits 3-6: the SaisonerfolgTyp.
    std::uint32_t kennung = 0;
    std::int32_t wettbewerbId = -1;
    std::uint16_t anzahl = 0; ///< How often his club has now won the competition.
    std::uint16_t fuellung = 0;
};
static_assert(sizeof(STitelSignal) == 12);
