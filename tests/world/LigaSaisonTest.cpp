#include "cups/Pokal.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "newspaper/Themen.h"
#include "newspaper/creators/Portraets.h"
#include "people/Angestellte.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITrainer.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/Spielstand.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikManager.h"
#include "support/Neuspiel.h"
#include "support/Speicherbericht.h"
#include "support/Suitenwelt.h"
#include "support/Versiegelt.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace {

/// Switzerland and England, played from a new game to the end of May, when every stage of their leagues is over and
/// the season's match records still exist. The Swiss top league plays a main stage, then a championship group of eight
/// over two passes and a relegation group of four; the English second division ends with a promotion play-off of the
/// teams placed third to sixth.
class CSaison : public CSuitenwelt<CSaison> {
public:
    /// The season of the suite that runs: each run of the suite plays its own, and a test that took it past the
    /// season end has the next test play it anew.
    static CSaison& Get() {
        if (!s_pWelt || s_pWelt->vorbei) Neu();
        return *s_pWelt;
    }

    /// Set by a test that plays on past the end of May.
    bool vorbei = false;

    bool bereit = false;
    CLiga* ersteLiga = nullptr;
    CLiga* zweiteLiga = nullptr;
    CLiga* englischeZweiteLiga = nullptr;

    /// The finished league matches of a league, by matchday.
    std::map<int, std::vector<const CSpielbericht*>> Spiele(const CLiga* liga) const {
        std::map<int, std::vector<const CSpielbericht*>> spiele;
        for (const CSpielbericht* bericht : GetSpielberichte().GetBerichte()) {
            if (bericht->GetArt() == SpielTyp::Liga && bericht->GetWettbewerbId() == liga->GetId() &&
                bericht->IsErgebnisFest())
                spiele[bericht->GetRunde()].push_back(bericht);
        }
        return spiele;
    }

    /// Every team's league in the two countries.
    std::map<int, int> Ligen() const {
        std::map<int, int> ligen;
        for (const LaenderTyp typ : {LaenderTyp::SUI, LaenderTyp::ENG}) {
            const CLand* land = CLand::GetLandByTyp(typ);
            if (!land) continue;
            for (const CLiga* liga : land->GetLigen()) {
                for (const int team : liga->GetTeamIds()) ligen[team] = liga->GetId();
            }
        }
        return ligen;
    }

    void SpieleBis(const CDatum& tag) {
        for (int stunde = 0; stunde < 24 * 400 && *m_pLogik->GetDatum() < tag; ++stunde) {
            m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
            m_pLogik->Tick(m_u32Zeit);
            m_pLogik->PollSpeicherThread();
        }
    }

    /// Saves on the save thread and waits for its result, polling once a frame as a front end does.
    std::uint32_t Speichere(const std::u16string& pfad) {
        m_bGespeichert = false;
        Befehl(LogikBefehl::SpielSpeichern, pfad);
        return WarteAufSpeicherbericht(*m_pLogik, [this] { return m_bGespeichert; }) ? m_u32Speicherergebnis : ~0u;
    }

    std::int32_t Lade(const std::u16string& pfad) {
        m_iGeladen = -1;
        Befehl(LogikBefehl::SpielLaden, pfad);
        // A load makes the world's leagues anew: the tests after it read the loaded ones.
        ersteLiga = Liga(LaenderTyp::SUI, 0);
        zweiteLiga = Liga(LaenderTyp::SUI, 1);
        englischeZweiteLiga = Liga(LaenderTyp::ENG, 1);
        bereit = ersteLiga && zweiteLiga && englischeZweiteLiga;
        return m_iGeladen;
    }

private:
    friend class CSuitenwelt<CSaison>;

    void Befehl(LogikBefehl code, const std::u16string& pfad) {
        m_pLogik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(code),
                                                   const_cast<char16_t*>(pfad.c_str()),
                                                   static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
    }

    CSaison() {
        if (!StarteNeuesSpiel(m_pLogik, sigc::mem_fun(*this, &CSaison::Empfange), {LaenderTyp::SUI, LaenderTyp::ENG},
                              1))
            return;
        if (m_iNeuesSpiel != 0) return;
        SpieleBisEndeMai(*m_pLogik, m_u32Zeit);
        ersteLiga = Liga(LaenderTyp::SUI, 0);
        zweiteLiga = Liga(LaenderTyp::SUI, 1);
        englischeZweiteLiga = Liga(LaenderTyp::ENG, 1);
        bereit = ersteLiga && zweiteLiga && englischeZweiteLiga;
    }

    static CLiga* Liga(LaenderTyp typ, int stufe) {
        const CLand* land = CLand::GetLandByTyp(typ);
        std::vector<CLiga*> ligen;
        if (land) land->GetLigenDerStufe(ligen, stufe);
        return ligen.empty() ? nullptr : ligen.front();
    }

    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        if (static_cast<Signal>(code) == Signal::LadenFertig && daten)
            m_iGeladen = *static_cast<const std::int32_t*>(daten);
        if (static_cast<Signal>(code) == Signal::SpeichernFertig && daten) {
            m_u32Speicherergebnis = *static_cast<const std::uint32_t*>(daten);
            m_bGespeichert = true;
        }
        return 0;
    }

    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
    std::int32_t m_iGeladen = -1;
    std::uint32_t m_u32Speicherergebnis = ~0u;
    bool m_bGespeichert = false;
};

