#pragma once

#include <cstdint>

/// The kind of competition that a match belongs to.
enum class SpielTyp : std::uint8_t {
    Freundschaft = 0, ///< Outside any competition.
    Liga = 1,
    Pokal = 2,
    Sonstiges = 3, ///< A match of another competition.
};
