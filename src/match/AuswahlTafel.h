#pragma once

#include "match/GewichteteAuswahl.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

/// The remainder of a 32-bit word by a fixed divisor above 0, from two multiplications instead of a division; exact
/// for every word. Worth it where one divisor serves many words.
class CRestDurch {
public:
    explicit CRestDurch(std::uint32_t teiler) : m_u64Kehrwert(~std::uint64_t{0} / teiler + 1), m_u32Teiler(teiler) {}

    std::uint32_t Von(std::uint32_t wort) const {
        const std::uint64_t bruch = m_u64Kehrwert * wort;
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(bruch) * m_u32Teiler) >> 64);
    }

private:
    std::uint64_t m_u64Kehrwert;
    std::uint32_t m_u32Teiler;
};

/// A weighted choice of small integers that changes seldom while it is drawn from many times: `Waehle` and
/// `WaehleMit` give what the choice's own give for every word, but look the value up by the word's remainder instead
/// of walking the weights. Only a positive total of at most `kHoechsteSumme` without a negative weight, and values
/// that fit a byte, go into the table; any other choice is walked as before. `Erneuere` after every change of the
/// choice.
template <int HoechsteSumme>
class TAuswahlTafel {
public:
    static constexpr int kHoechsteSumme = HoechsteSumme;

    /// The choice must outlive the table and stay unchanged between two calls of `Erneuere`.
    explicit TAuswahlTafel(const CGewichteteAuswahl<int>& auswahl) : m_pAuswahl(&auswahl) { Erneuere(); }

    void Erneuere() {
        m_bTafel = false;
        const int summe = m_pAuswahl->GetSumme();
        m_Rest = CRestDurch(static_cast<std::uint32_t>(summe > 0 ? summe : 1));
        if (summe <= 0 || summe > kHoechsteSumme) return;
        for (const auto& [wert, gewicht] : m_pAuswahl->Eintraege())
            if (gewicht < 0 || wert < INT8_MIN || wert > INT8_MAX) return;
        // Each value fills as many places as its weight, one run after the other; only the places below the total
        // are ever read, so the rest stays as it is.
        std::size_t rest = 0;
        for (const auto& [wert, gewicht] : m_pAuswahl->Eintraege()) {
            std::memset(m_Tafel.data() + rest, static_cast<std::int8_t>(wert), static_cast<std::size_t>(gewicht));
            rest += static_cast<std::size_t>(gewicht);
        }
        m_bTafel = true;
    }

    /// Takes the value out of `auswahl`, the choice of this table, and renews the table. Where the table stays one,
    /// the places of the value's run are closed up by those after it, which lays the runs as `Erneuere` would.
    void Entferne(CGewichteteAuswahl<int>& auswahl, int wert) {
        std::size_t anfang = 0;
        int gewicht = 0;
        for (const auto& [eintrag, g] : auswahl.Eintraege()) {
            if (eintrag == wert) {
                gewicht = g;
                break;
            }
            anfang += static_cast<std::size_t>(g);
        }
        const int vorher = auswahl.GetSumme();
        if (!auswahl.Entfernen(wert)) return;
        // A table holds no negative weight, so its runs lie where the weights before the value say.
        if (!m_bTafel || auswahl.GetSumme() <= 0) return Erneuere();
        const auto laenge = static_cast<std::size_t>(gewicht);
        std::memmove(m_Tafel.data() + anfang, m_Tafel.data() + anfang + laenge,
                     static_cast<std::size_t>(vorher) - anfang - laenge);
        m_Rest = CRestDurch(static_cast<std::uint32_t>(auswahl.GetSumme()));
    }

    /// Draws only when the total is positive, as the choice's own.
    int Waehle() const { return m_pAuswahl->GetSumme() <= 0 ? m_pAuswahl->Waehle() : WaehleMit(GetRandom()->Rand()); }
    /// Only for a positive total, as the choice's own.
    int WaehleMit(std::uint32_t wurf) const {
        return m_bTafel ? m_Tafel[m_Rest.Von(wurf)] : m_pAuswahl->WaehleMit(wurf);
    }
    /// False when the choice is walked.
    bool IstTafel() const { return m_bTafel; }

private:
    const CGewichteteAuswahl<int>* m_pAuswahl;
    CRestDurch m_Rest{1};
    bool m_bTafel = false;
    /// Filled below the total alone.
    std::array<std::int8_t, kHoechsteSumme> m_Tafel;
};

/// The table for the totals that most choices have.
using CAuswahlTafel = TAuswahlTafel<1024>;

/// A weighted choice of integers that changes now and then between many draws: `Waehle` and `WaehleMit` give what the
/// choice's own give, by counting the running totals of the weights at or below the word's remainder instead of
/// dividing and walking them. Without a negative weight only; any other choice is walked as before. `Erneuere` after
/// every change of the choice.
class CAuswahlSummen {
public:
    /// The choice must outlive this and stay unchanged between two calls of `Erneuere`.
    explicit CAuswahlSummen(const CGewichteteAuswahl<int>& auswahl) : m_pAuswahl(&auswahl) { Erneuere(); }

    void Erneuere() {
        m_bSummen = false;
        const auto eintraege = m_pAuswahl->Eintraege();
        const int summe = m_pAuswahl->GetSumme();
        if (summe <= 0 || eintraege.size() > kPlaetze) return;
        std::size_t k = 0;
        int laufend = 0;
        for (const auto& [wert, gewicht] : eintraege) {
            if (gewicht < 0) return;
            laufend += gewicht;
            m_aiSummen[k] = laufend;
            m_aiWerte[k++] = wert;
        }
        m_iViertel = static_cast<int>((k + 3) / 4);
        // Totals past the last value, up to the end of its group of four, are never at or below a remainder; the
        // groups beyond are not read.
        for (; k < 4 * static_cast<std::size_t>(m_iViertel); ++k) m_aiSummen[k] = INT_MAX;
        m_Rest = CRestDurch(static_cast<std::uint32_t>(summe));
        m_bSummen = true;
    }

    /// Draws only when the total is positive, as the choice's own.
    int Waehle() const { return m_pAuswahl->GetSumme() <= 0 ? m_pAuswahl->Waehle() : WaehleMit(GetRandom()->Rand()); }
    /// Only for a positive total, as the choice's own.
    int WaehleMit(std::uint32_t wurf) const {
        if (!m_bSummen) return m_pAuswahl->WaehleMit(wurf);
        // Four totals at a time; a comparison that holds gives -1 in its place.
        using Vier = std::int32_t __attribute__((vector_size(16)));
        const Vier rest = Vier{} + static_cast<std::int32_t>(m_Rest.Von(wurf));
        Vier unten{};
        for (int v = 0; v < m_iViertel; ++v) {
            Vier summen;
            std::memcpy(&summen, m_aiSummen.data() + 4 * v, sizeof summen);
            unten += summen <= rest;
        }
        return m_aiWerte[static_cast<std::size_t>(-(unten[0] + unten[1] + unten[2] + unten[3]))];
    }
    /// False when the choice is walked.
    bool IstSummen() const { return m_bSummen; }

private:
    static constexpr std::size_t kPlaetze = 32;

    const CGewichteteAuswahl<int>* m_pAuswahl;
    CRestDurch m_Rest{1};
    bool m_bSummen = false;
    int m_iViertel = 0;
    std::array<int, kPlaetze> m_aiSummen{};
    std::array<int, kPlaetze> m_aiWerte{};
};