class LigaSaison : public CSuitentest<CSaison> {};

} // namespace

TEST_F(LigaSaison, ADoubleRoundRobinGivesEveryTeamHalfItsMatchesAtHome) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const CLiga& liga = *CSaison::Get().zweiteLiga;
    ASSERT_EQ(liga.GetAnzahlTeams(), 18);
    const auto spiele = CSaison::Get().Spiele(&liga);
    EXPECT_EQ(spiele.size(), 34u);
    std::map<int, int> heimspiele;
    std::set<std::pair<int, int>> begegnungen;
    int tore = 0, gegentore = 0;
    for (const auto& [spieltag, berichte] : spiele) {
        EXPECT_EQ(berichte.size(), 9u) << spieltag;
        for (const CSpielbericht* bericht : berichte) {
            ++heimspiele[bericht->GetTeam1Id()];
            EXPECT_TRUE(begegnungen.insert({bericht->GetTeam1Id(), bericht->GetTeam2Id()}).second);
            EXPECT_EQ(bericht->GetHinspielId(), -1);
            tore += bericht->GetToreTeam1();
            gegentore += bericht->GetToreTeam2();
        }
    }
    EXPECT_EQ(begegnungen.size(), 306u);
    EXPECT_EQ(heimspiele.size(), 18u);
    for (const auto& [team, anzahl] : heimspiele) EXPECT_EQ(anzahl, 17) << team;
    const CTabelle* tabelle = liga.GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    int tabelleTore = 0, tabelleGegentore = 0;
    for (const CTeamTabellendaten& zeile : tabelle->GetZeilen()) {
        EXPECT_EQ(zeile.GetSiege() + zeile.GetUnentschieden() + zeile.GetNiederlagen(), 34);
        tabelleTore += zeile.GetTore();
        tabelleGegentore += zeile.GetGegentore();
    }
    EXPECT_EQ(tabelleTore, tore + gegentore);
    EXPECT_EQ(tabelleTore, tabelleGegentore);
}

// A league match is entered for the pairing of its matchday that it was made for: a match that names that pairing
// but is one between two other teams of the league, as a damaged savegame may hold, changes neither the pairing's
// teams' recent results nor the other teams' rows.
TEST_F(LigaSaison, AMatchBetweenOtherTeamsThanItsPairingsCountsForNobody) {
    ASSERT_TRUE(CSaison::Get().bereit);
    CLiga& liga = *CSaison::Get().zweiteLiga;
    const auto spiele = CSaison::Get().Spiele(&liga);
    ASSERT_FALSE(spiele.empty());
    const std::vector<const CSpielbericht*>& erster = spiele.begin()->second;
    ASSERT_GE(erster.size(), 2u);
    const CSpielbericht& vorbild = *erster[0];
    const CSpielbericht& anderes = *erster[1];
    const CTeam* const heim = Finde<CTeam>(vorbild.GetTeam1Id());
    const CTeam* const gast = Finde<CTeam>(vorbild.GetTeam2Id());
    ASSERT_TRUE(heim && gast);
    const CTabelle* const tabelle = liga.GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    const auto spieleVon = [tabelle](int team) {
        const CTeamTabellendaten* zeile = tabelle->GetZeileByTeam(team);
        return zeile ? zeile->GetSiege() + zeile->GetUnentschieden() + zeile->GetNiederlagen() : -1;
    };
    const std::array<int, 3> heimVorher = heim->GetLetzteSpielwerte();
    const std::array<int, 3> gastVorher = gast->GetLetzteSpielwerte();
    const int andererHeim = anderes.GetTeam1Id();
    const int andererGast = anderes.GetTeam2Id();
    const int heimSpiele = spieleVon(andererHeim);
    const int gastSpiele = spieleVon(andererGast);
    ASSERT_GE(heimSpiele, 1);

    CSpielbericht* const fremd = GetSpielberichte().CreateSpielbericht();
    fremd->SetArt(SpielTyp::Liga);
    fremd->SetWettbewerbId(liga.GetId());
    fremd->SetRunde(vorbild.GetRunde());
    fremd->SetSpieltag(vorbild.GetSpieltag());
    fremd->SetTeam1Id(andererHeim);
    fremd->SetTeam2Id(andererGast);
    CLiga::VerarbeiteSpielbericht(fremd);
    EXPECT_EQ(heim->GetLetzteSpielwerte(), heimVorher);
    EXPECT_EQ(gast->GetLetzteSpielwerte(), gastVorher);
    EXPECT_EQ(spieleVon(andererHeim), heimSpiele);
    EXPECT_EQ(spieleVon(andererGast), gastSpiele);
    GetSpielberichte().RemoveSpielbericht(fremd->GetId());
}

