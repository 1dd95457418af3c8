#pragma once

#include "spielkern/Datum.h"
#include "spielkern/SpielerReferenz.h"
#include "spielkern/Spielstand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A record lists its fields once, in a function template that is run with a CSchreiber or a CLeser:
//
//     template <class Archiv>
//     void CVerband::Felder(Archiv& a) {
//         a.Tag(SpielstandTag::Verband);
//         a(m_u32Name, m_iLandId, m_vIds, Als<std::uint8_t>(m_eStatus), Fuellung(3));
//     }
//     void CVerband::Save(CSpielstand* s) { CSchreiber a(s); Felder(a); VollGeschrieben(s); }
//     void CVerband::Load(CSpielstand* s) { CLeser a(s); Felder(a); }
//
// a(...) takes numbers, enumerations and bool (each in its own width), CDatum, std::string, std::u16string,
// CSpielerReferenz (as its ID), arrays and pairs (no count), standard containers (u32 count first), objects with
// Save and Load, records with a member Felder(a) or a free Felder(a, record), and the wrappers below.
// After the first error a CLeser reads nothing more and leaves the fields as they are.

/// The most UTF-16 units of a text that a savegame keeps: a text's length is written in 16 signed bits.
inline constexpr std::size_t MAX_SPIELSTAND_TEXT = 32767;

/// A text joined from others, cut to what a savegame keeps of it (never inside a surrogate pair): a game goes on
/// from its savegame with the same text.
inline std::u16string Speicherbar(std::u16string text) {
    if (text.size() <= MAX_SPIELSTAND_TEXT) return text;
    const bool paarGeteilt = (text[MAX_SPIELSTAND_TEXT - 1] & 0xFC00) == 0xD800;
    text.resize(MAX_SPIELSTAND_TEXT - (paarGeteilt ? 1 : 0));
    return text;
}

namespace NArchiv {

template <class Breite, class T>
struct TAls {
    T& wert;
};
template <class Anzahl, class T>
struct TListe {
    T& behaelter;
};
template <int N, class T>
struct TBit {
    T& wert;
};
template <int N>
struct TLuecke {};
template <class Wort, class... T>
struct TBits {
    std::tuple<T...> felder;
};
struct SFuellung {
    std::size_t bytes;
};

template <class T>
concept Roh = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> || std::is_same_v<T, CDatum>;
/// The years of the day numbers, from the first (4713 BC) to the last that 32 bits count: the game makes no date
/// beyond them, and a year a few seasons on from one of them still fits in 32 bits.
constexpr int kErstesJahr = -4713;
constexpr int kLetztesJahr = 11'754'508;
inline bool JahrMoeglich(const CDatum& datum) {
    return datum.GetJahr() >= kErstesJahr && datum.GetJahr() <= kLetztesJahr;
}

template <class T>
concept Abbildung = requires {
    typename T::mapped_type;
};
template <class T>
concept Behaelter = requires(T& t) {
    t.clear();
    t.begin();
    typename T::value_type;
};
template <class T>
struct IstVektor : std::false_type {};
template <class T, class A>
struct IstVektor<std::vector<T, A>> : std::true_type {};

template <class T>
concept RoherVektor = Behaelter<T> && Roh<typename T::value_type> && requires(T& t) {
    t.data();
};

} // namespace NArchiv

/// A field that the stream holds in another type than the member's.
template <class Breite, class T>
NArchiv::TAls<Breite, T> Als(T& wert) {
    return {wert};
}

/// A container whose count has another type than u32.
template <class Anzahl, class T>
NArchiv::TListe<Anzahl, T> Liste(T& behaelter) {
    return {behaelter};
}

/// Padding: zeros when written, passed over when read.
inline NArchiv::SFuellung Fuellung(std::size_t bytes) { return {bytes}; }

/// Fields packed into one word, lowest bit first: Bits<std::uint32_t>(Bit<1>(m_bFrei), Luecke<2>(), Bit<5>(m_u8Art)).
/// A member of a signed integer type is sign-extended when read; enumerations are not.
template <class Wort, class... T>
NArchiv::TBits<Wort, T...> Bits(T... felder) {
    return {{felder...}};
}
template <int N, class T>
NArchiv::TBit<N, T> Bit(T& wert) {
    return {wert};
}
template <int N>
NArchiv::TLuecke<N> Luecke() {
    return {};
}

/// What writing and reading have in common. Use CSchreiber and CLeser.
template <bool Liest>
class TArchiv {
public:
    static constexpr bool LIEST = Liest;

    explicit TArchiv(CSpielstand* spielstand) : m_Strom(*spielstand) {}

