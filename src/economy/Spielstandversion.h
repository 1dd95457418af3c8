#pragma once

#include "game/Logik.h"

/// Whether a record holds a field that savegames have had since that version. A peer sends its records as this game
/// writes them; only a savegame holds them as the version in its header wrote them.
template <class Archiv>
bool AbVersion(const Archiv& a, std::uint32_t version) {
    return !Archiv::LIEST || a.Strom()->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= version;
}
