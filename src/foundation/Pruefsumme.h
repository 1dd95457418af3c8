#pragma once

#include "foundation/Random.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

/// A file that the game writes and reads back itself can end with "CRC " and the CRC-32 of every byte before them,
/// as a savegame does, so that a change anywhere, a cut included, is found before a byte of it is believed.
namespace NPruefsumme {

inline constexpr std::uint32_t MARKE = 0x20435243;
inline constexpr std::size_t SCHLUSS = 8;

/// What the end of a file says of it.
enum class Schluss : std::uint8_t {
    Fehlt,  ///< It ends without the mark: written without a checksum, or cut.
    Stimmt, ///< It ends with a checksum that the bytes before it match.
    Falsch, ///< It ends with a checksum that the bytes before it do not match.
};

inline std::string MitPruefsumme(std::string_view inhalt) {
    const std::uint32_t schluss[] = {MARKE, CRC32Weiter(0, inhalt.data(), inhalt.size())};
    std::string datei(inhalt);
    datei.append(reinterpret_cast<const char*>(schluss), sizeof schluss);
    return datei;
}

inline Schluss Pruefe(std::string_view datei) {
    std::uint32_t schluss[2] = {};
    if (datei.size() < SCHLUSS) return Schluss::Fehlt;
    std::memcpy(schluss, datei.data() + datei.size() - SCHLUSS, SCHLUSS);
    if (schluss[0] != MARKE) return Schluss::Fehlt;
    return CRC32Weiter(0, datei.data(), datei.size() - SCHLUSS) == schluss[1] ? Schluss::Stimmt : Schluss::Falsch;
}

} // namespace NPruefsumme
