// The review of a finished competition.

#include "clubs/Verein.h"
#include "cups/national/Meisterschaft.h"
#include "foundation/Random.h"
#include "foundation/Ziehungen.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

using NSpielkern_dll::LaenderTyp;

namespace {

constexpr int kMindestspieleNachwuchs = 4;
constexpr int kHoechstalterNachwuchs = 24;

/// By player ID.
using Zaehlung = std::map<std::int32_t, std::int32_t>;

struct SAuswertung {
    Zaehlung tore;
    Zaehlung vorlagen;
    /// Wide: a savegame may bring any number of a competition's matches.
    std::map<std::int32_t, std::int64_t> notensumme;
    Zaehlung benoteteSpiele;
    /// The teams of the semi-finals and the final, with the last round that each reached.
    std::vector<std::pair<CTeam*, RundenTyp>> endrunde;
};

/// The player and his number; the lowest ID among equals, and -1 twice for nobody.
std::pair<std::int32_t, std::int32_t> Hoechster(const Zaehlung& zaehlung) {
    const auto bester = std::ranges::max_element(zaehlung, {}, &Zaehlung::value_type::second);
    return bester == zaehlung.end() ? std::pair(-1, -1) : std::pair(bester->first, bester->second);
}

std::vector<SEndspiel> Endspiele(const IStatistikPokalendspiele* statistik) {
    std::vector<SEndspiel> endspiele;
    if (statistik) statistik->GetEndspiele(endspiele);
    return endspiele;
}

void ZaehleSpiel(CSpielbericht& spiel, RundenTyp runde, SAuswertung& auswertung, STurnierbilanz& bilanz) {
    spiel.FuerJedesTor([&](const NSpielberechnung::CSpielTorchance& tor) {
        ++auswertung.tore[tor.m_iSchuetzeId];
        if (tor.m_iVorbereiterId != -1) ++auswertung.vorlagen[tor.m_iVorbereiterId];
    });
    spiel.FuerJedes<NSpielberechnung::CSpielerKarte>(
        [&](const auto& karte) { bilanz.roteKarten += karte.KarteTyp() == NSpielberechnung::KartenTyp::Rot; });
    // The count holds 32 bits; a competition of many full grounds stops at the largest it can show.
    bilanz.zuschauer = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{bilanz.zuschauer} + spiel.GetZuschauer56(), std::numeric_limits<std::int32_t>::max()));
    bilanz.toreGesamt += spiel.GetAnzahlTore();
    // The ratings as the match gives them, from 100 to 600 in steps of 50, whatever grade a savegame stored.
    std::map<int, std::uint16_t> noten;
    spiel.GetNoten(noten);
    for (const auto& [spielerId, note] : noten) {
        auswertung.notensumme[spielerId] += note;
        ++auswertung.benoteteSpiele[spielerId];
    }

    if (runde == RundenTyp::Finale) {
        bilanz.finale = &spiel;
        const int seite = Zufall(2);
        bilanz.spielerDesFinalesId = CLogik::SpielerMitMeistenMinuten(&spiel, seite);
        if (bilanz.spielerDesFinalesId == -1)
            bilanz.spielerDesFinalesId = CLogik::SpielerMitMeistenMinuten(&spiel, 1 - seite);
    }
    if (!IstEinsVon(runde, RundenTyp::Halbfinale, RundenTyp::Finale)) return;
    for (CTeam* team : {spiel.GetTeam1(), spiel.GetTeam2()}) {
        const auto eintrag = std::ranges::find(auswertung.endrunde, team, [](const auto& e) { return e.first; });
        if (eintrag != auswertung.endrunde.end())
            eintrag->second = runde;
        else if (team)
            auswertung.endrunde.emplace_back(team, runde);
    }
}

const CLand* Nation(const CTeam& team) {
    return team.GetSpielerAt(0) ? team.GetSpielerAt(0)->GetLandObjekt() : nullptr;
}

