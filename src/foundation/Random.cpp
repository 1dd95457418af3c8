#include "foundation/Random.h"
#include "foundation/RestDrei.h"

#include "foundation/Archiv.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define SPIELKERN_ACHT 1
#endif

namespace {
constexpr std::uint32_t BLOCKGROESSE = 2508;

#if defined(__SSE2__)
/// Four words mod 3, without a division. 2^16 is 1 mod 3, so a word leaves the rest that its two 16-bit halves leave
/// together. Each half h is reduced by q = floor(h * 43691 / 2^17), which is floor(h / 3) for every h below 2^16:
/// 43691 = (2^17 + 1) / 3, so h * 43691 / 2^17 = h / 3 + h / (3 * 2^17), whose second term is below 1/6, while h / 3
/// lies at most 2/3 above floor(h / 3). The two rests add up to at most 4, and a last step takes 3 off from 3 on.
__m128i RestDreiVier(__m128i woerter) {
    const __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(woerter, _mm_set1_epi16(static_cast<short>(43691))), 1);
    const __m128i haelften = _mm_sub_epi16(woerter, _mm_add_epi16(_mm_add_epi16(q, q), q));
    const __m128i summe = _mm_madd_epi16(haelften, _mm_set1_epi16(1));
    return _mm_sub_epi32(summe, _mm_and_si128(_mm_cmpgt_epi32(summe, _mm_set1_epi32(2)), _mm_set1_epi32(3)));
}
#endif

#if SPIELKERN_ACHT
/// Whether the processor takes eight words at a time. The words are the same either way.
bool AchtAufEinmal() {
    static const bool kann = __builtin_cpu_supports("avx2");
    return kann;
}

__attribute__((target("avx2"))) __m256i RestDreiAcht(__m256i woerter) {
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(woerter, _mm256_set1_epi16(static_cast<short>(43691))), 1);
    const __m256i haelften = _mm256_sub_epi16(woerter, _mm256_add_epi16(_mm256_add_epi16(q, q), q));
    const __m256i summe = _mm256_madd_epi16(haelften, _mm256_set1_epi16(1));
    return _mm256_sub_epi32(summe,
                            _mm256_and_si256(_mm256_cmpgt_epi32(summe, _mm256_set1_epi32(2)), _mm256_set1_epi32(3)));
}

/// `RestDreiVier` eight words at a time, from `k` on while eight are left; where it stopped.
__attribute__((target("avx2"))) std::size_t RestDreiAcht(const std::uint32_t* woerter, int* ziel, std::size_t k,
                                                         std::size_t n) {
    for (; k + 8 <= n; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ziel + k),
                            RestDreiAcht(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(woerter + k))));
    return k;
}

/// Whether the processor takes sixteen words at a time. The words are the same either way.
bool SechzehnAufEinmal() {
    static const bool kann = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return kann;
}

/// `RestDreiVier` sixteen words at a time, from `k` on while sixteen are left; where it stopped.
__attribute__((target("avx512f,avx512bw"))) std::size_t RestDreiSechzehn(const std::uint32_t* woerter, int* ziel,
                                                                         std::size_t k, std::size_t n) {
    for (; k + 16 <= n; k += 16) {
        const __m512i w = _mm512_loadu_si512(woerter + k);
        const __m512i q = _mm512_srli_epi16(_mm512_mulhi_epu16(w, _mm512_set1_epi16(static_cast<short>(43691))), 1);
        const __m512i haelften = _mm512_sub_epi16(w, _mm512_add_epi16(_mm512_add_epi16(q, q), q));
        const __m512i summe = _mm512_madd_epi16(haelften, _mm512_set1_epi16(1));
        const __mmask16 ab3 = _mm512_cmpgt_epi32_mask(summe, _mm512_set1_epi32(2));
        _mm512_storeu_si512(ziel + k, _mm512_mask_sub_epi32(summe, ab3, summe, _mm512_set1_epi32(3)));
    }
    return k;
}

/// The batched draws of `CRandom::Rand`, tempered eight words at a time from `k` on; where it stopped.
__attribute__((target("avx2"))) std::size_t TempereAcht(const std::uint32_t* zustand, std::uint32_t* ziel,
                                                        std::size_t k, std::size_t n) {
    using Acht = std::uint32_t __attribute__((vector_size(32)));
    for (; k + 8 <= n; k += 8) {
        Acht y;
        std::memcpy(&y, zustand + k, sizeof y);
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        std::memcpy(ziel + k, &y, sizeof y);
    }
    return k;
}

