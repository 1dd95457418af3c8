#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// The first of the sorted entries whose key is not below `gesucht`, as `std::lower_bound` finds it, by a search
/// without branches: the players asked for after a match follow no order that the processor could foresee.
template <class It, class Schluessel>
It ErstesNichtUnter(It anfang, It ende, int gesucht, Schluessel schluessel) {
    auto laenge = ende - anfang;
    if (laenge == 0) return anfang;
    It basis = anfang;
    while (laenge > 1) {
        const auto haelfte = laenge / 2;
        basis = schluessel(basis[haelfte]) < gesucht ? basis + haelfte : basis;
        laenge -= haelfte;
    }
    return basis + (schluessel(*basis) < gesucht ? 1 : 0);
}

/// A match's grades by player ID, in ID order, in hundredths of a grade. One sorted array: a match grades a few
/// dozen players, rates them again every five minutes and is read far more often than a player is added, and a
/// season keeps tens of thousands of reports.
class CNotentafel {
public:
    using key_type = int;
    using mapped_type = std::uint16_t;
    using value_type = std::pair<int, std::uint16_t>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return m_vNoten.begin(); }
    iterator end() { return m_vNoten.end(); }
    const_iterator begin() const { return m_vNoten.begin(); }
    const_iterator end() const { return m_vNoten.end(); }
    std::size_t size() const { return m_vNoten.size(); }
    bool empty() const { return m_vNoten.empty(); }
    void clear() { m_vNoten.clear(); }

    const_iterator find(int spielerId) const {
        const const_iterator eintrag = Suche(m_vNoten.begin(), spielerId);
        return eintrag != m_vNoten.end() && eintrag->first == spielerId ? eintrag : m_vNoten.end();
    }
    /// The grade of that player, 0 for one added now.
    std::uint16_t& operator[](int spielerId) { return try_emplace(m_vNoten.begin(), spielerId)->second; }
    /// The entry of that player, added with 0 unless there is one. As a map's: `ab` is only where to look first.
    iterator try_emplace(const_iterator ab, int spielerId) {
        const const_iterator platz = Suche(ab, spielerId);
        if (platz != m_vNoten.end() && platz->first == spielerId) return m_vNoten.begin() + (platz - m_vNoten.cbegin());
        // Room at once for both elevens and those who come on, rather than growing one step at a time.
        if (m_vNoten.capacity() == 0) {
            m_vNoten.reserve(kPlatz);
            return m_vNoten.insert(m_vNoten.end(), {spielerId, 0});
        }
        return m_vNoten.insert(platz, {spielerId, 0});
    }

    bool operator==(const CNotentafel&) const = default;

private:
    static constexpr std::size_t kPlatz = 32;

    const_iterator Suche(const_iterator ab, int spielerId) const {
        // A reader appends in ID order: an ID beyond the last goes to the end without a search.
        if (m_vNoten.empty() || m_vNoten.back().first < spielerId) return m_vNoten.end();
        const bool abDavor = ab == m_vNoten.begin() || std::prev(ab)->first < spielerId;
        if (abDavor && ab != m_vNoten.end() && ab->first >= spielerId) return ab;
        if (!abDavor) ab = m_vNoten.begin();
        return ErstesNichtUnter(ab, m_vNoten.end(), spielerId, [](const value_type& eintrag) { return eintrag.first; });
    }

    std::vector<value_type> m_vNoten;
};
