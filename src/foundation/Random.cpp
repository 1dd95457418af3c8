#include "foundation/Random.h"

#include "foundation/Archiv.h"

#include <zlib.h>

#include <cstring>

namespace {
constexpr std::uint32_t BLOCKGROESSE = 2508;
}

void CRandom::Seed(std::uint32_t seed) {
    m_Zustand[0] = seed | 1;
    for (int i = 1; i < WOERTER; ++i) m_Zustand[i] = m_Zustand[i - 1] * 69069;
    m_iUebrig = 0;
    ++m_u64Bloecke;
}

void CRandom::Erneuere() {
    if (m_iUebrig < -1) Seed(VORGABE_SEED);
    m_iUebrig = WOERTER - 1;
    m_u32Naechstes = 0;
    ++m_u64Bloecke;
    std::uint32_t* const z = m_Zustand.data();
    const auto drehe = [z](int k, int naechstes, int mitte) {
        const std::uint32_t y = (z[k] & 0x80000000u) | (z[naechstes] & 0x7FFFFFFFu);
        z[k] = z[mitte] ^ (y >> 1) ^ (-(y & 1) & 0x9908B0DFu);
    };
    // Four words at a time where that gives what one after another gives: each word reads its successor before
    // that is renewed, and a word renewed at least 227 places earlier.
    using Vier = std::uint32_t __attribute__((vector_size(16)));
    const auto dreheVier = [z](int k, int mitte) {
        Vier jetzt, naechste, weit;
        std::memcpy(&jetzt, z + k, sizeof jetzt);
        std::memcpy(&naechste, z + k + 1, sizeof naechste);
        std::memcpy(&weit, z + mitte, sizeof weit);
        const Vier y = (jetzt & 0x80000000u) | (naechste & 0x7FFFFFFFu);
        const Vier neu = weit ^ (y >> 1) ^ (-(y & 1u) & 0x9908B0DFu);
        std::memcpy(z + k, &neu, sizeof neu);
    };
    constexpr int ABSTAND = 397;
    int k = 0;
    for (; k + 4 <= WOERTER - ABSTAND; k += 4) dreheVier(k, k + ABSTAND);
    for (; k < WOERTER - ABSTAND; ++k) drehe(k, k + 1, k + ABSTAND);
    for (; k + 4 <= WOERTER - 1; k += 4) dreheVier(k, k + ABSTAND - WOERTER);
    for (; k < WOERTER - 1; ++k) drehe(k, k + 1, k + ABSTAND - WOERTER);
    drehe(WOERTER - 1, 0, ABSTAND - 1);
}

void CRandom::Save(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::Zufallsgenerator);
    Schreibe(spielstand, BLOCKGROESSE, m_iUebrig, m_u32Naechstes, m_Zustand);
}

void CRandom::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    CRandom gelesen;
    std::uint32_t groesse = 0;
    a.Tag(SpielstandTag::Zufallsgenerator);
    a(groesse, gelesen.m_iUebrig, gelesen.m_u32Naechstes, gelesen.m_Zustand);
    a.Pruefe(groesse == BLOCKGROESSE && gelesen.m_iUebrig >= -1 &&
             std::int64_t{gelesen.m_u32Naechstes} + std::max(gelesen.m_iUebrig, 0) <= WOERTER);
    if (!a.Ok()) return;
    gelesen.m_u64Bloecke = m_u64Bloecke + 1;
    *this = gelesen;
}

bool CRC32(std::uint32_t laenge, const std::uint8_t* daten, std::uint32_t* ergebnis) {
    if (!daten || laenge == 0) return false;
    *ergebnis = static_cast<std::uint32_t>(crc32(0, daten, laenge));
    return true;
}