/// The renewal of words k, k + 1, ... `Breite` at a time while as many are left before `ende`, each from its
/// successor and the word `versatz` places on, each tempered into `getempert` as it is made; where it stopped. Every
/// lane takes the steps of one word, so the width changes nothing but the speed.
template <int Breite>
struct SWorte;
template <>
struct SWorte<8> {
    using Typ = std::uint32_t __attribute__((vector_size(32)));
};
template <>
struct SWorte<16> {
    using Typ = std::uint32_t __attribute__((vector_size(64)));
};

template <int Breite>
[[gnu::always_inline]] inline int Drehe(std::uint32_t* z, std::uint32_t* getempert, int k, int ende, int versatz) {
    using Worte = typename SWorte<Breite>::Typ;
    static_assert(sizeof(Worte) == 4 * Breite);
    for (; k + Breite <= ende; k += Breite) {
        Worte jetzt, naechste, weit;
        std::memcpy(&jetzt, z + k, sizeof jetzt);
        std::memcpy(&naechste, z + k + 1, sizeof naechste);
        std::memcpy(&weit, z + k + versatz, sizeof weit);
        const Worte y = (jetzt & 0x80000000u) | (naechste & 0x7FFFFFFFu);
        const Worte neu = weit ^ (y >> 1) ^ (-(y & 1u) & 0x9908B0DFu);
        std::memcpy(z + k, &neu, sizeof neu);
        Worte t = neu;
        t ^= t >> 11;
        t ^= (t << 7) & 0x9D2C5680u;
        t ^= (t << 15) & 0xEFC60000u;
        t ^= t >> 18;
        std::memcpy(getempert + k, &t, sizeof t);
    }
    return k;
}

__attribute__((target("avx2"))) int DreheAcht(std::uint32_t* z, std::uint32_t* getempert, int k, int ende,
                                              int versatz) {
    return Drehe<8>(z, getempert, k, ende, versatz);
}

__attribute__((target("avx512f"))) int DreheSechzehn(std::uint32_t* z, std::uint32_t* getempert, int k, int ende,
                                                     int versatz) {
    return Drehe<16>(z, getempert, k, ende, versatz);
}
#endif
} // namespace

void RestDrei(std::span<const std::uint32_t> woerter, std::span<int> ziel) {
    std::size_t k = 0;
#if SPIELKERN_ACHT
    if (SechzehnAufEinmal()) k = RestDreiSechzehn(woerter.data(), ziel.data(), k, woerter.size());
    if (AchtAufEinmal()) k = RestDreiAcht(woerter.data(), ziel.data(), k, woerter.size());
#endif
#if defined(__SSE2__)
    for (; k + 4 <= woerter.size(); k += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel.data() + k),
                         RestDreiVier(_mm_loadu_si128(reinterpret_cast<const __m128i*>(woerter.data() + k))));
#endif
    for (; k < woerter.size(); ++k) ziel[k] = static_cast<int>(woerter[k] % 3);
}

void CRandom::Seed(std::uint32_t seed) {
    // Each word is the one before it times 69069, and so also the word sixteen places back times 69069 to the
    // sixteenth, as the products wrap alike: sixteen short chains side by side instead of one long one.
    constexpr int BAHNEN = 16;
    static_assert(WOERTER % BAHNEN == 0);
    constexpr std::uint32_t SCHRITT = [] {
        std::uint32_t potenz = 1;
        for (int i = 0; i < BAHNEN; ++i) potenz *= 69069;
        return potenz;
    }();
    std::uint32_t* const z = m_Zustand.data();
    z[0] = seed | 1;
    for (int i = 1; i < BAHNEN; ++i) z[i] = z[i - 1] * 69069;
    using Vier = std::uint32_t __attribute__((vector_size(16)));
    std::array<Vier, BAHNEN / 4> bahn;
    std::memcpy(bahn.data(), z, sizeof bahn);
    for (int i = BAHNEN; i < WOERTER; i += BAHNEN) {
        for (Vier& vier : bahn) vier *= SCHRITT;
        std::memcpy(z + i, bahn.data(), sizeof bahn);
    }
    m_iEnde = m_iNaechstes;
    ++m_u64Bloecke;
}

