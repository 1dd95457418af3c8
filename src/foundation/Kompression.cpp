#include "foundation/Kompression.h"

#include "spielkern/Spielstand.h"

#include <zlib.h>

bool HaengeKomprimiertAn(std::vector<std::uint8_t>& ziel, std::span<const std::uint8_t> daten, int stufe) {
    const std::size_t anfang = ziel.size();
    uLongf laenge = compressBound(daten.size());
    ziel.resize(anfang + laenge);
    const bool gelungen = compress2(ziel.data() + anfang, &laenge, daten.data(), daten.size(), stufe) == Z_OK;
    ziel.resize(gelungen ? anfang + laenge : anfang);
    return gelungen;
}

std::optional<std::vector<std::uint8_t>> Entpackt(std::span<const std::uint8_t> daten, std::size_t laenge) {
    constexpr std::size_t HOECHSTE_PACKRATE = 1032;
    if (laenge > CSpielstand::MAX_PAKET || laenge > daten.size() * HOECHSTE_PACKRATE) return std::nullopt;
    std::vector<std::uint8_t> ergebnis(laenge);
    uLongf entpackt = laenge;
    if (uncompress(ergebnis.data(), &entpackt, daten.data(), daten.size()) != Z_OK || entpackt > laenge)
        return std::nullopt;
    ergebnis.resize(entpackt);
    return ergebnis;
}
