#pragma once

#include "foundation/Verwaltung.h"

/// The place of the object with this ID among the others of `Klasse`'s registry, in the registry's order, which is
/// what the registry's look-up takes a small number for; -1 when it holds none with the ID.
template <class Klasse>
int PlatzVon(int id) {
    int platz = 0;
    for (const Klasse* objekt : Verwaltung<Klasse>()) {
        if (objekt->GetId() == id) return platz;
        ++platz;
    }
    return -1;
}