// The first pass of the fixtures fills the first-half view and the second pass the second-half view, each with the
// goals and points the reports give; the two halves of the matches add up to the whole.
TEST_F(LigaSaison, TheTableSplitsASeasonIntoItsFirstAndSecondHalf) {
    using enum TabellenAnsicht;
    ASSERT_TRUE(CSaison::Get().bereit);
    const CLiga& liga = *CSaison::Get().zweiteLiga;
    const CTabelle* tabelle = liga.GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    const int spieltageJeDurchgang = liga.GetAnzahlTeams() - 1;
    struct SErwartet {
        STabellenwerte runde[2]{};
    };
    std::map<int, SErwartet> erwartet;
    const auto trageEin = [](STabellenwerte& werte, const CSpielbericht& bericht, int tore, int gegentore) {
        werte.m_i16Tore = static_cast<std::int16_t>(werte.m_i16Tore + tore);
        werte.m_i16Gegentore = static_cast<std::int16_t>(werte.m_i16Gegentore + gegentore);
        ++(tore > gegentore ? werte.m_u8Siege : tore == gegentore ? werte.m_u8Unentschieden : werte.m_u8Niederlagen);
        const int punkte = tore > gegentore    ? bericht.GetPunkteSieg()
                           : tore == gegentore ? bericht.GetPunkteRemis()
                                               : 0;
        werte.m_i16Punkte = static_cast<std::int16_t>(werte.m_i16Punkte + punkte);
    };
    for (const auto& [spieltag, berichte] : CSaison::Get().Spiele(&liga)) {
        const int runde = spieltag < spieltageJeDurchgang ? 0 : 1;
        for (const CSpielbericht* bericht : berichte) {
            trageEin(erwartet[bericht->GetTeam1Id()].runde[runde], *bericht, bericht->GetToreTeam1(),
                     bericht->GetToreTeam2());
            trageEin(erwartet[bericht->GetTeam2Id()].runde[runde], *bericht, bericht->GetToreTeam2(),
                     bericht->GetToreTeam1());
        }
    }
    ASSERT_EQ(erwartet.size(), 18u);
    for (const CTeamTabellendaten& zeile : tabelle->GetZeilen()) {
        SCOPED_TRACE(zeile.GetTeamId());
        const SErwartet& team = erwartet[zeile.GetTeamId()];
        for (const auto& [ansicht, runde] : {std::pair(Hinrunde, 0), std::pair(Rueckrunde, 1)}) {
            const STabellenwerte& soll = team.runde[runde];
            EXPECT_EQ(zeile.GetSiege(ansicht) + zeile.GetUnentschieden(ansicht) + zeile.GetNiederlagen(ansicht), 17);
            EXPECT_EQ(zeile.GetSiege(ansicht), soll.m_u8Siege);
            EXPECT_EQ(zeile.GetUnentschieden(ansicht), soll.m_u8Unentschieden);
            EXPECT_EQ(zeile.GetTore(ansicht), soll.m_i16Tore);
            EXPECT_EQ(zeile.GetGegentore(ansicht), soll.m_i16Gegentore);
            EXPECT_EQ(zeile.GetPunkte(ansicht), soll.m_i16Punkte);
        }
        EXPECT_EQ(zeile.GetPunkte(Hinrunde) + zeile.GetPunkte(Rueckrunde), zeile.GetPunkte());
        EXPECT_EQ(zeile.GetTore(ErsteHalbzeit) + zeile.GetTore(ZweiteHalbzeit), zeile.GetTore());
        EXPECT_EQ(zeile.GetGegentore(ErsteHalbzeit) + zeile.GetGegentore(ZweiteHalbzeit), zeile.GetGegentore());
    }
}

TEST_F(LigaSaison, TheSecondPassOfAGroupIsNoKnockOutTie) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const CLiga& liga = *CSaison::Get().ersteLiga;
    const CSpielplan* plan = liga.GetSpielplan();
    ASSERT_NE(plan, nullptr);
    const int gruppeA = plan->GetStartGruppeA();
    ASSERT_GE(gruppeA, 0);
    const auto spiele = CSaison::Get().Spiele(&liga);
    // Eight teams over two passes: fourteen matchdays of four matches, each pair twice, each way once.
    std::set<std::pair<int, int>> begegnungen;
    int gruppenspiele = 0;
    for (int spieltag = gruppeA; spieltag < gruppeA + 14; ++spieltag) {
        const auto tag = spiele.find(spieltag);
        ASSERT_NE(tag, spiele.end()) << spieltag;
        for (const CSpielbericht* bericht : tag->second) {
            if (!liga.GetTabelle(TabellenArt::GruppeA)->GetZeileByTeam(bericht->GetTeam1Id())) continue;
            ++gruppenspiele;
            EXPECT_TRUE(begegnungen.insert({bericht->GetTeam1Id(), bericht->GetTeam2Id()}).second);
            EXPECT_EQ(bericht->GetHinspielId(), -1) << spieltag;
            EXPECT_EQ(bericht->GetEntscheidungsmodus(), Entscheidungsmodus::Keiner) << spieltag;
        }
    }
    EXPECT_EQ(gruppenspiele, 56);
}

