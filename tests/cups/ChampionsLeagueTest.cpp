// The Champions League's group draw and the European finals' grounds, on the countries of the shipped five-year
// ranking, and its saved record.

#include "clubs/Verein.h"
#include "cups/international/Europapokale.h"
#include "cups/international/Weltpokale.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "spielkern/LandDatensatz.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

struct ChampionsLeagueAuslosung : testing::Test {
    void SetUp() override {
        for (int typ = 1; typ <= 145; ++typ) {
            SDBLand datensatz;
            datensatz.m_iLaenderTyp = typ;
            Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->InitAusWeltdaten(datensatz, typ);
        }
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        auto* welt = static_cast<CStatistikInternational*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1));
        welt->LeseFuenfJahresWertung();
        for (int rang = 0; rang < welt->GetAnzahlLaender(false); ++rang)
            rangliste.push_back(Finde<CLand>(welt->GetWertungLandId(rang, false)));
    }
    void TearDown() override {
        CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::International, -1);
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }

    CTeam* Team(const CLand* land) {
        CVerein* verein = CreateVerein();
        verein->SetLandId(land->GetId());
        return CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, verein->GetId()));
    }

    /// Gives the team's club a ground of that many places; its ID.
    static int BaueStadion(const CTeam* team, std::uint16_t plaetze) {
        CStadion* const stadion = CStadion::Create();
        stadion->SetVerein(team->GetVereinId());
        stadion->GetBlock(0).m_au16Plaetze[0] = plaetze;
        team->GetVereinObjekt()->SetStadionId(stadion->GetId());
        return stadion->GetId();
    }

    /// The teams make up their countries' qualification lists, each on the place and with the entry given; every
    /// other country's list is empty.
    static void Qualifiziere(const std::vector<std::tuple<CTeam*, int, PlatzierungsArt>>& plaetze) {
        std::map<CLand*, std::vector<SPlatzierungsEintrag>> listen;
        for (CLand* land : Verwaltung<CLand>()) listen[land];
        for (const auto& [team, platz, art] : plaetze) {
            SPlatzierungsEintrag& eintrag = listen[Finde<CLand>(team->GetLandId())].emplace_back();
            eintrag.m_iTeamId = team->GetId();
            eintrag.m_u8Platz = static_cast<std::uint8_t>(platz);
            eintrag.m_eCode = art;
        }
        for (auto& [land, eintraege] : listen) land->SetQualiEintraege(eintraege);
    }

    std::vector<CLand*> rangliste;
};

/// A competition whose season state a test sets by hand.
struct CVorlage : CPokal {
    using CPokal::CPokal;
    using CPokal::m_bHinUndRueckspiel;
    using CPokal::m_bRueckspiel;
    using CPokal::m_u8AktuelleRunde;
    using CPokal::m_u8AnzahlRunden;
    using CPokal::m_vPaarungen;
    using CPokal::SetzeTeilnehmerIds;
};

} // namespace

// The champions and runners-up of the four best countries head one group each; every other club goes to one of the
// smallest groups without a countryman; a club of a country outside the ranking is not drawn at all.
TEST_F(ChampionsLeagueAuslosung, TheFourBestCountriesHeadTheGroupsAndCountrymenPlayApart) {
    ASSERT_GE(rangliste.size(), 12u);
    CPokal::Teams feld;
    std::set<int> koepfe;
    // Four clubs of each of the four best countries, the first two qualified as champion and runner-up; two clubs of
    // each of the next eight.
    for (std::size_t rang = 0; rang < 12; ++rang) {
        std::vector<SPlatzierungsEintrag> eintraege;
        for (int i = 0; i < (rang < 4 ? 4 : 2); ++i) {
            CTeam* team = Team(rangliste[rang]);
            feld.push_back(team);
            if (rang < 4 && i < 2) {
                SPlatzierungsEintrag eintrag;
                eintrag.m_iTeamId = team->GetId();
                eintrag.m_u8Platz = static_cast<std::uint8_t>(i);
                eintraege.push_back(eintrag);
                koepfe.insert(team->GetId());
            }
        }
        rangliste[rang]->SetQualiEintraege(eintraege);
    }
    // Listed in the middle of the field, which is drawn country by country in the ranking's order.
    const CTeam* ausserhalb = Team(CLand::GetLandByTyp(LaenderTyp::BRA));
    ASSERT_EQ(std::find(rangliste.begin(), rangliste.end(), ausserhalb->GetLand()), rangliste.end());
    feld.insert(feld.begin() + 10, const_cast<CTeam*>(ausserhalb));

    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        GetRandom()->Seed(seed);
        CPokal::Gruppen gruppen;
        CChampionsLeague::LoseGruppen(feld, gruppen);
        ASSERT_EQ(gruppen.size(), 8u);
        std::set<int> gezogen;
        for (const std::vector<int>& gruppe : gruppen) {
            EXPECT_EQ(gruppe.size(), 4u) << seed;
            EXPECT_EQ(std::count_if(gruppe.begin(), gruppe.end(), [&](int id) { return koepfe.contains(id); }), 1)
                << "one head a group, seed " << seed;
            std::set<int> laender;
            for (const int id : gruppe) {
                laender.insert(GetTeam(id)->GetLandId());
                gezogen.insert(id);
            }
            EXPECT_EQ(laender.size(), gruppe.size()) << "no countrymen, seed " << seed;
        }
        EXPECT_EQ(gezogen.size(), 32u);
        EXPECT_FALSE(gezogen.contains(ausserhalb->GetId()));
    }
}

