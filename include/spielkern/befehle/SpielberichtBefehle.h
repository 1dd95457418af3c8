#pragma once

#include <cstdint>

/// Commands for a match record.
enum class SpielberichtBefehl : std::uint32_t {
    Anzeige = 0x50000CC,    ///< One byte: a SpielAnzeige.
    Beobachter = 0x5000110, ///< SBeobachterBefehl.
};

/// Starts or stops sending a live match's events to a manager.
struct SBeobachterBefehl {
    std::uint8_t hinzufuegen = 0;
    std::int32_t userId = -1;
};