// Both Swiss groups start with the main stage's points halved, rounded up; the main table keeps the main stage as
// it was played.
TEST_F(LigaSaison, TheSecondStageStartsFromHalfThePointsAndLeavesTheMainTableWhole) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const CLiga& liga = *CSaison::Get().ersteLiga;
    const int start = liga.GetSpielplan()->GetStartGruppeA();
    ASSERT_GT(start, 0);
    struct SBilanz {
        int spiele = 0, punkte = 0, tore = 0, gegentore = 0;
        void Zaehle(int eigene, int andere) {
            ++spiele;
            punkte += eigene > andere ? 3 : eigene == andere ? 1 : 0;
            tore += eigene;
            gegentore += andere;
        }
    };
    std::map<int, SBilanz> hauptrunde, gruppen;
    for (const auto& [spieltag, berichte] : CSaison::Get().Spiele(&liga)) {
        for (const CSpielbericht* bericht : berichte) {
            auto& bilanz = spieltag < start ? hauptrunde : gruppen;
            bilanz[bericht->GetTeam1Id()].Zaehle(bericht->GetToreTeam1(), bericht->GetToreTeam2());
            bilanz[bericht->GetTeam2Id()].Zaehle(bericht->GetToreTeam2(), bericht->GetToreTeam1());
        }
    }
    const CTabelle* haupt = liga.GetTabelle();
    ASSERT_NE(haupt, nullptr);
    ASSERT_EQ(hauptrunde.size(), static_cast<std::size_t>(haupt->GetAnzahlZeilen()));
    for (const CTeamTabellendaten& zeile : haupt->GetZeilen()) {
        const SBilanz& soll = hauptrunde[zeile.GetTeamId()];
        EXPECT_EQ(zeile.GetSiege() + zeile.GetUnentschieden() + zeile.GetNiederlagen(), soll.spiele);
        EXPECT_EQ(zeile.GetPunkte(), soll.punkte) << zeile.GetTeamId();
        EXPECT_EQ(zeile.GetTore(), soll.tore);
        EXPECT_EQ(zeile.GetGegentore(), soll.gegentore);
    }
    int inGruppen = 0;
    for (const TabellenArt art : {TabellenArt::GruppeA, TabellenArt::GruppeB}) {
        const CTabelle* gruppe = liga.GetTabelle(art);
        ASSERT_NE(gruppe, nullptr);
        for (const CTeamTabellendaten& zeile : gruppe->GetZeilen()) {
            ++inGruppen;
            const int halbe = (hauptrunde[zeile.GetTeamId()].punkte + 1) / 2;
            EXPECT_EQ(zeile.GetPunkte(), halbe + gruppen[zeile.GetTeamId()].punkte) << zeile.GetTeamId();
            EXPECT_EQ(zeile.GetTore(), gruppen[zeile.GetTeamId()].tore);
        }
    }
    EXPECT_EQ(inGruppen, haupt->GetAnzahlZeilen());

    // The groups take the main stage's places, the first group its first eight, and from then on the groups alone
    // rank the league: title, relegation and the places that the main table no longer decides.
    const CTabelle* gruppeA = liga.GetTabelle(TabellenArt::GruppeA);
    const CTabelle* gruppeB = liga.GetTabelle(TabellenArt::GruppeB);
    int schwaechsteA = std::numeric_limits<int>::max();
    for (const CTeamTabellendaten& zeile : gruppeA->GetZeilen())
        schwaechsteA = std::min(schwaechsteA, hauptrunde[zeile.GetTeamId()].punkte);
    for (const CTeamTabellendaten& zeile : gruppeB->GetZeilen())
        EXPECT_LE(hauptrunde[zeile.GetTeamId()].punkte, schwaechsteA) << zeile.GetTeamId();
    ASSERT_EQ(liga.GetAnzahlPlatzierungen(), haupt->GetAnzahlZeilen());
    for (int slot = 0; slot < liga.GetAnzahlPlatzierungen(); ++slot) {
        const bool inA = slot < gruppeA->GetAnzahlZeilen();
        EXPECT_EQ(liga.GetPlatzierungsArt(slot), inA ? TabellenArt::GruppeA : TabellenArt::GruppeB) << slot;
        const CTabelle& gruppe = inA ? *gruppeA : *gruppeB;
        EXPECT_GE(gruppe.GetPlatz(liga.GetTeamIdAufPlatzierung(slot)), 0) << slot;
    }
}

TEST_F(LigaSaison, APromotionPlayOffGivesEachSideOneHomeLegAndLeavesTheTitleToTheLeagueWinner) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const CLiga& liga = *CSaison::Get().englischeZweiteLiga;
    ASSERT_TRUE(liga.IstSaisonBeendet());
    const int playOff = liga.GetSpielplan()->GetStartGruppeA();
    ASSERT_GE(playOff, 0);
    const auto spiele = CSaison::Get().Spiele(&liga);
    // Semi-finals on the first two play-off matchdays, the final on the last two.
    for (const int hinspiel : {playOff, playOff + 2}) {
        SCOPED_TRACE(hinspiel);
        ASSERT_TRUE(spiele.contains(hinspiel) && spiele.contains(hinspiel + 1));
        std::set<std::pair<int, int>> hin, rueck;
        for (const CSpielbericht* bericht : spiele.at(hinspiel))
            hin.insert({bericht->GetTeam1Id(), bericht->GetTeam2Id()});
        for (const CSpielbericht* bericht : spiele.at(hinspiel + 1)) {
            rueck.insert({bericht->GetTeam2Id(), bericht->GetTeam1Id()});
            EXPECT_NE(Finde<CSpielbericht>(bericht->GetHinspielId()), nullptr);
        }
        EXPECT_EQ(hin.size(), hinspiel == playOff ? 2u : 1u);
        EXPECT_EQ(hin, rueck);
    }

    const int sieger = liga.GetTabelle()->GetTeamIdAufPlatz(0);
    std::vector<int> meister;
    for (const CAngestellte* trainer : Verwaltung<CAngestellte>()) {
        for (const STrainerTitel& titel : GetLogik()->GetTrainerTitel(trainer->GetId())) {
            if (titel.wettbewerbId == liga.GetId() && titel.GetArt() == Zahl(SaisonerfolgTyp::Meisterschaft))
                meister.push_back(titel.teamId);
        }
    }
    EXPECT_EQ(meister, std::vector<int>{sieger});
}

