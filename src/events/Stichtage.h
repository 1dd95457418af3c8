#pragma once

// The small rules by which events choose their dates and make their draws.

#include "foundation/Random.h"
#include "spielkern/Datum.h"

#include <vector>

/// After every other event of the Sunday.
constexpr int kStundeWochenwechsel = 24;
/// After every other event of 30 June, a week change included.
constexpr int kStundeSaisonende = 25;

/// The first such weekday on or after the date, at hour 0.
inline CDatum WochentagAb(const CDatum& datum, Wochentag_e tag) { return datum + (tag - datum.GetWochentag() + 7) % 7; }

/// The Monday of the date's week, at hour 0.
inline CDatum Wochenanfang(const CDatum& datum) { return datum - datum.GetWochentagIndex(); }

/// A random day from Monday to Friday, so many weeks after the date's, at hour 0.
inline CDatum ZufaelligerWerktag(const CDatum& datum, int wochen) {
    return Wochenanfang(datum) + (7 * wochen + Zufall(5));
}

/// True in so many of a hundred draws.
inline bool Prozentchance(int prozent) { return Zufall(100) < prozent; }

/// A random number with both ends included.
inline int ZufallVonBis(int von, int bis) { return GetRandom()->RandRange(von, bis); }

/// A random element; a default value, and no draw, from an empty list.
template <class T>
T ZieheAus(const std::vector<T>& liste) {
    return liste.empty() ? T{} : liste[Zufall(static_cast<std::uint32_t>(liste.size()))];
}

/// Takes a random element out of a list that is not empty; the others keep their order.
template <class T>
T ZieheHeraus(std::vector<T>& liste) {
    const auto gezogen = liste.begin() + Zufall(static_cast<std::uint32_t>(liste.size()));
    const T element = *gezogen;
    liste.erase(gezogen);
    return element;
}
