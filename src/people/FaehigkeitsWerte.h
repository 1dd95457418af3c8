#pragma once

#include "spielkern/SpielerTypen.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>

/// A map from skill ID to a byte, in which the known skills cost no search.
class CFaehigkeitsWerte {
public:
    bool Hat(std::int32_t faehigkeit) const {
        return IstBekannt(faehigkeit) ? (m_u32Vorhanden >> faehigkeit & 1) != 0 : m_mapFremde.contains(faehigkeit);
    }
    std::uint8_t Get(std::int32_t faehigkeit, std::uint8_t ersatz) const {
        if (!Hat(faehigkeit)) return ersatz;
        return IstBekannt(faehigkeit) ? m_au8Werte[faehigkeit] : m_mapFremde.at(faehigkeit);
    }
    void Set(std::int32_t faehigkeit, std::uint8_t wert) {
        if (!IstBekannt(faehigkeit)) {
            m_mapFremde[faehigkeit] = wert;
            return;
        }
        m_au8Werte[faehigkeit] = wert;
        m_u32Vorhanden |= 1u << faehigkeit;
    }

    /// Stored as an ordered map: a u32 count, then each skill's ID (i32) and value (u8) in ascending ID order. A
    /// world's players read and write two of these each, so neither builds the map on the way.
    template <class Archiv>
    void Felder(Archiv& a) {
        if constexpr (Archiv::LIEST)
            Lies(a);
        else
            Schreibe(a);
    }

private:
    template <class Archiv>
    void Schreibe(Archiv& a) {
        a.Anzahl(static_cast<std::size_t>(std::popcount(m_u32Vorhanden)) + m_mapFremde.size());
        auto fremde = m_mapFremde.begin();
        for (; fremde != m_mapFremde.end() && fremde->first < 0; ++fremde) a(fremde->first, fremde->second);
        for (std::int32_t faehigkeit = 0; IstBekannt(faehigkeit); ++faehigkeit) {
            if (Hat(faehigkeit)) a(faehigkeit, m_au8Werte[faehigkeit]);
        }
        for (; fremde != m_mapFremde.end(); ++fremde) a(fremde->first, fremde->second);
    }

    /// A damaged record leaves the values as they were.
    template <class Archiv>
    void Lies(Archiv& a) {
        if (!a.Ok()) return;
        CFaehigkeitsWerte gelesen;
        for (std::size_t n = a.Anzahl(0); n > 0 && a.Ok(); --n) {
            std::int32_t faehigkeit = 0;
            std::uint8_t wert = 0;
            a(faehigkeit, wert);
            // A skill that comes twice keeps the value read first, as the map did.
            if (!gelesen.Hat(faehigkeit)) gelesen.Set(faehigkeit, wert);
        }
        if (a.Ok()) *this = std::move(gelesen);
    }

    static constexpr bool IstBekannt(std::int32_t faehigkeit) {
        return faehigkeit >= 0 && faehigkeit <= Faehigkeit::kLetzteTorwart;
    }

    std::array<std::uint8_t, Faehigkeit::kLetzteTorwart + 1> m_au8Werte{};
    std::uint32_t m_u32Vorhanden = 0;
    std::map<std::int32_t, std::uint8_t> m_mapFremde;
};
