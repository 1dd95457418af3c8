#include "foundation/Random.h"

#include "foundation/Archiv.h"

#include <zlib.h>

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
    constexpr int ABSTAND = 397;
    for (int k = 0; k < WOERTER - ABSTAND; ++k) drehe(k, k + 1, k + ABSTAND);
    for (int k = WOERTER - ABSTAND; k < WOERTER - 1; ++k) drehe(k, k + 1, k + ABSTAND - WOERTER);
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
