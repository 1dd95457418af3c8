#pragma once

#include "clubs/Verein.h"
#include "foundation/Nachschlagen.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "teams/Team.h"

/// What the sources of the clubs and their economy share.
namespace NVereine {

inline bool Chance(std::int32_t prozent) { return Zufall(100) < prozent; }

inline CTeam* Profis(const CVerein* verein) { return verein ? GetTeam(verein->GetProfisId()) : nullptr; }
inline CTeam* Amateure(const CVerein* verein) { return verein ? GetTeam(verein->GetAmateureId()) : nullptr; }

inline std::int32_t HeutigerTag() { return static_cast<std::int32_t>(Heute().GetJulianisch()); }
inline bool IstErsterSpieltagDerWelt() { return Heute().GetJulianisch() == GetLogik()->GetDatum2()->GetJulianisch(); }

template <class Reihe>
bool IstIndex(const Reihe& reihe, std::int64_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(reihe);
}

} // namespace NVereine
