#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

/// Truncates toward zero. NaN gives 0, and a value out of range the nearest value in range.
template <class Ziel = std::int32_t>
constexpr Ziel ZuInt(double wert) {
    if (wert != wert) return 0;
    if (wert <= static_cast<double>(std::numeric_limits<Ziel>::min())) return std::numeric_limits<Ziel>::min();
    if (wert >= static_cast<double>(std::numeric_limits<Ziel>::max())) return std::numeric_limits<Ziel>::max();
    return static_cast<Ziel>(wert);
}

/// A value times a float constant, multiplied in double and truncated: Mal(1000000, 1.15f) is 1149999.
template <class Ziel = std::int32_t>
constexpr Ziel Mal(double wert, float faktor) {
    return ZuInt<Ziel>(wert * static_cast<double>(faktor));
}

/// An enumerator's value.
template <class E>
constexpr int Zahl(E wert) {
    return static_cast<int>(wert);
}

/// Whether the value equals one of the others.
template <class T, class... U>
constexpr bool IstEinsVon(const T& wert, const U&... andere) {
    return ((wert == andere) || ...);
}

/// Whether the container holds the value.
template <class Behaelter, class T>
bool Enthaelt(const Behaelter& behaelter, const T& wert) {
    return std::find(std::begin(behaelter), std::end(behaelter), wert) != std::end(behaelter);
}

/// After a class: Konkret(p) turns a pointer to its interface into a pointer to the class, its only implementation.
#define SPIELKERN_KONKRET(Schnittstelle, Klasse)                                                                       \
    inline Klasse* Konkret(Schnittstelle* p) { return static_cast<Klasse*>(p); }                                       \
    inline const Klasse* Konkret(const Schnittstelle* p) { return static_cast<const Klasse*>(p); }                     \
    static_assert(std::is_base_of_v<Schnittstelle, Klasse>)

/// A program-wide object that is never destroyed, so that other objects' destructors can use it until the very end.
template <class T>
union TDauerhaft {
    constexpr TDauerhaft() : wert() {}
    ~TDauerhaft() {}
    T wert;
};