// A top league's season ends after the Champions League final, when the country's list of entries is still this
// season's. Its final places in the ranges of the European competitions are qualifiers all the same: the country's
// statistic keeps the teams that finished in one of them.
TEST_F(LigaSaison, ATopLeagueThatEndsAfterTheChampionsLeagueFinalStillBooksItsEuropeanPlaces) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    const auto* wertung = FindeStatistik<CStatistikInternational>(-1);
    ASSERT_TRUE(championsLeague && wertung);
    ASSERT_EQ(championsLeague->GetAktuelleRunde(), championsLeague->GetAnzahlRunden());
    for (const LaenderTyp typ : {LaenderTyp::SUI, LaenderTyp::ENG}) {
        SCOPED_TRACE(Zahl(typ));
        const CLand* land = CLand::GetLandByTyp(typ);
        ASSERT_NE(land, nullptr);
        const CLiga* liga = land->GetErsteLiga();
        ASSERT_TRUE(liga && liga->IstSaisonBeendet());
        std::set<int> europa;
        for (const StartplatzArt art : {StartplatzArt::ChampionsLeague, StartplatzArt::CLQualifikation,
                                        StartplatzArt::UEFACup, StartplatzArt::UICup}) {
            int erster = 0;
            int anzahl = 0;
            wertung->GetStartplaetze(land->GetId(), art, &erster, &anzahl);
            for (int platz = erster - 1; platz < erster - 1 + anzahl; ++platz)
                europa.insert(liga->GetTeamIdAufPlatzierung(platz));
        }
        ASSERT_FALSE(europa.empty());
        std::vector<SQualifikant> qualifikanten;
        land->GetStatistikLand()->GetQualifikanten(qualifikanten);
        // The statistic hands out the five of them with the fewest points.
        EXPECT_EQ(qualifikanten.size(), std::min<std::size_t>(europa.size(), 5));
        for (const SQualifikant& q : qualifikanten) EXPECT_TRUE(europa.contains(q.TeamId)) << q.TeamId;
    }
}

// Once a league's season is over, each team's standing decides its conditions by its final place alone. The league's
// international places are its first ones: a team on one has secured international football, one below has lost
// it. The start places of a European cup are the league places erster to erster + anzahl - 1, counted from 1.
TEST_F(LigaSaison, AFinishedSeasonsConditionsOfEuropeanPlacesFollowTheFinalPlace) {
    ASSERT_TRUE(CSaison::Get().bereit);
    const auto* wertung = FindeStatistik<CStatistikInternational>(-1);
    const CLand* land = CLand::GetLandByTyp(LaenderTyp::ENG);
    ASSERT_TRUE(wertung && land);
    const CLiga* liga = land->GetErsteLiga();
    ASSERT_TRUE(liga && liga->IstSaisonBeendet());
    const int international = liga->GetInternationalePlaetze();
    ASSERT_GT(international, 0);
    ASSERT_GT(liga->GetAnzahlTeams(), international);
    const auto startplatz = [&](StartplatzArt art, int platz) {
        int erster = 0;
        int anzahl = 0;
        wertung->GetStartplaetze(land->GetId(), art, &erster, &anzahl);
        return platz + 1 >= erster && platz + 1 < erster + anzahl;
    };
    int aufStartplaetzen = 0;
    for (const int id : liga->GetTeamIds()) {
        const CTeam* team = GetTeam(id);
        ASSERT_NE(team, nullptr);
        const int platz = team->GetTabellenplatz();
        SCOPED_TRACE(platz);
        using enum Wettbewerbsbedingung;
        EXPECT_EQ(team->PruefeWettbewerbsbedingung(InternationalSicher), platz < international);
        EXPECT_EQ(team->PruefeWettbewerbsbedingung(InternationalMoeglich), platz < international);
        EXPECT_EQ(team->PruefeWettbewerbsbedingung(InternationalUnmoeglich), platz >= international);
        EXPECT_EQ(team->PruefeWettbewerbsbedingung(ChampionsLeaguePlatz),
                  startplatz(StartplatzArt::ChampionsLeague, platz));
        EXPECT_EQ(team->PruefeWettbewerbsbedingung(UefaCupPlatz), startplatz(StartplatzArt::UEFACup, platz));
        aufStartplaetzen +=
            startplatz(StartplatzArt::ChampionsLeague, platz) + startplatz(StartplatzArt::UEFACup, platz);
    }
    EXPECT_GT(aufStartplaetzen, 0);
}

