#pragma once

#include "foundation/Register.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

/// A value for each object ID, kKein where none is set. The registries hand out IDs one after the other from
/// ERSTE_ID on, so those IDs index a plain array; any other key goes to a hash map.
template <class T, T kKein>
class TIdIndex {
public:
    T Get(std::int32_t schluessel) const {
        const std::uint32_t platz = Platz(schluessel);
        if (platz < m_vDicht.size()) return m_vDicht[platz];
        if (platz < kDichtHoechstens) return kKein;
        const auto eintrag = m_mapSonst.find(schluessel);
        return eintrag == m_mapSonst.end() ? kKein : eintrag->second;
    }

    void Set(std::int32_t schluessel, T wert) {
        const std::uint32_t platz = Platz(schluessel);
        if (platz >= kDichtHoechstens) {
            m_mapSonst[schluessel] = wert;
            return;
        }
        if (platz >= m_vDicht.size()) m_vDicht.resize(std::max<std::size_t>(platz + 1, m_vDicht.size() * 2), kKein);
        m_vDicht[platz] = wert;
    }

    void Clear() { *this = {}; }

private:
    /// Four million IDs of one registry, far beyond any world.
    static constexpr std::uint32_t kDichtHoechstens = 1u << 22;

    static std::uint32_t Platz(std::int32_t schluessel) {
        return static_cast<std::uint32_t>(schluessel) - static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID);
    }

    std::vector<T> m_vDicht;
    std::unordered_map<std::int32_t, T> m_mapSonst;
};

/// An ID for each object ID, -1 where none is set.
using CIdIndex = TIdIndex<std::int32_t, -1>;
