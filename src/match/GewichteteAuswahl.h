#pragma once

#include "foundation/Random.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

/// A choice among up to `N` values, each with its weight, drawn with the world's generator.
template <class T, int N = 32>
class CGewichteteAuswahl {
public:
    using Eintrag = std::pair<T, int>;

    /// `standard` is the choice when there is nothing to choose from.
    explicit CGewichteteAuswahl(T standard, std::initializer_list<Eintrag> eintraege = {}) : m_Standard(standard) {
        for (const auto& [wert, gewicht] : eintraege) Hinzufuegen(wert, gewicht);
    }

    /// A further value; one beyond the `N`th is not taken.
    void Hinzufuegen(T wert, int gewicht) {
        if (m_iAnzahl == kPlaetze) return;
        m_Eintraege[m_iAnzahl++] = {wert, gewicht};
        m_iSumme += gewicht;
    }
    /// A weight may become negative; it then lowers the total.
    void Erhoehen(T wert, int gewicht) {
        if (const int i = Suche(wert); i < m_iAnzahl) {
            m_Eintraege[i].second += gewicht;
            m_iSumme += gewicht;
        } else
            Hinzufuegen(wert, gewicht);
    }
    /// The values and their weights, in the order they were added.
    std::span<const Eintrag> Eintraege() const { return {m_Eintraege.data(), static_cast<std::size_t>(m_iAnzahl)}; }
    /// The total weight: Waehle draws only when it is positive.
    int GetSumme() const { return m_iSumme; }
    /// 0 for a value that is not among the choices.
    int Gewicht(T wert) const {
        const int i = Suche(wert);
        return i < m_iAnzahl ? m_Eintraege[i].second : 0;
    }
    /// False when the value was not among the choices.
    bool Entfernen(T wert) {
        int i = Suche(wert);
        if (i == m_iAnzahl) return false;
        m_iSumme -= m_Eintraege[i].second;
        for (--m_iAnzahl; i < m_iAnzahl; ++i) m_Eintraege[i] = m_Eintraege[i + 1];
        return true;
    }
    void Leeren() {
        m_iAnzahl = 0;
        m_iSumme = 0;
    }

    /// Draws a value with the chance of its share of the total weight. Nothing is drawn, and the standard comes
    /// back, when the total is not positive.
    T Waehle() const { return m_iSumme <= 0 ? m_Standard : WaehleMit(GetRandom()->Rand()); }
    /// The choice that Waehle makes when the generator gives `wurf`; only for a positive total.
    T WaehleMit(std::uint32_t wurf) const {
        int rest = static_cast<int>(wurf % static_cast<std::uint32_t>(m_iSumme));
        for (int i = 0; i < m_iAnzahl; ++i) {
            rest -= m_Eintraege[i].second;
            if (rest < 0) return m_Eintraege[i].first;
        }
        return m_Standard;
    }

private:
    static constexpr int kPlaetze = N;

    int Suche(T wert) const {
        int i = 0;
        while (i < m_iAnzahl && m_Eintraege[i].first != wert) ++i;
        return i;
    }

    T m_Standard;
    int m_iAnzahl = 0;
    /// The weights' total, kept as they change: drawing is far more frequent than changing.
    int m_iSumme = 0;
    std::array<Eintrag, kPlaetze> m_Eintraege{};
};
