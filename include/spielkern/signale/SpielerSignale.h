#pragma once

#include <array>
#include <cstdint>

/// A verdict of the sports court.
struct SSportgerichtUrteil {
    static constexpr std::uint8_t kSpielsperre = 1;
    static constexpr std::uint8_t kInternational = 2;

    std::uint8_t merkmale = 0;
    std::uint8_t spiele = 0; ///< The length of a ban counted in matches.
    std::uint8_t wochen = 0; ///< The length of any other ban.
    std::uint8_t frei = 0;
    std::int32_t spielerId = -1;
    std::int32_t verstoss = 0;
};
static_assert(sizeof(SSportgerichtUrteil) == 12);

/// A manager's player who is away with his national team.
struct SNationalspielerAbstellung {
    std::uint32_t einberufung = 0; ///< Day number.
    std::uint32_t spieltag = 0;    ///< Day number of the match, or of the tournament's end.
    std::int32_t heimId = -1;
    std::int32_t gastId = -1;
    std::int32_t spielerId = -1;
    std::int32_t wettbewerbId = -1; ///< -1 for a friendly.
    std::int32_t gastgeberId = -1;  ///< The host country of a tournament.
    std::int32_t nationalteamId = -1;
};
static_assert(sizeof(SNationalspielerAbstellung) == 32);

/// How a player fared in a friendly international.
struct SFreundschaftsspielBilanz {
    static constexpr std::uint8_t kGelb = 1;
    static constexpr std::uint8_t kGelbRot = 2;
    static constexpr std::uint8_t kRot = 4;
    static constexpr std::uint8_t kEingewechselt = 8;
    static constexpr std::uint8_t kAusgewechselt = 16;

    std::int32_t spielerId = -1;
    std::int32_t team1Id = -1;
    std::int32_t team2Id = -1;
    std::uint8_t tore1 = 0;
    std::uint8_t tore2 = 0;
    std::uint8_t minuten = 0;
    std::uint8_t tore = 0;
    std::uint32_t note = 0; ///< Times 100; 0 without a grade.
    std::int32_t verletzung = -1;
    std::uint8_t merkmale = 0;
    std::array<std::uint8_t, 3> frei{};
};
static_assert(sizeof(SFreundschaftsspielBilanz) == 28);

/// How a player fared in a competition of national teams.
struct STurnierBilanz {
    static constexpr std::int32_t kGewonnen = 9;
    static constexpr std::int32_t kNichtAusgeschieden = 10;

    std::int32_t wettbewerbId = -1;
    std::int32_t gastgeberId = -1;
    std::int32_t spielerId = -1;
    std::int32_t landId = -1;
    std::int32_t ergebnis = 0; ///< The kind of the round in which the team went out, or one of the two constants.
    std::uint32_t einsaetze = 0;
    std::uint32_t tore = 0;
    std::uint8_t verletzt = 0;
    std::array<std::uint8_t, 3> frei{};
};
static_assert(sizeof(STurnierBilanz) == 32);
