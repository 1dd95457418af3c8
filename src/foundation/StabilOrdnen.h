#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace NOrdnen {

/// A number as a key whose order as an unsigned number is the number's order; equal numbers have equal keys, so -0
/// counts as 0. Not for NaN.
inline std::uint32_t Schluessel(float zahl) {
    const auto bits = std::bit_cast<std::uint32_t>(zahl == 0.0f ? 0.0f : zahl);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

/// Orders the elements by the number `zahl` gives for each, smallest first, keeping the order of equal numbers: the
/// order std::stable_sort by `<` on the numbers gives, none of which may be NaN. Long lists are ordered a byte of the
/// key at a time, skipping a byte that all keys share; `puffer` lends its room.
template <class T, class Zahl>
void StabilNachZahl(std::vector<T>& liste, std::vector<T>& puffer, Zahl zahl) {
    const std::size_t n = liste.size();
    if (n < 64) {
        std::stable_sort(liste.begin(), liste.end(), [&zahl](const T& a, const T& b) { return zahl(a) < zahl(b); });
        return;
    }
    std::array<std::array<std::uint32_t, 256>, 4> zaehler{};
    for (const T& element : liste) {
        const std::uint32_t schluessel = Schluessel(zahl(element));
        for (std::size_t b = 0; b < zaehler.size(); ++b) ++zaehler[b][(schluessel >> (8 * b)) & 0xFFu];
    }
    puffer.resize(n);
    for (std::size_t b = 0; b < zaehler.size(); ++b) {
        std::array<std::uint32_t, 256>& start = zaehler[b];
        const auto verschiebung = static_cast<unsigned>(8 * b);
        if (start[(Schluessel(zahl(liste.front())) >> verschiebung) & 0xFFu] == n) continue;
        std::uint32_t summe = 0;
        for (std::uint32_t& anzahl : start) summe += std::exchange(anzahl, summe);
        for (const T& element : liste) puffer[start[(Schluessel(zahl(element)) >> verschiebung) & 0xFFu]++] = element;
        liste.swap(puffer);
    }
}

} // namespace NOrdnen