// The newspaper rates a top league's places by what they earn in the table also after the Champions League final,
// when the country's list still holds the entries of the season under way: a topic that asks for a place in a
// European zone, and the team check's verdicts on a last season's place and on a predicted one.
TEST_F(LigaSaison, TheNewspaperRatesATopLeaguesPlacesByTheTableAfterTheChampionsLeagueFinal) {
    using namespace NZeitung;
    ASSERT_TRUE(CSaison::Get().bereit);
    const CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    const auto* wertung = FindeStatistik<CStatistikInternational>(-1);
    ASSERT_TRUE(championsLeague && wertung);
    ASSERT_EQ(championsLeague->GetAktuelleRunde(), championsLeague->GetAnzahlRunden());
    struct SKlasse {
        StartplatzArt art;
        int themenCode; ///< the topic's code for the zone, 0 where it has none
        const char* erfolg;
        const char* prognose; ///< null where the prognosis names no zone
    };
    constexpr SKlasse kKlassen[] = {
        {StartplatzArt::ChampionsLeague, PLATZ_IMCE, "erfolg_imce_direkt", "promi_imce"},
        {StartplatzArt::CLQualifikation, 0, "erfolg_imce_indirekt", nullptr},
        {StartplatzArt::UEFACup, PLATZ_IVPE, "erfolg_ivpe", "promi_ivpe"},
        {StartplatzArt::UICup, PLATZ_IQPE, "erfolg_iqpe", "promi_iqpe"},
    };
    int geprueft = 0;
    for (const LaenderTyp typ : {LaenderTyp::SUI, LaenderTyp::ENG}) {
        SCOPED_TRACE(Zahl(typ));
        const CLand* land = CLand::GetLandByTyp(typ);
        ASSERT_NE(land, nullptr);
        const CLiga* liga = land->GetErsteLiga();
        ASSERT_TRUE(liga && liga->IstSaisonBeendet());
        // The class of each place; a later class wins a place that two name.
        std::map<int, const SKlasse*> klasse;
        for (const SKlasse& k : kKlassen) {
            int erster = 0;
            int anzahl = 0;
            wertung->GetStartplaetze(land->GetId(), k.art, &erster, &anzahl);
            for (int platz = erster - 1; platz < erster - 1 + anzahl; ++platz) klasse[platz] = &k;
        }
        ASSERT_FALSE(klasse.empty());
        for (int platz = 0; platz < liga->GetAnzahlTeams(); ++platz) {
            SCOPED_TRACE(platz);
            const SKlasse* k = klasse.contains(platz) ? klasse[platz] : nullptr;
            if (const CTeam* team = liga->GetTeamAufPlatzierung(platz); team && Tabellenplatz(team) == platz) {
                for (const int code : {PLATZ_IMCE, PLATZ_IVPE, PLATZ_IQPE})
                    EXPECT_EQ(PasstTabellenplatz(liga, team, code), k && k->themenCode == code) << code;
                EXPECT_EQ(PasstTabellenplatz(liga, team, PLATZ_INTERNATIONAL), k && k->themenCode != 0);
                ++geprueft;
            }
            if (!k) continue;
            EXPECT_STREQ(ErfolgsTeil(liga, platz), platz == 0 ? "erfolg_meister" : k->erfolg);
            const char* prognose = platz == 0 ? "promi_meister" : k->prognose;
            if (prognose) {
                EXPECT_STREQ(PrognoseTeil(liga, platz), prognose);
            }
        }
    }
    EXPECT_GT(geprueft, 0);
}

// It takes the world past the season end, and the test after it plays the season anew. Between the last matchday and
// the season end the promotions are decided but not yet carried out; a game saved then carries them out after a load as
// it would have.
// A league's matches of the matchday are its own league matches, each once: a savegame whose league lists one of them
// twice, another league's match or a cup's is damaged. The list is held as its number and the matches' IDs.
TEST_F(LigaSaison, ASavegameWhoseLeagueListsAMatchOfTheMatchdayTwiceOrAnothersIsDamaged) {
    CSaison& saison = CSaison::Get();
    ASSERT_TRUE(saison.bereit);
    const std::vector<int> spiele = saison.ersteLiga->GetSpielberichtIds();
    const std::vector<int>& andere = saison.zweiteLiga->GetSpielberichtIds();
    ASSERT_GE(spiele.size(), 2u);
    ASSERT_FALSE(andere.empty());
    int pokalspiel = -1;
    for (const CSpielbericht* bericht : GetSpielberichte().GetBerichte())
        if (pokalspiel == -1 && bericht->GetArt() == SpielTyp::Pokal) pokalspiel = bericht->GetId();
    ASSERT_NE(pokalspiel, -1);
    ASSERT_EQ(saison.Speichere(u"save\\spieltag.sav"), 0u);
    const auto inhalt = [] {
        std::ifstream datei("save/spieltag.sav", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), {});
    }();
    std::string liste(sizeof(std::uint32_t), '\0');
    const auto anzahl = static_cast<std::uint32_t>(spiele.size());
    std::memcpy(liste.data(), &anzahl, sizeof anzahl);
    liste.append(reinterpret_cast<const char*>(spiele.data()), spiele.size() * sizeof(int));
    const std::size_t stelle = inhalt.find(liste);
    ASSERT_NE(stelle, std::string::npos);

    const struct {
        const char* fall;
        std::size_t platz;
        int id;
    } faelle[] = {
        {"a match twice", 1, spiele[0]},
        {"another league's match", 0, andere[0]},
        {"a cup's match", 0, pokalspiel},
    };
    for (const auto& [fall, platz, id] : faelle) {
        std::string kaputt = inhalt;
        std::memcpy(kaputt.data() + stelle + sizeof anzahl + platz * sizeof id, &id, sizeof id);
        std::ofstream("save/kaputt.sav", std::ios::binary) << Versiegelt(kaputt);
        EXPECT_EQ(saison.Lade(u"save\\kaputt.sav"), static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::Beschaedigt))
            << fall;
    }
    ASSERT_EQ(saison.Lade(u"save\\spieltag.sav"), 0);
    EXPECT_EQ(saison.ersteLiga->GetSpielberichtIds(), spiele);
}

