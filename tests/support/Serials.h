#pragma once

// The count of event serials set as a savegame sets it, for worlds that have played for hundreds of seasons.

#include "foundation/Archiv.h"
#include "game/EreignisVerwaltung.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstdint>

/// Reads the count from a queue's record of no events, into a queue of its own.
inline void SetzeLetzteSerial(std::int32_t serial) {
    const Bytes kopf = Geschrieben([&](CSpielstand* strom) {
        strom->WriteTag(SpielstandTag::EreignisVerwaltung);
        Schreibe(strom, serial, std::int32_t{-1}, CDatum(2006, 7, 1), std::uint32_t{0});
    });
    CLesestrom strom(kopf);
    CEreignisVerwaltung leer;
    leer.Load2(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(CEreignis::GetLetzteSerial(), serial);
}
