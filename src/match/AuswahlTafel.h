#pragma once

#include "match/GewichteteAuswahl.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

/// A weighted choice of small integers that does not change while it is drawn from many times: `WaehleMit` gives what
/// the choice's own `WaehleMit` gives for every word, but looks the value up by the word's remainder instead of
/// walking the weights. Only a positive total of at most `kHoechsteSumme` without a negative weight, and values that
/// fit a byte, go into the table; any other choice is walked as before.
class CAuswahlTafel {
public:
    static constexpr int kHoechsteSumme = 1024;

    /// The choice must outlive the table and stay unchanged while it is used.
    explicit CAuswahlTafel(const CGewichteteAuswahl<int>& auswahl)
        : m_pAuswahl(&auswahl), m_Rest(static_cast<std::uint32_t>(auswahl.GetSumme() > 0 ? auswahl.GetSumme() : 1)) {
        const int summe = auswahl.GetSumme();
        if (summe <= 0 || summe > kHoechsteSumme) return;
        for (const auto& [wert, gewicht] : auswahl.Eintraege())
            if (gewicht < 0 || wert < INT8_MIN || wert > INT8_MAX) return;
        int rest = 0;
        for (const auto& [wert, gewicht] : auswahl.Eintraege())
            for (int k = 0; k < gewicht; ++k)
                m_Tafel[static_cast<std::size_t>(rest++)] = static_cast<std::int8_t>(wert);
        m_bTafel = true;
    }

    /// Only for a positive total, as the choice's own.
    int WaehleMit(std::uint32_t wurf) const {
        return m_bTafel ? m_Tafel[m_Rest.Von(wurf)] : m_pAuswahl->WaehleMit(wurf);
    }
    /// False when the choice is walked.
    bool IstTafel() const { return m_bTafel; }

private:
    const CGewichteteAuswahl<int>* m_pAuswahl;
    CRestDurch m_Rest;
    bool m_bTafel = false;
    std::array<std::int8_t, kHoechsteSumme> m_Tafel{};
};
