#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// Truncates toward zero. NaN gives 0, and a value out of range the nearest value in range.
template <class Ziel = std::int32_t>
constexpr Ziel ZuInt(double wert) {
    if (wert != wert) return 0;
    if (wert <= static_cast<double>(std::numeric_limits<Ziel>::min())) return std::numeric_limits<Ziel>::min();
    if (wert >= static_cast<double>(std::numeric_limits<Ziel>::max())) return std::numeric_limits<Ziel>::max();
    return static_cast<Ziel>(wert);
}

/// A 64-bit value as a 32-bit one: beyond the range, the nearest value in range.
constexpr std::int32_t Auf32(std::int64_t wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// A value as one of a narrower integer type: beyond its range, the nearest value in range.
template <class T>
constexpr T Begrenzt(std::int64_t wert) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    return static_cast<T>(std::clamp<std::int64_t>(wert, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// Adds to a count or sum kept in the world, which a savegame may bring to the top of its type: there it stops, where
/// it would wrap to a small number.
template <class T>
constexpr void AddiereBegrenzt(T& summe, std::int64_t zuwachs) {
    summe = Begrenzt<T>(std::int64_t{summe} + zuwachs);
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

/// Whether the 32-bit values hold that one. Eight are compared at a time without a branch between them: the lists
/// asked most (a cup's teams for every player's next match, a squad's players) hold a few dozen IDs.
inline bool Enthaelt32(const std::int32_t* werte, std::size_t anzahl, std::int32_t gesucht) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i ziel = _mm_set1_epi32(gesucht);
    for (; i + 8 <= anzahl; i += 8) {
        const __m128i vorne = _mm_loadu_si128(reinterpret_cast<const __m128i*>(werte + i));
        const __m128i hinten = _mm_loadu_si128(reinterpret_cast<const __m128i*>(werte + i + 4));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi32(vorne, ziel), _mm_cmpeq_epi32(hinten, ziel)))) return true;
    }
#endif
    for (; i < anzahl; ++i) {
        if (werte[i] == gesucht) return true;
    }
    return false;
}

/// Whether the container holds the value.
template <class Behaelter, class T>
bool Enthaelt(const Behaelter& behaelter, const T& wert) {
    if constexpr (requires {
                      { std::data(behaelter) } -> std::same_as<const std::int32_t*>;
                      std::size(behaelter);
                  } &&
                  std::is_same_v<T, std::int32_t>) {
        return Enthaelt32(std::data(behaelter), std::size(behaelter), wert);
    } else {
        return std::find(std::begin(behaelter), std::end(behaelter), wert) != std::end(behaelter);
    }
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
