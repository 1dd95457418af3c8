#include "match/Aktionen.h"

#include "match/AuswahlTafel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define SPIELKERN_AKTIONEN_ACHT 1
#endif

namespace NAktionen {
namespace {

/// Where each table begins: the parts' choice first, then the players of each part.
constexpr int kTafelStellen = 10;
constexpr std::size_t kTafel = std::size_t{1} << kTafelStellen;
static_assert(kTafel == kHoechsteSumme);
/// A wide read takes four bytes from the place it looks up.
constexpr std::size_t kUeberstand = 3;
/// The counts of the attempts: successes and failures of player i in places 2i and 2i + 1 of a row. Eight at a time
/// count each lane into its own of four rows, so that one count need not wait for the one before at the same place.
constexpr std::size_t kZeile = 2 * kSpieler;

struct STafeln {
    /// The choice of each place below a table's total: its runs of values by weight, as `TAuswahlTafel` lays them.
    alignas(32) std::array<std::uint8_t, (1 + kTeile) * kTafel + kUeberstand> werte;
    std::array<int, 1 + kTeile> summe{};
};

/// Lays the choice out as table `tafel`; false where it does not fit or a value lies at or beyond `grenze`.
bool Lege(STafeln& t, std::size_t tafel, const CGewichteteAuswahl<int>& auswahl, int grenze) {
    const int summe = auswahl.GetSumme();
    if (summe <= 0 || summe > kHoechsteSumme) return false;
    std::uint8_t* const anfang = t.werte.data() + tafel * kTafel;
    std::size_t platz = 0;
    for (const auto& [wert, gewicht] : auswahl.Eintraege()) {
        if (gewicht < 0 || wert < 0 || wert >= grenze) return false;
        std::memset(anfang + platz, wert, static_cast<std::size_t>(gewicht));
        platz += static_cast<std::size_t>(gewicht);
    }
    // The bytes that a wide read takes beyond the last place are known; a later table may write over them.
    std::memset(anfang + platz, 0, kUeberstand);
    t.summe[tafel] = summe;
    return true;
}

/// The tables of the parts' choice and of every part that it can reach, for players below `grenze`.
bool Lege(STafeln& t, const CGewichteteAuswahl<int>& teil, const Teile& teile, std::size_t grenze) {
    if (!Lege(t, 0, teil, kTeile)) return false;
    // The parts are laid out in the order of their places, as the bytes beyond one table may lie at the start of the
    // next.
    std::array<bool, kTeile> erreicht{};
    for (const auto& [wert, gewicht] : teil.Eintraege()) erreicht[static_cast<std::size_t>(wert)] |= gewicht > 0;
    const int spieler = static_cast<int>(std::min<std::size_t>(grenze, kSpieler));
    for (std::size_t k = 0; k < kTeile; ++k)
        if (erreicht[k] && !Lege(t, 1 + k, teile[k], spieler)) return false;
    return true;
}

/// The division of a word by a divisor from 1 on by a multiplication and shifts, exact for every word: the quotient is
/// (h + ((x - h) >> s1)) >> s2, h the high half of m * x, where l is the least with 2^l >= d, m = 2^32 (2^l - d) / d +
/// 1, s1 = min(l, 1) and s2 = max(l - 1, 0).
struct STeiler {
    std::uint32_t m, s1, s2, d;

    explicit STeiler(std::uint32_t teiler) : d(teiler) {
        const std::uint32_t l = teiler > 1 ? 32 - static_cast<std::uint32_t>(__builtin_clz(teiler - 1)) : 0;
        m = static_cast<std::uint32_t>((((std::uint64_t{1} << l) - teiler) << 32) / teiler + 1);
        s1 = std::min(l, 1u);
        s2 = l > 0 ? l - 1 : 0;
    }
};

/// The player of an action in the tables, one action at a time.
class CEinzeln {
public:
    explicit CEinzeln(const STafeln& t) : m_Tafeln(t), m_Teil(static_cast<std::uint32_t>(t.summe[0])) {
        for (std::size_t k = 0; k < kTeile; ++k)
            if (t.summe[1 + k] > 0) m_aSpieler[k] = CRestDurch(static_cast<std::uint32_t>(t.summe[1 + k]));
    }

    std::size_t Spieler(const std::uint32_t* wurf) const {
        const std::size_t k = m_Tafeln.werte[m_Teil.Von(wurf[0])];
        return m_Tafeln.werte[(1 + k) * kTafel + m_aSpieler[k].Von(wurf[1])];
    }

private:
    const STafeln& m_Tafeln;
    CRestDurch m_Teil;
    std::array<CRestDurch, kTeile> m_aSpieler{CRestDurch(1), CRestDurch(1), CRestDurch(1), CRestDurch(1)};
};

#if SPIELKERN_AKTIONEN_ACHT
bool AchtAufEinmal() {
    static const bool kann = __builtin_cpu_supports("avx2");
    return kann;
}

/// The four numbers of each lane's divisor.
struct STeilerAcht {
    __m256i m, s1, s2, d;
};

__attribute__((target("avx2"))) STeilerAcht Alle(const STeiler& t) {
    return {_mm256_set1_epi32(static_cast<int>(t.m)), _mm256_set1_epi32(static_cast<int>(t.s1)),
            _mm256_set1_epi32(static_cast<int>(t.s2)), _mm256_set1_epi32(static_cast<int>(t.d))};
}

__attribute__((target("avx2"))) __m256i Lade(const std::array<std::int32_t, 8>& reihe) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(reihe.data()));
}

