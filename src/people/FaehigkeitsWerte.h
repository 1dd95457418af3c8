#pragma once

#include "spielkern/SpielerTypen.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    /// Asks the memory ahead for the known skills' values and the mask of those set, which may lie on two lines.
    void HoleVor() const {
        __builtin_prefetch(m_au8Werte.data());
        __builtin_prefetch(&m_u32Vorhanden);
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
    /// A skill's entry in the record: its ID and its value.
    static constexpr std::size_t kEintrag = 4 + 1;
    /// The records of this many entries or fewer, every player's, are copied as one block of bytes.
    static constexpr std::size_t kAmStueck = 32;
    /// The count and an entry for each skill that every player has.
    static constexpr std::size_t kSatzDerBekannten = 4 + kEintrag * (Faehigkeit::kLetzteTorwart + 1);

    static void Eintrag(std::uint8_t* ziel, std::int32_t faehigkeit, std::uint8_t wert) {
        std::memcpy(ziel, &faehigkeit, 4);
        ziel[4] = wert;
    }

    template <class Archiv>
    void Schreibe(Archiv& a) {
        const std::size_t anzahl = static_cast<std::size_t>(std::popcount(m_u32Vorhanden)) + m_mapFremde.size();
        if (!m_mapFremde.empty()) {
            a.Anzahl(anzahl);
            auto fremde = m_mapFremde.begin();
            for (; fremde != m_mapFremde.end() && fremde->first < 0; ++fremde) a(fremde->first, fremde->second);
            for (std::int32_t faehigkeit = 0; IstBekannt(faehigkeit); ++faehigkeit) {
                if (Hat(faehigkeit)) a(faehigkeit, m_au8Werte[faehigkeit]);
            }
            for (; fremde != m_mapFremde.end(); ++fremde) a(fremde->first, fremde->second);
            return;
        }
        // The count and every entry as the stream takes them, in one block.
        std::array<std::uint8_t, kSatzDerBekannten> satz;
        const auto zahl = static_cast<std::uint32_t>(anzahl);
        std::memcpy(satz.data(), &zahl, 4);
        std::uint8_t* ziel = satz.data() + 4;
        for (std::uint32_t rest = m_u32Vorhanden; rest != 0; rest &= rest - 1, ziel += kEintrag) {
            const int faehigkeit = std::countr_zero(rest);
            Eintrag(ziel, faehigkeit, m_au8Werte[faehigkeit]);
        }
        a.Bytes(satz.data(), static_cast<std::size_t>(ziel - satz.data()));
    }

    /// A damaged record leaves the values as they were.
    template <class Archiv>
    void Lies(Archiv& a) {
        if (!a.Ok()) return;
        CFaehigkeitsWerte gelesen;
        // A skill that comes twice keeps the value read first, as the map did.
        const auto nimm = [&](std::int32_t faehigkeit, std::uint8_t wert) {
            if (!gelesen.Hat(faehigkeit)) gelesen.Set(faehigkeit, wert);
        };
        const std::size_t anzahl = a.Anzahl(0);
        if (anzahl <= kAmStueck) {
            std::array<std::uint8_t, kEintrag * kAmStueck> satz;
            a.Bytes(satz.data(), kEintrag * anzahl);
            if (!a.Ok()) return;
            for (const std::uint8_t* eintrag = satz.data(); eintrag < satz.data() + kEintrag * anzahl;
                 eintrag += kEintrag) {
                std::int32_t faehigkeit = 0;
                std::memcpy(&faehigkeit, eintrag, 4);
                nimm(faehigkeit, eintrag[4]);
            }
        } else {
            for (std::size_t n = anzahl; n > 0 && a.Ok(); --n) {
                std::int32_t faehigkeit = 0;
                std::uint8_t wert = 0;
                a(faehigkeit, wert);
                nimm(faehigkeit, wert);
            }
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