// A club's group bonus is at most six wins' worth and never below nothing: a savegame that holds another amount was
// not written by the game, and adding the next matchday's bonus to it would run past its width.
TEST(ChampionsLeague, AGroupBonusBeyondSixWinsOrBelowNothingIsRefusedOnLoad) {
    constexpr std::int32_t kSieg = 325095;
    const Bytes ohneBonus = Gespeichert(*std::make_unique<CChampionsLeague>());
    const struct {
        std::int32_t betrag;
        bool gilt;
    } faelle[] = {{0, true},         {kSieg / 2, true},
                  {6 * kSieg, true}, {6 * kSieg + 1, false},
                  {-1, false},       {std::numeric_limits<std::int32_t>::max(), false}};
    for (const auto& fall : faelle) {
        // The record ends with the count of the bonus entries, none; one entry takes its place.
        Bytes satz(ohneBonus.begin() + 4, ohneBonus.end() - 4);
        const Bytes eintrag = Geschrieben([&](CSpielstand* s) {
            CSchreiber a(s);
            a(std::uint32_t{1}, std::int32_t{4711}, fall.betrag);
        });
        satz.insert(satz.end(), eintrag.begin(), eintrag.end());
        CChampionsLeague gelesen;
        CLesestrom strom(satz);
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.gilt) << fall.betrag;
    }
}

