#pragma once

#include "foundation/Random.h"

#include <cstdint>
#include <cstring>
#include <string>

/// The savegame file with its checksum, the last of the eight bytes "CRC " and the sum, worked out again for the bytes
/// before them as they now stand, as if it had been written so.
inline std::string Versiegelt(std::string datei) {
    constexpr std::size_t kSchluss = 8;
    const std::uint32_t summe = CRC32Weiter(0, datei.data(), datei.size() - kSchluss);
    std::memcpy(datei.data() + datei.size() - sizeof summe, &summe, sizeof summe);
    return datei;
}
