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

class CSpielstand;

namespace NPruefsumme {

/// Starts a chunked file of the game's own at the system's path: it begins with MARKE, which says that it ends with
/// its checksum, and Close writes that. False when it cannot be made.
bool Erzeuge(CSpielstand& strom, const std::string& pfad);
/// Opens such a file, or one written before files of its kind said so, at the system's path, and stands after the
/// announcement; false, with a debug line that names the file, when it is missing, cut or damaged anywhere. A file
/// that announces its checksum and ends without it has been cut.
bool Oeffne(CSpielstand& strom, const std::string& pfad);

} // namespace NPruefsumme
