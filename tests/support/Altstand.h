#pragma once

// A savegame as an older version of the game wrote it.

#include "game/Logik.h"
#include "network/Zorna.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Spielstand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

/// The world as a savegame of an older version wrote it: before the checksum's, the header without the word that
/// announces a checksum, and the file, like every file of those versions but the last, without one. Unchunked, the
/// records lie in the file as they are written.
inline void SpeichereAlsVersion(std::uint32_t version, const std::string& pfad, bool inChunks = true) {
    CSavegameHeader kopf = *GetLogik()->GetSavegameHeader();
    kopf.m_u32Version = version;
    // The records are written as that version wrote them.
    const std::uint32_t bisher = std::exchange(GetLogik()->GetSavegameHeader()->m_u32Version, version);
    CSpielstand strom;
    strom.Packer(inChunks);
    if (version >= CSavegameHeader::VERSION_MIT_PRUEFSUMME) strom.MitPruefsumme();
    ASSERT_TRUE(strom.Create(pfad.c_str()));
    kopf.Save(&strom);
    GetLogik()->SaveGame(&strom);
    GetLogik()->GetZorna()->SaveNetzwerkUser(&strom);
    strom.Close();
    GetLogik()->GetSavegameHeader()->m_u32Version = bisher;
    ASSERT_FALSE(strom.WriteFailed());
}
