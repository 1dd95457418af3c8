#pragma once

// Teams that a country's records never name: a national squad, and a club team of another country.

#include "foundation/Verwaltung.h"
#include "teams/Kader.h"
#include "teams/Team.h"

#include <cstdint>

struct SFremdteams {
    std::int32_t national = -1;    ///< A national squad.
    std::int32_t fremdesTeam = -1; ///< A club team of a country other than the one asked for.
};

/// The last of each kind in the squads' registry.
inline SFremdteams FremdteamsFuer(std::int32_t landId) {
    SFremdteams teams;
    for (CKader* kader : Verwaltung<CKader>()) {
        const CTeam* const team = CTeam::Aus(kader);
        if (team && team->GetKaderKlasse() == KaderKlasse::Nationalteam) teams.national = team->GetId();
        if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLandId() != -1 &&
            team->GetLandId() != landId)
            teams.fremdesTeam = team->GetId();
    }
    return teams;
}
