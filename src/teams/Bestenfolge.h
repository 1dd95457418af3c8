#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

/// Hands out entries by score, highest first and equal scores in the order they were added, as a stable sort by
/// score would, while working out a score only when its entry could be the next one. An entry comes with its score,
/// or with a bound that its score cannot exceed: it waits while an entry whose score is known stands above its bound.
template <class T>
class TBestenfolge {
public:
    void Reserviere(std::size_t anzahl) { m_vEintraege.reserve(anzahl); }
    std::size_t Anzahl() const { return m_uAnzahl; }

    /// An entry whose score is known.
    void Fuege(T wert, int punkte) { Nimm({Schluessel(punkte, m_uAnzahl++, true), wert}); }
    /// An entry whose score is at most the bound.
    void FuegeHoechstens(T wert, int hoechstens) { Nimm({Schluessel(hoechstens, m_uAnzahl++, false), wert}); }

    /// The best entry not yet handed out, or nothing once all are; bewerte(wert) gives an entry's score where only
    /// its bound was added.
    template <class Bewerte>
    std::optional<T> Naechster(Bewerte&& bewerte) {
        if (!m_bHaufen) {
            std::make_heap(m_vEintraege.begin(), m_vEintraege.end(), SHinter{});
            m_bHaufen = true;
        }
        while (!m_vEintraege.empty()) {
            std::pop_heap(m_vEintraege.begin(), m_vEintraege.end(), SHinter{});
            SEintrag& oben = m_vEintraege.back();
            // Every other entry's score is at most its key, which stands at most at this one's.
            if (oben.schluessel & kGenau) {
                const T wert = oben.wert;
                m_vEintraege.pop_back();
                return wert;
            }
            oben.schluessel = Schluessel(bewerte(oben.wert), Platz(oben.schluessel), true);
            std::push_heap(m_vEintraege.begin(), m_vEintraege.end(), SHinter{});
        }
        return std::nullopt;
    }

private:
    /// Score (or bound) in the high half, offset so that the unsigned order is the signed one; below it the place
    /// of entry (fewer than 2^31) counted down, so that of two equal scores the earlier entry has the larger key;
    /// the lowest bit says whether the score is known, and never decides, as no two entries share a place.
    struct SEintrag {
        std::uint64_t schluessel;
        T wert;
    };

    static constexpr std::uint64_t kGenau = 1;
    static constexpr std::uint32_t kLetzterPlatz = 0x7FFFFFFF;

    static std::uint64_t Schluessel(int punkte, std::size_t platz, bool genau) {
        const std::uint32_t oben = static_cast<std::uint32_t>(punkte) ^ 0x80000000u;
        const std::uint32_t unten = (kLetzterPlatz - static_cast<std::uint32_t>(platz)) << 1 | (genau ? 1u : 0u);
        return std::uint64_t{oben} << 32 | unten;
    }
    static std::size_t Platz(std::uint64_t schluessel) {
        return kLetzterPlatz - (static_cast<std::uint32_t>(schluessel) >> 1);
    }

    /// Whether a comes after b.
    struct SHinter {
        bool operator()(const SEintrag& a, const SEintrag& b) const { return a.schluessel < b.schluessel; }
    };

    void Nimm(const SEintrag& eintrag) {
        m_vEintraege.push_back(eintrag);
        if (m_bHaufen) std::push_heap(m_vEintraege.begin(), m_vEintraege.end(), SHinter{});
    }

    std::vector<SEintrag> m_vEintraege;
    std::size_t m_uAnzahl = 0;
    bool m_bHaufen = false;
};
