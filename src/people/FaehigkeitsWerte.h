#pragma once

#include "spielkern/SpielerTypen.h"

#include <array>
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

    /// Stored as an ordered map.
    template <class Archiv>
    void Felder(Archiv& a) {
        std::map<std::int32_t, std::uint8_t> alle = m_mapFremde;
        for (std::int32_t faehigkeit = 0; !Archiv::LIEST && IstBekannt(faehigkeit); ++faehigkeit)
            if (Hat(faehigkeit)) alle[faehigkeit] = m_au8Werte[faehigkeit];
        a(alle);
        if (!Archiv::LIEST || !a.Ok()) return;
        *this = {};
        for (const auto& [faehigkeit, wert] : alle) Set(faehigkeit, wert);
    }

private:
    static constexpr bool IstBekannt(std::int32_t faehigkeit) {
        return faehigkeit >= 0 && faehigkeit <= Faehigkeit::kLetzteTorwart;
    }

    std::array<std::uint8_t, Faehigkeit::kLetzteTorwart + 1> m_au8Werte{};
    std::uint32_t m_u32Vorhanden = 0;
    std::map<std::int32_t, std::uint8_t> m_mapFremde;
};
