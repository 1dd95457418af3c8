#pragma once

#include "Chronik.h"
#include "Manager.h"

#include <cstdint>
#include <ostream>
#include <string>

struct SLauf {
    std::uint32_t seed = 0;
    std::string datum; ///< The game date when the run stopped, as YYYY-MM-DD.
    int vereine = 0;
    int spieler = 0;
    bool geladen = false; ///< The run went on with a savegame; seed 0 when its seed is not known.
};

/// The report as one JSON object, for tools to read.
void SchreibeJson(std::ostream& aus, const SLauf& lauf, const CChronik& chronik, const CManagerschaft& manager);
/// The tables of the top divisions, the cup winners, the top scorers and the dearest transfers.
/// With managers, also their results, headlines, mails and accounts.
void SchreibeLesbar(std::ostream& aus, const SLauf& lauf, const CChronik& chronik, const CManagerschaft& manager);
