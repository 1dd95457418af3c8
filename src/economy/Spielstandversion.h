#pragma once

#include "game/Logik.h"

/// Whether a record holds a field that savegames have had since that version.
template <class Archiv>
bool AbVersion(const Archiv&, std::uint32_t version) {
    return !Archiv::LIEST || GetLogik()->GetSpielstandVersion() >= version;
}