/// Lane k of `teiler`'s numbers in lane j where `wahl` holds k there.
__attribute__((target("avx2"))) STeilerAcht Waehle(const STeilerAcht& teiler, __m256i wahl) {
    return {_mm256_permutevar8x32_epi32(teiler.m, wahl), _mm256_permutevar8x32_epi32(teiler.s1, wahl),
            _mm256_permutevar8x32_epi32(teiler.s2, wahl), _mm256_permutevar8x32_epi32(teiler.d, wahl)};
}

/// The remainders of eight words, each by its lane's divisor, in the steps of `STeiler`.
__attribute__((target("avx2"))) __m256i RestAcht(__m256i x, const STeilerAcht& t) {
    const __m256i gerade = _mm256_srli_epi64(_mm256_mul_epu32(x, t.m), 32);
    const __m256i ungerade = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), _mm256_srli_epi64(t.m, 32));
    const __m256i hoch = _mm256_blend_epi32(gerade, ungerade, 0xAA);
    const __m256i quotient =
        _mm256_srlv_epi32(_mm256_add_epi32(hoch, _mm256_srlv_epi32(_mm256_sub_epi32(x, hoch), t.s1)), t.s2);
    return _mm256_sub_epi32(x, _mm256_mullo_epi32(quotient, t.d));
}

/// The attempts' players and thresholds eight at a time: the part of each by comparing its remainder with the running
/// totals of the parts' choice, the player from his part's table, and his threshold from two registers of them.
class CAcht {
public:
    /// Where the parts' choice has more than `kTeilPlaetze` entries, or more than `kSchwellen` players have
    /// thresholds, the attempts are taken one at a time.
    static constexpr std::size_t kTeilPlaetze = 8, kSchwellen = 16;

    __attribute__((target("avx2")))
    CAcht(const STafeln& t, const CGewichteteAuswahl<int>& teil, std::span<const int> schwellen)
        : m_pTafel(reinterpret_cast<const int*>(t.werte.data())),
          m_Teil(Alle(STeiler(static_cast<std::uint32_t>(t.summe[0])))), m_iTeilPlaetze(teil.Eintraege().size()) {
        std::array<std::int32_t, 8> m{}, s1{}, s2{}, d{}, werte{};
        for (std::size_t k = 0; k < kTeile; ++k) {
            const STeiler teiler(static_cast<std::uint32_t>(std::max(t.summe[1 + k], 1)));
            m[k] = static_cast<std::int32_t>(teiler.m);
            s1[k] = static_cast<std::int32_t>(teiler.s1);
            s2[k] = static_cast<std::int32_t>(teiler.s2);
            d[k] = static_cast<std::int32_t>(teiler.d);
        }
        m_Teile = {Lade(m), Lade(s1), Lade(s2), Lade(d)};
        int laufend = 0;
        for (std::size_t k = 0; k < m_iTeilPlaetze; ++k) {
            laufend += teil.Eintraege()[k].second;
            m_aTeilSummen[k] = _mm256_set1_epi32(laufend);
            werte[k] = teil.Eintraege()[k].first;
        }
        m_TeilWerte = Lade(werte);
        std::array<std::int32_t, 2 * 8> alle{};
        std::copy(schwellen.begin(), schwellen.end(), alle.begin());
        m_SchwellenUnten = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(alle.data()));
        m_SchwellenOben = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(alle.data() + 8));
    }

    /// The player of each lane's attempt.
    __attribute__((target("avx2"))) __m256i Spieler(__m256i teilWurf, __m256i spielerWurf) const {
        // The part is the value of the first entry whose running total lies above the remainder: the entries before
        // the last whose totals do not.
        const __m256i rest = RestAcht(teilWurf, m_Teil);
        __m256i platz = _mm256_set1_epi32(static_cast<int>(m_iTeilPlaetze) - 1);
        for (std::size_t k = 0; k + 1 < m_iTeilPlaetze; ++k)
            platz = _mm256_add_epi32(platz, _mm256_cmpgt_epi32(m_aTeilSummen[k], rest));
        const __m256i teil = _mm256_permutevar8x32_epi32(m_TeilWerte, platz);
        const __m256i stelle =
            _mm256_add_epi32(_mm256_slli_epi32(_mm256_add_epi32(teil, _mm256_set1_epi32(1)), kTafelStellen),
                             RestAcht(spielerWurf, Waehle(m_Teile, teil)));
        return _mm256_and_si256(_mm256_i32gather_epi32(m_pTafel, stelle, 1), _mm256_set1_epi32(0xFF));
    }

    /// The threshold of each lane's player.
    __attribute__((target("avx2"))) __m256i Schwelle(__m256i spieler) const {
        return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(m_SchwellenUnten, spieler),
                                  _mm256_permutevar8x32_epi32(m_SchwellenOben, spieler),
                                  _mm256_cmpgt_epi32(spieler, _mm256_set1_epi32(7)));
    }

