#pragma once

#include "foundation/Register.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// A value for each object ID, kKein where none is set. The registries hand out IDs one after the other from
/// ERSTE_ID on, so those IDs index a plain array; any other key goes to a hash map.
///
/// kSelten is for an index that few IDs have a value in (the injured players among all players): a bit for each ID
/// says whether it has one, so that the common answer reads a few kilobytes of bits instead of the whole array,
/// which a world's players spread over more than the processor's near caches hold.
template <class T, T kKein, bool kSelten = false>
class TIdIndex {
public:
    T Get(std::int32_t schluessel) const {
        const std::uint32_t platz = Platz(schluessel);
        if (platz < m_vDicht.size()) {
            if constexpr (kSelten) {
                if (!(m_vBelegt[platz / 64] >> (platz % 64) & 1)) return kKein;
            }
            return m_vDicht[platz];
        }
        if (platz < kDichtHoechstens) return kKein;
        const auto eintrag = m_mapSonst.find(schluessel);
        return eintrag == m_mapSonst.end() ? kKein : eintrag->second;
    }

    /// Whether the key has a value, as Get(schluessel) != kKein: kSelten answers from the key's bit alone.
    bool Hat(std::int32_t schluessel) const {
        if constexpr (kSelten) {
            const std::uint32_t platz = Platz(schluessel);
            if (platz < m_vDicht.size()) return m_vBelegt[platz / 64] >> (platz % 64) & 1;
        }
        return !(Get(schluessel) == kKein);
    }

    void Set(std::int32_t schluessel, T wert) {
        const std::uint32_t platz = Platz(schluessel);
        if (platz >= kDichtHoechstens) {
            m_mapSonst[schluessel] = wert;
            return;
        }
        if (platz >= m_vDicht.size()) {
            // Only as far as the ID: the vector's own room grows by doubling, and the slots past the last ID are
            // never written, so the memory they would take is never touched.
            m_vDicht.resize(std::size_t{platz} + 1, kKein);
            if constexpr (kSelten) m_vBelegt.resize((m_vDicht.size() + 63) / 64, 0);
        }
        m_vDicht[platz] = wert;
        if constexpr (kSelten) {
            const std::uint64_t bit = std::uint64_t{1} << (platz % 64);
            if (wert == kKein)
                m_vBelegt[platz / 64] &= ~bit;
            else
                m_vBelegt[platz / 64] |= bit;
        }
    }

    /// Asks the memory for what Get(schluessel) reads first in the array: for a walk that looks up keys spread over
    /// it, a few keys ahead. Asked for without a test of the array's size, which would let GCC drop the request; a
    /// request for an address outside the array reads nothing and cannot fault.
    void HoleVor(std::int32_t schluessel) const {
        const std::uintptr_t platz = Platz(schluessel);
        const auto anfang = kSelten ? reinterpret_cast<std::uintptr_t>(m_vBelegt.data())
                                    : reinterpret_cast<std::uintptr_t>(m_vDicht.data());
        __builtin_prefetch(reinterpret_cast<const void*>(kSelten ? anfang + platz / 64 * sizeof(std::uint64_t)
                                                                 : anfang + platz * sizeof(T)));
    }

    /// Asks the memory for the slot of the array that Get(schluessel) reads once the key has a value, beside what
    /// HoleVor asks for: kSelten reads its bit first, and its slot only where the bit is set.
    void HoleWertVor(std::int32_t schluessel) const {
        const std::uintptr_t platz = Platz(schluessel);
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(m_vDicht.data()) + platz * sizeof(T)));
    }

    /// Calls `f(schluessel, wert)` for every key with a value, in ascending order of the keys, and returns true. With
    /// a key outside the array it calls nothing and returns false: the hash map keeps no order.
    template <class F>
    bool FuerAlleInOrdnung(F&& f) const {
        if (!m_mapSonst.empty()) return false;
        FuerAlleImFeld(f);
        return true;
    }

    /// Whether the key is one of those the array holds (from ERSTE_ID on), which the hash map never sees.
    static bool ImFeld(std::int32_t schluessel) { return Platz(schluessel) < kDichtHoechstens; }

    /// Calls `f(schluessel, wert)` for every key of the array with a value, in ascending order of the keys; the keys
    /// of the hash map are left out.
    template <class F>
    void FuerAlleImFeld(F&& f) const {
        if constexpr (kSelten) {
            // The bits say where the few values are, so only their words are read.
            for (std::size_t wort = 0; wort < m_vBelegt.size(); ++wort) {
                for (std::uint64_t bits = m_vBelegt[wort]; bits != 0; bits &= bits - 1) {
                    const std::size_t platz = wort * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                    f(Schluessel(platz), m_vDicht[platz]);
                }
            }
        } else {
            for (std::size_t platz = 0; platz < m_vDicht.size(); ++platz) {
                if (!(m_vDicht[platz] == kKein)) f(Schluessel(platz), m_vDicht[platz]);
            }
        }
    }

    void Clear() { *this = {}; }

    /// Takes every value away as Clear does, but the array keeps its room, for an index filled again soon with keys
    /// of the same range. kSelten empties only its bits: a value behind a bit that is not set is never read.
    void Leere() {
        if constexpr (kSelten)
            std::fill(m_vBelegt.begin(), m_vBelegt.end(), 0);
        else
            std::fill(m_vDicht.begin(), m_vDicht.end(), kKein);
        m_mapSonst.clear();
    }