void CRandom::Erneuere() {
    if (m_iEnde < m_iNaechstes) Seed(VORGABE_SEED);
    m_iNaechstes = 0;
    m_iEnde = WOERTER;
    ++m_u64Bloecke;
    std::uint32_t* const z = m_Zustand.data();
    // Each word is tempered into the batch of draws as soon as it is renewed.
    std::uint32_t* const getempert = m_Getempert.data();
    const auto drehe = [z, getempert](int k, int naechstes, int mitte) {
        const std::uint32_t y = (z[k] & 0x80000000u) | (z[naechstes] & 0x7FFFFFFFu);
        z[k] = z[mitte] ^ (y >> 1) ^ (-(y & 1) & 0x9908B0DFu);
        getempert[k] = Tempere(z[k]);
    };
    // Four words at a time where that gives what one after another gives: each word reads its successor before
    // that is renewed, and a word renewed at least 227 places earlier.
    using Vier = std::uint32_t __attribute__((vector_size(16)));
    const auto dreheVier = [z, getempert](int k, int mitte) {
        Vier jetzt, naechste, weit;
        std::memcpy(&jetzt, z + k, sizeof jetzt);
        std::memcpy(&naechste, z + k + 1, sizeof naechste);
        std::memcpy(&weit, z + mitte, sizeof weit);
        const Vier y = (jetzt & 0x80000000u) | (naechste & 0x7FFFFFFFu);
        const Vier neu = weit ^ (y >> 1) ^ (-(y & 1u) & 0x9908B0DFu);
        std::memcpy(z + k, &neu, sizeof neu);
        Vier t = neu;
        t ^= t >> 11;
        t ^= (t << 7) & 0x9D2C5680u;
        t ^= (t << 15) & 0xEFC60000u;
        t ^= t >> 18;
        std::memcpy(getempert + k, &t, sizeof t);
    };
    constexpr int ABSTAND = 397;
    int k = 0;
#if SPIELKERN_ACHT
    // The same sixteen or eight at a time: the rule holds for any width up to 227.
    const bool acht = AchtAufEinmal(), sechzehn = SechzehnAufEinmal();
    if (sechzehn) k = DreheSechzehn(z, getempert, k, WOERTER - ABSTAND, ABSTAND);
    if (acht) k = DreheAcht(z, getempert, k, WOERTER - ABSTAND, ABSTAND);
#endif
    for (; k + 4 <= WOERTER - ABSTAND; k += 4) dreheVier(k, k + ABSTAND);
    for (; k < WOERTER - ABSTAND; ++k) drehe(k, k + 1, k + ABSTAND);
#if SPIELKERN_ACHT
    if (sechzehn) k = DreheSechzehn(z, getempert, k, WOERTER - 1, ABSTAND - WOERTER);
    if (acht) k = DreheAcht(z, getempert, k, WOERTER - 1, ABSTAND - WOERTER);
#endif
    for (; k + 4 <= WOERTER - 1; k += 4) dreheVier(k, k + ABSTAND - WOERTER);
    for (; k < WOERTER - 1; ++k) drehe(k, k + 1, k + ABSTAND - WOERTER);
    drehe(WOERTER - 1, 0, ABSTAND - 1);
}

void CRandom::TempereAlle() {
    const std::uint32_t* const zustand = m_Zustand.data();
    std::uint32_t* const ziel = m_Getempert.data();
    std::size_t k = 0;
#if SPIELKERN_ACHT
    if (AchtAufEinmal()) k = TempereAcht(zustand, ziel, k, WOERTER);
#endif
    using Vier = std::uint32_t __attribute__((vector_size(16)));
    for (; k + 4 <= WOERTER; k += 4) {
        Vier y;
        std::memcpy(&y, zustand + k, sizeof y);
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        std::memcpy(ziel + k, &y, sizeof y);
    }
    for (; k < WOERTER; ++k) ziel[k] = Tempere(zustand[k]);
}

void CRandom::Modulo(std::uint32_t n, std::span<int> ziel) {
    std::size_t i = 0;
    while (i < ziel.size()) {
        if (m_iNaechstes >= m_iEnde) {
            ziel[i++] = Modulo(n);
            continue;
        }
        // The words left before the next renewal, one per draw.
        const std::size_t stueck = std::min(ziel.size() - i, static_cast<std::size_t>(m_iEnde - m_iNaechstes));
        const std::uint32_t* const woerter = m_Getempert.data() + m_iNaechstes;
        if (n == 3)
            RestDrei({woerter, stueck}, ziel.subspan(i, stueck));
        else
            for (std::size_t k = 0; k < stueck; ++k) ziel[i + k] = n ? static_cast<int>(woerter[k] % n) : 0;
        m_iNaechstes += static_cast<std::int32_t>(stueck);
        i += stueck;
    }
}

