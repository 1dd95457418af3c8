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

/// A match's figures by player ID, in ID order: its grades in hundredths of a grade, or its counters of each
/// player. One sorted array: a match has a few dozen players, rates them again every five minutes and is read far
/// more often than a player is added, and a season keeps tens of thousands of reports.
template <class Wert>
class TSpielertafel {
public:
    using key_type = int;
    using mapped_type = Wert;
    using value_type = std::pair<int, Wert>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_vEintraege.begin(); }
    iterator end() { return m_vEintraege.end(); }
    const_iterator begin() const { return m_vEintraege.begin(); }
    const_iterator end() const { return m_vEintraege.end(); }
    std::size_t size() const { return m_vEintraege.size(); }
    bool empty() const { return m_vEintraege.empty(); }
    void clear() { m_vEintraege.clear(); }
    void shrink_to_fit() { m_vEintraege.shrink_to_fit(); }

    const_iterator find(int spielerId) const {
        const const_iterator eintrag = Suche(m_vEintraege.begin(), spielerId);
        return eintrag != m_vEintraege.end() && eintrag->first == spielerId ? eintrag : m_vEintraege.end();
    }
    /// The entry of that player, value-initialised for one added now.
    Wert& operator[](int spielerId) { return try_emplace(m_vEintraege.begin(), spielerId)->second; }
    /// The entry of that player, added value-initialised unless there is one. As a map's: `ab` is only where to
    /// look first.
    iterator try_emplace(const_iterator ab, int spielerId) {
        const const_iterator platz = Suche(ab, spielerId);
        if (platz != m_vEintraege.end() && platz->first == spielerId)
            return m_vEintraege.begin() + (platz - m_vEintraege.cbegin());
        // Room at once for both elevens and those who come on, rather than growing one step at a time.
        if (m_vEintraege.capacity() == 0) {
            m_vEintraege.reserve(kPlatz);
            return m_vEintraege.insert(m_vEintraege.end(), {spielerId, Wert{}});
        }
        return m_vEintraege.insert(platz, {spielerId, Wert{}});
    }

    bool operator==(const TSpielertafel&) const = default;

private:
    static constexpr std::size_t kPlatz = 32;

    const_iterator Suche(const_iterator ab, int spielerId) const {
        // A reader appends in ID order: an ID beyond the last goes to the end without a search.
        if (m_vEintraege.empty() || m_vEintraege.back().first < spielerId) return m_vEintraege.end();
        const bool abDavor = ab == m_vEintraege.begin() || std::prev(ab)->first < spielerId;
        if (abDavor && ab != m_vEintraege.end() && ab->first >= spielerId) return ab;
        if (!abDavor) ab = m_vEintraege.begin();
        return ErstesNichtUnter(ab, m_vEintraege.end(), spielerId,
                                [](const value_type& eintrag) { return eintrag.first; });
    }

    std::vector<value_type> m_vEintraege;
};

/// A match's grades by player ID, in hundredths of a grade.
using CNotentafel = TSpielertafel<std::uint16_t>;
