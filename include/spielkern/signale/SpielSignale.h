#pragma once

#include <array>
#include <cstdint>

/// The running minute of a live match, stoppage time included.
struct SLiveMinuteSignal {
    std::uint8_t minute = 0;
    std::array<std::uint8_t, 3> frei{};
    std::int32_t spielId = -1;
};
static_assert(sizeof(SLiveMinuteSignal) == 8);

/// A country's European places before and after the roll-over of the five-year ranking.
struct SStartplaetzeSignal {
    std::int32_t landId = -1;
    std::uint8_t anlass = 2;
    std::uint8_t alterPlatz = 0; ///< From 0.
    std::uint8_t neuerPlatz = 0;
    std::uint8_t frei = 0;
    std::int32_t championsLeagueId = -1;
    std::int32_t uefaCupId = -1;
    std::int32_t uiCupId = -1;
    std::array<std::uint8_t, 4> neueAnzahl{}; ///< By StartplatzArt.
    std::array<std::uint8_t, 4> alteAnzahl{};
};
static_assert(sizeof(SStartplaetzeSignal) == 28);
