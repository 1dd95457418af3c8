#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

/// A map of a few entries, kept sorted by key in one block: up to N inside the object itself (N may be 0), more on
/// the heap.
/// It iterates, is read and is written as a std::map of the same types would be, key by key from the smallest, but
/// takes no node of its own for each entry. Iterators and references are valid until the next insertion. At most
/// 65,535 entries (max_size): a new key beyond them throws std::length_error.
template <class Schluessel, class Wert, std::size_t N>
class TKleineAbbildung {
public:
    using key_type = Schluessel;
    using mapped_type = Wert;
    using value_type = std::pair<Schluessel, Wert>;
    using size_type = std::size_t;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    TKleineAbbildung() = default;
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
    ~TKleineAbbildung() = default;

    iterator begin() { return Daten(); }
    iterator end() { return Daten() + m_u16Anzahl; }
    const_iterator begin() const { return Daten(); }
    const_iterator end() const { return Daten() + m_u16Anzahl; }
    size_type size() const { return m_u16Anzahl; }
    size_type max_size() const { return UINT16_MAX; }
    bool empty() const { return m_u16Anzahl == 0; }

    /// Back to no entry, and to the room inside the object.
    void clear() {
        m_pAussen.reset();
        m_u16Raum = N;
        m_u16Anzahl = 0;
    }

    const_iterator find(const Schluessel& schluessel) const {
        const const_iterator it = UntereGrenze(schluessel);
        return it != end() && it->first == schluessel ? it : end();
    }
    iterator find(const Schluessel& schluessel) {
        const iterator it = UntereGrenze(schluessel);
        return it != end() && it->first == schluessel ? it : end();
    }

    /// The entry of the key, made with a value-initialised value where there was none.
    Wert& operator[](const Schluessel& schluessel) { return try_emplace(end(), schluessel)->second; }

    /// As std::map's: the entry of the key, new only if the key had none. The hint is not needed.
    iterator try_emplace(const_iterator, const Schluessel& schluessel) {
        iterator it = UntereGrenze(schluessel);
        if (it != end() && it->first == schluessel) return it;
        const std::size_t stelle = static_cast<std::size_t>(it - begin());
        Platz(std::size_t{m_u16Anzahl} + 1);
        it = begin() + stelle;
        std::move_backward(it, end(), end() + 1);
        *it = value_type{schluessel, Wert{}};
        ++m_u16Anzahl;
        return it;
    }

    friend bool operator==(const TKleineAbbildung& a, const TKleineAbbildung& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    value_type* Daten() { return m_pAussen ? m_pAussen.get() : m_aInnen.data(); }
    const value_type* Daten() const { return m_pAussen ? m_pAussen.get() : m_aInnen.data(); }

    iterator UntereGrenze(const Schluessel& schluessel) {
        return std::lower_bound(begin(), end(), schluessel,
                                [](const value_type& eintrag, const Schluessel& s) { return eintrag.first < s; });
    }
    const_iterator UntereGrenze(const Schluessel& schluessel) const {
        return std::lower_bound(begin(), end(), schluessel,
                                [](const value_type& eintrag, const Schluessel& s) { return eintrag.first < s; });
    }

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