    CSpielstand* Strom() const { return &m_Strom; }
    bool Ok() const { return !Liest || m_Strom.Ok(); }
    /// Fails a load as corrupt unless the condition holds: for a value that is later used as an index, say.
    void Pruefe(bool bedingung) {
        if (Liest && !bedingung) m_Strom.Beschaedigt();
    }

    void Tag(SpielstandTag tag) {
        if constexpr (Liest) {
            if (Ok()) m_Strom.ReadTag(tag);
        } else {
            m_Strom.WriteTag(tag);
        }
    }

    template <class... T>
    void operator()(T&&... felder) {
        (Feld(const_cast<std::remove_cvref_t<T>&>(felder)), ...);
    }

    void Bytes(void* daten, std::size_t n) {
        if constexpr (Liest) {
            if (Ok()) m_Strom.Read(daten, n);
        } else {
            m_Strom.Write(daten, n);
        }
    }

    /// Writes the count, or reads one that the remaining bytes can hold (else 0, and the load fails).
    template <class Breite = std::uint32_t>
    std::size_t Anzahl(std::size_t anzahl, std::size_t mindestBytesJeElement = 1) {
        auto wert = static_cast<Breite>(Liest ? 0 : anzahl);
        Bytes(&wert, sizeof wert);
        // An empty list fits in any stream, and many lists are empty: only a count above 0 asks what is left of it.
        if constexpr (Liest) Pruefe(wert == 0 || m_Strom.Fasst(static_cast<std::size_t>(wert), mindestBytesJeElement));
        return Ok() ? static_cast<std::size_t>(wert) : 0;
    }

    /// A delta record's change mask, which is then cleared unless it is to be kept. Wenn tests its bits.
    template <class Wort = std::uint32_t, class T>
    void Maske(T& maske, bool behalten = false) {
        auto wort = static_cast<Wort>(Liest ? 0 : maske);
        Bytes(&wort, sizeof wort);
        m_u64Maske = wort;
        if (!behalten) maske = 0;
    }
    /// Whether the mask has the bit with that number (an enumerator or an int, from 0).
    template <class BitNummer>
    bool Hat(BitNummer bit) const {
        return (m_u64Maske >> static_cast<int>(bit) & 1) != 0;
    }
    template <class BitNummer, class... T>
    void Wenn(BitNummer bit, T&&... felder) {
        if (Hat(bit)) (*this)(felder...);
    }

private:
    /// The most elements a list read from a stream makes room for before it has read them.
    static constexpr std::size_t kRaumHoechstens = 1024;

    template <class T>
    void Feld(T& wert) {
        if constexpr (NArchiv::Roh<T>) {
            Bytes(&wert, sizeof wert);
            if constexpr (Liest && std::is_same_v<T, CDatum>) Pruefe(NArchiv::JahrMoeglich(wert));
        } else if constexpr (std::is_same_v<T, bool>) {
            (*this)(Als<std::uint8_t>(wert));
        } else if constexpr (std::is_same_v<T, CSpielerReferenz>) {
            (*this)(Als<int>(wert));
        } else if constexpr (requires {
                                 wert.Save(&m_Strom);
                                 wert.Load(&m_Strom);
                             }) {
            if constexpr (!Liest)
                wert.Save(&m_Strom);
            else if (Ok())
                wert.Load(&m_Strom);
        } else if constexpr (requires { wert.Felder(*this); }) {
            wert.Felder(*this);
        } else if constexpr (NArchiv::Behaelter<T>) {
            (*this)(Liste<std::uint32_t>(wert));
        } else {
            Felder(*this, wert);
        }
    }

    void Feld(std::string& text) {
        if constexpr (!Liest)
            m_Strom.WriteString(text);
        else if (Ok())
            m_Strom.ReadString(text);
    }

    void Feld(std::u16string& text) {
        if constexpr (!Liest)
            m_Strom.WriteWString(text);
        else if (Ok())
            m_Strom.ReadWString(text);
    }

    template <class T>
    void Reihe(T* elemente, std::size_t n) {
        if constexpr (NArchiv::Roh<T>) {
            if (n) Bytes(elemente, n * sizeof(T));
            if constexpr (Liest && std::is_same_v<T, CDatum>)
                Pruefe(std::all_of(elemente, elemente + n, NArchiv::JahrMoeglich));
        } else {
            for (std::size_t i = 0; i < n; ++i) Feld(elemente[i]);
        }
    }
    template <class T, std::size_t N>
    void Feld(T (&reihe)[N]) {
        Reihe(reihe, N);
    }
    template <class T, std::size_t N>
    void Feld(std::array<T, N>& reihe) {
        Reihe(reihe.data(), N);
    }