// The European finals are played at a ground that each competition draws, not at the home side's: the Champions
// League's at the ground of one of its group stage's clubs, the Super Cup's at that of the champion of one of the ten
// best countries. The grounds are ranked by size, largest first, and one is drawn among them all, after the draw of
// the final's home side; asking for the final's ground then gives the one drawn.
TEST_F(ChampionsLeagueAuslosung, TheEuropeanFinalsArePlayedAtTheGroundsTheirRulesDraw) {
    ASSERT_GE(rangliste.size(), 12u);
    GetLogik()->SetDatum(CDatum(2007, 5, 1));
    const auto stadien = [](const std::vector<std::pair<CTeam*, std::uint16_t>>& plaetze) {
        std::vector<int> ids;
        for (const auto& [team, anzahl] : plaetze) ids.push_back(BaueStadion(team, anzahl));
        return ids;
    };
    const auto gelost = [](const CPokal& pokal, const std::vector<int>& groesste, const CRandom& vorher,
                           const char* fall) {
        ASSERT_EQ(pokal.GetAnzahlPaarungen(), 1) << fall;
        CRandom los = vorher;
        EXPECT_EQ(pokal.GetPaarung(0)->m_iStadionId, groesste[los.Rand() % groesste.size()]) << fall;
        for (int frage = 0; frage < 3; ++frage)
            EXPECT_EQ(pokal.GetFinalortStadionId(), pokal.GetPaarung(0)->m_iStadionId) << fall;
    };
    auto& pokale = Verwaltung<CPokal>();

    // The Champions League's semi-finals have had their return legs; the home sides go through. Its group stage was
    // the clubs that the qualification names directly, of which the semi-finalists are none here.
    CTeam* const halbfinalisten[] = {Team(rangliste[0]), Team(rangliste[1]), Team(rangliste[2]), Team(rangliste[3])};
    for (CTeam* team : halbfinalisten) BaueStadion(team, 60000);
    CTeam* const gruppenteams[] = {Team(rangliste[4]), Team(rangliste[5]), Team(rangliste[6])};
    // By size: the third, the first, the second.
    const std::vector<int> gruppenstadien =
        stadien({{gruppenteams[0], 30000}, {gruppenteams[1], 10000}, {gruppenteams[2], 50000}});
    Qualifiziere({{gruppenteams[0], 0, PlatzierungsArt::ChampionsLeagueDirekt},
                  {gruppenteams[1], 0, PlatzierungsArt::ChampionsLeagueDirekt},
                  {gruppenteams[2], 0, PlatzierungsArt::ChampionsLeagueDirekt}});
    pokale.AddNew(std::make_unique<CCLQuali>());
    CVorlage vorlage(PokalTyp::ChampionsLeague);
    CPokal* const championsLeague = pokale.AddNew(std::make_unique<CChampionsLeague>());
    vorlage.SetId(championsLeague->GetId());
    vorlage.m_u8AnzahlRunden = 5;
    vorlage.m_u8AktuelleRunde = 3;
    vorlage.m_bHinUndRueckspiel = true;
    vorlage.m_bRueckspiel = true;
    std::vector<int> halbfinale;
    for (const CTeam* team : halbfinalisten) halbfinale.push_back(team->GetId());
    vorlage.SetzeTeilnehmerIds(halbfinale);
    vorlage.m_vPaarungen = {{0, halbfinale[0], halbfinale[2]}, {0, halbfinale[1], halbfinale[3]}};
    // Its record is the base record, then its group thirds and group bonus, none of either.
    const Bytes basis = Gespeichert(vorlage);
    const Bytes leer = Gespeichert(*std::make_unique<CChampionsLeague>());
    ASSERT_EQ(leer.size(), Gespeichert(*std::make_unique<CVorlage>(PokalTyp::ChampionsLeague)).size() + 9);
    Bytes satz(basis.begin() + 4, basis.end());
    satz.insert(satz.end(), leer.end() - 9, leer.end());
    CLesestrom strom(satz);
    championsLeague->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    std::vector<CSpielbericht*> spiele;
    for (int i = 0; i < 2; ++i) {
        spiele.push_back(GetSpielberichte().CreateSpielbericht());
        spiele.back()->SetTeam1Id(halbfinale[i]);
        spiele.back()->SetTeam2Id(halbfinale[i + 2]);
    }
    CRandom vorher = *GetRandom();
    championsLeague->RundeBeendet({spiele[0], spiele[1]});
    for (const CSpielbericht* spiel : spiele) GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    ASSERT_TRUE(championsLeague->IstFinale());
    gelost(*championsLeague, {gruppenstadien[2], gruppenstadien[0], gruppenstadien[1]}, vorher, "Champions League");
    pokale.Clear();

    // The Super Cup between the last winners of the Champions League and of the UEFA Cup. The champions of the
    // fifth, the eighth and the tenth country are candidates; those of the eleventh country and a runner-up are not.
    CTeam* const halter[] = {Team(rangliste[0]), Team(rangliste[1])};
    for (CTeam* team : halter) BaueStadion(team, 60000);
    CTeam* const meister[] = {Team(rangliste[4]), Team(rangliste[7]), Team(rangliste[9]), Team(rangliste[10])};
    CTeam* const zweiter = Team(rangliste[9]);
    const std::vector<int> meisterstadien =
        stadien({{meister[0], 20000}, {meister[1], 40000}, {meister[2], 30000}, {meister[3], 65000}, {zweiter, 64000}});
    Qualifiziere({{meister[0], 0, PlatzierungsArt::Keine},
                  {meister[1], 0, PlatzierungsArt::Keine},
                  {zweiter, 1, PlatzierungsArt::Keine},
                  {meister[2], 0, PlatzierungsArt::Keine},
                  {meister[3], 0, PlatzierungsArt::Keine}});
    pokale.AddNew(std::make_unique<CVorlage>(PokalTyp::ChampionsLeague))->SetTitelverteidiger(halter[0]->GetId());
    pokale.AddNew(std::make_unique<CVorlage>(PokalTyp::UEFACup))->SetTitelverteidiger(halter[1]->GetId());
    CPokal* const superCup = pokale.AddNew(std::make_unique<CEuroSuperCup>());
    GetLogik()->SetDatum(CDatum(2007, 8, 1));
    vorher = *GetRandom();
    superCup->Starten();
    gelost(*superCup, {meisterstadien[1], meisterstadien[2], meisterstadien[0]}, vorher, "Super Cup");

    pokale.Clear();
    GetLogik()->Clear();
}
