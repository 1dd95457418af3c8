#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

/// A map of a few entries, kept sorted by key in one block: up to N inside the object itself (N may be 0), more on
/// the heap.
/// It iterates, is read and is written as a std::map of the same types would be, key by key from the smallest, but
/// takes no node of its own for each entry. What a std::map offers for finding, reading, adding and removing entries
/// it offers with the same meaning: at() throws std::out_of_range for a missing key, operator[] makes a
/// value-initialised entry, insert, emplace and try_emplace leave an entry that is there as it is, erase of a key
/// says how many entries it removed. It converts to that std::map where one is asked for. The differences: an entry is
/// a std::pair<Schluessel, Wert>, whose key must not be changed in place; iterators are pointers; and iterators and
/// references are valid until the next insertion or erasure. At most 65,535 entries (max_size): a new key beyond them
/// throws std::length_error.
template <class Schluessel, class Wert, std::size_t N>
class TKleineAbbildung {
public:
    using key_type = Schluessel;
    using mapped_type = Wert;
    using value_type = std::pair<Schluessel, Wert>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

private:
    // A place in the map. The overloads that take one are templates, so that a key 0 is never taken for a null
    // iterator.
    template <class T>
    static constexpr bool IstStelle = std::is_same_v<T, iterator> || std::is_same_v<T, const_iterator>;

public:
    TKleineAbbildung() = default;
    TKleineAbbildung(std::initializer_list<value_type> eintraege) { insert(eintraege); }
    template <std::input_iterator Iterator>
    TKleineAbbildung(Iterator erstes, Iterator letztes) {
        insert(erstes, letztes);
    }
    TKleineAbbildung(const TKleineAbbildung& andere) { *this = andere; }
    TKleineAbbildung(TKleineAbbildung&& andere) noexcept { *this = std::move(andere); }
    TKleineAbbildung& operator=(const TKleineAbbildung& andere) {
        if (this == &andere) return *this;
        clear();
        Platz(andere.m_u16Anzahl);
        std::copy(andere.begin(), andere.end(), Daten());
        m_u16Anzahl = andere.m_u16Anzahl;
        return *this;
    }
    TKleineAbbildung& operator=(TKleineAbbildung&& andere) noexcept {
        if (this == &andere) return *this;
        m_pAussen = std::move(andere.m_pAussen);
        m_u16Raum = andere.m_u16Raum;
        m_u16Anzahl = andere.m_u16Anzahl;
        m_aInnen = andere.m_aInnen;
        andere.m_u16Raum = N;
        andere.m_u16Anzahl = 0;
        return *this;
    }
    TKleineAbbildung& operator=(std::initializer_list<value_type> eintraege) {
        clear();
        insert(eintraege);
        return *this;
    }
    ~TKleineAbbildung() = default;

    /// The same entries in a std::map.
    operator std::map<Schluessel, Wert>() const { return std::map<Schluessel, Wert>(begin(), end()); }