// A league's order lists each place of its tables once, in slots of the table's kind and the place: a savegame whose
// order names a place twice, which would give its team two places to be promoted, relegated and paid by, a table
// the league has no such kind of, or a place before the first, is damaged.
TEST_F(LigaSaison, ASavegameWhoseLeagueOrderNamesAPlaceTwiceOrOfNoTableIsDamaged) {
    CSaison& saison = CSaison::Get();
    ASSERT_TRUE(saison.bereit);
    const CLiga& liga = *saison.ersteLiga;
    const int slots = liga.GetAnzahlPlatzierungen();
    ASSERT_GE(slots, 2);
    std::vector<std::int32_t> ordnung;
    for (int slot = 0; slot < slots; ++slot) {
        const SPlatzierungsSlot platz = liga.GetPlatzierungsSlot(slot);
        ordnung.insert(ordnung.end(), {static_cast<std::int32_t>(platz.art), platz.platz});
    }
    ASSERT_EQ(saison.Speichere(u"save\\ordnung.sav"), 0u);
    const auto inhalt = [] {
        std::ifstream datei("save/ordnung.sav", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), {});
    }();
    const std::string muster(reinterpret_cast<const char*>(ordnung.data()), ordnung.size() * sizeof(std::int32_t));
    const std::size_t stelle = inhalt.find(muster);
    ASSERT_NE(stelle, std::string::npos);
    const struct {
        const char* fall;
        std::size_t slot;
        std::int32_t art;
        std::int32_t platz;
    } faelle[] = {
        {"the first place twice", 1, ordnung[0], ordnung[1]},
        {"a place of the archived final table", 0, static_cast<std::int32_t>(TabellenArt::Endstand), 0},
        {"a place of no kind of table", 0, 7, 0},
        {"a place before the first", 0, ordnung[0], -2},
    };
    for (const auto& [fall, slot, art, platz] : faelle) {
        std::string kaputt = inhalt;
        std::memcpy(kaputt.data() + stelle + slot * 8, &art, 4);
        std::memcpy(kaputt.data() + stelle + slot * 8 + 4, &platz, 4);
        std::ofstream("save/kaputt.sav", std::ios::binary) << Versiegelt(kaputt);
        EXPECT_EQ(saison.Lade(u"save\\kaputt.sav"), static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::Beschaedigt))
            << fall;
    }
    ASSERT_EQ(saison.Lade(u"save\\ordnung.sav"), 0);
}

TEST_F(LigaSaison, AGameSavedBeforeTheSeasonEndKeepsItsPendingPromotions) {
    CSaison& saison = CSaison::Get();
    ASSERT_TRUE(saison.bereit);
    saison.vorbei = true;
    const std::map<int, int> vorher = saison.Ligen();
    ASSERT_EQ(saison.Speichere(u"save\\vor_dem_saisonende.sav"), 0u);
    const CDatum sommer(GetLogik()->GetDatum()->GetJahr(), 7, 20);
    saison.SpieleBis(sommer);
    const std::map<int, int> nachher = saison.Ligen();
    int gewechselt = 0;
    for (const auto& [team, liga] : nachher) gewechselt += vorher.contains(team) && vorher.at(team) != liga;
    EXPECT_GT(gewechselt, 6);

    ASSERT_EQ(saison.Lade(u"save\\vor_dem_saisonende.sav"), 0);
    EXPECT_EQ(saison.Ligen(), vorher);
    saison.SpieleBis(sommer);
    EXPECT_EQ(saison.Ligen(), nachher);
}

