#pragma once

#include <cstdint>

/// The kinds of statistic, each with what its owner ID names.
enum class StatistikTyp : std::int32_t {
    Keine = 0,
    UserEwig = 1,      ///< A human manager's time at his club; the manager's person ID.
    UserSaison = 2,    ///< A human manager's season; the manager's person ID.
    LigaSaison = 3,    ///< A league's season; the league ID.
    LigaEwig = 4,      ///< A league's history; the league ID.
    VereinEwig = 5,    ///< A club's history; the club ID.
    TeamSaison = 6,    ///< A team's season; the team ID.
    International = 7, ///< The world's one record; -1.
    SpielerEwig = 8,   ///< A player's career; the player ID.
    Land = 9,          ///< A country's history; the country ID.
    Nationalteam = 10, ///< A national team's history; the team ID.
};