    iterator begin() { return Daten(); }
    iterator end() { return Daten() + m_u16Anzahl; }
    const_iterator begin() const { return Daten(); }
    const_iterator end() const { return Daten() + m_u16Anzahl; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const_reverse_iterator crbegin() const { return rbegin(); }
    const_reverse_iterator crend() const { return rend(); }
    size_type size() const { return m_u16Anzahl; }
    size_type max_size() const { return UINT16_MAX; }
    bool empty() const { return m_u16Anzahl == 0; }

    /// Back to no entry, and to the room inside the object.
    void clear() {
        m_pAussen.reset();
        m_u16Raum = N;
        m_u16Anzahl = 0;
    }

    iterator lower_bound(const Schluessel& schluessel) {
        return std::lower_bound(begin(), end(), schluessel,
                                [](const value_type& eintrag, const Schluessel& s) { return eintrag.first < s; });
    }
    const_iterator lower_bound(const Schluessel& schluessel) const {
        return std::lower_bound(begin(), end(), schluessel,
                                [](const value_type& eintrag, const Schluessel& s) { return eintrag.first < s; });
    }
    iterator upper_bound(const Schluessel& schluessel) {
        return std::upper_bound(begin(), end(), schluessel,
                                [](const Schluessel& s, const value_type& eintrag) { return s < eintrag.first; });
    }
    const_iterator upper_bound(const Schluessel& schluessel) const {
        return std::upper_bound(begin(), end(), schluessel,
                                [](const Schluessel& s, const value_type& eintrag) { return s < eintrag.first; });
    }
    std::pair<iterator, iterator> equal_range(const Schluessel& schluessel) {
        const iterator von = lower_bound(schluessel);
        return {von, von != end() && von->first == schluessel ? von + 1 : von};
    }
    std::pair<const_iterator, const_iterator> equal_range(const Schluessel& schluessel) const {
        const const_iterator von = lower_bound(schluessel);
        return {von, von != end() && von->first == schluessel ? von + 1 : von};
    }

    const_iterator find(const Schluessel& schluessel) const {
        const const_iterator it = lower_bound(schluessel);
        return it != end() && it->first == schluessel ? it : end();
    }
    iterator find(const Schluessel& schluessel) {
        const iterator it = lower_bound(schluessel);
        return it != end() && it->first == schluessel ? it : end();
    }
    bool contains(const Schluessel& schluessel) const { return find(schluessel) != end(); }
    size_type count(const Schluessel& schluessel) const { return contains(schluessel) ? 1 : 0; }

    /// The value of the key, which must have an entry.
    Wert& at(const Schluessel& schluessel) {
        const iterator it = find(schluessel);
        if (it == end()) throw std::out_of_range("TKleineAbbildung::at");
        return it->second;
    }
    const Wert& at(const Schluessel& schluessel) const {
        const const_iterator it = find(schluessel);
        if (it == end()) throw std::out_of_range("TKleineAbbildung::at");
        return it->second;
    }

    /// The entry of the key, made with a value-initialised value where there was none.
    Wert& operator[](const Schluessel& schluessel) { return try_emplace(end(), schluessel)->second; }

    /// The entry of the key, new only if the key had none: then its value is made from the arguments, or
    /// value-initialised without them. Whether it is new says the second half.
    template <class... Argumente>
    std::pair<iterator, bool> try_emplace(const Schluessel& schluessel, Argumente&&... argumente) {
        const std::size_t vorher = m_u16Anzahl;
        const iterator it = try_emplace(end(), schluessel, std::forward<Argumente>(argumente)...);
        return {it, m_u16Anzahl != vorher};
    }
    /// The same; the hint is not needed.
    template <class Stelle>
    requires IstStelle<Stelle> iterator try_emplace(Stelle, const Schluessel& schluessel) {
        iterator it = lower_bound(schluessel);
        if (it != end() && it->first == schluessel) return it;
        const std::size_t stelle = static_cast<std::size_t>(it - begin());
        Platz(std::size_t{m_u16Anzahl} + 1);
        it = begin() + stelle;
        std::move_backward(it, end(), end() + 1);
        *it = value_type{schluessel, Wert{}};
        ++m_u16Anzahl;
        return it;
    }
    template <class Stelle, class Argument, class... Argumente>
    requires IstStelle<Stelle> iterator try_emplace(Stelle stelle, const Schluessel& schluessel, Argument&& argument,
                                                    Argumente&&... argumente) {
        iterator it = find(schluessel);
        if (it != end()) return it;
        // The value is made before the entries move, for it may be read from one of them.
        Wert wert(std::forward<Argument>(argument), std::forward<Argumente>(argumente)...);
        it = try_emplace(stelle, schluessel);
        it->second = std::move(wert);
        return it;
    }

    std::pair<iterator, bool> insert(const value_type& eintrag) { return try_emplace(eintrag.first, eintrag.second); }
    std::pair<iterator, bool> insert(value_type&& eintrag) {
        return try_emplace(eintrag.first, std::move(eintrag.second));
    }
    template <class Stelle>
    requires IstStelle<Stelle> iterator insert(Stelle, const value_type& eintrag) { return insert(eintrag).first; }
    template <class Stelle>
    requires IstStelle<Stelle> iterator insert(Stelle, value_type&& eintrag) {
        return insert(std::move(eintrag)).first;
    }
    /// Of entries with the same key the first one stays.
    template <std::input_iterator Iterator>
    void insert(Iterator erstes, Iterator letztes) {
        for (; erstes != letztes; ++erstes) insert(value_type(*erstes));
    }
    void insert(std::initializer_list<value_type> eintraege) { insert(eintraege.begin(), eintraege.end()); }

    /// Makes an entry from the arguments and keeps it if its key had none.
    template <class... Argumente>
    std::pair<iterator, bool> emplace(Argumente&&... argumente) {
        return insert(value_type(std::forward<Argumente>(argumente)...));
    }

    /// The key gets the value, whether it had an entry (the second half is false) or not.
    template <class W>
    std::pair<iterator, bool> insert_or_assign(const Schluessel& schluessel, W&& wert) {
        // try_emplace takes the value only for a new key.
        const auto [it, neu] = try_emplace(schluessel, std::forward<W>(wert));
        if (!neu) it->second = std::forward<W>(wert);
        return {it, neu};
    }

    /// Each erase gives the place of the entry after the last one removed.
    template <class Stelle>
    requires IstStelle<Stelle> iterator erase(Stelle stelle) { return erase(stelle, stelle + 1); }
    iterator erase(const_iterator erstes, const_iterator letztes) {
        const iterator von = begin() + (erstes - begin());
        const iterator bis = begin() + (letztes - begin());
        const iterator neuesEnde = std::move(bis, end(), von);
        // What was moved away leaves nothing behind in the room.
        std::fill(neuesEnde, end(), value_type{});
        m_u16Anzahl = static_cast<std::uint16_t>(neuesEnde - begin());
        return von;
    }
    /// The number of entries removed: 1, or 0 if the key had none.
    size_type erase(const Schluessel& schluessel) {
        const iterator it = find(schluessel);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }

    void swap(TKleineAbbildung& andere) noexcept {
        TKleineAbbildung zwischen = std::move(andere);
        andere = std::move(*this);
        *this = std::move(zwischen);
    }
    friend void swap(TKleineAbbildung& a, TKleineAbbildung& b) noexcept { a.swap(b); }

    friend bool operator==(const TKleineAbbildung& a, const TKleineAbbildung& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    value_type* Daten() { return m_pAussen ? m_pAussen.get() : m_aInnen.data(); }
    const value_type* Daten() const { return m_pAussen ? m_pAussen.get() : m_aInnen.data(); }

    /// Room for so many entries; the entries stay as they are. The room is counted in 16 bits like the entries, so it
    /// stops doubling at max_size.
    void Platz(std::size_t anzahl) {
        if (anzahl <= m_u16Raum) return;
        if (anzahl > max_size()) throw std::length_error("TKleineAbbildung");
        const std::size_t raum = std::min(std::max({anzahl, std::size_t{m_u16Raum} * 2, std::size_t{4}}), max_size());
        auto neu = std::make_unique<value_type[]>(raum);
        std::copy(begin(), end(), neu.get());
        m_pAussen = std::move(neu);
        m_u16Raum = static_cast<std::uint16_t>(raum);
    }

    // The counts sit beside the inner room, so that a map of two entries of six bytes takes 24 bytes.
    std::array<value_type, N> m_aInnen;
    std::uint16_t m_u16Raum = N;
    std::uint16_t m_u16Anzahl = 0;
    std::unique_ptr<value_type[]> m_pAussen;
};