private:
    /// Four million IDs of one registry, far beyond any world.
    static constexpr std::uint32_t kDichtHoechstens = 1u << 22;

    static std::uint32_t Platz(std::int32_t schluessel) {
        return static_cast<std::uint32_t>(schluessel) - static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID);
    }
    static std::int32_t Schluessel(std::size_t platz) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(platz) +
                                         static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID));
    }

    std::vector<T> m_vDicht;
    /// With kSelten: bit platz % 64 of word platz / 64 is set where m_vDicht holds a value; as long as m_vDicht needs.
    std::vector<std::uint64_t> m_vBelegt;
    std::unordered_map<std::int32_t, T> m_mapSonst;
};

/// An ID for each object ID, -1 where none is set.
using CIdIndex = TIdIndex<std::int32_t, -1>;
/// An ID for the few object IDs that have one, -1 for the rest.
using CSeltenerIdIndex = TIdIndex<std::int32_t, -1, true>;

/// A yes or no for each object ID, no until set. The registries hand out IDs one after the other from ERSTE_ID on, so
/// those IDs index a plain array of bits, a world's players a few tens of kilobytes where a byte for each would spread
/// over hundreds; any other key goes to a hash set.
class CIdMarken {
public:
    bool Hat(std::int32_t schluessel) const {
        const std::uint32_t platz = Platz(schluessel);
        if (platz / 64 < m_vBits.size()) return m_vBits[platz / 64] >> (platz % 64) & 1;
        if (platz < kDichtHoechstens) return false;
        return m_setSonst.contains(schluessel);
    }

    void Setze(std::int32_t schluessel) {
        const std::uint32_t platz = Platz(schluessel);
        if (platz >= kDichtHoechstens) {
            m_setSonst.insert(schluessel);
            return;
        }
        if (platz / 64 >= m_vBits.size()) m_vBits.resize(std::size_t{platz / 64} + 1, 0);
        m_vBits[platz / 64] |= std::uint64_t{1} << (platz % 64);
    }

    void Loesche(std::int32_t schluessel) {
        const std::uint32_t platz = Platz(schluessel);
        if (platz / 64 < m_vBits.size())
            m_vBits[platz / 64] &= ~(std::uint64_t{1} << (platz % 64));
        else if (platz >= kDichtHoechstens)
            m_setSonst.erase(schluessel);
    }

    /// Asks the memory for the word of bits that Hat(schluessel) reads, for a walk over keys spread over it. A request
    /// for an address outside the array reads nothing and cannot fault.
    void HoleVor(std::int32_t schluessel) const {
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(m_vBits.data()) +
                                          std::uintptr_t{Platz(schluessel) / 64} * sizeof(std::uint64_t)));
    }

    /// Takes every mark away; the array keeps its room, as the next marks will mostly need it again.
    void Clear() {
        std::fill(m_vBits.begin(), m_vBits.end(), 0);
        m_setSonst.clear();
    }

private:
    /// As TIdIndex: four million IDs of one registry, far beyond any world.
    static constexpr std::uint32_t kDichtHoechstens = 1u << 22;

    static std::uint32_t Platz(std::int32_t schluessel) {
        return static_cast<std::uint32_t>(schluessel) - static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID);
    }

    std::vector<std::uint64_t> m_vBits;
    std::unordered_set<std::int32_t> m_setSonst;
};