TEST_F(LigaSaison, ATableSortedWhileAMerkerLivesGoesThroughTheOrdersOfOneSortedAlone) {
    using enum TabellenAnsicht;
    ASSERT_TRUE(CSaison::Get().bereit);
    const CTabelle& quelle = *CSaison::Get().zweiteLiga->GetTabelle();
    // The season's rows, and empty ones, where every team ties with every other and the tie-breakers decide.
    const auto kopie = [&](bool leer) {
        auto tabelle = std::make_unique<CTabelle>();
        tabelle->SetTemporaer(true);
        std::vector<int> ids;
        for (const CTeamTabellendaten& zeile : quelle.GetZeilen()) ids.push_back(zeile.GetTeamId());
        tabelle->Init(ids);
        for (const CTeamTabellendaten& zeile : quelle.GetZeilen())
            tabelle->SetZeile(leer ? CTeamTabellendaten(zeile.GetTeamId()) : zeile);
        return tabelle;
    };
    const auto folge = [](const CTabelle& tabelle) {
        std::vector<std::pair<int, STabellenwerte>> zeilen;
        for (const CTeamTabellendaten& zeile : tabelle.GetZeilen())
            zeilen.emplace_back(zeile.GetTeamId(), zeile.GetWerte());
        return zeilen;
    };
    for (const bool leer : {false, true}) {
        SCOPED_TRACE(leer);
        const auto allein = kopie(leer);
        const auto gemerkt = kopie(leer);
        const CTabellenMerker merker;
        // Each team's five views, as the set-up of a match day reads them, and a copy sorted by the main view.
        for (int runde = 0; runde < 6; ++runde) {
            if (runde == 2) {
                // A result entered while the merker lives: the orders kept before it are of other rows.
                CTeamTabellendaten zeile = allein->GetZeilen()[5];
                zeile.AddErgebnis(Heim, 3, 0, 3, 1);
                allein->SetZeile(zeile);
                gemerkt->SetZeile(zeile);
            }
            for (const TabellenAnsicht ansicht : {Gesamt, Heim, Auswaerts, ErsteHalbzeit, ZweiteHalbzeit}) {
                allein->Sortiere(ansicht);
                gemerkt->Sortiere(ansicht);
                ASSERT_EQ(folge(*allein), folge(*gemerkt)) << runde << " " << Zahl(ansicht);
            }
            for (const CTeamTabellendaten& zeile : quelle.GetZeilen()) {
                const ITabelle& a = *allein;
                const ITabelle& b = *gemerkt;
                EXPECT_EQ(a.GetPlatz(zeile.GetTeamId()), b.GetPlatz(zeile.GetTeamId()));
            }
            // A place read without sorting the table in place, in every view, against a new table of the same rows
            // in the same order, which has nothing kept and sorts them.
            for (const TabellenAnsicht ansicht : {Gesamt, Heim, Auswaerts, ErsteHalbzeit, ZweiteHalbzeit}) {
                CTabelle neu;
                neu.SetTemporaer(true);
                std::vector<int> ids;
                for (const CTeamTabellendaten& zeile : gemerkt->GetZeilen()) ids.push_back(zeile.GetTeamId());
                neu.Init(ids);
                for (const CTeamTabellendaten& zeile : gemerkt->GetZeilen()) neu.SetZeile(zeile);
                const ITabelle& b = *gemerkt;
                for (const int id : ids) {
                    EXPECT_EQ(b.GetPlatz(id, ansicht), neu.GetPlatz(id, ansicht)) << runde << " " << Zahl(ansicht);
                    EXPECT_EQ(b.GetPlatz(id, ansicht), b.GetPlatz(id, ansicht));
                }
            }
            EXPECT_EQ(static_cast<const ITabelle&>(*gemerkt).GetPlatz(-5), -1);
        }
    }
}

// The set-up of a day's matches reads every league team's places in five views under one merker, with other readings
// and results between two teams: each team's places and the order the readings leave are those of the same readings
// without a merker.
TEST_F(LigaSaison, EveryTeamsPlacesInFiveViewsReadUnderAMerkerAreThoseReadWithoutOne) {
    using enum TabellenAnsicht;
    ASSERT_TRUE(CSaison::Get().bereit);
    for (CLiga* liga : {CSaison::Get().zweiteLiga, CSaison::Get().ersteLiga, CSaison::Get().englischeZweiteLiga}) {
        CTabelle* tabelle = liga->GetTabelle();
        ASSERT_NE(tabelle, nullptr);
        const std::vector<CTeamTabellendaten> zeilen = tabelle->GetZeilen();
        // The rows in the order of their slots, which the fixtures refer to, and unsorted.
        const auto stelleHer = [&] {
            std::vector<int> slots;
            for (int slot = 0; slot < tabelle->GetAnzahlZeilen(); ++slot)
                slots.push_back(tabelle->GetTeamIdVonSlot(slot));
            tabelle->Init(slots);
            for (const CTeamTabellendaten& zeile : zeilen) tabelle->SetZeile(zeile);
        };
        const auto lies = [&](bool gemerkt) {
            stelleHer();
            std::optional<CTabellenMerker> merker;
            if (gemerkt) merker.emplace();
            std::vector<std::array<int, 6>> plaetze;
            for (int runde = 0; runde < 3; ++runde) {
                for (std::size_t i = 0; i < zeilen.size(); ++i) {
                    if (runde == 1 && i == 3) tabelle->Sortiere(Heim);
                    if (runde == 1 && i == 7) {
                        // The last team of the rows wins ten times, and moves up past the others.
                        CTeamTabellendaten zeile = *tabelle->GetZeileByTeam(zeilen.back().GetTeamId());
                        for (int sieg = 0; sieg < 10; ++sieg) zeile.AddErgebnis(Gesamt, 4, 0, 3, 1);
                        tabelle->SetZeile(zeile);
                    }
                    CTeam* team = GetTeam(zeilen[i].GetTeamId());
                    if (!team) continue;
                    team->MerkeTabellenplaetze();
                    plaetze.push_back({});
                    for (const PlatzwertTyp typ :
                         {PlatzwertTyp::Gesamt, PlatzwertTyp::Heim, PlatzwertTyp::Auswaerts,
                          PlatzwertTyp::ErsteHalbzeit, PlatzwertTyp::ZweiteHalbzeit, PlatzwertTyp::Haupttabelle})
                        plaetze.back()[static_cast<std::size_t>(Zahl(typ) - 1)] = team->GetPlatzwert(typ);
                }
            }
            std::vector<int> folge;
            for (const CTeamTabellendaten& zeile : tabelle->GetZeilen()) folge.push_back(zeile.GetTeamId());
            return std::pair{plaetze, folge};
        };
        const auto allein = lies(false);
        const auto gemerkt = lies(true);
        EXPECT_EQ(allein.first, gemerkt.first) << liga->GetId();
        EXPECT_EQ(allein.second, gemerkt.second) << liga->GetId();
        stelleHer();
    }
}