    template <class A, class B>
    void Feld(std::pair<A, B>& paar) {
        (*this)(paar.first, paar.second);
    }

    template <class Breite, class T>
    void Feld(NArchiv::TAls<Breite, T>& als) {
        auto wert = static_cast<Breite>(als.wert);
        Feld(wert);
        if constexpr (Liest) als.wert = static_cast<T>(wert);
    }

    void Feld(NArchiv::SFuellung& fuellung) {
        std::uint8_t nullen[32] = {};
        for (std::size_t rest = fuellung.bytes, n = 0; rest > 0; rest -= n) {
            n = rest < sizeof nullen ? rest : sizeof nullen;
            Bytes(nullen, n);
        }
    }

    template <class Breite, class T>
    void Feld(NArchiv::TListe<Breite, T>& liste) {
        if (!Ok()) return;
        T& behaelter = liste.behaelter;
        if constexpr (NArchiv::RoherVektor<T>) {
            const std::size_t n = Anzahl<Breite>(behaelter.size(), sizeof(typename T::value_type));
            if constexpr (Liest) behaelter.resize(n);
            Reihe(behaelter.data(), n);
        } else if constexpr (Liest) {
            behaelter.clear();
            const std::size_t anzahl = Anzahl<Breite>(0);
            // A container that counts fewer elements than the stream's count, as a small map does, fails the load
            // instead of losing what it cannot count.
            if constexpr (requires { behaelter.max_size(); }) Pruefe(anzahl <= behaelter.max_size());
            // A list read element by element would otherwise keep the room of its last doubling: a world's players
            // carry hundreds of thousands of them (career stations, histories). The count is the stream's, so it
            // only sizes the first room.
            if constexpr (NArchiv::IstVektor<T>::value)
                behaelter.reserve(std::min<std::size_t>(anzahl, kRaumHoechstens));
            for (std::size_t n = anzahl; n > 0 && Ok(); --n) LiesElement(behaelter);
        } else {
            std::size_t n = Anzahl<Breite>(behaelter.size());
            for (auto it = behaelter.begin(); n > 0; --n, ++it) (*this)(*it);
        }
    }

    template <class T>
    void LiesElement(T& behaelter) {
        if constexpr (NArchiv::Abbildung<T>) {
            typename T::key_type schluessel{};
            Feld(schluessel);
            // A key that comes twice keeps the entry read first; the later one is read and dropped.
            const std::size_t vorher = behaelter.size();
            auto eintrag = behaelter.try_emplace(behaelter.end(), std::move(schluessel));
            if (behaelter.size() != vorher) return Feld(eintrag->second);
            typename T::mapped_type verworfen{};
            Feld(verworfen);
        } else if constexpr (requires { typename T::key_type; }) {
            typename T::value_type element{};
            Feld(element);
            behaelter.insert(behaelter.end(), std::move(element));
        } else {
            Feld(behaelter.emplace_back());
        }
    }

    template <class Wort, class... T>
    void Feld(NArchiv::TBits<Wort, T...>& bits) {
        std::uint64_t wort = 0;
        if constexpr (Liest) (*this)(Als<Wort>(wort));
        if (!Ok()) return;
        int position = 0;
        std::apply([&](auto&... felder) { (BitFeld(wort, position, felder), ...); }, bits.felder);
        if constexpr (!Liest) (*this)(Als<Wort>(wort));
    }

    template <int N, class T>
    static void BitFeld(std::uint64_t& wort, int& position, NArchiv::TBit<N, T>& feld) {
        if constexpr (!Liest) {
            wort |= static_cast<std::uint64_t>(feld.wert) << (64 - N) >> (64 - N) << position;
        } else if constexpr (std::is_signed_v<T>) {
            feld.wert = static_cast<T>(static_cast<std::int64_t>(wort >> position << (64 - N)) >> (64 - N));
        } else {
            feld.wert = static_cast<T>(wort >> position << (64 - N) >> (64 - N));
        }
        position += N;
    }
    template <int N>
    static void BitFeld(std::uint64_t&, int& position, NArchiv::TLuecke<N>&) {
        position += N;
    }

    CSpielstand& m_Strom;
    std::uint64_t m_u64Maske = 0;
};

using CSchreiber = TArchiv<false>;
using CLeser = TArchiv<true>;

/// Writes or reads a few fields without a record of their own.
template <class... T>
void Schreibe(CSpielstand* spielstand, T&&... felder) {
    CSchreiber archiv(spielstand);
    archiv(felder...);
}
template <class... T>
bool Lies(CSpielstand* spielstand, T&&... felder) {
    CLeser archiv(spielstand);
    archiv(felder...);
    return archiv.Ok();
}