void CRandom::Rand(std::span<std::uint32_t> ziel) {
    std::size_t i = 0;
    while (i < ziel.size()) {
        if (m_iNaechstes >= m_iEnde) {
            ziel[i++] = Rand();
            continue;
        }
        // The words left before the next renewal, one per draw.
        const std::size_t stueck = std::min(ziel.size() - i, static_cast<std::size_t>(m_iEnde - m_iNaechstes));
        std::memcpy(ziel.data() + i, m_Getempert.data() + m_iNaechstes, stueck * sizeof(std::uint32_t));
        m_iNaechstes += static_cast<std::int32_t>(stueck);
        i += stueck;
    }
}

void CRandom::Save(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::Zufallsgenerator);
    const std::int32_t uebrig = m_iEnde - m_iNaechstes;
    const auto naechstes = static_cast<std::uint32_t>(m_iNaechstes);
    Schreibe(spielstand, BLOCKGROESSE, uebrig, naechstes, m_Zustand);
}

void CRandom::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    CRandom gelesen;
    std::uint32_t groesse = 0;
    std::int32_t uebrig = 0;
    std::uint32_t naechstes = 0;
    a.Tag(SpielstandTag::Zufallsgenerator);
    a(groesse, uebrig, naechstes, gelesen.m_Zustand);
    a.Pruefe(groesse == BLOCKGROESSE && uebrig >= -1 && std::int64_t{naechstes} + std::max(uebrig, 0) <= WOERTER);
    if (!a.Ok()) return;
    gelesen.m_iNaechstes = static_cast<std::int32_t>(naechstes);
    gelesen.m_iEnde = gelesen.m_iNaechstes + uebrig;
    gelesen.TempereAlle();
    gelesen.m_u64Bloecke = m_u64Bloecke + 1;
    *this = gelesen;
}

bool CRC32(std::uint32_t laenge, const std::uint8_t* daten, std::uint32_t* ergebnis) {
    if (!daten || laenge == 0) return false;
    *ergebnis = CRC32Weiter(0, daten, laenge);
    return true;
}

namespace {

#if defined(__x86_64__)
inline __m128i Lade(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

/// x times x^k modulo the polynomial, both halves of x at once (the factor holds the two k), plus the next 128 bits.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Falte(__m128i x, __m128i faktor, __m128i dazu) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, faktor, 0x00), _mm_clmulepi64_si128(x, faktor, 0x11)),
                         dazu);
}

/// The CRC register after the last 16 bytes were folded into `x1`: the `n` bytes left (a multiple of 16) are folded
/// in 128 bits at a time, then a last fold to 64 bits and a Barrett reduction give the 32-bit register.
__attribute__((target("pclmul,sse4.1"))) inline std::uint32_t FalteZuEnde(__m128i x1, const std::uint8_t* daten,
                                                                          std::size_t n) {
    const __m128i um128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i um64 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i polynom = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i maske32 = _mm_set_epi32(0, -1, 0, -1);
    for (; n >= 16; daten += 16, n -= 16) x1 = Falte(x1, um128, Lade(daten));

    // 128 bits to 64, then Barrett's reduction to the 32 bits of the register.
    __m128i x2b = _mm_clmulepi64_si128(x1, um128, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
    x2b = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, maske32), um64, 0x00), x2b);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, maske32), polynom, 0x10);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, maske32), polynom, 0x00);
    x1 = _mm_xor_si128(x1, x2b);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

/// The CRC register (the inverted sum) carried over `n` bytes, a multiple of 16 and at least 64, by folding 128 bits
/// at a time with carry-less products: four lanes of 16 bytes are folded forward by 512 bits at once, then into one,
/// which is folded by 128 bits over the rest (FalteZuEnde).
/// The factors are powers of x modulo the CRC-32 polynomial, bit-reflected as the sum itself is: the low half of a
/// lane is multiplied by x^(d+32), the high half by x^(d-32), for a fold forward by d bits.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t FalteCRC32(std::uint32_t stand, const std::uint8_t* daten,
                                                                  std::size_t n) {
    const __m128i um512 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i um128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    __m128i x1 = _mm_xor_si128(Lade(daten), _mm_cvtsi32_si128(static_cast<int>(stand)));
    __m128i x2 = Lade(daten + 16);
    __m128i x3 = Lade(daten + 32);
    __m128i x4 = Lade(daten + 48);
    daten += 64;
    n -= 64;
    for (; n >= 64; daten += 64, n -= 64) {
        x1 = Falte(x1, um512, Lade(daten));
        x2 = Falte(x2, um512, Lade(daten + 16));
        x3 = Falte(x3, um512, Lade(daten + 32));
        x4 = Falte(x4, um512, Lade(daten + 48));
    }
    x1 = Falte(x1, um128, x2);
    x1 = Falte(x1, um128, x3);
    x1 = Falte(x1, um128, x4);
    return FalteZuEnde(x1, daten, n);
}