private:
    const int* m_pTafel;
    STeilerAcht m_Teil, m_Teile;
    std::size_t m_iTeilPlaetze;
    __m256i m_aTeilSummen[kTeilPlaetze];
    __m256i m_TeilWerte, m_SchwellenUnten, m_SchwellenOben;
};

/// Counts the places of eight attempts.
__attribute__((target("avx2"))) void Zaehle(__m256i stelle, int* zaehler) {
    alignas(32) std::array<std::int32_t, 8> stellen;
    const __m256i zeile = _mm256_setr_epi32(0, kZeile, 2 * kZeile, 3 * kZeile, 0, kZeile, 2 * kZeile, 3 * kZeile);
    _mm256_store_si256(reinterpret_cast<__m256i*>(stellen.data()), _mm256_add_epi32(stelle, zeile));
    for (const std::int32_t s : stellen) ++zaehler[s];
}

/// Eight attempts at a time from attempt `a` on while eight are left; where it stopped. The lanes take the attempts
/// out of their order, which the counts do not show.
__attribute__((target("avx2"))) std::size_t ZaehleVersucheAcht(const STafeln& t, const CGewichteteAuswahl<int>& teil,
                                                               std::span<const int> schwellen,
                                                               std::span<const std::uint32_t> woerter, int* zaehler,
                                                               std::size_t a) {
    if (teil.Eintraege().size() > CAcht::kTeilPlaetze || schwellen.size() > CAcht::kSchwellen) return a;
    const CAcht acht(t, teil, schwellen);
    const STeilerAcht hundert = Alle(STeiler(100)), fuenf = Alle(STeiler(5));
    for (const std::size_t anzahl = woerter.size() / 4; a + 8 <= anzahl; a += 8) {
        // Two attempts in each register; the four words of four attempts turned into one register a word.
        const auto* quelle = reinterpret_cast<const __m256i*>(woerter.data() + 4 * a);
        const __m256i v0 = _mm256_loadu_si256(quelle), v1 = _mm256_loadu_si256(quelle + 1),
                      v2 = _mm256_loadu_si256(quelle + 2), v3 = _mm256_loadu_si256(quelle + 3);
        const __m256i t0 = _mm256_unpacklo_epi32(v0, v1), t1 = _mm256_unpackhi_epi32(v0, v1),
                      t2 = _mm256_unpacklo_epi32(v2, v3), t3 = _mm256_unpackhi_epi32(v2, v3);
        const __m256i spieler = acht.Spieler(_mm256_unpacklo_epi64(t0, t2), _mm256_unpackhi_epi64(t0, t2));
        const __m256i wurf = _mm256_add_epi32(RestAcht(_mm256_unpacklo_epi64(t1, t3), hundert),
                                              RestAcht(_mm256_unpackhi_epi64(t1, t3), fuenf));
        // A failure where the threshold does not lie above the throw.
        const __m256i fehl =
            _mm256_andnot_si256(_mm256_cmpgt_epi32(acht.Schwelle(spieler), wurf), _mm256_set1_epi32(1));
        Zaehle(_mm256_add_epi32(_mm256_add_epi32(spieler, spieler), fehl), zaehler);
    }
    return a;
}
#endif

} // namespace

bool ZaehleVersuche(const CGewichteteAuswahl<int>& teil, const Teile& teile, std::span<const int> schwellen,
                    std::span<const std::uint32_t> woerter, std::span<Stand> stand, bool breit) {
    STafeln t;
    if (stand.size() < schwellen.size() || !Lege(t, teil, teile, schwellen.size())) return false;
    std::array<int, 4 * kZeile> zaehler{};
    std::size_t a = 0;
#if SPIELKERN_AKTIONEN_ACHT
    if (breit && AchtAufEinmal()) a = ZaehleVersucheAcht(t, teil, schwellen, woerter, zaehler.data(), a);
#endif
    const CEinzeln einzeln(t);
    for (; a < woerter.size() / 4; ++a) {
        const std::uint32_t* const wurf = woerter.data() + 4 * a;
        const std::size_t i = einzeln.Spieler(wurf);
        ++zaehler[2 * i + (static_cast<int>(wurf[2] % 100 + wurf[3] % 5) >= schwellen[i])];
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(schwellen.size(), kSpieler); ++i)
        for (std::size_t zeile = 0; zeile < 4 * kZeile; zeile += kZeile) {
            stand[i][0] += zaehler[zeile + 2 * i];
            stand[i][1] += zaehler[zeile + 2 * i + 1];
        }
    return true;
}

} // namespace NAktionen
