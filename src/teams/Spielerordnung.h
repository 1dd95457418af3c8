#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "people/Spieler.h"

/// Sorts by a key, the greatest first and equal ones in their present order. Strengths are costly, so each
/// player's key is computed once.
template <class Schluessel>
void SortiereAbsteigend(std::vector<CSpieler*>& spieler, Schluessel schluessel) {
    std::vector<std::pair<decltype(schluessel(spieler.front())), CSpieler*>> wertung;
    wertung.reserve(spieler.size());
    for (CSpieler* s : spieler) wertung.emplace_back(schluessel(s), s);
    std::stable_sort(wertung.begin(), wertung.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < spieler.size(); ++i) spieler[i] = wertung[i].second;
}

/// The strongest first; of equal ones, the lower ID.
inline void SortiereNachStaerke(std::vector<CSpieler*>& spieler) {
    SortiereAbsteigend(spieler, [](const CSpieler* s) { return std::pair(s->GetStaerke(), -s->GetId()); });
}

/// The players of these IDs who still exist.
inline std::vector<CSpieler*> FindeSpieler(const std::vector<int>& ids) {
    std::vector<CSpieler*> spieler(ids.size());
    spieler.resize(Verwaltung<CSpieler>().SammleMitIds(ids.data(), ids.size(), spieler.data()));
    return spieler;
}

constexpr bool IstMannschaftsteil(MannschaftsteilTyp teil) {
    return teil >= MannschaftsteilTyp::Torwart && teil <= MannschaftsteilTyp::Sturm;
}

/// The places of a team part among the best eighteen.
constexpr int PlaetzeInTop18(MannschaftsteilTyp teil) {
    return teil == MannschaftsteilTyp::Torwart                                            ? 2
           : teil == MannschaftsteilTyp::Abwehr || teil == MannschaftsteilTyp::Mittelfeld ? 6
                                                                                          : 4;
}

template <class Bedingung>
int Zaehle(const std::vector<CSpieler*>& spieler, Bedingung bedingung) {
    return static_cast<int>(std::count_if(spieler.begin(), spieler.end(), bedingung));
}

inline constexpr std::array<MannschaftsteilTyp, kAnzahlMannschaftsteile> kAlleMannschaftsteile{
    MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm};