#define CRC_BREIT __attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1")))
CRC_BREIT inline __m512i Lade512(const std::uint8_t* p) { return _mm512_loadu_si512(p); }

/// The four lanes of x, each times x^k modulo the polynomial as Falte has it, plus the next 512 bits.
CRC_BREIT inline __m512i Falte512(__m512i x, __m512i faktor, __m512i dazu) {
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, faktor, 0x00),
                                     _mm512_clmulepi64_epi128(x, faktor, 0x11), dazu, 0x96);
}

/// FalteCRC32 with sixteen lanes of 16 bytes in four registers of 64 bytes, folded forward by 2048 bits at once, for
/// `n` bytes, a multiple of 16 and at least 256: a savegame's hundred megabytes go four times as wide.
CRC_BREIT std::uint32_t FalteCRC32Breit(std::uint32_t stand, const std::uint8_t* daten, std::size_t n) {
    const __m512i um2048 = _mm512_set_epi64(0x1322d1430, 0x11542778a, 0x1322d1430, 0x11542778a, 0x1322d1430,
                                            0x11542778a, 0x1322d1430, 0x11542778a);
    const __m512i um512 = _mm512_set_epi64(0x1c6e41596, 0x154442bd4, 0x1c6e41596, 0x154442bd4, 0x1c6e41596, 0x154442bd4,
                                           0x1c6e41596, 0x154442bd4);
    const __m128i um128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    __m512i z1 = _mm512_xor_si512(Lade512(daten), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(stand))));
    __m512i z2 = Lade512(daten + 64);
    __m512i z3 = Lade512(daten + 128);
    __m512i z4 = Lade512(daten + 192);
    daten += 256;
    n -= 256;
    for (; n >= 256; daten += 256, n -= 256) {
        z1 = Falte512(z1, um2048, Lade512(daten));
        z2 = Falte512(z2, um2048, Lade512(daten + 64));
        z3 = Falte512(z3, um2048, Lade512(daten + 128));
        z4 = Falte512(z4, um2048, Lade512(daten + 192));
    }
    // Each register 512 bits ahead of the one before, then the four lanes of the last 128 bits after each other.
    z1 = Falte512(z1, um512, z2);
    z1 = Falte512(z1, um512, z3);
    z1 = Falte512(z1, um512, z4);
    alignas(64) std::uint8_t spuren[64];
    _mm512_store_si512(spuren, z1);
    __m128i x1 = Lade(spuren);
    x1 = Falte(x1, um128, Lade(spuren + 16));
    x1 = Falte(x1, um128, Lade(spuren + 32));
    x1 = Falte(x1, um128, Lade(spuren + 48));
    return FalteZuEnde(x1, daten, n);
}
#undef CRC_BREIT

bool KannBreitFalten() {
    static const bool kann = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                             __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("pclmul") &&
                             __builtin_cpu_supports("sse4.1");
    return kann;
}

bool KannFalten() {
    static const bool kann = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return kann;
}
#endif

} // namespace

// A savegame's checksum covers every byte of it, a hundred megabytes for a world of every country, written once and
// read once more before it loads: the bulk goes 64 or 16 bytes at a time where the processor can, and the rest as
// before.
std::uint32_t CRC32Weiter(std::uint32_t bisher, const void* daten, std::size_t laenge) {
    const auto* bytes = static_cast<const std::uint8_t*>(daten);
#if defined(__x86_64__)
    if (laenge >= 64 && KannFalten()) {
        const std::size_t block = laenge & ~std::size_t{15};
        bisher = ~(block >= 512 && KannBreitFalten() ? FalteCRC32Breit(~bisher, bytes, block)
                                                     : FalteCRC32(~bisher, bytes, block));
        bytes += block;
        laenge -= block;
    }
#endif
    return static_cast<std::uint32_t>(crc32_z(bisher, bytes, laenge));
}

CRandom& GetFrontendRandom() {
    thread_local CRandom frontend;
    return frontend;
}
