#pragma once

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/Basis.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "spielkern/IStatistikLand.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

/// The stream form of a plain record `e`.
#define STATISTIK_FELDER(Typ, ...)                                                                                     \
    template <class Archiv>                                                                                            \
    void Felder(Archiv& a, Typ& e) {                                                                                   \
        a(__VA_ARGS__);                                                                                                \
    }

STATISTIK_FELDER(SElfPosition, e.Spieler, e.TeamId, e.Wert)

/// Whether each place of the eleven names its player and his team by their IDs, or nobody. A record names them so: a
/// small number would be whoever stands at that place among the players or squads, and be honoured as one of the
/// eleven.
inline bool NenntPerId(const SElfDesSpieltags& elf) {
    return std::ranges::all_of(elf, [](const SElfPosition& platz) {
        return NichtPerPlatz<CSpieler>(platz.Spieler) && NichtPerPlatz<CTeam>(platz.TeamId);
    });
}

/// Sorts by a key, the greatest first, and keeps at most so many. Ties keep their order.
template <class T, class Schluessel>
void SortiereAbsteigend(std::vector<T>& liste, Schluessel schluessel, std::size_t hoechstens = SIZE_MAX) {
    std::stable_sort(liste.begin(), liste.end(), [&](const T& a, const T& b) { return schluessel(a) > schluessel(b); });
    if (liste.size() > hoechstens) liste.resize(hoechstens);
}

/// Puts the entry at `position` in its place by the key, the greatest first, as SortiereAbsteigend would, without
/// sorting the whole list again: where the other entries stand in that order already and no two keys are alike, the
/// order it gives is the only one there is. Any other list is sorted whole. A position past the end moves nothing.
/// A caller who knows that the other entries stand so (`restGeordnet`) spares the walk that checks it. Returns
/// whether the list now stands in that order with no two keys alike; false only where it was sorted whole.
template <class T, class Schluessel>
bool OrdneEinAbsteigend(std::vector<T>& liste, std::size_t position, Schluessel schluessel, bool restGeordnet = false) {
    const auto anfang = liste.begin(), ende = liste.end();
    const auto stelle = position < liste.size() ? anfang + static_cast<std::ptrdiff_t>(position) : ende;
    const auto nachStelle = stelle == ende ? ende : std::next(stelle);
    const auto nichtFallend = [&](const T& a, const T& b) { return !(schluessel(a) > schluessel(b)); };
    const auto ganz = [&] {
        SortiereAbsteigend(liste, schluessel);
        return false;
    };
    const bool geordnet =
        restGeordnet || (std::adjacent_find(anfang, stelle, nichtFallend) == stelle &&
                         std::adjacent_find(nachStelle, ende, nichtFallend) == ende &&
                         (stelle == anfang || nachStelle == ende || !nichtFallend(*std::prev(stelle), *nachStelle)));
    if (!geordnet) return ganz();
    if (stelle == ende) return true;
    const auto wert = schluessel(*stelle);
    const auto davor = [&](const T& e) { return schluessel(e) > wert; };
    if (const auto ziel = std::partition_point(anfang, stelle, davor); ziel != stelle) {
        if (!(wert > schluessel(*ziel))) return ganz();
        std::rotate(ziel, stelle, nachStelle);
        return true;
    }
    const auto ziel = std::partition_point(nachStelle, ende, davor);
    if (ziel != ende && !(wert > schluessel(*ziel))) return ganz();
    std::rotate(stelle, nachStelle, ziel);
    return true;
}

/// Turns figures by player ID into a ranking of the players that still exist: the greatest key first, ties in ID
/// order. T has a `Spieler` pointer, which is filled in.
template <class T, class Schluessel>
void Rangliste(std::vector<T>& liste, const std::map<int, T>& werte, Schluessel schluessel,
               std::size_t hoechstens = SIZE_MAX) {
    liste.clear();
    for (const auto& [id, wert] : werte)
        if (CSpieler* spieler = id == -1 ? nullptr : PerId<CSpieler>(id)) liste.emplace_back(wert).Spieler = spieler;
    SortiereAbsteigend(liste, schluessel, hoechstens);
}

/// The entry with that ID, appended when there is none.
template <class T, class Id>
T& EintragFuer(std::vector<T>& liste, Id T::*feld, int id) {
    for (T& eintrag : liste)
        if (eintrag.*feld == id) return eintrag;
    liste.emplace_back().*feld = id;
    return liste.back();
}

/// Fair-play points of a card: a yellow 1, a second yellow 2 more, a red 5.
inline constexpr int kPunkteGelb = 1;
inline constexpr int kPunkteGelbRot = 2;
inline constexpr int kPunkteRot = 5;

/// A bigger margin is a record; so is the same win with more goals, or the same defeat with fewer.
template <class Rekord>
bool IstRekord(const Rekord& rekord, int tore, int gegentore) {
    const int alt = std::abs(rekord.Tore - rekord.Gegentore), neu = std::abs(tore - gegentore);
    return alt == 0 || neu > alt || (neu == alt && (tore > gegentore ? tore > rekord.Tore : tore < rekord.Tore));
}

/// A cup whose final stirs the players.
inline bool IstGrosserPokal(const CPokal& pokal) {
    using enum PokalTyp;
    if (pokal.GetTyp() == NationalerPokal) return pokal.GetLand() && pokal.GetLand()->GetNationalerPokal() == &pokal;
    return IstEinsVon(pokal.GetTyp(), DFBPokal, FACup, FrankreichPokal, ItalienPokal, CopaDelRey, MemphisCup,
                      SchweizPokal, CopaLibertadores, AfricanChampionsLeague, UEFACup, ChampionsLeague);
}

/// Appends the ten largest club stadiums of a country, or for -1 of the world.
void SammleGroessteStadien(std::vector<SGrossesStadion>& stadien, int landId);
