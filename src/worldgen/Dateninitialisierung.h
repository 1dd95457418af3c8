#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "worldgen/WeltDaten.h"

/// A player whose record names a lending club; he gets his contracts once all clubs exist.
struct SOffeneLeihe {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iLeihgeberKey = 0;
    /// The team that he plays for.
    std::int32_t m_iTeamId = -1;
};

/// What the steps of a world import hand to each other.
class CDateninitialisierung final {
public:
    /// The person records of the country being built that no club has taken yet.
    std::list<SLandEintrag> m_Personen;
    std::vector<SOffeneLeihe> m_vLeihen;
};