/// The weakest of the last four that is neither a great football nation nor a former finalist.
void BestimmeUeberraschung(SAuswertung& auswertung, const std::vector<SEndspiel>& fruehereEndspiele,
                           STurnierbilanz& bilanz) {
    std::erase_if(auswertung.endrunde, [&](const auto& eintrag) {
        using enum LaenderTyp;
        const CLand* const land = Nation(*eintrag.first);
        return !land || IstEinsVon(land->GetTyp(), FRA, ARG, BRA, ITA, ESP, NED, ENG, GER) ||
               std::ranges::any_of(fruehereEndspiele, [&](const SEndspiel& e) {
                   return IstEinsVon(eintrag.first->GetId(), e.Team1Id, e.Team2Id);
               });
    });
    const auto schwaechstes = std::ranges::min_element(auswertung.endrunde, {},
                                                       [](const auto& e) { return ZuInt(e.first->GetKaderstaerke()); });
    if (schwaechstes == auswertung.endrunde.end()) return;
    bilanz.ueberraschungLand = Zahl(Nation(*schwaechstes->first)->GetTyp());
    bilanz.ueberraschungVariante = 0;
    bilanz.ueberraschungRunde = Zahl(schwaechstes->second);
}

/// Young, and not yet discovered by one of the five big leagues.
bool IstNachwuchs(const CSpieler* spieler) {
    using enum LaenderTyp;
    if (!spieler) return true;
    CVerein* const verein = spieler->GetTeamObjekt() ? spieler->GetTeamObjekt()->GetVereinObjekt() : nullptr;
    const ILand* const land = verein ? verein->GetLand() : nullptr;
    return spieler->GetAlter() <= kHoechstalterNachwuchs &&
           !(land && IstEinsVon(land->GetTyp(), FRA, ITA, ESP, ENG, GER));
}

std::int32_t Nachwuchsspieler(const SAuswertung& auswertung) {
    Zaehlung schnitt;
    for (const auto& [spielerId, spiele] : auswertung.benoteteSpiele) {
        if (spiele >= kMindestspieleNachwuchs && IstNachwuchs(Finde<CSpieler>(spielerId)))
            schnitt[spielerId] = static_cast<std::int32_t>(auswertung.notensumme.at(spielerId) / spiele);
    }
    return Hoechster(schnitt).first;
}

} // namespace

const STurnierbilanz* CLogik::BerechneTurnierbilanz(std::int32_t pokalId) {
    // The side of the final whose player of the match is sought first is drawn; the front end's review gives the
    // draw back, so that looking at it leaves the game's random numbers as they were.
    const CZiehungenZurueck ziehungen;
    STurnierbilanz& bilanz = m_Turnierbilanz = {};
    // The front end names the competition by its ID; a small number is no competition, not the one at that place.
    CPokal* const pokal = PerId<CPokal>(pokalId);
    if (!pokal || !WarteAufSpeichern()) return &bilanz;
    bilanz.pokal = pokal;

    CStatistikInternational* const statistik = ::GetStatistikInternational();
    if (statistik && AlsKlasse<CMeisterschaft>(pokal)) {
        const std::vector<SEndspiel> endspiele = Endspiele(statistik->GetEndspieleLaenderturnier(pokal->GetId()));
        if (const CLand* land = endspiele.empty() ? nullptr : Finde<CLand>(endspiele.back().LandId))
            bilanz.gastgeberLand = Zahl(land->GetTyp());
    }

    SAuswertung auswertung;
    std::vector<ISpielbericht*> spiele;
    GetPokalSpiele(pokal->GetId(), -1, spiele);
    for (ISpielbericht* spiel : spiele)
        ZaehleSpiel(*Konkret(spiel), pokal->GetRundenTyp(spiel->GetRunde()), auswertung, bilanz);

    std::tie(bilanz.torschuetzeId, bilanz.tore) = Hoechster(auswertung.tore);
    for (auto& [spielerId, punkte] : auswertung.vorlagen) punkte += auswertung.tore[spielerId];
    std::tie(bilanz.scorerId, bilanz.scorerpunkte) = Hoechster(auswertung.vorlagen);
    BestimmeUeberraschung(
        auswertung, Endspiele(statistik ? statistik->GetEndspieleInternational(pokal->GetId()) : nullptr), bilanz);
    bilanz.nachwuchsspielerId = Nachwuchsspieler(auswertung);
    return &bilanz;
}
