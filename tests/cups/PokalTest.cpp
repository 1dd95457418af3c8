// The draw, schedule and group rules that every competition shares.

#include "cups/Pokal.h"
#include "clubs/Verein.h"
#include "cups/LigaRelegation.h"
#include "cups/PokalHilfen.h"
#include "cups/domestic/Ligapokale.h"
#include "cups/domestic/NationalePokale.h"
#include "cups/international/Europapokale.h"
#include "cups/international/Weltpokale.h"
#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"
#include "events/MeldungsEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "platform/System.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikPokal.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/NationalTeam.h"
#include "teams/Renomee.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"
#include "world/WettbewerbGelbeKarten.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <unistd.h>

namespace {

/// A competition whose season state the tests set by hand.
struct CTestPokal : CPokal {
    using CPokal::CPokal;
    using CPokal::m_bGruppenphase;
    using CPokal::m_bHinUndRueckspiel;
    using CPokal::m_bNationalmannschaften;
    using CPokal::m_bRueckspiel;
    using CPokal::m_iTitelverteidiger;
    using CPokal::m_mapSpieltageProRunde;
    using CPokal::m_u8AktuelleRunde;
    using CPokal::m_u8AnzahlGruppenspieltage;
    using CPokal::m_u8AnzahlRunden;
    using CPokal::m_u8Spieltag;
    using CPokal::m_vAusgeschieden;
    using CPokal::m_vGruppen;
    using CPokal::m_vGruppenPaarungen;
    using CPokal::m_vGruppenTabellen;
    using CPokal::m_vPaarungen;
    using CPokal::m_vSpielIds;
    using CPokal::m_vTeilnahmen;
    using CPokal::m_vTermine;
    using CPokal::NimmTeilnehmerAuf;
    using CPokal::SchalteAb;
    using CPokal::SetTyp;
    using CPokal::SetzeTeilnehmerIds;
};

/// Three rounds, one date each, whose field depends on the day: a quiet team enters in the second round, and whether
/// a team of the lot enters in the last is drawn each time it is asked.
struct CLosPokal : CTestPokal {
    CLosPokal() : CTestPokal(PokalTyp::NationalerPokal) {
        m_vTermine = {CDatum(2006, 9, 1), CDatum(2006, 10, 1), CDatum(2006, 11, 1)};
        m_u8AnzahlRunden = 3;
        m_mapSpieltageProRunde = {{0, 1}, {1, 1}, {2, 1}};
    }
    bool TeilnahmeNachTag() const override { return true; }
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override {
        ++fragen;
        if (Enthaelt(losende, team->GetId())) return Zufall(2) == 0 && datum == m_vTermine[2];
        return datum == m_vTermine[1];
    }

    std::vector<int> losende;
    mutable int fragen = 0;
};

/// A cup whose every third team (by its ID, shifted by `versatz`) enters in the first round and the others in the
/// second, counting the days asked.
struct CDrittelPokal : CTestPokal {
    CDrittelPokal() : CTestPokal(PokalTyp::NationalerPokal) {
        m_vTermine = {CDatum(2006, 9, 1), CDatum(2006, 10, 1)};
        m_u8AnzahlRunden = 2;
        m_mapSpieltageProRunde = {{0, 1}, {1, 1}};
    }
    bool TeilnahmeNachTag() const override { return true; }
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override {
        ++fragen;
        return datum == m_vTermine[Erste(team) ? 0 : 1];
    }
    bool Erste(const CTeam* team) const { return (team->GetId() + versatz) % 3 == 0; }

    int versatz = 0;
    mutable int fragen = 0;
};

/// A cup that expects a field for its first round, counting how often it fills it; when `losen` is set, filling it
/// draws a random number.
struct CFeldPokal : CTestPokal {
    CFeldPokal() : CTestPokal(PokalTyp::NationalerPokal) {}
    bool Erwartet(CTeam* team) const {
        return ErwartetEnthaelt(0, team, [this](Teams& feld) {
            ++fuellungen;
            if (losen) Zufall(2);
            for (const int id : feld_ids) feld.push_back(CTeam::Aus(Verwaltung<CKader>().MitId(id)));
        });
    }
    bool Bedingung() const {
        return GemerkteBedingung(0, [this] {
            ++pruefungen;
            return !feld_ids.empty();
        });
    }

    std::vector<int> feld_ids;
    bool losen = false;
    mutable int fuellungen = 0;
    mutable int pruefungen = 0;
};

/// A qualifier whose groups the tests form by hand.
/// A finals tournament whose holder, runner-up and venues the tests name by hand.
struct CTestFinale final : CMeisterschaft {
    CTestFinale() : CMeisterschaft(KaderTyp::Nationalteam, PokalTyp::Asiencup, 3, NSpielkern_dll::LaenderTyp::KSA) {}
    void ErstelleTermine(Termine&) override {}
    void BeendeGruppenphase() override {}
    using CMeisterschaft::m_astSpielorte;
    using CMeisterschaft::m_iTitelverteidiger;
    using CMeisterschaft::m_iVizemeister;
    using CMeisterschaft::m_u8AktuelleRunde;
    using CMeisterschaft::m_u8AnzahlRunden;
};

struct CTestQuali : CQualifikation {
    CTestQuali() : CQualifikation(PokalTyp::WMQuali) {}
    void ErstelleTermine(Termine&) override {}
    using CQualifikation::LoseEntscheidungsspiele;
    using CQualifikation::m_aiQualifiziert;
    using CQualifikation::m_vGruppen;
    using CQualifikation::m_vGruppenPaarungen;
    using CQualifikation::m_vPaarungen;
    using CQualifikation::m_vTermine;
    using CQualifikation::PlaneBerufungenGruppe;
    using CQualifikation::PlaneBerufungenKO;
    using CQualifikation::RichteGruppenphaseEin;
};

struct PokalTest : testing::Test {
    void SetUp() override { GetLogik()->SetDatum(CDatum(2006, 8, 1)); }
    void TearDown() override {
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
    }

    std::vector<int> Teams(int anzahl) {
        std::vector<int> ids;
        for (int i = 0; i < anzahl; ++i)
            ids.push_back(CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId()))->GetId());
        return ids;
    }

    /// Gives the team's club a ground of that many places; its ID.
    static int BaueStadion(int teamId, std::uint16_t plaetze) {
        CTeam* const team = CTeam::Aus(Verwaltung<CKader>().MitId(teamId));
        CStadion* const stadion = CStadion::Create();
        stadion->SetVerein(team->GetVereinId());
        stadion->GetBlock(0).m_au16Plaetze[0] = plaetze;
        team->GetVereinObjekt()->SetStadionId(stadion->GetId());
        return stadion->GetId();
    }

    /// The UEFA Cup with the cups that hand it its entrants, the Intertoto cup's winners being the only ones; the
    /// UEFA Cup is the last.
    static std::vector<CPokal*> UEFACupMitEinsteigern(const std::vector<int>& ids) {
        CPokal* const intertoto = CPokal::ErzeugeVereinswettbewerb(PokalTyp::UICup);
        // Its record is the base record without the type, then its tag and the list of its winners.
        Bytes satz = Gespeichert(*intertoto);
        const Bytes typ = Geschrieben([](CSpielstand* strom) {
            CSchreiber a(strom);
            a(PokalTyp::UICup);
        });
        EXPECT_TRUE(std::equal(typ.begin(), typ.end(), satz.begin()));
        satz.erase(satz.begin(), satz.begin() + static_cast<std::ptrdiff_t>(typ.size()));
        EXPECT_TRUE(std::all_of(satz.end() - 4, satz.end(), [](std::uint8_t b) { return b == 0; }));
        satz.resize(satz.size() - 4);
        const auto wort = [&satz](std::uint32_t w) {
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(w >> 8 * i));
        };
        wort(static_cast<std::uint32_t>(ids.size()));
        for (const int id : ids) wort(static_cast<std::uint32_t>(id));
        CLesestrom strom(satz);
        intertoto->Load(&strom);
        EXPECT_TRUE(strom.Ok());
        std::vector<CPokal*> pokale{intertoto};
        for (const PokalTyp art : {PokalTyp::UEFAQuali, PokalTyp::CLQuali, PokalTyp::UEFACup})
            pokale.push_back(CPokal::ErzeugeVereinswettbewerb(art));
        return pokale;
    }

    /// The pairings of one matchday as (home, away) positions in the group.
    static std::vector<std::pair<int, int>> Spieltag(const CPokal::Paarungen& paarungen, int spieltag,
                                                     const std::vector<int>& gruppe) {
        const auto position = [&](int id) {
            return static_cast<int>(std::find(gruppe.begin(), gruppe.end(), id) - gruppe.begin());
        };
        std::vector<std::pair<int, int>> paare;
        for (const SPaarung& paarung : paarungen)
            if (paarung.m_u8Spieltag == spieltag)
                paare.emplace_back(position(paarung.m_iHeimId), position(paarung.m_iGastId));
        std::sort(paare.begin(), paare.end());
        return paare;
    }
};

TEST_F(PokalTest, DefaultDatesOfTheSeasonThatStartsIn2006) {
    CPokal::Termine drei;
    CPokal::ErzeugeStandardTermine(3, drei);
    EXPECT_EQ(drei, (CPokal::Termine{CDatum(2006, 10, 4), CDatum(2007, 2, 28), CDatum(2007, 5, 19)}));

    CPokal::Termine sechs;
    CPokal::ErzeugeStandardTermine(6, sechs);
    ASSERT_EQ(sechs.size(), 6u);
    EXPECT_EQ(sechs.front(), CDatum(2006, 8, 26));
    EXPECT_EQ(sechs.back(), CDatum(2007, 5, 19));

    CPokal::Termine keine;
    CPokal::ErzeugeStandardTermine(7, keine);
    EXPECT_TRUE(keine.empty());
}

TEST_F(PokalTest, RoundsForAFieldOfTeams) {
    for (const auto& [teams, runden] :
         std::vector<std::pair<std::size_t, int>>{{8, 3}, {16, 4}, {32, 5}, {64, 6}, {12, 0}, {4, 0}, {128, 0}, {0, 0}})
        EXPECT_EQ(CPokal::GetRundenFuerTeilnehmer(teams), runden) << teams << " teams";
}

// Where the lower division plays at home, a club without a league is always at home, one from the third level or
// below meets a higher club at home, and between two clubs of the top two levels, or of one level, the draw stands.
TEST_F(PokalTest, AKnockOutDrawPutsTheLowerDivisionAtHomeWhenAsked) {
    constexpr int OHNE = -1;
    std::map<int, CLiga*> ligen;
    for (const int stufe : {0, 1, 2, 3}) {
        SDBLiga daten;
        daten.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        ligen[stufe] = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        ligen[stufe]->InitAusDatenbank(daten);
    }
    enum Heim {
        ERSTER,
        ZWEITER,
        GELOST
    };
    struct SFall {
        int stufeErster, stufeZweiter;
        bool unterklassigZuhause;
        Heim heim;
    };
    for (const SFall& fall : std::vector<SFall>{{0, 2, true, ZWEITER},
                                                {1, 3, true, ZWEITER},
                                                {3, 2, true, ERSTER},
                                                {0, 1, true, GELOST},
                                                {2, 2, true, GELOST},
                                                {0, OHNE, true, ZWEITER},
                                                {OHNE, 3, true, ERSTER},
                                                {OHNE, OHNE, true, GELOST},
                                                {0, 2, false, GELOST}}) {
        CPokal::Teams teams;
        for (const int id : Teams(2)) teams.push_back(CTeam::Aus(Verwaltung<CKader>().MitId(id)));
        if (fall.stufeErster != OHNE) ligen[fall.stufeErster]->AddTeam(teams[0]);
        if (fall.stufeZweiter != OHNE) ligen[fall.stufeZweiter]->AddTeam(teams[1]);
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            // Two teams are shuffled by one number of the C generator: 0 puts the second first.
            NPlattform::srand(seed);
            const CTeam* gelost = NPlattform::rand() % 2 == 0 ? teams[1] : teams[0];
            NPlattform::srand(seed);
            CPokal::Paarungen paarungen;
            CPokal::LoseKoRundeAus(teams, paarungen, fall.unterklassigZuhause);
            ASSERT_EQ(paarungen.size(), 1u);
            const CTeam* heim = fall.heim == ERSTER ? teams[0] : fall.heim == ZWEITER ? teams[1] : gelost;
            EXPECT_EQ(paarungen[0].m_iHeimId, heim->GetId())
                << fall.stufeErster << " against " << fall.stufeZweiter << ", seed " << seed;
            EXPECT_TRUE(paarungen[0].Enthaelt(teams[0]->GetId()) && paarungen[0].Enthaelt(teams[1]->GetId()));
        }
    }
    // Nine teams make four ties; the odd one out is left.
    CPokal::Teams neun;
    for (const int id : Teams(9)) neun.push_back(CTeam::Aus(Verwaltung<CKader>().MitId(id)));
    CPokal::Paarungen paarungen{{0, 1, 2}};
    CPokal::LoseKoRundeAus(neun, paarungen, true);
    EXPECT_EQ(paarungen.size(), 5u) << "appended to what the list held";
    Verwaltung<CLiga>().Clear();
}

// The last sixteen: the runners-up are drawn at home against the winners of other groups, never against a
// countryman while a draw without one can be found.
TEST_F(PokalTest, TheLastSixteenPairWinnersWithOtherGroupsRunnersUpAtTheirGroundAndKeepCountrymenApart) {
    constexpr int GRUPPEN = 8;
    const auto teamsAus = [&](const std::vector<int>& laender) {
        CPokal::Teams teams;
        for (const int land : laender) {
            CTeam* team = CTeam::Aus(Verwaltung<CKader>().MitId(Teams(1)[0]));
            team->GetVereinObjekt()->SetLandId(land);
            teams.push_back(team);
        }
        return teams;
    };
    // Clubs of eight different countries: the first draw stands, an order by the C generator and an offset of 1 to 7.
    const CPokal::Teams sieger = teamsAus({1, 2, 3, 4, 5, 6, 7, 8});
    const CPokal::Teams zweite = teamsAus({11, 12, 13, 14, 15, 16, 17, 18});
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        NPlattform::srand(seed);
        GetRandom()->Seed(seed);
        std::array<int, GRUPPEN> reihenfolge{};
        for (int i = 0; i < GRUPPEN; ++i) reihenfolge[i] = i;
        for (int i = 1; i < GRUPPEN; ++i) std::swap(reihenfolge[i], reihenfolge[NPlattform::rand() % (i + 1)]);
        CRandom vorschau = *GetRandom();
        const int versatz = vorschau.Modulo(GRUPPEN - 1) + 1;
        NPlattform::srand(seed);
        CPokal::Paarungen paarungen;
        CChampionsLeague::LoseAchtelfinale(sieger, zweite, paarungen);
        ASSERT_EQ(paarungen.size(), static_cast<std::size_t>(GRUPPEN));
        for (int n = 0; n < GRUPPEN; ++n) {
            const int i = reihenfolge[n];
            EXPECT_EQ(paarungen[n].m_iHeimId, zweite[(i + versatz) % GRUPPEN]->GetId()) << seed << ": " << n;
            EXPECT_EQ(paarungen[n].m_iGastId, sieger[i]->GetId()) << seed << ": " << n;
            EXPECT_NE(paarungen[n].m_iHeimId, zweite[i]->GetId()) << "never the winner's own group";
        }
    }
    // Countrymen everywhere but at an offset of 3: the offsets are drawn again until that one comes up.
    const CPokal::Teams landsleuteSieger = teamsAus({1, 2, 3, 4, 5, 6, 7, 8});
    const CPokal::Teams landsleuteZweite = teamsAus({9, 1, 1, 10, 1, 1, 1, 1});
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        NPlattform::srand(seed);
        GetRandom()->Seed(seed);
        CPokal::Paarungen paarungen;
        CChampionsLeague::LoseAchtelfinale(landsleuteSieger, landsleuteZweite, paarungen);
        ASSERT_EQ(paarungen.size(), static_cast<std::size_t>(GRUPPEN));
        for (const SPaarung& paarung : paarungen) {
            const int i = static_cast<int>(
                std::find(landsleuteSieger.begin(), landsleuteSieger.end(), GetTeam(paarung.m_iGastId)) -
                landsleuteSieger.begin());
            ASSERT_LT(i, GRUPPEN);
            EXPECT_EQ(paarung.m_iHeimId, landsleuteZweite[(i + 3) % GRUPPEN]->GetId()) << seed << ": " << i;
        }
    }
}

TEST_F(PokalTest, PairingsCollideOnTheSameTieOrASharedTeamOnOneMatchday) {
    const CPokal::Paarungen liste{{0, 1, 2}, {1, 3, 4}};
    struct SFall {
        SPaarung neu;
        bool belegt;
    };
    for (const SFall& fall : std::vector<SFall>{
             {{2, 2, 1}, true}, {{0, 1, 5}, true}, {{1, 1, 5}, false}, {{1, 5, 4}, true}, {{2, 5, 6}, false}})
        EXPECT_EQ(CPokal::IstPaarungBelegt(liste, fall.neu), fall.belegt)
            << int(fall.neu.m_u8Spieltag) << ": " << fall.neu.m_iHeimId << "-" << fall.neu.m_iGastId;
}

TEST_F(PokalTest, ReturnMatchdaysMirrorTheFirstHalf) {
    const std::vector<int> gruppe = Teams(4);
    for (const PokalTyp typ : {PokalTyp::ChampionsLeague, PokalTyp::CopaLibertadores}) {
        CTestPokal pokal(typ);
        pokal.m_bHinUndRueckspiel = true;
        std::vector<CPokal::Paarungen> paarungen;
        pokal.NaechsteRunde(3, {gruppe}, paarungen);
        ASSERT_EQ(paarungen.size(), 1u);
        EXPECT_EQ(pokal.GetAnzahlGruppenspieltage(), 6);
        EXPECT_EQ(paarungen[0].size(), 12u);
        // The Champions League plays its third matchday again first, then its first and second.
        const std::array<int, 3> vorbilder =
            typ == PokalTyp::ChampionsLeague ? std::array{2, 0, 1} : std::array{2, 1, 0};
        for (int i = 0; i < 3; ++i) {
            std::vector<std::pair<int, int>> gespiegelt;
            for (const auto& [heim, gast] : Spieltag(paarungen[0], vorbilder[i], gruppe))
                gespiegelt.emplace_back(gast, heim);
            std::sort(gespiegelt.begin(), gespiegelt.end());
            EXPECT_EQ(Spieltag(paarungen[0], 3 + i, gruppe), gespiegelt) << "matchday " << 3 + i;
        }
    }
}

TEST_F(PokalTest, AGroupOfOddSizeRestsOneTeamEachMatchday) {
    const std::vector<int> gruppe = Teams(3);
    CTestPokal pokal(PokalTyp::UEFACup);
    pokal.m_bHinUndRueckspiel = true;
    std::vector<CPokal::Paarungen> paarungen;
    pokal.NaechsteRunde(3, {gruppe}, paarungen);
    EXPECT_EQ(pokal.GetAnzahlGruppenspieltage(), 6);
    ASSERT_EQ(paarungen[0].size(), 6u);
    for (int spieltag = 0; spieltag < 6; ++spieltag) EXPECT_EQ(Spieltag(paarungen[0], spieltag, gruppe).size(), 1u);

    pokal.m_bHinUndRueckspiel = false;
    pokal.NaechsteRunde(3, {gruppe}, paarungen);
    EXPECT_EQ(pokal.GetAnzahlGruppenspieltage(), 3);
    EXPECT_EQ(paarungen[0].size(), 3u);
}

// A qualifier plays as many matchdays as its largest group's round robin has, at most those planned: a smaller group
// rests on the others, and no group of a field dealt unevenly loses pairings to the smallest one.
TEST_F(PokalTest, AGroupPhasePlansTheRoundsOfItsLargestGroupAndEveryGroupPlaysAllItsPairings) {
    struct SFall {
        std::vector<int> groessen;
        int geplant;
        bool hinUndRueckspiel;
        int spieltage;
    };
    // Two teams have one round, three and four have three, five and six have five, seven have seven; a group of one
    // plays nobody. 47 European candidates give groups of five and four, 20 African ones groups of three and two.
    for (const SFall& fall : std::vector<SFall>{{{4}, 5, false, 3},
                                                {{5}, 5, false, 5},
                                                {{6, 4}, 5, true, 5},
                                                {{5, 5, 4}, 5, true, 5},
                                                {{3, 3, 2}, 3, false, 3},
                                                {{7, 6}, 5, true, 5},
                                                {{6, 1}, 5, false, 5},
                                                {{2}, 9, true, 1}}) {
        CTestQuali quali;
        for (const int groesse : fall.groessen) quali.m_vGruppen.push_back(Teams(groesse));
        const std::string name = std::to_string(fall.groessen.size()) + " groups, the first of " +
                                 std::to_string(fall.groessen[0]) + ", the last of " +
                                 std::to_string(fall.groessen.back());
        EXPECT_EQ(quali.RichteGruppenphaseEin(1, fall.geplant, fall.hinUndRueckspiel), fall.spieltage) << name;
        const int legs = fall.hinUndRueckspiel ? 2 : 1;
        EXPECT_EQ(quali.GetAnzahlGruppenspieltage(), fall.spieltage * legs) << name;
        // Every planned matchday has a match somewhere.
        for (int spieltag = 0; spieltag < quali.GetAnzahlGruppenspieltage(); ++spieltag) {
            bool gespielt = false;
            for (std::size_t gruppe = 0; gruppe < fall.groessen.size(); ++gruppe)
                gespielt |= !Spieltag(quali.m_vGruppenPaarungen[gruppe], spieltag, quali.m_vGruppen[gruppe]).empty();
            EXPECT_TRUE(gespielt) << name << ", matchday " << spieltag;
        }
        // A group whose round robin the plan holds meets each pair of its teams once in each leg.
        for (std::size_t gruppe = 0; gruppe < fall.groessen.size(); ++gruppe) {
            const int n = fall.groessen[gruppe];
            if (n + n % 2 - 1 > fall.spieltage) continue;
            std::map<std::pair<int, int>, int> treffen;
            for (const SPaarung& paarung : quali.m_vGruppenPaarungen[gruppe])
                ++treffen[std::minmax(paarung.m_iHeimId, paarung.m_iGastId)];
            EXPECT_EQ(std::ssize(treffen), n * (n - 1) / 2) << name << ", group " << gruppe;
            for (const auto& [paar, mal] : treffen) EXPECT_EQ(mal, legs) << name << ", group " << gruppe;
        }
    }
}

// Each manager is told of the call-ups on the eve of every coming match date of a qualifier, in the evening, also
// when the first side of a tie is missing or the date has no match of its own.
TEST_F(PokalTest, EveryManagerHearsOfAQualifiersCallUpsOnEachComingEveWhoeverIsMissing) {
    const std::vector<int> teams = Teams(2);
    struct SFall {
        const char* name;
        bool gruppe;
        SPaarung paarung;
    };
    for (const SFall& fall :
         {SFall{"a tie without its first side", false, {0, -1, teams[1], -1, -1}},
          SFall{"a tie of two missing sides", false, {0, -1, -1, -1, -1}},
          SFall{"a group date without its matchday's matches", true, {3, teams[0], teams[1], -1, -1}}}) {
        GetLogik()->GetEreignisse().Clear();
        for (const int user : {901, 902}) AddUserId(user);
        CTestQuali quali;
        // The first date's eve has passed, so only the two after it are announced.
        quali.m_vTermine = {CDatum(2006, 7, 20), CDatum(2006, 9, 2), CDatum(2006, 9, 9)};
        if (fall.gruppe) {
            quali.m_vGruppenPaarungen = {{fall.paarung}};
            quali.PlaneBerufungenGruppe(3, 0, false);
        } else {
            quali.m_vPaarungen = {fall.paarung};
            quali.PlaneBerufungenKO();
        }
        std::vector<std::tuple<int, int, int, int>> meldungen;
        for (const CEreignis* ereignis :
             GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp{CEreignisUserSpielerZumNationalteam::kTyp})) {
            const auto* meldung = static_cast<const CEreignisUserSpielerZumNationalteam*>(ereignis);
            meldungen.emplace_back(meldung->GetDatum().GetTag(), meldung->GetDatum().GetOrdnung(), meldung->GetUserId(),
                                   static_cast<int>(meldung->GetKaderTyp()));
        }
        std::sort(meldungen.begin(), meldungen.end());
        const std::vector<std::tuple<int, int, int, int>> erwartet = {
            {1, 23, 901, 2}, {1, 23, 902, 2}, {8, 23, 901, 2}, {8, 23, 902, 2}};
        EXPECT_EQ(meldungen, erwartet) << fall.name;
        for (const int user : {901, 902}) EntferneUserId(user);
    }
    GetLogik()->GetEreignisse().Clear();
}

// A qualifier's knock-out draw calls both sides up on the eve of each coming date; the draw of a return leg, whose
// sides stand the other way round, or of a later round takes the place of what an earlier draw queued for the eves it
// calls up for. So each team is called up once a match, and the side at home chooses the ground.
TEST_F(PokalTest, AQualifiersLaterDrawReplacesTheCallUpsThatAnEarlierOneQueuedForTheSameEve) {
    GetLogik()->GetEreignisse().Clear();
    std::vector<int> teams;
    std::map<int, LaenderTyp> landVon;
    for (const LaenderTyp typ : {LaenderTyp::AUS, LaenderTyp::NZL, LaenderTyp::JPN}) {
        SDBLand daten;
        daten.m_iLaenderTyp = Zahl(typ);
        CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(daten, daten.m_iLaenderTyp);
        const int id =
            Verwaltung<CKader>().AddNew(std::make_unique<CNationalTeam>(typ, KaderTyp::Nationalteam))->GetId();
        land->AddNationalteam(id);
        teams.push_back(id);
        landVon[id] = typ;
    }
    // Each call-up as (day of its eve, country, whether at home).
    using Berufungen = std::vector<std::tuple<int, LaenderTyp, bool>>;
    const auto berufungen = [](const CPokal& quali) {
        Berufungen liste;
        for (const CEreignis* ereignis :
             GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp{CEreignisNationalteamBerufen::kTyp})) {
            const auto* berufung = static_cast<const CEreignisNationalteamBerufen*>(ereignis);
            EXPECT_EQ(berufung->GetWettbewerbId(), quali.GetId());
            liste.emplace_back(berufung->GetDatum().GetTag(), berufung->GetLand(), berufung->IstHeimspiel());
        }
        std::sort(liste.begin(), liste.end());
        return liste;
    };
    const auto [a, b, c] = std::tuple(teams[0], teams[1], teams[2]);
    const struct {
        const char* fall;
        SPaarung spaeter;
        Berufungen erwartet;
    } faelle[] = {
        {"the return leg",
         {0, b, a, 77, -1},
         {{1, landVon[a], true}, {1, landVon[b], false}, {8, landVon[a], false}, {8, landVon[b], true}}},
        {"the next round",
         {0, c, a, -1, -1},
         {{1, landVon[a], true}, {1, landVon[b], false}, {8, landVon[a], false}, {8, landVon[c], true}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto* quali = static_cast<CTestQuali*>(Verwaltung<CPokal>().AddNew(std::make_unique<CTestQuali>()));
        quali->m_vTermine = {CDatum(2006, 9, 2), CDatum(2006, 9, 9)};
        quali->m_vPaarungen = {{0, a, b, -1, -1}};
        quali->PlaneBerufungenKO();
        // The first leg is played: from its end on, only the second date lies ahead.
        GetLogik()->SetDatum(CDatum(2006, 9, 2));
        quali->m_vPaarungen = {fall.spaeter};
        quali->PlaneBerufungenKO();
        Berufungen erwartet = fall.erwartet;
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(berufungen(*quali), erwartet);
        GetLogik()->GetEreignisse().Clear();
        GetLogik()->SetDatum(CDatum(2006, 8, 1));
        Verwaltung<CPokal>().Clear();
    }
    Verwaltung<CLand>().Clear();
}

// After a late round of a national cup every human manager who was asked after his match hears at the day's end
// that his interview waits, one notice each in the order of the matches and their sides; a match that was awarded
// asks nobody.
TEST_F(PokalTest, EveryManagerAskedAfterACupMatchHearsThatHisInterviewWaits) {
    struct SFall {
        const char* name;
        int manager;
        // Pairings of managers by number, -1 for a computer club; and the matches that were awarded.
        std::vector<std::pair<int, int>> paarungen;
        std::vector<int> gewertet;
        std::vector<int> erwartet;
    };
    for (const SFall& fall : {
             SFall{"two managers in two matches", 2, {{0, -1}, {-1, 1}}, {}, {0, 1}},
             SFall{"three managers, two of them facing each other", 3, {{2, -1}, {1, 0}}, {}, {2, 1, 0}},
             SFall{"an awarded match between two of three", 3, {{0, 1}, {-1, 2}}, {0}, {2}},
         }) {
        GetLogik()->GetEreignisse().Clear();
        std::vector<SManagerverein> manager(static_cast<std::size_t>(fall.manager));
        std::vector<int> teamIds;
        for (SManagerverein& m : manager) {
            m.Erzeuge(CDatum(2007, 3, 14));
            CTeam* const team = CTeam::Aus(m.verein->ErzeugeKader(KaderTyp::Profis));
            team->SetTeamTyp(TeamTyp::UserProfis);
            m.user->m_Interviews.Load(m.user);
            teamIds.push_back(team->GetId());
        }
        auto* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CTestPokal>(PokalTyp::DFBPokal));
        pokal->SetLandId(manager.front().land->GetId());
        pokal->m_u8AnzahlRunden = 6;
        pokal->m_u8AktuelleRunde = 2;
        std::vector<int> computer = Teams(2);
        for (const auto& [heim, gast] : fall.paarungen) {
            const int heimId = heim == -1 ? computer.back() : teamIds[static_cast<std::size_t>(heim)];
            const int gastId = gast == -1 ? computer.front() : teamIds[static_cast<std::size_t>(gast)];
            pokal->m_vPaarungen.push_back({0, heimId, gastId, -1, -1});
        }
        pokal->Spieltag(true);
        const CPokal::Spiele spiele = pokal->GetHeutigeSpiele();
        ASSERT_EQ(spiele.size(), fall.paarungen.size()) << fall.name;
        for (CSpielbericht* spiel : spiele) spiel->SetElfmeterschiessen(true);
        for (const int nummer : fall.gewertet) spiele[static_cast<std::size_t>(nummer)]->WerteKampflos(false);
        pokal->NachSpieltag();

        std::vector<int> gemeldet;
        for (const CEreignis* ereignis :
             GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp{CEreignisSignalSenden::kTyp})) {
            const auto* signal = static_cast<const CEreignisSignalSenden*>(ereignis);
            if (signal->m_u32SignalId != static_cast<std::uint32_t>(Signal::InterviewWartet)) continue;
            EXPECT_EQ(signal->GetDatum().GetOrdnung(), 24) << fall.name;
            ASSERT_EQ(signal->m_aiEmpfaenger.size(), 1u) << fall.name;
            const auto wer = std::ranges::find(manager, signal->m_aiEmpfaenger[0], &SManagerverein::userId);
            gemeldet.push_back(static_cast<int>(wer - manager.begin()));
        }
        EXPECT_EQ(gemeldet, fall.erwartet) << fall.name;
        Verwaltung<CPokal>().Remove(pokal->GetId());
        for (SManagerverein& m : manager) EntferneUserId(m.userId);
        for (SManagerverein& m : manager) m.Abbauen();
    }
    GetLogik()->GetEreignisse().Clear();
}

TEST_F(PokalTest, AGroupMatchdayWithoutMatchesStillPassesAndTheLastEndsThePhase) {
    CTestPokal pokal(PokalTyp::WMQuali);
    pokal.m_bNationalmannschaften = true;
    pokal.m_vGruppen = {Teams(4)};
    pokal.m_bGruppenphase = true;
    pokal.m_u8AnzahlRunden = 1;
    pokal.m_u8AnzahlGruppenspieltage = 2;
    pokal.Spieltag(true);
    pokal.NachSpieltag();
    EXPECT_EQ(pokal.GetSpieltag(), 1);
    EXPECT_FALSE(pokal.IstBeendet());
    pokal.Spieltag(true);
    pokal.NachSpieltag();
    EXPECT_EQ(pokal.GetAktuelleRunde(), 1);
    EXPECT_TRUE(pokal.IstBeendet());
    // A finished competition counts no further matchdays.
    pokal.NachSpieltag();
    EXPECT_EQ(pokal.GetAktuelleRunde(), 1);
}

// The Italian cup's first knock-out round pairs the winner of group k with the first division's place 15 - k. A
// winner who cannot be found keeps his group's tie, so that every other winner meets the seed of his own group and
// the ninth of the first division is drawn too.
TEST_F(PokalTest, AnItalianGroupWinnerWhoIsGoneKeepsHisGroupsTieInTheFirstKnockOutRound) {
    constexpr int kVerschwunden = 1999999999;
    CTestPokal vorlage(PokalTyp::ItalienPokal);
    const std::vector<int> gesetzt = Teams(16);
    vorlage.m_vGruppen.push_back({kVerschwunden});
    for (int gruppe = 1; gruppe < 8; ++gruppe) vorlage.m_vGruppen.push_back(Teams(4));
    vorlage.m_bGruppenphase = true;
    vorlage.m_u8AnzahlRunden = 6;
    vorlage.m_u8AnzahlGruppenspieltage = 3;
    vorlage.m_u8Spieltag = 2;
    // The record of the Italian cup is the base record without its type, then the seeding list.
    Bytes satz = Gespeichert(vorlage);
    const Bytes typ = Geschrieben([](CSpielstand* strom) {
        CSchreiber a(strom);
        a(PokalTyp::ItalienPokal);
    });
    ASSERT_TRUE(std::equal(typ.begin(), typ.end(), satz.begin()));
    satz.erase(satz.begin(), satz.begin() + static_cast<std::ptrdiff_t>(typ.size()));
    const auto wort = [&satz](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(w >> 8 * i));
    };
    wort(static_cast<std::uint32_t>(gesetzt.size()));
    for (const int id : gesetzt) wort(static_cast<std::uint32_t>(id));
    CPokal* italien = CPokal::ErzeugeVereinswettbewerb(PokalTyp::ItalienPokal);
    ASSERT_NE(italien, nullptr);
    CLesestrom strom(satz);
    italien->Load(&strom);
    ASSERT_TRUE(strom.Ok());

    // The third group matchday ends the group phase.
    italien->NachSpieltag();
    ASSERT_EQ(italien->GetAktuelleRunde(), 1);
    ASSERT_EQ(italien->GetGruppe(0)->GetTeamIdAufPlatz(0), kVerschwunden);
    ASSERT_EQ(italien->GetAnzahlPaarungen(), 8);
    for (int k = 0; k < 8; ++k) {
        const SPaarung* paarung = italien->GetPaarung(k);
        ASSERT_NE(paarung, nullptr) << k;
        EXPECT_EQ(paarung->m_iHeimId, k == 0 ? -1 : italien->GetGruppe(k)->GetTeamIdAufPlatz(0)) << k;
        EXPECT_EQ(paarung->m_iGastId, gesetzt[static_cast<std::size_t>(15 - k)]) << k;
    }
    Verwaltung<CPokal>().Remove(italien->GetId());
}

// On the replay day the ties decided at the first attempt go through with the replays' winners. What a savegame lists
// as decided counts only as far as it names this cup's matches of this round, each once: a repeat, another
// competition's match or one of an earlier round sends nobody into the next round.
TEST_F(PokalTest, TheFACupsDecidedTiesAreItsOwnWonMatchesOfTheRoundBetweenItsFieldEachTeamOnce) {
    constexpr int kRunde = 3;
    const std::vector<int> ids = Teams(13);
    CPokal* fa = CPokal::ErzeugeVereinswettbewerb(PokalTyp::FACup);
    ASSERT_NE(fa, nullptr);
    // A match of the home side's goal, or a level one without goals.
    const auto spiel = [](int wettbewerb, int runde, int heim, int gast, bool tor = true) {
        CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetArt(SpielTyp::Pokal);
        bericht->SetWettbewerbId(wettbewerb);
        bericht->SetRunde(runde);
        bericht->SetTeam1Id(heim);
        bericht->SetTeam2Id(gast);
        NSpielberechnung::CSpielTorchance chance;
        chance.m_iTeamId = heim;
        chance.m_u8Flags = NSpielberechnung::CSpielTorchance::Tor;
        bericht->SetMinute(60);
        if (tor) bericht->AddEreignis(&chance);
        bericht->SetMinute(90);
        bericht->ErgebnisFestschreiben(true);
        return bericht->GetId();
    };
    const int eigenes = spiel(fa->GetId(), kRunde, ids[0], ids[1]);
    const int zweites = spiel(fa->GetId(), kRunde, ids[2], ids[3]);
    const int fremdes = spiel(fa->GetId() + 1, kRunde, ids[4], ids[5]);
    const int frueheres = spiel(fa->GetId(), kRunde - 1, ids[6], ids[7]);
    // Each of these would send on a side that the round knocked out or never had.
    const int unentschieden = spiel(fa->GetId(), kRunde, ids[8], ids[9], false);
    const int nochmalGegenDenSieger = spiel(fa->GetId(), kRunde, ids[10], ids[0]);
    const int ausserhalbDesFeldes = spiel(fa->GetId(), kRunde, ids[11], ids[12]);

    // The replay day of the fourth round, whose ties were all decided at the first attempt.
    CTestPokal vorlage(PokalTyp::FACup);
    vorlage.SetId(fa->GetId());
    vorlage.m_u8AnzahlRunden = 8;
    vorlage.m_u8AktuelleRunde = kRunde;
    vorlage.m_bRueckspiel = true;
    vorlage.SetzeTeilnehmerIds({ids[0], ids[1], ids[2], ids[3], ids[8], ids[9], ids[10]});
    Bytes satz = Gespeichert(vorlage);
    const Bytes typ = Geschrieben([](CSpielstand* strom) {
        CSchreiber a(strom);
        a(PokalTyp::FACup);
    });
    ASSERT_TRUE(std::equal(typ.begin(), typ.end(), satz.begin()));
    satz.erase(satz.begin(), satz.begin() + static_cast<std::ptrdiff_t>(typ.size()));
    std::vector<int> entschieden = {
        eigenes, eigenes, fremdes, frueheres, unentschieden, nochmalGegenDenSieger, ausserhalbDesFeldes, zweites};
    const Bytes block =
        Geschrieben([&](CSpielstand* strom) { NPokal::Block<CSchreiber>(strom, SpielstandTag::FACup, entschieden); });
    satz.insert(satz.end(), block.begin(), block.end());
    CLesestrom strom(satz);
    fa->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(fa->GetId(), vorlage.GetId());

    fa->RundeBeendet({});
    EXPECT_EQ(fa->GetAktuelleRunde(), kRunde + 1);
    std::vector<int> weiter = fa->GetTeilnehmerIds();
    std::sort(weiter.begin(), weiter.end());
    EXPECT_EQ(weiter, (std::vector<int>{ids[0], ids[2]}));

    Verwaltung<CPokal>().Remove(fa->GetId());
    GetSpielberichte().Clear();
    GetLogik()->Clear();
}

// The UEFA Cup takes the clubs that the Champions League's qualifying knocked out, then the winners of its own
// qualifying round, then those of the Intertoto cup; its last 32 take in the Champions League's group thirds. A club
// that these lists, as a savegame brings them, name more than once takes one place, where it is first named; a
// national team that they name takes none.
TEST_F(PokalTest, TheUEFACupTakesEachClubOfTheListsItIsHandedOnceWhereItIsFirstNamedAndNoNationalTeam) {
    GetLogik()->Clear();
    GetLogik()->SetDatum(CDatum(2006, 8, 1));
    const std::vector<int> ids = Teams(3);
    const int auswahl =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    // A new competition that loaded its own record with the given list in place of an empty one, which is followed by
    // `danach` empty lists up to the record's end.
    const auto mitListe = [](PokalTyp art, const std::vector<int>& liste, int danach) {
        CPokal* const pokal = CPokal::ErzeugeVereinswettbewerb(art);
        Bytes satz = Gespeichert(*pokal);
        const Bytes typ = Geschrieben([art](CSpielstand* strom) {
            CSchreiber a(strom);
            a(art);
        });
        EXPECT_TRUE(std::equal(typ.begin(), typ.end(), satz.begin()));
        satz.erase(satz.begin(), satz.begin() + static_cast<std::ptrdiff_t>(typ.size()));
        const auto leer = static_cast<std::ptrdiff_t>(4 * (danach + 1));
        EXPECT_TRUE(std::all_of(satz.end() - leer, satz.end(), [](std::uint8_t b) { return b == 0; }));
        satz.resize(satz.size() - static_cast<std::size_t>(leer));
        const auto wort = [&satz](std::uint32_t w) {
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(w >> 8 * i));
        };
        wort(static_cast<std::uint32_t>(liste.size()));
        for (const int id : liste) wort(static_cast<std::uint32_t>(id));
        for (int i = 0; i < danach; ++i) wort(0);
        CLesestrom strom(satz);
        pokal->Load(&strom);
        EXPECT_TRUE(strom.Ok()) << Zahl(art);
        return pokal;
    };
    std::vector<CPokal*> pokale{mitListe(PokalTyp::CLQuali, {auswahl, ids[2], ids[0]}, 0),
                                mitListe(PokalTyp::UEFAQuali, {ids[1], ids[2]}, 0),
                                mitListe(PokalTyp::UICup, {ids[0], ids[1], auswahl, ids[0]}, 0),
                                mitListe(PokalTyp::ChampionsLeague, {ids[1], auswahl, ids[0], ids[1]}, 1)};
    CPokal* const uefaCup = pokale.emplace_back(CPokal::ErzeugeVereinswettbewerb(PokalTyp::UEFACup));

    uefaCup->Vorbereiten();
    EXPECT_EQ(uefaCup->GetTeilnehmerIds(), (std::vector<int>{ids[2], ids[0], ids[1]}));

    // The last group matchday, of groups that nobody plays in: the last 32 are the Champions League's thirds.
    CTestPokal vorlage(PokalTyp::UEFACup);
    vorlage.SetId(uefaCup->GetId());
    vorlage.m_u8AnzahlRunden = 7;
    vorlage.m_u8AktuelleRunde = 1;
    vorlage.m_bGruppenphase = true;
    vorlage.m_u8AnzahlGruppenspieltage = 5;
    vorlage.m_u8Spieltag = 4;
    Bytes satz = Gespeichert(vorlage);
    satz.erase(satz.begin(), satz.begin() + 4);
    CLesestrom strom(satz);
    uefaCup->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    uefaCup->RundeBeendet({});
    EXPECT_EQ(uefaCup->GetAktuelleRunde(), 2);
    EXPECT_EQ(uefaCup->GetTeilnehmerIds(), (std::vector<int>{ids[1], ids[0]}));

    for (CPokal* pokal : pokale) Verwaltung<CPokal>().Remove(pokal->GetId());
    GetLogik()->Clear();
}

// A team enters a competition once, however often the draw that enters it names it: entered twice, it would be paid
// and televised twice. A record that enters a team twice is one that no game writes, and is refused.
TEST_F(PokalTest, ATeamEntersACompetitionOnceAndARecordThatEntersOneTwiceIsRefused) {
    GetLogik()->Clear();
    const std::vector<int> ids = Teams(2);
    CTestPokal pokal(PokalTyp::NationalerPokal);
    pokal.SetzeTeilnehmerIds({ids[0], ids[1], ids[0]});
    EXPECT_EQ(pokal.GetTeilnehmerIds(), ids);
    pokal.NimmTeilnehmerAuf(ids[1]);
    EXPECT_EQ(pokal.GetTeilnehmerIds(), ids);
    EXPECT_TRUE(pokal.SindTeamsMoeglich());

    Bytes bytes = Gespeichert(pokal);
    Bytes liste(4);
    liste[0] = 2;
    for (const int id : ids) {
        const auto* roh = reinterpret_cast<const std::uint8_t*>(&id);
        liste.insert(liste.end(), roh, roh + 4);
    }
    const auto stelle = std::search(bytes.begin(), bytes.end(), liste.begin(), liste.end());
    ASSERT_NE(stelle, bytes.end());
    for (const bool zweimal : {false, true}) {
        Bytes satz = bytes;
        if (zweimal) std::copy_n(liste.begin() + 4, 4, satz.begin() + (stelle - bytes.begin()) + 8);
        CTestPokal geladen(PokalTyp::NationalerPokal);
        CLesestrom strom(Bytes(satz.begin() + 4, satz.end()));
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok()) << zweimal;
        EXPECT_EQ(geladen.SindTeamsMoeglich(), !zweimal) << zweimal;
    }
}

// A competition draws its groups from the teams of its kind and hands its qualified teams and its seeds on as they
// stand. Loaded, its groups name teams of its kind by their IDs and each team once; a national tournament's qualified
// teams and seeds name national squads by their IDs, and its seeds, which are drawn into groups, each team once. The
// finals take a qualified team once however often the list names it. The Champions League pays its group bonus to
// the clubs that its record names by their IDs.
TEST_F(PokalTest, ACompetitionsGroupsAndListsNameTeamsOfItsKindByTheirIdsAndItsDrawsEachTeamOnce) {
    GetLogik()->Clear();
    const std::vector<int> ids = Teams(3);
    const int auswahl =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    // The first squad of the registry stands at place 0, which finds it when asked for that number.
    const int platz = 0;
    ASSERT_NE(Verwaltung<CKader>().GetById(platz), nullptr);
    ASSERT_NE(Verwaltung<CKader>().GetById(platz)->GetId(), platz);
    using Gruppen = CPokal::Gruppen;
    const struct {
        const char* fall;
        Gruppen gruppen;
        bool moeglich;
    } gruppenfaelle[] = {
        {"three clubs in two groups", {{ids[0], ids[1]}, {ids[2]}}, true},
        {"a club twice in a group", {{ids[0], ids[0]}}, false},
        {"a club in two groups", {{ids[0], ids[1]}, {ids[0]}}, false},
        {"a national squad in a club cup's group", {{ids[0], auswahl}}, false},
        {"a club by its place", {{platz}}, false},
    };
    for (const auto& fall : gruppenfaelle) {
        CTestPokal pokal(PokalTyp::NationalerPokal);
        pokal.m_vGruppen = fall.gruppen;
        EXPECT_EQ(pokal.SindTeamsMoeglich(), fall.moeglich) << fall.fall;
    }

    // A group's table is made from its group, the first when the group's first matchday is over, in a club cup as in a
    // competition of national squads, whose later phases draw their groups and tables anew together: a table of a
    // team of no group, or of another, would take it on from the group's places.
    const auto tabelle = [](const std::vector<int>& teams) {
        CTabelle neu;
        neu.Init(teams);
        return neu;
    };
    // Places in the list of teams of the competition's kind.
    const struct {
        const char* fall;
        Gruppen tabellen;
        bool moeglich;
    } tabellenfaelle[] = {
        {"a table of each group", {{0, 1}, {2}}, true},
        {"a table of the first group only", {{0, 1}}, true},
        {"a group's table of a team of another group", {{0, 2}, {2}}, false},
        {"a group's table of its teams in another order", {{1, 0}, {2}}, false},
        {"a table beyond the groups", {{0, 1}, {2}, {}}, false},
    };
    const std::vector<int> auswahlen = {
        auswahl,
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::GER, KaderTyp::Nationalteam))
            ->GetId(),
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::ITA, KaderTyp::Nationalteam))
            ->GetId()};
    for (const auto& [typ, teams] : {std::pair{PokalTyp::NationalerPokal, ids}, {PokalTyp::EuroQuali, auswahlen}}) {
        const auto team = [&teams](const std::vector<int>& plaetze) {
            std::vector<int> ids;
            for (const int platz : plaetze) ids.push_back(teams[static_cast<std::size_t>(platz)]);
            return ids;
        };
        for (const auto& fall : tabellenfaelle) {
            CTestPokal pokal(typ);
            pokal.m_vGruppen = {team({0, 1}), team({2})};
            for (const std::vector<int>& plaetze : fall.tabellen)
                pokal.m_vGruppenTabellen.push_back(tabelle(team(plaetze)));
            EXPECT_EQ(pokal.SindTeamsMoeglich(), fall.moeglich) << fall.fall << " of type " << Zahl(typ);
        }
    }

    const struct {
        const char* fall;
        std::vector<int> liste;
        bool qualifiziert;
        bool gesetzt;
    } listenfaelle[] = {
        {"a national squad", {auswahl}, true, true},
        {"a national squad twice", {auswahl, auswahl}, true, false},
        {"a club", {ids[0]}, false, false},
        {"a squad by its place", {platz}, false, false},
    };
    for (const auto& fall : listenfaelle) {
        CTestQuali quali;
        quali.m_aiQualifiziert = fall.liste;
        EXPECT_EQ(quali.SindTeamsMoeglich(), fall.qualifiziert) << fall.fall;
        // The World Cup's record ends with its seeds.
        CWeltmeisterschaft vorlage(KaderTyp::Nationalteam);
        Bytes satz = Gespeichert(vorlage);
        satz.erase(satz.begin(), satz.begin() + 4);
        ASSERT_TRUE(std::all_of(satz.end() - 4, satz.end(), [](std::uint8_t b) { return b == 0; }));
        satz.resize(satz.size() - 4);
        for (const std::uint32_t wort : [&] {
                 std::vector<std::uint32_t> worte{static_cast<std::uint32_t>(fall.liste.size())};
                 for (const int id : fall.liste) worte.push_back(static_cast<std::uint32_t>(id));
                 return worte;
             }())
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(wort >> 8 * i));
        CWeltmeisterschaft wm(KaderTyp::Nationalteam);
        CLesestrom strom(satz);
        wm.Load(&strom);
        ASSERT_TRUE(strom.Ok()) << fall.fall;
        EXPECT_EQ(wm.SindTeamsMoeglich(), fall.gesetzt) << fall.fall;
    }

    // A finals tournament's holder plays its next finals, and its holder or runner-up the Confederations Cup; the
    // home side of each of its matches plays at the ground of its venue list. A record names each by its ID, and a
    // ground that has gone names none.
    const int stadion = CStadion::Create()->GetId();
    ASSERT_NE(Verwaltung<CStadion>().GetById(platz), nullptr);
    ASSERT_NE(Verwaltung<CStadion>().GetById(platz)->GetId(), platz);
    const auto spielort = [](int stadionId) { return SSpielort{true, 0, 0, stadionId}; };
    const struct {
        const char* fall;
        std::function<void(CTestFinale&)> nenne;
        bool moeglich;
    } turnierfaelle[] = {
        {"a national squad as holder and runner-up",
         [&](CTestFinale& t) { t.m_iTitelverteidiger = t.m_iVizemeister = auswahl; }, true},
        {"a club as holder", [&](CTestFinale& t) { t.m_iTitelverteidiger = ids[0]; }, false},
        {"a holder by its place", [&](CTestFinale& t) { t.m_iTitelverteidiger = platz; }, false},
        {"a club as runner-up", [&](CTestFinale& t) { t.m_iVizemeister = ids[1]; }, false},
        {"a runner-up by its place", [&](CTestFinale& t) { t.m_iVizemeister = platz; }, false},
        {"a venue at a ground",
         [&](CTestFinale& t) {
             t.m_astSpielorte = {spielort(stadion), spielort(-1)};
         },
         true},
        {"a venue at a ground that has gone", [&](CTestFinale& t) { t.m_astSpielorte = {spielort(INT32_MAX - 7)}; },
         true},
        {"a venue at a ground by its place",
         [&](CTestFinale& t) {
             t.m_astSpielorte = {spielort(stadion), spielort(platz)};
         },
         false},
    };
    for (const auto& fall : turnierfaelle) {
        CTestFinale turnier;
        fall.nenne(turnier);
        EXPECT_EQ(FalscherPokalverweis(turnier).empty(), fall.moeglich) << fall.fall;
    }

    // The Champions League's record ends with its group thirds and the group bonus owed to each club, by its ID.
    const struct {
        const char* fall;
        int verein;
        bool moeglich;
    } bonusfaelle[] = {
        {"a club", ids[0], true}, {"a national squad", auswahl, false}, {"a club by its place", platz, false}};
    for (const auto& fall : bonusfaelle) {
        CChampionsLeague vorlage;
        Bytes satz = Gespeichert(vorlage);
        satz.erase(satz.begin(), satz.begin() + 4);
        ASSERT_TRUE(std::all_of(satz.end() - 4, satz.end(), [](std::uint8_t b) { return b == 0; }));
        satz.resize(satz.size() - 4);
        for (const std::uint32_t wort : {1u, static_cast<std::uint32_t>(fall.verein), 325095u})
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(wort >> 8 * i));
        CChampionsLeague championsLeague;
        CLesestrom strom(satz);
        championsLeague.Load(&strom);
        ASSERT_TRUE(strom.Ok()) << fall.fall;
        EXPECT_EQ(championsLeague.SindTeamsMoeglich(), fall.moeglich) << fall.fall;
    }
    GetLogik()->Clear();
}

// The UEFA Cup's final may be played at any entrant's ground, drawn in the order of the entrants and not by size.
// Asking for the ground leaves the entrants' records of how far they went as they were.
TEST_F(PokalTest, TheUEFACupFinalsGroundIsDrawnAmongTheEntrantsInTheirOrderAndAskingKeepsTheirRecords) {
    // A world that another test left behind has cups and placings of its own.
    GetLogik()->Clear();
    GetLogik()->SetDatum(CDatum(2006, 8, 1));
    // The Intertoto cup's winners are the only entrants, with grounds of 10000, 50000 and 30000 places.
    const std::vector<int> ids = Teams(3);
    constexpr std::array<std::uint16_t, 3> kPlaetze{10000, 50000, 30000};
    std::vector<int> stadien;
    std::vector<int> kapazitaet;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        stadien.push_back(BaueStadion(ids[i], kPlaetze[i]));
        kapazitaet.push_back(Verwaltung<CStadion>().MitId(stadien.back())->GetKapazitaet(true));
    }
    // By size the order would be another at every place.
    ASSERT_LT(kapazitaet[0], kapazitaet[2]);
    ASSERT_LT(kapazitaet[2], kapazitaet[1]);

    std::vector<CPokal*> pokale = UEFACupMitEinsteigern(ids);
    CPokal* const uefaCup = pokale.back();
    ASSERT_NE(uefaCup, nullptr);

    // A semi-finalist, a losing finalist and the winner.
    constexpr std::array<PokalStufe::Typ, 3> kErreicht{PokalStufe::Halbfinale, PokalStufe::Finale, PokalStufe::Titel};
    const auto erreicht = [&](std::size_t i) -> std::int32_t& {
        return CTeam::Aus(Verwaltung<CKader>().MitId(ids[i]))->Renomee()->Historie().m_aiUefaCup[0];
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        CTeam::Aus(Verwaltung<CKader>().MitId(ids[i]))->Einrichten();
        ASSERT_NE(CTeam::Aus(Verwaltung<CKader>().MitId(ids[i]))->Renomee(), nullptr) << i;
        erreicht(i) = kErreicht[i];
    }

    for (int frage = 0; frage < 4; ++frage) {
        CRandom vorher = *GetRandom();
        const std::size_t los = vorher.Rand() % ids.size();
        EXPECT_EQ(uefaCup->GetFinalortStadionId(), stadien[los]) << frage;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(erreicht(i), kErreicht[i]) << i;

    for (CPokal* pokal : pokale)
        if (pokal) Verwaltung<CPokal>().Remove(pokal->GetId());
    for (const int stadion : stadien) Verwaltung<CStadion>().Remove(stadion);
}

// The world club cup is played at the ground of one of Japan's first three clubs, each as likely as another: drawn in
// the order of their places, not by the grounds' size.
TEST_F(PokalTest, TheWorldClubCupsGroundIsDrawnAmongJapansFirstThreeInTheOrderOfTheirPlaces) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    SDBLand landdaten;
    landdaten.m_iLaenderTyp = Zahl(LaenderTyp::JPN);
    landdaten.m_iKontinent = Zahl(Kontinent::Asien);
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
    // Places 0, 1 and 2 with grounds of 10000, 50000 and 30000 places: by size every place would name another.
    const std::vector<int> ids = Teams(3);
    constexpr std::array<std::uint16_t, 3> kPlaetze{10000, 50000, 30000};
    std::vector<SPlatzierungsEintrag> eintraege;
    std::vector<int> stadien;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        stadien.push_back(BaueStadion(ids[i], kPlaetze[i]));
        SPlatzierungsEintrag eintrag;
        eintrag.m_iTeamId = ids[i];
        eintrag.m_u8Platz = static_cast<std::uint8_t>(i);
        eintraege.push_back(eintrag);
    }
    land->SetQualiEintraege(eintraege);
    CPokal* const weltpokal = alle.AddNew(std::make_unique<CWeltpokal>());

    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        GetRandom()->Seed(seed);
        CRandom vorschau = *GetRandom();
        EXPECT_EQ(weltpokal->GetFinalortStadionId(), stadien[vorschau.Rand() % ids.size()]) << seed;
    }
    alle.Clear();
    for (const int stadion : stadien) Verwaltung<CStadion>().Remove(stadion);
    Verwaltung<CLand>().Clear();
}

// The UEFA Cup's final is played at the ground of one of its entrants, and the world club cup's at that of one of
// Japan's first three clubs, drawn when the final is drawn; asking for the venue then gives that ground. Neither is
// one of the finalists' grounds.
TEST_F(PokalTest, TheUEFACupsAndTheWorldClubCupsFinalsArePlayedAtTheGroundsTheirRulesDraw) {
    GetLogik()->Clear();
    GetLogik()->SetDatum(CDatum(2006, 8, 1));
    const auto gelost = [](const CPokal& pokal, const std::vector<int>& stadien, const char* fall) {
        ASSERT_EQ(pokal.GetAnzahlPaarungen(), 1) << fall;
        const int ort = pokal.GetPaarung(0)->m_iStadionId;
        EXPECT_TRUE(Enthaelt(stadien, ort)) << fall << ": " << ort;
        for (int frage = 0; frage < 3; ++frage) EXPECT_EQ(pokal.GetFinalortStadionId(), ort) << fall;
    };
    const auto baue = [](const std::vector<int>& ids) {
        std::vector<int> stadien;
        for (const int id : ids) stadien.push_back(BaueStadion(id, 40000));
        return stadien;
    };

    // The UEFA Cup's semi-finals have had their return legs; the home sides go through.
    const std::vector<int> einsteiger = Teams(3);
    const std::vector<int> einsteigerStadien = baue(einsteiger);
    const std::vector<int> halbfinale = Teams(4);
    baue(halbfinale);
    std::vector<CPokal*> pokale = UEFACupMitEinsteigern(einsteiger);
    CPokal* const uefaCup = pokale.back();
    CTestPokal vorlage(PokalTyp::UEFACup);
    vorlage.SetId(uefaCup->GetId());
    vorlage.m_u8AnzahlRunden = 7;
    vorlage.m_u8AktuelleRunde = 5;
    vorlage.m_bHinUndRueckspiel = true;
    vorlage.m_bRueckspiel = true;
    vorlage.SetzeTeilnehmerIds(halbfinale);
    vorlage.m_vPaarungen = {{0, halbfinale[0], halbfinale[2]}, {0, halbfinale[1], halbfinale[3]}};
    Bytes satz = Gespeichert(vorlage);
    satz.erase(satz.begin(), satz.begin() + 4);
    CLesestrom strom(satz);
    uefaCup->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    std::vector<CSpielbericht*> spiele;
    for (int i = 0; i < 2; ++i) {
        spiele.push_back(GetSpielberichte().CreateSpielbericht());
        spiele.back()->SetTeam1Id(halbfinale[i]);
        spiele.back()->SetTeam2Id(halbfinale[i + 2]);
    }
    uefaCup->RundeBeendet({spiele[0], spiele[1]});
    for (const CSpielbericht* spiel : spiele) GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    ASSERT_TRUE(uefaCup->IstFinale());
    gelost(*uefaCup, einsteigerStadien, "UEFA Cup");
    for (CPokal* pokal : pokale) Verwaltung<CPokal>().Remove(pokal->GetId());

    // The world club cup between the last winners of the Champions League and of the Copa Libertadores.
    SDBLand landdaten;
    landdaten.m_iLaenderTyp = Zahl(LaenderTyp::JPN);
    landdaten.m_iKontinent = Zahl(Kontinent::Asien);
    CLand* const japan = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    japan->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
    const std::vector<int> japaner = Teams(3);
    const std::vector<int> japanerStadien = baue(japaner);
    std::vector<SPlatzierungsEintrag> eintraege;
    for (std::size_t i = 0; i < japaner.size(); ++i) {
        SPlatzierungsEintrag& eintrag = eintraege.emplace_back();
        eintrag.m_iTeamId = japaner[i];
        eintrag.m_u8Platz = static_cast<std::uint8_t>(i);
    }
    japan->SetQualiEintraege(eintraege);
    const std::vector<int> halter = Teams(2);
    baue(halter);
    auto& alle = Verwaltung<CPokal>();
    alle.AddNew(std::make_unique<CTestPokal>(PokalTyp::ChampionsLeague))->SetTitelverteidiger(halter[0]);
    alle.AddNew(std::make_unique<CTestPokal>(PokalTyp::CopaLibertadores))->SetTitelverteidiger(halter[1]);
    CPokal* const weltpokal = alle.AddNew(std::make_unique<CWeltpokal>());
    weltpokal->Starten();
    gelost(*weltpokal, japanerStadien, "world club cup");

    alle.Clear();
    Verwaltung<CLand>().Clear();
    GetLogik()->Clear();
}

// The world club cup draws its one tie from the places of the two holders: a holder who cannot be found keeps his
// place, so that the shuffle of the draw takes its number from the C generator all the same and nobody is paired.
TEST_F(PokalTest, TheWorldClubCupsDrawCountsTheHoldersPlacesAlsoWhenOneCannotBeFound) {
    auto& alle = Verwaltung<CPokal>();
    const std::vector<int> ids = Teams(2);
    struct SFall {
        const char* name;
        int europa;
        int suedamerika;
        bool mitCopa;
        int ziehungen;
        int paarungen;
    };
    // clang-format off
    const SFall faelle[] = {
        {"both holders",             ids[0], ids[1], true,  1, 1},
        {"no South American holder", ids[0], -1,     true,  1, 0},
        {"no European holder",       -1,     ids[1], true,  1, 0},
        {"neither holder",           -1,     -1,     true,  1, 0},
        {"no Copa Libertadores",     ids[0], -1,     false, 0, 0},
    };
    // clang-format on
    for (const SFall& fall : faelle) {
        alle.Clear();
        alle.AddNew(std::make_unique<CTestPokal>(PokalTyp::ChampionsLeague))->SetTitelverteidiger(fall.europa);
        if (fall.mitCopa)
            alle.AddNew(std::make_unique<CTestPokal>(PokalTyp::CopaLibertadores))
                ->SetTitelverteidiger(fall.suedamerika);
        CPokal* const weltpokal = alle.AddNew(std::make_unique<CWeltpokal>());

        NPlattform::srand(4711);
        weltpokal->Starten();
        const int danach = NPlattform::rand();
        NPlattform::srand(4711);
        for (int i = 0; i < fall.ziehungen; ++i) NPlattform::rand();
        EXPECT_EQ(danach, NPlattform::rand()) << fall.name;
        EXPECT_EQ(weltpokal->GetAnzahlPaarungen(), fall.paarungen) << fall.name;
        EXPECT_EQ(weltpokal->GetAnzahlTeilnehmer(), (fall.europa != -1) + (fall.mitCopa && fall.suedamerika != -1))
            << fall.name;
    }
    alle.Clear();
    // The starts have planned matchdays of cups that are gone.
    GetLogik()->Clear();
}

// A national cup with rules of its own that found no league pyramid at its start is the generic national cup for good:
// who plays on one of its dates is its entrants alone, also once the country's leagues have the shape again.
TEST_F(PokalTest, ANationalCupThatTurnedGenericAnswersByItsEntrantsAlsoWhenItsLeaguesFitAgain) {
    struct SFall {
        const char* name;
        LaenderTyp land;
        std::vector<int> ligen; // teams by level
        int ohneLiga;
        int feld; // the generic cup's: the country's strongest 32 or 64
        std::function<std::unique_ptr<CEigenerPokal>()> erzeuge;
    };
    const SFall faelle[] = {
        {"Spain", LaenderTyp::ESP, {20, 22}, 8, 32, [] { return std::make_unique<CCopaDelRey>(); }},
        {"France", LaenderTyp::FRA, {20, 20}, 0, 32, [] { return std::make_unique<CFrankreichPokal>(); }},
        {"England", LaenderTyp::ENG, {20, 24, 24, 24}, 33, 64, [] { return std::make_unique<CFACup>(); }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Verwaltung<CPokal>().Clear();
        SDBLand landdaten;
        landdaten.m_iLaenderTyp = Zahl(fall.land);
        landdaten.m_iKontinent = Zahl(Kontinent::Europa);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
        std::vector<CTeam*> teams;
        const int inLigen = std::accumulate(fall.ligen.begin(), fall.ligen.end(), 0);
        for (const int id : Teams(inLigen + fall.ohneLiga)) {
            CTeam* const team = CTeam::Aus(Verwaltung<CKader>().MitId(id));
            team->GetVereinObjekt()->SetLandId(land->GetId());
            land->AddTeam(team);
            teams.push_back(team);
        }
        // Without leagues the cup starts as the generic one, with the country's strongest, all equally strong.
        CEigenerPokal* const pokal = Verwaltung<CPokal>().AddNew(fall.erzeuge());
        pokal->SetLandId(land->GetId());
        pokal->Starten();
        ASSERT_EQ(pokal->GetTyp(), PokalTyp::NationalerPokal);
        ASSERT_EQ(pokal->GetAnzahlTeilnehmer(), fall.feld);
        ASSERT_GT(pokal->GetAnzahlTermine(), 0);

        // Now the leagues have their shape: the field its own rules would draw holds teams the generic cup has not.
        std::size_t naechstes = 0;
        for (std::size_t stufe = 0; stufe < fall.ligen.size(); ++stufe) {
            SDBLiga ligadaten;
            ligadaten.m_u8Stufe = static_cast<std::uint8_t>(stufe);
            ligadaten.m_u8LaenderTyp = static_cast<std::uint8_t>(landdaten.m_iLaenderTyp);
            CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
            liga->InitAusDatenbank(ligadaten);
            for (int i = 0; i < fall.ligen[stufe]; ++i) liga->AddTeam(teams[naechstes++]);
        }
        ASSERT_TRUE(pokal->PruefeLigastruktur());

        for (int termin = 0; termin < pokal->GetAnzahlTermine(); ++termin)
            for (CTeam* team : teams)
                EXPECT_EQ(pokal->NimmtTeil(pokal->GetTermin(termin), team), pokal->IstTeilnehmer(team->GetId()))
                    << "date " << termin << ", team " << team->GetId();
        Verwaltung<CPokal>().Clear();
        Verwaltung<CLiga>().Clear();
        Verwaltung<CLand>().Clear();
    }
    // The starts have planned matchdays of cups that are gone.
    GetLogik()->Clear();
}

// Switzerland's first round keeps its two top divisions apart as far as their numbers allow: their ten and sixteen
// teams face the thirty-eight of the lower levels, six of which are drawn to their side, so that six ties are between
// two lower teams and none between two top ones. The lower division plays at home, a team without a league lowest of
// all.
TEST_F(PokalTest, SwitzerlandsFirstRoundKeepsItsTopDivisionsApartWithTheLowerSideAtHome) {
    SDBLand landdaten;
    landdaten.m_iLaenderTyp = Zahl(LaenderTyp::SUI);
    landdaten.m_iKontinent = Zahl(Kontinent::Europa);
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
    std::vector<CTeam*> teams;
    for (const int id : Teams(64)) {
        CTeam* const team = CTeam::Aus(Verwaltung<CKader>().MitId(id));
        team->GetVereinObjekt()->SetLandId(land->GetId());
        land->AddTeam(team);
        teams.push_back(team);
    }
    // Ten, sixteen and twenty teams in the first three divisions, eighteen without a league.
    std::size_t naechstes = 0;
    for (const auto& [stufe, anzahl] : {std::pair{0, 10}, {1, 16}, {2, 20}}) {
        SDBLiga ligadaten;
        ligadaten.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        ligadaten.m_u8LaenderTyp = static_cast<std::uint8_t>(landdaten.m_iLaenderTyp);
        CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->InitAusDatenbank(ligadaten);
        for (int i = 0; i < anzahl; ++i) liga->AddTeam(teams[naechstes++]);
    }
    const auto stufe = [](int id) { return NPokal::StufeVon(NPokal::Vereinsteam(id)); };

    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        GetRandom()->Seed(seed);
        CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CSchweizPokal>());
        pokal->SetLandId(land->GetId());
        pokal->Starten();
        ASSERT_EQ(pokal->GetTyp(), PokalTyp::SchweizPokal);
        ASSERT_EQ(pokal->GetAnzahlPaarungen(), 32);
        int untereUnterSich = 0;
        for (int i = 0; i < pokal->GetAnzahlPaarungen(); ++i) {
            const SPaarung& paarung = *pokal->GetPaarung(i);
            const int heim = stufe(paarung.m_iHeimId);
            const int gast = stufe(paarung.m_iGastId);
            EXPECT_FALSE(heim <= 1 && gast <= 1) << paarung.m_iHeimId << " against " << paarung.m_iGastId;
            EXPECT_GE(heim, gast) << paarung.m_iHeimId << " against " << paarung.m_iGastId;
            untereUnterSich += heim >= 2 && gast >= 2;
        }
        EXPECT_EQ(untereUnterSich, 6);
        Verwaltung<CPokal>().Clear();
    }
    Verwaltung<CLiga>().Clear();
    Verwaltung<CLand>().Clear();
    GetLogik()->Clear();
}

// A national cup with rules of its own that runs as the generic one pays each round's winners by its country's table
// (3125, 6250 and 12500 in a European country of the middle row for the three rounds of eight teams, nothing beyond
// the last), and tells a front end those amounts, as the same cup does once it has been saved and read back.
TEST_F(PokalTest, ANationalCupThatTurnedGenericNamesTheRoundPremiumsOfItsCountrysTable) {
    struct SFall {
        const char* name;
        LaenderTyp land;
        std::function<std::unique_ptr<CEigenerPokal>()> erzeuge;
    };
    const SFall faelle[] = {
        {"Germany", LaenderTyp::GER, [] { return std::make_unique<CDFBPokal>(); }},
        {"England", LaenderTyp::ENG, [] { return std::make_unique<CFACup>(); }},
        {"France", LaenderTyp::FRA, [] { return std::make_unique<CFrankreichPokal>(); }},
        {"Italy", LaenderTyp::ITA, [] { return std::make_unique<CItalienPokal>(); }},
        {"Spain", LaenderTyp::ESP, [] { return std::make_unique<CCopaDelRey>(); }},
        {"Austria", LaenderTyp::AUT, [] { return std::make_unique<CMemphisCup>(); }},
        {"Switzerland", LaenderTyp::SUI, [] { return std::make_unique<CSchweizPokal>(); }},
    };
    const std::vector<int> praemien = {3125, 6250, 12500, 0};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SDBLand landdaten;
        landdaten.m_iLaenderTyp = Zahl(fall.land);
        landdaten.m_iKontinent = Zahl(Kontinent::Europa);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
        for (const int id : Teams(8)) {
            CTeam* const team = CTeam::Aus(Verwaltung<CKader>().MitId(id));
            team->GetVereinObjekt()->SetLandId(land->GetId());
            land->AddTeam(team);
        }
        // Without leagues the cup runs as the generic one: eight teams, three rounds.
        CEigenerPokal* const pokal = Verwaltung<CPokal>().AddNew(fall.erzeuge());
        pokal->SetLandId(land->GetId());
        pokal->Starten();
        ASSERT_EQ(pokal->GetTyp(), PokalTyp::NationalerPokal);
        ASSERT_EQ(pokal->GetAnzahlRunden(), 3);

        CLesestrom strom(Gespeichert(*pokal));
        const std::unique_ptr<CPokal> gelesen = CPokal::LiesPokal(&strom);
        ASSERT_NE(gelesen, nullptr);
        for (int runde = 0; runde < std::ssize(praemien); ++runde) {
            EXPECT_EQ(pokal->GetRundenpraemieNachLand(runde), praemien[runde]) << "round " << runde;
            EXPECT_EQ(gelesen->GetRundenpraemieNachLand(runde), praemien[runde]) << "round " << runde << ", read";
        }
        Verwaltung<CPokal>().Clear();
        Verwaltung<CLand>().Clear();
    }
    // The starts have planned matchdays of cups that are gone.
    GetLogik()->Clear();
}

TEST_F(PokalTest, EveryGroupKeepsItsPreviousPlaces) {
    const std::vector<int> teams = Teams(8);
    CTestPokal pokal(PokalTyp::ChampionsLeague);
    pokal.m_vGruppen = {{teams.begin(), teams.begin() + 4}, {teams.begin() + 4, teams.end()}};
    pokal.m_bGruppenphase = true;
    pokal.NachSpieltag();
    pokal.NachSpieltag();
    for (const int id : teams) EXPECT_GE(pokal.GetVorherigerPlatz(id), 0) << "team " << id;
}

TEST_F(PokalTest, AMerkerKeepsAnEntryRoundUntilItEndsButNeverOneThatDrew) {
    const std::vector<int> ids = Teams(2);
    CTeam* ruhig = CTeam::Aus(Verwaltung<CKader>().MitId(ids[0]));
    CTeam* losend = CTeam::Aus(Verwaltung<CKader>().MitId(ids[1]));
    CLosPokal pokal;
    pokal.losende = {ids[1]};
    // How many days the cup looked at to answer.
    const auto fragen = [&](CTeam* team, int runde) {
        const int vorher = pokal.fragen;
        EXPECT_EQ(pokal.GetEinstiegsrunde(team), runde);
        return pokal.fragen - vorher;
    };
    EXPECT_EQ(fragen(ruhig, 1), 2);
    EXPECT_EQ(fragen(ruhig, 1), 2);
    {
        const CEinstiegsrundenMerker merker;
        EXPECT_EQ(fragen(ruhig, 1), 2);
        {
            const CEinstiegsrundenMerker innen;
            EXPECT_EQ(fragen(ruhig, 1), 0);
        }
        EXPECT_EQ(fragen(ruhig, 1), 0);
        // Each answer for the team of the lot draws three times, and so each is drawn anew.
        for (int i = 0; i < 4; ++i) {
            const int vorher = pokal.fragen;
            const int runde = pokal.GetEinstiegsrunde(losend);
            EXPECT_TRUE(runde == 2 || runde == -1) << runde;
            EXPECT_EQ(pokal.fragen - vorher, 3) << "answer " << i;
        }
    }
    EXPECT_EQ(fragen(ruhig, 1), 2);
}

} // namespace

// A player of international experience is worth 4 points more to a buyer who has secured international football
// for next season, not to one that is merely still in a cup this season; the answer is kept for the buyer's ratings.
TEST_F(PokalTest, InternationalExperienceCountsForABuyerWithInternationalFootballSecuredNotForOneStillInACup) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    // An African first division has one international place.
    SDBLand landdaten;
    landdaten.m_iLaenderTyp = Zahl(LaenderTyp::EGY);
    landdaten.m_iKontinent = Zahl(Kontinent::Afrika);
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
    SDBLiga ligadaten;
    ligadaten.m_u8Stufe = 0;
    ligadaten.m_u8LaenderTyp = static_cast<std::uint8_t>(landdaten.m_iLaenderTyp);
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    liga->InitAusDatenbank(ligadaten);
    ASSERT_EQ(liga->GetInternationalePlaetze(), 1);
    std::vector<CTeam*> teams;
    for (const int id : Teams(3)) {
        CTeam* team = CTeam::Aus(Verwaltung<CKader>().MitId(id));
        team->GetVereinObjekt()->SetLandId(land->GetId());
        liga->AddTeam(team);
        teams.push_back(team);
    }
    CTeam& sicher = *teams[0];
    CTeam& imPokal = *teams[1];
    CTeam& weder = *teams[2];
    // Last season's finished Champions League: its holder plays internationally again; a team still listed in it
    // has secured nothing.
    CTestPokal* championsLeague = alle.AddNew(std::make_unique<CTestPokal>(PokalTyp::ChampionsLeague));
    championsLeague->SetTitelverteidiger(sicher.GetId());
    championsLeague->NimmTeilnehmerAuf(imPokal.GetId());
    ASSERT_TRUE(imPokal.IstNochImPokal(true));
    ASSERT_FALSE(imPokal.IstNochImPokal(false));

    CSpieler::SPunkteGrundlage erfahren;
    erfahren.international = true;
    const CSpieler::SPunkteGrundlage unerfahren;
    for (const auto& [team, bonus] : {std::pair<const CTeam*, int>{&sicher, 4}, {&imPokal, 0}, {&weder, 0}}) {
        const CSpieler::SPunkteKaeufer kaeufer = CSpieler::GetPunkteKaeufer(*team, nullptr);
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        EXPECT_EQ(CSpieler::GetPunkteFuerTeam(erfahren, kaeufer) - CSpieler::GetPunkteFuerTeam(unerfahren, kaeufer),
                  bonus)
            << team->GetId();
        EXPECT_EQ(kaeufer.internationalSicher, bonus ? 1 : 0) << "kept for the buyer's further ratings";
        EXPECT_EQ(GetRandom()->GetPosition(), vorher) << "the question draws nothing";
    }
    alle.Clear();
    Verwaltung<CLiga>().Clear();
    Verwaltung<CLand>().Clear();
}

// Without a named first holder, lots choose Brazil or Argentina, and then one of the first three of Brazil's best five
// or Argentina's best six: a place that names no club leaves the next one among the three.
TEST_F(PokalTest, ANewWorldsFirstSouthAmericanHolderIsOneOfTheFirstThreeOfItsCountrysBest) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    std::map<LaenderTyp, std::vector<int>> ersteDrei;
    for (const LaenderTyp typ : {LaenderTyp::BRA, LaenderTyp::ARG}) {
        SDBLand landdaten;
        landdaten.m_iLaenderTyp = Zahl(typ);
        landdaten.m_iKontinent = Zahl(Kontinent::Suedamerika);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
        // Places 0 and 2 to 5 are taken; place 1 names nobody.
        const std::vector<int> ids = Teams(6);
        std::vector<SPlatzierungsEintrag> eintraege;
        for (const int platz : {0, 2, 3, 4, 5}) {
            SPlatzierungsEintrag eintrag;
            eintrag.m_iTeamId = ids[platz];
            eintrag.m_u8Platz = static_cast<std::uint8_t>(platz);
            eintraege.push_back(eintrag);
        }
        land->SetQualiEintraege(eintraege);
        ersteDrei[typ] = {ids[0], ids[2], ids[3]};
    }
    CPokal* copa = alle.AddNew(std::make_unique<CCopaLibertadores>());
    ASSERT_TRUE(copa->IstErsteSaison());

    std::set<int> gesehen;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        GetRandom()->Seed(seed);
        CRandom vorschau = *GetRandom();
        const LaenderTyp land = vorschau.Modulo(2) == 0 ? LaenderTyp::BRA : LaenderTyp::ARG;
        const int erwartet = ersteDrei[land][vorschau.Modulo(3)];
        CPokal::Saisonstart();
        EXPECT_EQ(copa->GetTitelverteidiger(), erwartet) << seed;
        gesehen.insert(copa->GetTitelverteidiger());
    }
    EXPECT_EQ(gesehen.size(), 6u) << "every one of the six candidates comes up";
    alle.Clear();
    Verwaltung<CLand>().Clear();
}

TEST_F(PokalTest, AMerkerKeepsTheEntryRoundOfEveryTeamInEveryCupHoweverManyItHolds) {
    const std::vector<int> ids = Teams(700);
    std::vector<CTeam*> teams;
    for (const int id : ids) teams.push_back(CTeam::Aus(Verwaltung<CKader>().MitId(id)));
    CDrittelPokal erster, zweiter;
    erster.SetId(1);
    zweiter.SetId(2);
    const auto alleGefragt = [&] {
        int fragen = 0;
        for (CDrittelPokal* pokal : {&erster, &zweiter}) {
            const int vorher = pokal->fragen;
            for (CTeam* team : teams) EXPECT_EQ(pokal->GetEinstiegsrunde(team), pokal->Erste(team) ? 0 : 1);
            fragen += pokal->fragen - vorher;
        }
        return fragen;
    };
    const int ohneMerker = alleGefragt();
    EXPECT_GT(ohneMerker, 0);
    {
        const CEinstiegsrundenMerker merker;
        EXPECT_EQ(alleGefragt(), ohneMerker);
        EXPECT_EQ(alleGefragt(), 0);
    }
    EXPECT_EQ(alleGefragt(), ohneMerker);
    // The next memo knows nothing of the last one's answers.
    erster.versatz = zweiter.versatz = 1;
    const CEinstiegsrundenMerker merker;
    EXPECT_EQ(alleGefragt(), ohneMerker);
    EXPECT_EQ(alleGefragt(), 0);
}

TEST_F(PokalTest, AMerkerKeepsACupsExpectedFieldForEveryTeamUntilItEndsButNeverOneThatDrew) {
    const std::vector<int> ids = Teams(3);
    CTeam* drin = CTeam::Aus(Verwaltung<CKader>().MitId(ids[0]));
    CTeam* draussen = CTeam::Aus(Verwaltung<CKader>().MitId(ids[1]));
    CFeldPokal pokal;
    pokal.feld_ids = {ids[0], ids[2]};
    // Without a memo every team's answer fills the field anew.
    EXPECT_TRUE(pokal.Erwartet(drin));
    EXPECT_FALSE(pokal.Erwartet(draussen));
    EXPECT_EQ(pokal.fuellungen, 2);
    {
        const CEinstiegsrundenMerker merker;
        EXPECT_TRUE(pokal.Erwartet(drin));
        EXPECT_FALSE(pokal.Erwartet(draussen));
        EXPECT_TRUE(pokal.Bedingung());
        EXPECT_TRUE(pokal.Bedingung());
        EXPECT_EQ(pokal.fuellungen, 3);
        EXPECT_EQ(pokal.pruefungen, 1);
    }
    // The memo's end forgets the field: a changed one is seen.
    pokal.feld_ids = {ids[1]};
    EXPECT_FALSE(pokal.Erwartet(drin));
    EXPECT_TRUE(pokal.Erwartet(draussen));
    EXPECT_EQ(pokal.fuellungen, 5);
    {
        const CEinstiegsrundenMerker merker;
        EXPECT_TRUE(pokal.Bedingung());
        EXPECT_EQ(pokal.pruefungen, 2);
        // A filling that draws is made, and drawn, for every team asked.
        pokal.losen = true;
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        EXPECT_FALSE(pokal.Erwartet(drin));
        EXPECT_TRUE(pokal.Erwartet(draussen));
        EXPECT_EQ(pokal.fuellungen, 7);
        EXPECT_NE(GetRandom()->GetPosition(), vorher);
    }
}

TEST_F(PokalTest, AnEmptyCompetitionWritesTheShortestRecords) {
    CTestPokal pokal(PokalTyp::NationalerPokal);
    CSpielstand voll;
    voll.OpenForNetworkPackage();
    pokal.Save(&voll);
    std::uint8_t* daten = nullptr;
    std::uint32_t laenge = 0;
    voll.GetBuffer(daten, laenge);
    // Type, tag, yellow cards (tag, owner, count), id, type, country, name, five flags, four teams, six counters, and
    // twelve empty lists.
    EXPECT_EQ(laenge, 4u + 1 + 9 + 16 + 5 + 16 + 6 + 48);
    ASSERT_GE(laenge, 5u);
    EXPECT_EQ(daten[4], 'Y');

    CSpielstand netz;
    netz.OpenForNetworkPackage();
    pokal.Pack(&netz);
    netz.GetBuffer(daten, laenge);
    EXPECT_EQ(laenge, 93u);
}

TEST_F(PokalTest, WhoTakesPartIsWhatTheListHoldsAfterEveryChangeAndAfterALoad) {
    CTestPokal pokal(PokalTyp::NationalerPokal);
    const auto wieDieListe = [&pokal](const char* schritt) {
        for (int id = -3; id < 400; ++id)
            EXPECT_EQ(pokal.IstTeilnehmer(id), Enthaelt(pokal.GetTeilnehmerIds(), id)) << schritt << ", team " << id;
    };
    wieDieListe("new");
    // IDs at both ends of a word of bits, far apart, and one that is no team's.
    pokal.SetzeTeilnehmerIds({63, 64, 300, 127, -1});
    wieDieListe("set");
    pokal.NimmTeilnehmerAuf(0);
    pokal.NimmTeilnehmerAuf(399);
    wieDieListe("added");

    // The record begins with the type, which the registry reads to make the competition.
    const Bytes bytes = Gespeichert(pokal);
    CTestPokal geladen(PokalTyp::NationalerPokal);
    geladen.SetzeTeilnehmerIds({5, 6});
    CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
    geladen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(geladen.GetTeilnehmerIds(), pokal.GetTeilnehmerIds());
    for (int id = -3; id < 400; ++id) EXPECT_EQ(geladen.IstTeilnehmer(id), pokal.IstTeilnehmer(id)) << id;

    pokal.ResetSaison();
    wieDieListe("reset");
    pokal.SetzeTeilnehmerIds({200});
    pokal.SchalteAb();
    wieDieListe("switched off");
}

// The game counts rounds and matchdays in bytes and enters a team once; the TV weight of a team gone out in round r
// is 2r + 4, summed over the entries, and the boards and forecasts count rounds up to it, so a record with a larger
// round or a repeated entry would overrun them or count for ever.
TEST_F(PokalTest, ACupRecordWithARoundOrMatchdayCountNoByteHoldsIsRefused) {
    using Eintraege = std::vector<std::pair<int, int>>;
    struct SFall {
        const char* was;
        Eintraege ausgeschieden; ///< team, round in which it went out
        Eintraege teilnahmen;    ///< team, round from which it plays
        std::map<int, int> spieltage;
        bool ok;
    };
    // clang-format off
    const SFall faelle[] = {
        {"out in the last round a byte counts", {{7, 255}}, {}, {}, true},
        {"out in round 256", {{7, 256}}, {}, {}, false},
        {"out in round -1", {{7, -1}}, {}, {}, false},
        {"out in round 2^31 - 1", {{7, INT32_MAX}}, {}, {}, false},
        {"in from the round after the last", {}, {{7, 256}}, {}, true},
        {"in from round 257", {}, {{7, 257}}, {}, false},
        {"in from round -5", {}, {{7, -5}}, {}, false},
        {"two teams in", {}, {{7, 1}, {8, 3}}, {}, true},
        {"one team in twice", {}, {{7, 1}, {8, 1}, {7, 3}}, {}, false},
        {"255 matchdays in a round", {}, {}, {{0, 255}}, true},
        {"256 matchdays in a round", {}, {}, {{0, 256}}, false},
        {"-1 matchdays in a round", {}, {}, {{3, -1}}, false},
    };
    // clang-format on
    for (const SFall& fall : faelle) {
        CTestPokal pokal(PokalTyp::NationalerPokal);
        pokal.m_vAusgeschieden = fall.ausgeschieden;
        pokal.m_vTeilnahmen = fall.teilnahmen;
        pokal.m_mapSpieltageProRunde = fall.spieltage;
        const Bytes bytes = Gespeichert(pokal);
        CTestPokal geladen(PokalTyp::NationalerPokal);
        CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;

        // A server's update of the competition is held to the same.
        const Bytes paket = Geschrieben([&pokal](CSpielstand* netz) { pokal.Pack(netz); });
        CLesestrom update(Bytes(paket.begin() + 4, paket.end()));
        geladen.Unpack(&update);
        EXPECT_EQ(update.Ok(), fall.ok) << fall.was << ", update";
    }
}

// No draw puts a team against itself, and the ranking from which the French and the Austrian cup take their seeded
// teams is one league's table: each team in it once, all of the cup's country. A record otherwise is refused.
TEST_F(PokalTest, ACupRecordThatWouldDrawATeamAgainstItselfOrTwiceIsRefused) {
    const std::vector<int> ids = Teams(3);
    constexpr int kLand = 7;
    for (const int id : ids) CTeam::Aus(Verwaltung<CKader>().MitId(id))->GetVereinObjekt()->SetLandId(kLand);
    const int fremd = Teams(1).front();
    CTeam::Aus(Verwaltung<CKader>().MitId(fremd))->GetVereinObjekt()->SetLandId(kLand + 1);

    const struct {
        const char* was;
        CPokal::Paarungen paarungen;
        std::vector<CPokal::Paarungen> gruppen;
        bool ok;
    } paarungsfaelle[] = {
        {"two teams meet", {{0, ids[0], ids[1]}}, {{{1, ids[1], ids[2]}}}, true},
        {"a knock-out tie of one team", {{0, ids[0], ids[0]}}, {}, false},
        {"a team in two knock-out ties", {{0, ids[0], ids[1]}, {0, ids[2], ids[0]}}, {}, false},
        {"two knock-out ties of missing teams", {{0, ids[0], -1}, {0, -1, ids[1]}}, {}, true},
        {"a group match of one team", {}, {{{1, ids[0], ids[1]}, {2, ids[2], ids[2]}}}, false},
    };
    for (const auto& fall : paarungsfaelle) {
        CTestPokal pokal(PokalTyp::NationalerPokal);
        pokal.m_vPaarungen = fall.paarungen;
        pokal.m_vGruppenPaarungen = fall.gruppen;
        const Bytes bytes = Gespeichert(pokal);
        CTestPokal geladen(PokalTyp::NationalerPokal);
        CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;
    }

    const struct {
        const char* was;
        std::map<int, int> rangliste;
        bool ok;
    } ranglistenfaelle[] = {
        {"the country's teams", {{0, ids[0]}, {1, ids[1]}, {2, ids[2]}}, true},
        {"a team that has gone", {{0, ids[0]}, {1, 2000000000}}, true},
        {"a team twice", {{0, ids[0]}, {1, ids[1]}, {5, ids[0]}}, false},
        {"a team from abroad", {{0, ids[0]}, {1, fremd}}, false},
    };
    const std::function<std::unique_ptr<CPokal>()> pokale[] = {[] { return std::make_unique<CMemphisCup>(); },
                                                               [] { return std::make_unique<CFrankreichPokal>(); }};
    for (const auto& neuerPokal : pokale) {
        for (const auto& fall : ranglistenfaelle) {
            const std::unique_ptr<CPokal> pokal = neuerPokal();
            pokal->SetLandId(kLand);
            // The record ends with the ranking, which a cup that has not begun holds empty.
            Bytes bytes = Gespeichert(*pokal);
            bytes.resize(bytes.size() - 4);
            const Bytes rangliste = Geschrieben([&](CSpielstand* strom) { Schreibe(strom, fall.rangliste); });
            bytes.insert(bytes.end(), rangliste.begin(), rangliste.end());
            const std::unique_ptr<CPokal> geladen = neuerPokal();
            CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
            geladen->Load(&strom);
            EXPECT_EQ(strom.Ok(), fall.ok) << Zahl(pokal->GetTyp()) << ": " << fall.was;
        }
    }
}

// A national cup draws a round from the last round's winners and the teams that join in it: Austria's second round
// the first division from its fifth place down and the second division, France's third round the first division's
// first eight, France's league cup's second round the whole first division. A savegame's ranking may name a team that
// is among the winners, or its ties one of those who join later: it is drawn once, and meets another team.
TEST_F(PokalTest, ANationalCupDrawsATeamOfItsRankingThatIsAmongTheWinnersOnce) {
    const struct {
        const char* name;
        PokalTyp typ;
        std::uint8_t runden;
        std::uint8_t runde; // the round whose winners are drawn with those joining
        int platz;          // the first place of the ranking that joins then, or -1 where none does
        std::function<std::unique_ptr<CPokal>()> erzeuge;
    } faelle[] = {
        {"Austria", PokalTyp::MemphisCup, 7, 0, 4, [] { return std::make_unique<CMemphisCup>(); }},
        {"France", PokalTyp::FrankreichPokal, 6, 1, 0, [] { return std::make_unique<CFrankreichPokal>(); }},
        {"France's league cup", PokalTyp::FrankreichLigaPokal, 6, 0, -1,
         [] { return std::make_unique<CFrankreichLigaPokal>(); }},
    };
    // France's cups keep their rules while the country has a first and a second division of twenty each.
    SDBLand landdaten;
    landdaten.m_iLaenderTyp = Zahl(LaenderTyp::FRA);
    landdaten.m_iKontinent = Zahl(Kontinent::Europa);
    CLand* const frankreich = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    frankreich->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
    const std::vector<int> franzosen = Teams(40);
    for (int stufe = 0; stufe < 2; ++stufe) {
        SDBLiga ligadaten;
        ligadaten.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        ligadaten.m_u8LaenderTyp = static_cast<std::uint8_t>(landdaten.m_iLaenderTyp);
        CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->InitAusDatenbank(ligadaten);
        for (int i = 0; i < 20; ++i) {
            CTeam* const team = CTeam::Aus(Verwaltung<CKader>().MitId(franzosen[stufe * 20 + i]));
            team->GetVereinObjekt()->SetLandId(frankreich->GetId());
            frankreich->AddTeam(team);
            liga->AddTeam(team);
        }
    }
    const std::vector<int> ersteLiga(franzosen.begin(), franzosen.begin() + 20);

    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool inFrankreich = fall.typ != PokalTyp::MemphisCup;
        const bool ligapokal = fall.platz == -1;
        // The league cup's first round is the second division's: a savegame names a first division team there.
        const std::vector<int> ids = ligapokal      ? std::vector<int>{franzosen[0], franzosen[20], -1}
                                     : inFrankreich ? std::vector<int>{franzosen[20], franzosen[21], franzosen[0]}
                                                    : Teams(3);
        const int sieger = ids[0];
        const int verlierer = ids[1];
        const int neuer = ids[2];
        const std::vector<int> feld = ligapokal ? ersteLiga : std::vector<int>{sieger, neuer};
        const Bytes bytes = Geschrieben([&](CSpielstand* s) {
            CSchreiber a(s);
            a.Tag(SpielstandTag::Pokal);
            CWettbewerbGelbeKarten(static_cast<CPokal*>(nullptr)).Save(s);
            a(std::int32_t{1'000'000'000}, fall.typ, std::int32_t{inFrankreich ? frankreich->GetId() : -1},
              std::uint32_t{0});
            // One leg, first season, the round under way.
            a(false, true, fall.runden, fall.runde, false);
            a(std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1});
            a(false, false, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}, false);
            // The round's two entrants, and no dates, pairings, groups, group tables or group pairings.
            a(std::vector<int>{sieger, verlierer}, std::vector<std::pair<int, int>>{{sieger, 1}, {verlierer, 1}},
              std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0});
            // No knock-outs, matches, matchdays, premiums or places of last season; the ranking names the winner
            // first among those who join, and the league cup keeps two empty lists.
            a(std::vector<std::pair<int, int>>{}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0},
              std::uint32_t{0});
            if (ligapokal)
                a(std::map<int, int>{}, std::map<int, int>{});
            else
                a(std::map<int, int>{{fall.platz, sieger}, {fall.platz + 1, neuer}});
        });
        // Whatever the draw's lots, the winner meets one other team.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const std::unique_ptr<CPokal> cup = fall.erzeuge();
            CLesestrom strom(bytes);
            cup->Load(&strom);
            ASSERT_TRUE(strom.Ok());

            // A level tie goes to the home side.
            CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
            spiel->SetTeam1Id(sieger);
            spiel->SetTeam2Id(verlierer);
            GetRandom()->Seed(seed);
            cup->RundeBeendet({spiel});
            GetSpielberichte().RemoveSpielbericht(spiel->GetId());
            EXPECT_EQ(cup->GetAktuelleRunde(), fall.runde + 1);
            EXPECT_EQ(cup->GetTeilnehmerIds(), feld);
            ASSERT_EQ(cup->GetAnzahlPaarungen(), std::ssize(feld) / 2);
            std::vector<int> gelost;
            for (int i = 0; i < cup->GetAnzahlPaarungen(); ++i)
                for (const int id : {cup->GetPaarung(i)->m_iHeimId, cup->GetPaarung(i)->m_iGastId})
                    gelost.push_back(id);
            std::ranges::sort(gelost);
            std::vector<int> erwartet = feld;
            std::ranges::sort(erwartet);
            EXPECT_EQ(gelost, erwartet) << "seed " << seed;
        }
    }
    Verwaltung<CLiga>().Clear();
    Verwaltung<CLand>().Clear();
}

// Italy's cup draws the group winners against the first division's places 16 down to 9 of its seeding list, group 0's
// winner against place 16. A savegame's seeding list may name that winner there: it meets no one rather than itself.
TEST_F(PokalTest, ItalysCupPairsNoWinnerWithItselfWhereASavegamesSeedsNameIt) {
    const std::vector<int> setzliste = Teams(16);
    const int sieger = setzliste[15];
    const int verlierer = Teams(1).front();
    const Bytes bytes = Geschrieben([&](CSpielstand* s) {
        CSchreiber a(s);
        a.Tag(SpielstandTag::Pokal);
        CWettbewerbGelbeKarten(static_cast<CPokal*>(nullptr)).Save(s);
        a(std::int32_t{1'000'000'000}, PokalTyp::ItalienPokal, std::int32_t{-1}, std::uint32_t{0});
        // One leg, first season, six rounds, the second under way.
        a(false, true, std::uint8_t{6}, std::uint8_t{1}, false);
        a(std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1});
        a(false, false, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}, false);
        a(std::vector<int>{sieger, verlierer}, std::vector<std::pair<int, int>>{{sieger, 0}, {verlierer, 0}},
          std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0});
        a(std::vector<std::pair<int, int>>{}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0});
        a(setzliste);
    });
    CItalienPokal cup;
    CLesestrom strom(bytes);
    cup.Load(&strom);
    ASSERT_TRUE(strom.Ok());

    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetTeam1Id(sieger);
    spiel->SetTeam2Id(verlierer);
    cup.RundeBeendet({spiel});
    GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    EXPECT_EQ(cup.GetAktuelleRunde(), 2);
    std::vector<int> gelost;
    for (int i = 0; i < cup.GetAnzahlPaarungen(); ++i)
        for (const int id : {cup.GetPaarung(i)->m_iHeimId, cup.GetPaarung(i)->m_iGastId}) gelost.push_back(id);
    EXPECT_EQ(std::ranges::count(gelost, sieger), 0);
}

// A world holds the finals of each type for the kinds of squad that play them, each with the groups its rules draw:
// the European Championship of the seniors in four groups and of the juniors in none, the World Cup in eight and six,
// the African Cup of Nations in four, the Copa America and the Asian Cup in three, the Gold Cup and the Confederations
// Cup in two, and the qualifiers of the seniors and the juniors, each continent's World Cup qualifier and the two
// play-offs between continents. A record of any other form is refused.
TEST_F(PokalTest, ANationalTeamCompetitionsRecordOfAFormTheWorldNeverHoldsIsRefused) {
    using enum Kontinent;
    const auto geladen = [](const Bytes& bytes) {
        CLesestrom strom(bytes);
        return CPokal::LiesPokal(&strom) != nullptr;
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<CMeisterschaft>()> erzeuge;
        KaderTyp kader;
        int gruppen;
    } endrunden[] = {
        {"European Championship", [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::Nationalteam); },
         KaderTyp::Nationalteam, 4},
        {"junior European Championship", [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::U21); },
         KaderTyp::U21, 0},
        {"World Cup", [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::Nationalteam); },
         KaderTyp::Nationalteam, 8},
        {"junior World Cup", [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::U21); }, KaderTyp::U21, 6},
        {"African Cup of Nations", [] { return std::make_unique<CAfricanCupOfNations>(); }, KaderTyp::Nationalteam, 4},
        {"Copa America", [] { return std::make_unique<CCopaAmerica>(); }, KaderTyp::Nationalteam, 3},
        {"Asian Cup", [] { return std::make_unique<CAsiencup>(); }, KaderTyp::Nationalteam, 3},
        {"Gold Cup", [] { return std::make_unique<CGoldCup>(); }, KaderTyp::Nationalteam, 2},
        {"Confederations Cup", [] { return std::make_unique<CConfederationscup>(); }, KaderTyp::Nationalteam, 2},
    };
    for (const auto& endrunde : endrunden) {
        SCOPED_TRACE(endrunde.name);
        const std::unique_ptr<CMeisterschaft> turnier = endrunde.erzeuge();
        const Bytes bytes = Gespeichert(*turnier);
        // After the competition's record: the host, the start, a reserved block, the runner-up and the holder, then
        // the kind, the venues' flag and the number of groups.
        const std::size_t kind = Geschrieben([&](CSpielstand* s) { turnier->CPokal::Save(s); }).size() + 44;
        ASSERT_LT(kind + 6, bytes.size());
        ASSERT_EQ(bytes[kind], Zahl(endrunde.kader));
        ASSERT_EQ(bytes[kind + 5], endrunde.gruppen);
        EXPECT_TRUE(geladen(bytes));
        const KaderTyp andere = endrunde.kader == KaderTyp::U21 ? KaderTyp::Nationalteam : KaderTyp::U21;
        for (const int wert : {Zahl(KaderTyp::Profis), Zahl(andere), 99}) {
            Bytes falsch = bytes;
            falsch[kind] = static_cast<std::uint8_t>(wert);
            EXPECT_FALSE(geladen(falsch)) << "kind " << wert;
        }
        for (const int gruppen : {endrunde.gruppen + 1, endrunde.gruppen == 0 ? 4 : 0}) {
            Bytes falsch = bytes;
            falsch[kind + 5] = static_cast<std::uint8_t>(gruppen);
            EXPECT_FALSE(geladen(falsch)) << gruppen << " groups";
        }
    }

    const struct {
        const char* name;
        std::function<std::unique_ptr<CPokal>()> erzeuge;
        bool ok;
    } qualifikationen[] = {
        {"European qualifier", [] { return std::make_unique<CEuroQuali>(KaderTyp::Nationalteam); }, true},
        {"junior European qualifier", [] { return std::make_unique<CEuroQuali>(KaderTyp::U21); }, true},
        {"European qualifier of clubs", [] { return std::make_unique<CEuroQuali>(KaderTyp::Profis); }, false},
        {"European qualifier of youths", [] { return std::make_unique<CEuroQuali>(KaderTyp::AJugend); }, false},
        {"Oceania's junior qualifier", [] { return std::make_unique<CWMQuali>(Ozeanien, KaderTyp::U21); }, true},
        {"Africa's qualifier", [] { return std::make_unique<CWMQuali>(Afrika, KaderTyp::Nationalteam); }, true},
        {"a qualifier of no continent", [] { return std::make_unique<CWMQuali>(Keiner, KaderTyp::Nationalteam); },
         false},
        {"Europe's qualifier of clubs", [] { return std::make_unique<CWMQuali>(Europa, KaderTyp::Amateure); }, false},
        {"North America and Asia",
         [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Nordamerika, Asien); }, true},
        {"Oceania and South America, juniors",
         [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::U21, Ozeanien, Suedamerika); }, true},
        {"Europe and Asia", [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Europa, Asien); },
         false},
        {"Asia and North America",
         [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Asien, Nordamerika); }, false},
        {"North America and Asia, clubs",
         [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Profis, Nordamerika, Asien); }, false},
    };
    for (const auto& quali : qualifikationen) {
        const std::unique_ptr<CPokal> pokal = quali.erzeuge();
        EXPECT_EQ(geladen(Gespeichert(*pokal)), quali.ok) << quali.name;
    }
}

// A world holds one national-team competition of each type for each kind of squad and continent. A second would run
// beside the first, call up the same squads and schedule them on the same days: a savegame or a server that holds
// one is refused.
TEST_F(PokalTest, AWorldWithTwoNationalTeamCompetitionsOfOneKindIsRefused) {
    using enum Kontinent;
    using Erzeuger = std::function<std::unique_ptr<CPokal>()>;
    const Erzeuger welt[] = {
        [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::Nationalteam); },
        [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::U21); },
        [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::Nationalteam); },
        [] { return std::make_unique<CEuroQuali>(KaderTyp::Nationalteam); },
        [] { return std::make_unique<CWMQuali>(Europa, KaderTyp::Nationalteam); },
        [] { return std::make_unique<CWMQuali>(Afrika, KaderTyp::U21); },
        [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Nordamerika, Asien); },
        [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Ozeanien, Suedamerika); },
        [] { return std::make_unique<CAsiencup>(); },
        [] { return std::make_unique<CAsienQuali>(); },
    };
    const struct {
        const char* fall;
        Erzeuger zweiter;
        bool doppelt;
    } faelle[] = {
        {"the junior World Cup", [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::U21); }, false},
        {"a second World Cup", [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::Nationalteam); }, true},
        {"a second junior European Championship", [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::U21); },
         true},
        {"Africa's senior qualifier", [] { return std::make_unique<CWMQuali>(Afrika, KaderTyp::Nationalteam); }, false},
        {"a second qualifier of Europe", [] { return std::make_unique<CWMQuali>(Europa, KaderTyp::Nationalteam); },
         true},
        {"a second European qualifier", [] { return std::make_unique<CEuroQuali>(KaderTyp::Nationalteam); }, true},
        {"the junior play-off", [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::U21, Nordamerika, Asien); },
         false},
        {"a second play-off",
         [] { return std::make_unique<CWMQualiRelegation>(KaderTyp::Nationalteam, Ozeanien, Suedamerika); }, true},
        {"the Gold Cup", [] { return std::make_unique<CGoldCup>(); }, false},
        {"a second Asian Cup", [] { return std::make_unique<CAsiencup>(); }, true},
        {"a second Asian qualifier", [] { return std::make_unique<CAsienQuali>(); }, true},
    };
    for (const auto& fall : faelle) {
        Verwaltung<CPokal>().Clear();
        for (const Erzeuger& erzeuge : welt) Verwaltung<CPokal>().AddNew(erzeuge());
        for (const CPokal* pokal : Verwaltung<CPokal>()) ASSERT_EQ(FalscherPokalverweis(*pokal), "") << fall.fall;
        const CPokal* const zweiter = Verwaltung<CPokal>().AddNew(fall.zweiter());
        EXPECT_EQ(FalscherPokalverweis(*zweiter).empty(), !fall.doppelt) << fall.fall;
        int gemeldet = 0;
        for (const CPokal* pokal : Verwaltung<CPokal>()) gemeldet += FalscherPokalverweis(*pokal).empty() ? 0 : 1;
        EXPECT_EQ(gemeldet, fall.doppelt ? 2 : 0) << fall.fall;
    }
    Verwaltung<CPokal>().Clear();
}

// Until its group is played, Oceania's qualifier names Australia and New Zealand for the intercontinental play-off:
// the senior squads for the World Cup, the junior squads for the junior World Cup, whose play-off the seniors would
// otherwise play.
TEST_F(PokalTest, OceaniasQualifierNamesThePlayOffSquadsOfItsOwnKind) {
    std::map<std::pair<LaenderTyp, KaderTyp>, int> auswahl;
    for (const LaenderTyp typ : {LaenderTyp::AUS, LaenderTyp::NZL}) {
        SDBLand daten;
        daten.m_iLaenderTyp = Zahl(typ);
        daten.m_iKontinent = Zahl(Kontinent::Ozeanien);
        CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(daten, daten.m_iLaenderTyp);
        for (const KaderTyp kader : {KaderTyp::Nationalteam, KaderTyp::U21}) {
            const int id = Verwaltung<CKader>().AddNew(std::make_unique<CNationalTeam>(typ, kader))->GetId();
            land->AddNationalteam(id);
            auswahl[{typ, kader}] = id;
        }
    }
    for (const KaderTyp kader : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        SCOPED_TRACE(Zahl(kader));
        const int australien = auswahl[{LaenderTyp::AUS, kader}];
        const CPokal* const quali = Verwaltung<CPokal>().AddNew(std::make_unique<CWMQuali>(Kontinent::Ozeanien, kader));
        const auto* const ozeanien = dynamic_cast<const CWMQuali*>(quali);
        ASSERT_NE(ozeanien, nullptr);
        EXPECT_EQ(ozeanien->GetRelegationsTeam(), australien);
        EXPECT_EQ(ozeanien->GetRelegationsTeam2(), (auswahl[{LaenderTyp::NZL, kader}]));
        // South America names nobody: Australia is the play-off's only team.
        CWMQualiRelegation relegation(kader, Kontinent::Ozeanien, Kontinent::Suedamerika);
        relegation.Starten();
        ASSERT_EQ(relegation.GetAnzahlPaarungen(), 1);
        EXPECT_EQ(relegation.GetPaarung(0)->m_iHeimId, australien);
        EXPECT_EQ(relegation.GetTeilnehmerIds(), std::vector<int>{australien});
        Verwaltung<CPokal>().Clear();
    }
    Verwaltung<CLand>().Clear();
}

// A country's cup draws the clubs of that country: a record whose entrants, entries, groups, ties or holders name a
// club of another country is refused, as that club would play two countries' cups on the same days. A cup of no
// country plays anybody.
TEST_F(PokalTest, ACountrysCupNamesNoClubOfAnotherCountry) {
    GetLogik()->Clear();
    constexpr int kLand = 1000;
    const std::vector<int> ids = Teams(3);
    const auto setzeLand = [](int teamId, int land) {
        CTeam::Aus(Verwaltung<CKader>().MitId(teamId))->GetVereinObjekt()->SetLandId(land);
    };
    for (const int id : ids) setzeLand(id, kLand);
    setzeLand(ids[2], kLand + 1);
    const int eigener = ids[1], fremder = ids[2];
    const struct {
        const char* fall;
        int land;
        std::function<void(CTestPokal&)> setze;
        bool moeglich;
    } faelle[] = {
        {"the country's own clubs everywhere", kLand,
         [&](CTestPokal& p) {
             p.SetzeTeilnehmerIds({ids[0], eigener});
             p.m_vTeilnahmen = {{eigener, 0}};
             p.m_vGruppen = {{ids[0], eigener}};
             p.m_vPaarungen = {{.m_iHeimId = ids[0], .m_iGastId = eigener}};
             p.m_iTitelverteidiger = eigener;
         },
         true},
        {"an entrant of another country", kLand,
         [&](CTestPokal& p) {
             p.SetzeTeilnehmerIds({ids[0], fremder});
         },
         false},
        {"an entry of another country", kLand,
         [&](CTestPokal& p) {
             p.m_vTeilnahmen = {{fremder, 0}};
         },
         false},
        {"a group with a club of another country", kLand,
         [&](CTestPokal& p) {
             p.m_vGruppen = {{ids[0], fremder}};
         },
         false},
        {"a tie against a club of another country", kLand,
         [&](CTestPokal& p) { p.m_vPaarungen = {{.m_iHeimId = ids[0], .m_iGastId = fremder}}; }, false},
        {"a group match against a club of another country", kLand,
         [&](CTestPokal& p) { p.m_vGruppenPaarungen = {{{.m_iHeimId = fremder, .m_iGastId = ids[0]}}}; }, false},
        {"a title holder of another country", kLand, [&](CTestPokal& p) { p.m_iTitelverteidiger = fremder; }, false},
        {"clubs of two countries in a cup of none", -1,
         [&](CTestPokal& p) {
             p.SetzeTeilnehmerIds({ids[0], fremder});
         },
         true},
    };
    for (const auto& fall : faelle) {
        CTestPokal pokal(PokalTyp::NationalerPokal);
        pokal.SetLandId(fall.land);
        fall.setze(pokal);
        EXPECT_EQ(FalscherPokalverweis(pokal).empty(), fall.moeglich)
            << fall.fall << ": " << FalscherPokalverweis(pokal);
    }
}

// Germany's 21 regional associations each play one cup among their teams. A record of a cup of another association,
// or a world with two cups of one, whose teams would play both on the same days, is refused; a cup switched off is no
// longer one.
TEST_F(PokalTest, EachOfGermanysTwentyOneRegionalAssociationsHasOneCup) {
    const auto geladen = [](int landesverband) {
        CDtlLandespokal pokal(landesverband);
        CLesestrom strom(Gespeichert(pokal));
        return CPokal::LiesPokal(&strom) != nullptr;
    };
    for (const auto& [landesverband, moeglich] :
         {std::pair{1, true}, {21, true}, {0, false}, {22, false}, {-1, false}, {INT32_MIN, false}})
        EXPECT_EQ(geladen(landesverband), moeglich) << landesverband;

    const struct {
        const char* fall;
        int landesverband;
        bool abgeschaltet;
        bool doppelt;
    } faelle[] = {
        {"a second cup of the fifth association", 5, false, true},
        {"a second cup of the last association", 21, false, true},
        {"a second cup of the fifth association that has switched itself off", 5, true, false},
    };
    for (const auto& fall : faelle) {
        Verwaltung<CPokal>().Clear();
        for (int landesverband = 1; landesverband <= 21; ++landesverband)
            Verwaltung<CPokal>().AddNew(std::make_unique<CDtlLandespokal>(landesverband));
        for (const CPokal* pokal : Verwaltung<CPokal>()) ASSERT_EQ(FalscherPokalverweis(*pokal), "") << fall.fall;
        CPokal* const zweiter = Verwaltung<CPokal>().AddNew(std::make_unique<CDtlLandespokal>(fall.landesverband));
        // Without Germany no association has the teams for its cup.
        if (fall.abgeschaltet) zweiter->Starten();
        ASSERT_EQ(zweiter->GetTyp(), fall.abgeschaltet ? PokalTyp::Keiner : PokalTyp::DtlLandespokal) << fall.fall;
        int gemeldet = 0;
        for (const CPokal* pokal : Verwaltung<CPokal>()) gemeldet += FalscherPokalverweis(*pokal).empty() ? 0 : 1;
        EXPECT_EQ(gemeldet, fall.doppelt ? 2 : 0) << fall.fall;
    }
    Verwaltung<CPokal>().Clear();
}

// A cup of its own rules takes the clubs of the country its rules name wherever it stands, a competition between
// countries those of all, a plain national cup those of its country: a world holds one of each, and a plain cup for
// each country. Only the regional cups, one to an association, and the relegation play-offs, one to a league, come
// several to a country, and a plain cup of no country plays nobody. A second would enter the same clubs on the same
// days: a savegame or a server that holds one is refused.
TEST_F(PokalTest, AWorldWithTwoClubCompetitionsThatEnterTheSameClubsIsRefused) {
    constexpr int kEngland = 1000000100;
    constexpr int kDeutschland = 1000000101;
    constexpr int kPortugal = 1000000102;
    constexpr int kSpanien = 1000000103;
    using Erzeuger = std::function<std::unique_ptr<CPokal>()>;
    const auto in = [](Erzeuger erzeuge, int landId) -> Erzeuger {
        return [=] {
            std::unique_ptr<CPokal> pokal = erzeuge();
            pokal->SetLandId(landId);
            return pokal;
        };
    };
    const Erzeuger faCup = [] { return std::make_unique<CFACup>(); };
    const Erzeuger ligapokal = [] { return std::make_unique<CEnglandLigaPokal>(); };
    const Erzeuger allgemein = [] { return std::make_unique<CPokal>(PokalTyp::NationalerPokal); };
    const Erzeuger relegation = [] { return std::make_unique<CLigaRelegation>(); };
    const Erzeuger welt[] = {
        in(faCup, kEngland),
        in(ligapokal, kEngland),
        in(relegation, kEngland),
        in([] { return std::make_unique<CDFBPokal>(); }, kDeutschland),
        in(allgemein, kPortugal),
        in(allgemein, kSpanien),
        allgemein,
        [] { return std::make_unique<CUEFACup>(); },
        [] { return std::make_unique<CUICup>(); },
    };
    const struct {
        const char* fall;
        Erzeuger zweiter;
        bool doppelt;
        bool abgeschaltet = false;
    } faelle[] = {
        {"a second English national cup", in(faCup, kEngland), true},
        {"a second plain cup of Portugal", in(allgemein, kPortugal), true},
        {"a second UEFA Cup", [] { return std::make_unique<CUEFACup>(); }, true},
        {"a second Intertoto cup", [] { return std::make_unique<CUICup>(); }, true},
        {"the plain cup of another country", in(allgemein, kDeutschland), false},
        {"England's national cup in Germany", in(faCup, kDeutschland), true},
        {"a second plain cup of no country", allgemein, false},
        {"a second relegation play-off in England", in(relegation, kEngland), false},
        {"the Champions League", [] { return std::make_unique<CChampionsLeague>(); }, false},
        // Without England's four divisions the league cup switches itself off.
        {"a second English league cup that has switched itself off", in(ligapokal, kEngland), false, true},
    };
    // A play-off not yet set up is refused on its own, as one of no round: only the refusals for a cup of another's
    // type count here.
    const auto zweierArt = [](const CPokal& pokal) {
        return FalscherPokalverweis(pokal).find("of the type of cup") != std::string::npos;
    };
    for (const auto& fall : faelle) {
        Verwaltung<CPokal>().Clear();
        for (const Erzeuger& erzeuge : welt) Verwaltung<CPokal>().AddNew(erzeuge());
        for (const CPokal* pokal : Verwaltung<CPokal>()) ASSERT_FALSE(zweierArt(*pokal)) << fall.fall;
        CPokal* const zweiter = Verwaltung<CPokal>().AddNew(fall.zweiter());
        if (fall.abgeschaltet) zweiter->Starten();
        ASSERT_EQ(zweiter->GetTyp() == PokalTyp::Keiner, fall.abgeschaltet) << fall.fall;
        int gemeldet = 0;
        for (const CPokal* pokal : Verwaltung<CPokal>()) gemeldet += zweierArt(*pokal) ? 1 : 0;
        EXPECT_EQ(gemeldet, fall.doppelt ? 2 : 0) << fall.fall;
    }
    Verwaltung<CPokal>().Clear();
}

// A savegame may name one national squad twice where a draw takes its teams: in a qualifier's list, as both
// continents' team for the intercontinental play-off, or as the winner of two of the day's matches. No draw puts it
// against itself, which would play it twice in one match, and a game that did could not be loaded again.
TEST_F(PokalTest, NoNationalTeamDrawPairsATeamWithItselfWhateverASavegameNames) {
    GetLogik()->Clear();
    GetLogik()->SetDatum(CDatum(2006, 8, 1));
    const auto auswahl = [] {
        return Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::U21))
            ->GetId();
    };
    const int a = auswahl();
    const int b = auswahl();
    const int c = auswahl();
    /// A registered qualifier whose record ends with `schluss` in place of its last `ersetzt` numbers.
    const auto lade = [](std::unique_ptr<CPokal> neu, std::size_t ersetzt, const std::vector<std::int32_t>& schluss) {
        CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::move(neu));
        Bytes satz = Gespeichert(*pokal);
        satz.resize(satz.size() - 4 * ersetzt);
        for (const std::int32_t wort : schluss)
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(wort >> 8 * i));
        CLesestrom strom(Bytes(satz.begin() + 4, satz.end()));
        pokal->Load(&strom);
        EXPECT_TRUE(strom.Ok());
        return pokal;
    };
    const auto paare = [](const CPokal& pokal) {
        std::vector<std::pair<int, int>> paarungen;
        for (int i = 0; i < pokal.GetAnzahlPaarungen(); ++i)
            paarungen.emplace_back(pokal.GetPaarung(i)->m_iHeimId, pokal.GetPaarung(i)->m_iGastId);
        return paarungen;
    };
    const auto spiel = [](int heim, int gast) {
        CSpielbericht* const bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetTeam1Id(heim);
        bericht->SetTeam2Id(gast);
        return bericht;
    };
    const int u21 = Zahl(KaderTyp::U21);
    const struct {
        const char* fall;
        std::function<std::vector<std::pair<int, int>>()> ziehe;
        std::vector<std::pair<int, int>> erwartet;
    } faelle[] = {
        {"a qualifier's play-off from a list that names a team three times",
         [&] {
             CTestQuali quali;
             quali.LoseEntscheidungsspiele({a, a, b, a});
             return paare(quali);
         },
         {{a, b}}},
        {"the junior European Championship from qualifiers that name a team three times",
         [&] {
             // Its record ends with its qualified teams and its kind.
             lade(std::make_unique<CEuroQuali>(KaderTyp::U21), 2, {4, a, a, a, b, u21});
             CEuropameisterschaft em(KaderTyp::U21);
             em.Starten();
             EXPECT_EQ(em.GetTeilnehmerIds(), (std::vector<int>{a, b}));
             return paare(em);
         },
         {{a, b}}},
        {"the intercontinental play-off whose continents both name one team",
         [&] {
             // Their records end with their two teams for the play-off.
             lade(std::make_unique<CWMQuali>(Kontinent::Ozeanien, KaderTyp::U21), 2, {a, -1});
             lade(std::make_unique<CWMQuali>(Kontinent::Suedamerika, KaderTyp::U21), 2, {a, -1});
             CWMQualiRelegation relegation(KaderTyp::U21, Kontinent::Ozeanien, Kontinent::Suedamerika);
             relegation.Starten();
             return paare(relegation);
         },
         {{a, -1}}},
        // A level match goes to the home side.
        {"a finals' semi-final from two quarter-finals that one team won",
         [&] {
             CTestFinale turnier;
             turnier.m_u8AnzahlRunden = 4;
             turnier.m_u8AktuelleRunde = 1;
             turnier.RundeBeendet({spiel(a, b), spiel(a, c)});
             return paare(turnier);
         },
         {}},
    };
    for (const auto& fall : faelle) {
        std::vector<std::pair<int, int>> gezogen = fall.ziehe();
        // The draws are random: compare each tie's teams in order of their IDs.
        for (auto& [heim, gast] : gezogen)
            if (gast != -1 && gast < heim) std::swap(heim, gast);
        EXPECT_EQ(gezogen, fall.erwartet) << fall.fall;
        std::vector<int> pokale;
        for (const CPokal* pokal : Verwaltung<CPokal>()) pokale.push_back(pokal->GetId());
        for (const int id : pokale) Verwaltung<CPokal>().Remove(id);
    }

    // The junior World Cup's groups take the preliminary round's winners: a team that won two matches plays in one
    // group, which leaves a game that loads.
    CWeltmeisterschaft wm(KaderTyp::U21);
    wm.Starten();
    ASSERT_EQ(wm.GetAnzahlRunden(), 6);
    wm.RundeBeendet({spiel(a, b), spiel(a, c)});
    EXPECT_TRUE(wm.SindTeamsMoeglich());
    GetLogik()->Clear();
}

// A pairing becomes a match on its day: each side is a team that the cup may play, named by its ID, or none. A team
// that is not there, one of the other kind or one named by its place among the squads would be played where the game
// never drew it.
TEST_F(PokalTest, ACupsPairingsNameTeamsItMayPlayByTheirIds) {
    const std::vector<int> ids = Teams(3);
    const int auswahl =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    constexpr int kFehlt = 2000000000;
    // The first squad of the registry stands at place 0, which finds it when asked for that number.
    const int platz = 0;
    ASSERT_NE(Verwaltung<CKader>().GetById(platz), nullptr);
    ASSERT_NE(Verwaltung<CKader>().GetById(platz)->GetId(), platz);

    const struct {
        const char* fall;
        PokalTyp art;
        int heim;
        int gast;
        bool moeglich;
    } paarungsfaelle[] = {
        {"two clubs", PokalTyp::NationalerPokal, ids[0], ids[1], true},
        {"a club against none", PokalTyp::NationalerPokal, ids[0], -1, true},
        {"a club against a team that is not there", PokalTyp::NationalerPokal, ids[0], kFehlt, false},
        {"a team that is not there at home", PokalTyp::NationalerPokal, kFehlt, ids[0], false},
        {"a club against a club by its place", PokalTyp::NationalerPokal, ids[0], platz, false},
        {"a national squad in a club cup", PokalTyp::NationalerPokal, auswahl, ids[0], false},
        {"a club in a national tournament", PokalTyp::Weltmeisterschaft, auswahl, ids[0], false},
        {"a national squad against none in a national tournament", PokalTyp::Weltmeisterschaft, -1, auswahl, true},
    };
    for (const auto& fall : paarungsfaelle) {
        CTestPokal ko(fall.art);
        ko.m_vPaarungen = {{0, fall.heim, fall.gast}};
        EXPECT_EQ(ko.SindTeamsMoeglich(), fall.moeglich) << fall.fall << ", knock-out tie";
        CTestPokal gruppe(fall.art);
        gruppe.m_vGruppenPaarungen = {{}, {{2, fall.gast, fall.heim}}};
        EXPECT_EQ(gruppe.SindTeamsMoeglich(), fall.moeglich) << fall.fall << ", group match";
    }
}

// A list that a cup keeps for its draws enters the teams it names: each a club by its ID, once. A seeding list may
// hold a gap; a ranking of the season's start is one of the cup's country's table.
TEST_F(PokalTest, ACupsSeedsAndRankingsNameItsClubsByTheirIdsEachOnce) {
    const std::vector<int> ids = Teams(3);
    constexpr int kLand = 7;
    for (const int id : ids) CTeam::Aus(Verwaltung<CKader>().MitId(id))->GetVereinObjekt()->SetLandId(kLand);
    const int fremd = Teams(1).front();
    CTeam::Aus(Verwaltung<CKader>().MitId(fremd))->GetVereinObjekt()->SetLandId(kLand + 1);
    const int auswahl =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    // The first squad of the registry stands at place 0, which finds it when asked for that number.
    const int platz = 0;
    ASSERT_NE(Verwaltung<CKader>().GetById(platz), nullptr);
    ASSERT_NE(Verwaltung<CKader>().GetById(platz)->GetId(), platz);

    // Each cup's record ends with its list: the seeds as a list, the rankings as place and team.
    const struct {
        const char* fall;
        std::vector<int> teams;
        bool setzliste;
        bool rangliste;
    } listenfaelle[] = {
        {"the country's clubs", {ids[0], ids[1], ids[2]}, true, true},
        {"a gap", {ids[0], -1, ids[1]}, true, true},
        {"a club twice", {ids[0], ids[1], ids[0]}, false, false},
        {"a club by its place", {ids[0], platz}, false, false},
        {"a national squad", {auswahl, ids[1]}, false, false},
        {"a club from abroad", {ids[0], fremd}, true, false},
    };
    const auto liste = [](const std::vector<int>& teams) {
        return Geschrieben([&](CSpielstand* strom) { Schreibe(strom, teams); });
    };
    const auto rangliste = [](const std::vector<int>& teams) {
        std::map<int, int> plaetze;
        for (std::size_t platz = 0; platz < teams.size(); ++platz) plaetze[static_cast<int>(platz)] = teams[platz];
        return Geschrieben([&](CSpielstand* strom) { Schreibe(strom, plaetze); });
    };
    const auto leer = Geschrieben([](CSpielstand* strom) { Schreibe(strom, std::uint32_t{0}); });
    const struct {
        const char* pokal;
        std::function<std::unique_ptr<CPokal>()> neu;
        bool setzliste;
        int leereListen;
    } pokale[] = {
        {"Italy's cup", [] { return std::make_unique<CItalienPokal>(); }, true, 1},
        {"Spain's cup, its first division", [] { return std::make_unique<CCopaDelRey>(); }, false, 2},
        {"England's league cup", [] { return std::make_unique<CEnglandLigaPokal>(); }, false, 1},
        {"Germany's league cup", [] { return std::make_unique<CDeutschlandLigaPokal>(); }, false, 1},
    };
    for (const auto& pokal : pokale) {
        for (const auto& fall : listenfaelle) {
            const std::unique_ptr<CPokal> vorlage = pokal.neu();
            vorlage->SetLandId(kLand);
            Bytes bytes = Gespeichert(*vorlage);
            ASSERT_TRUE(std::all_of(bytes.end() - 4 * pokal.leereListen, bytes.end(), [](std::uint8_t b) {
                return b == 0;
            })) << pokal.pokal;
            bytes.resize(bytes.size() - 4 * pokal.leereListen);
            const Bytes satz = pokal.setzliste ? liste(fall.teams) : rangliste(fall.teams);
            bytes.insert(bytes.end(), satz.begin(), satz.end());
            for (int i = 1; i < pokal.leereListen; ++i) bytes.insert(bytes.end(), leer.begin(), leer.end());
            const std::unique_ptr<CPokal> geladen = pokal.neu();
            CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
            geladen->Load(&strom);
            ASSERT_TRUE(strom.Ok()) << pokal.pokal << ": " << fall.fall;
            EXPECT_EQ(geladen->SindTeamsMoeglich(), pokal.setzliste ? fall.setzliste : fall.rangliste)
                << pokal.pokal << ": " << fall.fall;
        }
    }
}

// A club competition counts a national squad as no team wherever it reads one, and a record or a server's update
// of it that enters one, draws one, groups one or names one its holder is refused; a national-team competition takes
// its squads as they are. So is a ranking that names the national squad of the cup's own country.
TEST_F(PokalTest, AClubCompetitionCountsANationalSquadAsNoTeamAndARecordThatEntersOneIsRefused) {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    const std::vector<int> ids = Teams(2);
    for (const int id : ids) CTeam::Aus(Verwaltung<CKader>().MitId(id))->GetVereinObjekt()->SetLandId(land->GetId());
    CTeam* const verein = CTeam::Aus(Verwaltung<CKader>().MitId(ids[0]));
    CKader* const auswahl = Verwaltung<CKader>().AddNew(std::make_unique<CNationalTeam>(land, KaderTyp::Nationalteam));
    const int national = auswahl->GetId();

    for (const PokalTyp art : {PokalTyp::NationalerPokal, PokalTyp::UICup, PokalTyp::Weltmeisterschaft}) {
        const bool vereine = art != PokalTyp::Weltmeisterschaft;
        CTestPokal pokal(art);
        EXPECT_EQ(pokal.FindeTeam(ids[0]), verein) << Zahl(art);
        EXPECT_EQ(pokal.FindeTeam(national), vereine ? nullptr : CTeam::Aus(auswahl)) << Zahl(art);
        EXPECT_EQ(pokal.FindeTeam(2000000000), nullptr) << Zahl(art);
        EXPECT_EQ(pokal.FindeTeams({national, ids[1], ids[0]}).size(), vereine ? 2u : 3u) << Zahl(art);
    }

    const struct {
        const char* was;
        std::function<void(CTestPokal&, int)> nenne;
    } orte[] = {
        {"an entrant", [](CTestPokal& p, int id) { p.SetzeTeilnehmerIds({id}); }},
        {"an entry",
         [](CTestPokal& p, int id) {
             p.m_vTeilnahmen = {{id, 0}};
         }},
        {"a knock-out tie",
         [&](CTestPokal& p, int id) {
             p.m_vPaarungen = {{0, ids[1], id}};
         }},
        {"a group",
         [&](CTestPokal& p, int id) {
             p.m_vGruppen = {{ids[1], id}};
         }},
        {"a group match",
         [&](CTestPokal& p, int id) {
             p.m_vGruppenPaarungen = {{{0, id, ids[1]}}};
         }},
        {"the holder", [](CTestPokal& p, int id) { p.m_iTitelverteidiger = id; }},
    };
    // A small number is no squad's ID: the registry finds the national squad by its place, which the record never
    // means.
    int platz = 0;
    while (platz < Verwaltung<CKader>().GetAnzahl() && Verwaltung<CKader>().GetById(platz) != auswahl) ++platz;
    ASSERT_LT(platz, Verwaltung<CKader>().GetAnzahl());
    for (const auto& [was, nenne] : orte) {
        for (const PokalTyp art : {PokalTyp::NationalerPokal, PokalTyp::Weltmeisterschaft}) {
            for (const int id : {ids[0], national, platz}) {
                const bool ok = id != national || art == PokalTyp::Weltmeisterschaft;
                CTestPokal pokal(art);
                nenne(pokal, id);
                const Bytes bytes = Gespeichert(pokal);
                CTestPokal geladen(art);
                CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
                geladen.Load(&strom);
                EXPECT_EQ(strom.Ok(), ok) << was << " " << Zahl(art) << " " << id;
                const Bytes paket = Geschrieben([&pokal](CSpielstand* netz) { pokal.Pack(netz); });
                CLesestrom update(Bytes(paket.begin() + 4, paket.end()));
                geladen.Unpack(&update);
                EXPECT_EQ(update.Ok(), ok) << was << " " << Zahl(art) << " " << id << ", update";
            }
        }
    }

    for (const int id : {ids[1], national}) {
        CMemphisCup pokal;
        pokal.SetLandId(land->GetId());
        Bytes bytes = Gespeichert(pokal);
        bytes.resize(bytes.size() - 4);
        const Bytes rangliste = Geschrieben([&](CSpielstand* strom) {
            Schreibe(strom, std::map<int, int>{{0, ids[0]}, {1, id}});
        });
        bytes.insert(bytes.end(), rangliste.begin(), rangliste.end());
        CMemphisCup geladen;
        CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), id != national) << "ranking";
    }
    Verwaltung<CLand>().Clear();
}

// A past table keeps a place without a row as team 0, and a savegame may name any team in it or as a cup's holder:
// the registry would read a small number as a place among the squads. A club cup takes a club by its ID only, and
// the Community Shield and the German league cup only a club of their country.
TEST_F(PokalTest, ACupTakesAStoredClubByItsIdAndAPastTableOrHolderOnlyFromItsCountry) {
    const auto baueLand = [](LaenderTyp typ) {
        SDBLand landdaten;
        landdaten.m_iLaenderTyp = Zahl(typ);
        CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(landdaten, landdaten.m_iLaenderTyp);
        return land;
    };
    CLand* const england = baueLand(LaenderTyp::ENG);
    CLand* const fremd = baueLand(LaenderTyp::GER);
    const std::vector<int> ids = Teams(3);
    const auto team = [](int id) { return CTeam::Aus(Verwaltung<CKader>().MitId(id)); };
    team(ids[0])->GetVereinObjekt()->SetLandId(england->GetId());
    team(ids[1])->GetVereinObjekt()->SetLandId(england->GetId());
    team(ids[2])->GetVereinObjekt()->SetLandId(fremd->GetId());

    for (const int platz : {0, 1, 2}) {
        EXPECT_EQ(NPokal::Vereinsteam(platz), nullptr) << platz;
        EXPECT_EQ(NPokal::VereinsteamDesLandes(platz, england->GetId()), nullptr) << platz;
        EXPECT_EQ(CTestPokal(PokalTyp::NationalerPokal).FindeTeam(platz), nullptr) << platz;
    }
    EXPECT_EQ(NPokal::Vereinsteam(-1), nullptr);
    EXPECT_EQ(NPokal::Vereinsteam(ids[2]), team(ids[2]));
    EXPECT_EQ(NPokal::VereinsteamDesLandes(ids[1], england->GetId()), team(ids[1]));
    EXPECT_EQ(NPokal::VereinsteamDesLandes(ids[2], england->GetId()), nullptr);

    for (const LaenderTyp typ : {LaenderTyp::ENG, LaenderTyp::GER}) {
        SDBLiga ligadaten;
        ligadaten.m_u8LaenderTyp = static_cast<std::uint8_t>(Zahl(typ));
        CLiga::Create()->InitAusDatenbank(ligadaten);
    }
    auto& pokale = Verwaltung<CPokal>();
    pokale.Clear();
    CPokal* const faCup = pokale.AddNew(std::make_unique<CTestPokal>(PokalTyp::FACup));
    faCup->SetLandId(england->GetId());
    CPokal* const dfbPokal = pokale.AddNew(std::make_unique<CTestPokal>(PokalTyp::DFBPokal));
    dfbPokal->SetLandId(fremd->GetId());
    // The league has no past table, so the champion's place stays empty and the cup's holder alone is named.
    const struct {
        int halter;
        int gast;
    } faelle[] = {{0, -1}, {1, -1}, {ids[2], -1}, {ids[1], ids[1]}};
    for (const auto& [halter, gast] : faelle) {
        CCommunityShield* const shield =
            static_cast<CCommunityShield*>(pokale.AddNew(std::make_unique<CCommunityShield>()));
        shield->SetLandId(england->GetId());
        shield->ResetSaison();
        faCup->SetTitelverteidiger(halter);
        shield->Starten();
        ASSERT_EQ(shield->GetAnzahlPaarungen(), 1) << halter;
        EXPECT_EQ(shield->GetPaarung(0)->m_iHeimId, -1) << halter;
        EXPECT_EQ(shield->GetPaarung(0)->m_iGastId, gast) << halter;
        EXPECT_EQ(shield->GetAnzahlTeilnehmer(), gast == -1 ? 0 : 1) << halter;
        pokale.Remove(shield->GetId());
    }
    // The German league cup seeds the German cup's holder into its final round.
    for (const auto& [halter, dabei] : {std::pair{ids[1], false}, {ids[2], true}}) {
        CPokal* const ligapokal = pokale.AddNew(std::make_unique<CDeutschlandLigaPokal>());
        ligapokal->SetLandId(fremd->GetId());
        dfbPokal->SetTitelverteidiger(halter);
        ligapokal->Starten();
        ASSERT_EQ(ligapokal->GetAnzahlTermine(), 3);
        EXPECT_EQ(ligapokal->NimmtTeil(ligapokal->GetTermin(2), team(halter)), dabei) << halter;
        pokale.Remove(ligapokal->GetId());
    }
    pokale.Clear();
    Verwaltung<CLiga>().Clear();
    Verwaltung<CLand>().Clear();
}

// A savegame or a server's update may name a match of the day that is not there; the cup hands on the matches that
// are, and the round's eleven, which reads every match it is handed, is made from them.
TEST_F(PokalTest, TheDaysMatchesOfACupAreThoseThatAreThere) {
    CTestPokal* pokal =
        static_cast<CTestPokal*>(Verwaltung<CPokal>().AddNew(std::make_unique<CTestPokal>(PokalTyp::NationalerPokal)));
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    pokal->m_vSpielIds = {2000000000, spiel->GetId(), -1};
    std::vector<ISpielbericht*> spiele;
    pokal->GetSpiele(spiele);
    EXPECT_EQ(spiele, std::vector<ISpielbericht*>{spiel});

    const CStatistikPokal statistik(nullptr);
    SElfDesSpieltags elf;
    statistik.GetElfDerRunde(pokal->GetId(), elf);

    GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    Verwaltung<CPokal>().Remove(pokal->GetId());
}

// A damaged record can name entrants from 0 to 2^31; one bit per ID between them would take 256 MB for each such
// cup. The cup still answers who takes part, from its list, and holds no more memory than the list.
TEST_F(PokalTest, ACupWhoseEntrantsLieFarApartAnswersFromItsListWithoutABitPerId) {
    const auto belegtMb = [] {
        long seiten = 0, belegt = 0;
        std::FILE* const statm = std::fopen("/proc/self/statm", "r");
        if (!statm) return 0L;
        if (std::fscanf(statm, "%ld %ld", &seiten, &belegt) != 2) belegt = 0;
        std::fclose(statm);
        return belegt * (sysconf(_SC_PAGESIZE) >> 10) >> 10;
    };
    CTestPokal pokal(PokalTyp::NationalerPokal);
    pokal.SetzeTeilnehmerIds({CRegisterKern::ERSTE_ID, CRegisterKern::ERSTE_ID + 1});
    const Bytes bytes = Gespeichert(pokal);
    // The entrants' list follows the cup's fields; put the far IDs in place of the two written ones.
    Bytes weit = bytes;
    const auto stelle = [&](std::int32_t id) {
        const auto* roh = reinterpret_cast<const std::uint8_t*>(&id);
        return std::search(weit.begin(), weit.end(), roh, roh + sizeof id);
    };
    for (const auto& [alt, neu] :
         {std::pair{CRegisterKern::ERSTE_ID, 0x7ffffff0}, std::pair{CRegisterKern::ERSTE_ID + 1, 5}}) {
        const auto platz = stelle(alt);
        ASSERT_NE(platz, weit.end());
        std::memcpy(&*platz, &neu, sizeof neu);
    }
    const long vorher = belegtMb();
    CTestPokal geladen(PokalTyp::NationalerPokal);
    CLesestrom strom(Bytes(weit.begin() + 4, weit.end()));
    geladen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_LT(belegtMb() - vorher, 64);
    EXPECT_EQ(geladen.GetTeilnehmerIds(), (std::vector<int>{0x7ffffff0, 5}));
    EXPECT_TRUE(geladen.IstTeilnehmer(5));
    EXPECT_TRUE(geladen.IstTeilnehmer(0x7ffffff0));
    EXPECT_FALSE(geladen.IstTeilnehmer(6));
    EXPECT_FALSE(geladen.IstTeilnehmer(CRegisterKern::ERSTE_ID));
    geladen.NimmTeilnehmerAuf(CRegisterKern::ERSTE_ID);
    EXPECT_TRUE(geladen.IstTeilnehmer(CRegisterKern::ERSTE_ID));
}

TEST_F(PokalTest, AClubWithoutLastSeasonsPlaceGetsTheFullTVMoneyBesideOneCountryman) {
    CTestPokal pokal(PokalTyp::ChampionsLeague);
    pokal.SetzeTeilnehmerIds(Teams(2));
    CTeam* team = CTeam::Aus(Verwaltung<CKader>().MitId(pokal.GetTeilnehmerIds()[0]));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(pokal.GetFernsehgeldAnteil(team), CPokal::GetFernsehgeldBasis(LaenderTyp::Keines));
}

// A round is asked for by any number: one before the first is a main round, one past the last the final.
TEST_F(PokalTest, EveryRoundAskedForHasARoundTypeHoweverFarOutsideTheCompetition) {
    using enum RundenTyp;
    struct SFall {
        PokalTyp typ;
        int runden;
        int runde;
        RundenTyp erwartet;
    };
    constexpr SFall kFaelle[] = {
        {PokalTyp::NationalerPokal, 5, INT32_MIN, Hauptrunde},
        {PokalTyp::NationalerPokal, 5, -1, Hauptrunde},
        {PokalTyp::NationalerPokal, 5, 0, Vorrunde},
        {PokalTyp::NationalerPokal, 5, 1, Achtelfinale},
        {PokalTyp::NationalerPokal, 5, 4, Finale},
        {PokalTyp::NationalerPokal, 5, INT32_MAX, Finale},
        {PokalTyp::UEFACup, 0, INT32_MIN, Hauptrunde},
        {PokalTyp::UEFACup, 0, 2, Hauptrunde},
        {PokalTyp::UEFACup, 0, 5, Halbfinale},
        {PokalTyp::UEFACup, 0, INT32_MAX, Finale},
        {PokalTyp::ChampionsLeague, 0, INT32_MIN, Hauptrunde},
        {PokalTyp::ChampionsLeague, 0, 1, Achtelfinale},
        {PokalTyp::ChampionsLeague, 0, INT32_MAX, Finale},
        {PokalTyp::Weltmeisterschaft, 4, INT32_MIN, Hauptrunde},
        {PokalTyp::Weltmeisterschaft, 4, 0, Vorrunde},
        {PokalTyp::Weltmeisterschaft, 4, 1, Viertelfinale},
        {PokalTyp::Weltmeisterschaft, 4, INT32_MAX, Finale},
    };
    for (const SFall& fall : kFaelle) {
        CTestPokal pokal(fall.typ);
        pokal.m_u8AnzahlRunden = static_cast<std::uint8_t>(fall.runden);
        EXPECT_EQ(pokal.GetRundenTyp(fall.runde), fall.erwartet)
            << "type " << Zahl(fall.typ) << ", " << fall.runden << " rounds, round " << fall.runde;
    }
}

TEST_F(PokalTest, AGroupMatchIsNoLongerTheNextOnceItsHourHasPassed) {
    // Team 1 meets 2 at home on the first matchday, then 3 away a week later; the dates are whole days, hour 0.
    CTestPokal pokal(PokalTyp::ChampionsLeague);
    pokal.m_bGruppenphase = true;
    pokal.m_vTermine = {CDatum(2006, 9, 12), CDatum(2006, 9, 19), CDatum(2006, 9, 26)};
    pokal.m_vGruppenPaarungen = {{SPaarung{0, 1, 2}, SPaarung{1, 3, 1}, SPaarung{2, 1, 4}}};

    const auto gegner = [&](const CDatum& jetzt, const CDatum* bis = nullptr) {
        GetLogik()->SetDatum(jetzt);
        Spielort wo = Spielort::Unbekannt;
        return std::pair(pokal.GetNaechsterGegner(1, &wo, nullptr, nullptr, bis), wo);
    };
    // On the matchday itself only hour 0 still counts as before its date.
    EXPECT_EQ(gegner(CDatum(2006, 9, 11, 23)), std::pair(2, Spielort::Heim));
    EXPECT_EQ(gegner(CDatum(2006, 9, 12, 0)), std::pair(2, Spielort::Heim));
    EXPECT_EQ(gegner(CDatum(2006, 9, 12, 1)), std::pair(3, Spielort::Auswaerts));
    EXPECT_EQ(gegner(CDatum(2006, 9, 12, 19)), std::pair(3, Spielort::Auswaerts));
    // A match of an earlier matchday that the competition has not yet counted is still to come, on that day.
    EXPECT_EQ(gegner(CDatum(2006, 9, 19, 5)), std::pair(2, Spielort::Heim));
    pokal.m_u8Spieltag = 1;
    EXPECT_EQ(gegner(CDatum(2006, 9, 19, 5)), std::pair(4, Spielort::Heim));

    // A match whose day lies past the latest date asked for is none.
    pokal.m_u8Spieltag = 0;
    const CDatum bis(2006, 9, 18);
    EXPECT_EQ(gegner(CDatum(2006, 9, 12, 1), &bis).first, -1);
    EXPECT_EQ(gegner(CDatum(2006, 9, 12, 0), &bis).first, 2);
}

TEST(PokalNachTyp, TheFirstCompetitionOfATypeFollowsArrivalsRemovalsAndSwitchingOff) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    const auto neu = [&](PokalTyp typ) { return alle.AddNew(std::make_unique<CTestPokal>(typ)); };
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), nullptr);
    CTestPokal* erster = neu(PokalTyp::ChampionsLeague);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), erster);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::UEFACup), nullptr);
    // The lowest ID wins, whichever came to be asked for first.
    CTestPokal* zweiter = neu(PokalTyp::ChampionsLeague);
    CTestPokal* uefa = neu(PokalTyp::UEFACup);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), erster);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::UEFACup), uefa);
    // Switched off in place, a competition is no longer of its type.
    erster->SchalteAb();
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), zweiter);
    ASSERT_TRUE(alle.Remove(zweiter->GetId()));
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), nullptr);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::UEFACup), uefa);
    // A new world: nothing of the old one is handed out.
    alle.Clear();
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::UEFACup), nullptr);
    CTestPokal* wieder = neu(PokalTyp::UEFACup);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::UEFACup), wieder);
    alle.Clear();
}

TEST(PokalNachTyp, ATeamsCompetitionsAreItsCountrysAndTheWorldsAndFollowArrivalsCountriesAndRemovals) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    const auto neu = [&](PokalTyp typ, int land, bool nationalteams = false) {
        auto pokal = std::make_unique<CTestPokal>(typ);
        pokal->m_bNationalmannschaften = nationalteams;
        CTestPokal* eingetragen = alle.AddNew(std::move(pokal));
        eingetragen->SetLandId(land);
        return eingetragen;
    };
    using Liste = std::vector<const CPokal*>;
    CTestPokal* cl = neu(PokalTyp::ChampionsLeague, -1);
    CTestPokal* dfb = neu(PokalTyp::DFBPokal, 7);
    CTestPokal* wm = neu(PokalTyp::Weltmeisterschaft, -1, true);
    CTestPokal* fa = neu(PokalTyp::NationalerPokal, 9);
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 7), (Liste{cl, dfb}));
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 9), (Liste{cl, fa}));
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 3), (Liste{cl}));
    // A national team plays only in competitions of national teams, wherever they are held.
    EXPECT_EQ(CPokal::GetPokaleFuer(true, 7), (Liste{wm}));
    // A competition given a country after the lists were made, as a relegation tie is, moves to that country.
    CTestPokal* relegation = neu(PokalTyp::LigaRelegation, -1);
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 9), (Liste{cl, fa, relegation}));
    relegation->SetLandId(7);
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 7), (Liste{cl, dfb, relegation}));
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 9), (Liste{cl, fa}));
    ASSERT_TRUE(alle.Remove(cl->GetId()));
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 7), (Liste{dfb, relegation}));
    alle.Clear();
    EXPECT_EQ(CPokal::GetPokaleFuer(false, 7), Liste{});
    EXPECT_EQ(CPokal::GetPokaleFuer(true, 7), Liste{});
}

// A team's next match asks only the competitions that list it, which it keeps: each change of a competition's
// entrants, of the competitions or of the team's country is seen at its next question.
TEST_F(PokalTest, ATeamsNextMatchFollowsItsCupsEntrantsLoadsArrivalsCountriesAndRemovals) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    const std::vector<int> ids = Teams(12);
    const int t = ids[0];
    CTeam* team = CTeam::Aus(Verwaltung<CKader>().MitId(t));
    ASSERT_NE(team, nullptr);
    CVerein* verein = team->GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    verein->SetLandId(7);
    // One date in September and a tie of the team with `gegner`: the earliest cup that lists the team answers.
    const auto plane = [&](CTestPokal& pokal, int land, int tag, int gegner, std::vector<int> teilnehmer) {
        pokal.SetLandId(land);
        pokal.m_vTermine = {CDatum(2006, 9, tag)};
        pokal.m_vPaarungen = {SPaarung{0, t, gegner}};
        pokal.SetzeTeilnehmerIds(std::move(teilnehmer));
    };
    const auto neu = [&](PokalTyp typ, int land, int tag, int gegner, std::vector<int> teilnehmer = {}) {
        CTestPokal* pokal = alle.AddNew(std::make_unique<CTestPokal>(typ));
        plane(*pokal, land, tag, gegner, std::move(teilnehmer));
        return pokal;
    };
    // The game's own question, as a player's experience asks it, keeps the team's cups; the plain one, as a save in
    // the background asks it, keeps nothing, and both answer alike but for the venue, which the first leaves out.
    const auto gegner = [team] {
        SNaechstesSpiel spiel, ungemerkt;
        team->GetNaechstesSpielFuerErfahrung(spiel);
        team->GetNaechstesSpiel(ungemerkt, false);
        EXPECT_EQ(spiel.m_iGegnerId, ungemerkt.m_iGegnerId);
        EXPECT_EQ(spiel.m_eKlasse, ungemerkt.m_eKlasse);
        EXPECT_EQ(spiel.m_Datum, ungemerkt.m_Datum);
        EXPECT_EQ(spiel.m_iWettbewerbId, ungemerkt.m_iWettbewerbId);
        return spiel.m_eKlasse == SpielKlasse::Keine ? -1 : spiel.m_iGegnerId;
    };
    CTestPokal* cl = neu(PokalTyp::ChampionsLeague, -1, 20, ids[1]);
    CTestPokal* dfb = neu(PokalTyp::DFBPokal, 7, 12, ids[2]);
    EXPECT_EQ(gegner(), -1);
    cl->SetzeTeilnehmerIds({t, ids[1]});
    EXPECT_EQ(gegner(), ids[1]);
    dfb->NimmTeilnehmerAuf(t);
    EXPECT_EQ(gegner(), ids[2]);
    // The team's club moves abroad and back: only its country's cup and the international ones count.
    verein->SetLandId(9);
    EXPECT_EQ(gegner(), ids[1]);
    verein->SetLandId(7);
    EXPECT_EQ(gegner(), ids[2]);
    // Knocked out of the cup, then the other cup is read from a record that no longer lists the team.
    dfb->SetzeTeilnehmerIds({ids[2]});
    EXPECT_EQ(gegner(), ids[1]);
    CTestPokal ohne(PokalTyp::ChampionsLeague);
    plane(ohne, -1, 20, ids[1], {ids[1]});
    const Bytes bytes = Gespeichert(ohne);
    CLesestrom strom(Bytes(bytes.begin() + 4, bytes.end()));
    cl->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(gegner(), -1);
    // A cup that already lists the team when it is registered, one that moves into the team's country, and the
    // removal of one.
    auto spaeter = std::make_unique<CTestPokal>(PokalTyp::UEFACup);
    plane(*spaeter, -1, 15, ids[3], {t});
    EXPECT_EQ(gegner(), -1);
    alle.AddNew(std::move(spaeter));
    EXPECT_EQ(gegner(), ids[3]);
    CTestPokal* fa = neu(PokalTyp::NationalerPokal, 9, 10, ids[4], {t});
    EXPECT_EQ(gegner(), ids[3]);
    fa->SetLandId(7);
    EXPECT_EQ(gegner(), ids[4]);
    ASSERT_TRUE(alle.Remove(fa->GetId()));
    EXPECT_EQ(gegner(), ids[3]);
    // In more cups than the team keeps, the earliest is still found, the last of them in the order of the IDs.
    for (int i = 0; i < 5; ++i) neu(PokalTyp::NationalerPokal, -1, 7 - i, ids[5 + i], {t});
    EXPECT_EQ(gegner(), ids[9]);
    alle.Clear();
    EXPECT_EQ(gegner(), -1);
}

TEST(PokalNachTyp, ACountrysPlainCupFollowsArrivalsCountriesTypesAndRemovals) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    const auto neu = [&](PokalTyp typ, int land) {
        CTestPokal* pokal = alle.AddNew(std::make_unique<CTestPokal>(typ));
        pokal->SetLandId(land);
        return pokal;
    };
    CTestPokal* dfb = neu(PokalTyp::DFBPokal, 7);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), nullptr);
    CTestPokal* erster = neu(PokalTyp::NationalerPokal, 7);
    CTestPokal* zweiter = neu(PokalTyp::NationalerPokal, 7);
    CTestPokal* anderer = neu(PokalTyp::NationalerPokal, 9);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), erster);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(9), anderer);
    // Moved to another country in place, the lowest ID of the first country is the next one.
    erster->SetLandId(9);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), zweiter);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(9), erster);
    zweiter->SchalteAb();
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), nullptr);
    dfb->SetTyp(PokalTyp::NationalerPokal);
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), dfb);
    ASSERT_TRUE(alle.Remove(dfb->GetId()));
    EXPECT_EQ(CPokal::GetNationalerPokalVon(7), nullptr);
    alle.Clear();
    EXPECT_EQ(CPokal::GetNationalerPokalVon(9), nullptr);
}

TEST(PokalNachTyp, AContinentalCupWithoutAFullFieldSwitchesItselfOffAndStaysOff) {
    auto& alle = Verwaltung<CPokal>();
    alle.Clear();
    // A world without a single South American or African club cannot make a field of 32.
    CPokal* copa = alle.AddNew(std::make_unique<CCopaLibertadores>());
    CPokal* afrika = alle.AddNew(std::make_unique<CAfricanChampionsLeague>());
    for (CPokal* pokal : {copa, afrika}) {
        pokal->Starten();
        EXPECT_EQ(pokal->GetTyp(), PokalTyp::Keiner);
        EXPECT_TRUE(pokal->GetTeilnehmerIds().empty());
        EXPECT_EQ(pokal->GetAnzahlRunden(), 0);
        pokal->Starten();
        EXPECT_EQ(pokal->GetTyp(), PokalTyp::Keiner);
    }
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::CopaLibertadores), nullptr);
    EXPECT_EQ(CPokal::GetPokalByTyp(PokalTyp::AfricanChampionsLeague), nullptr);
    alle.Clear();
}

TEST(Pokalpraemien, ARoundsPremiumGoesByTheCupsCountryAndTheTVMoneyByItsType) {
    const auto land = [](LaenderTyp typ, Kontinent kontinent) {
        CLand* neu = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = Zahl(typ);
        datensatz.m_iKontinent = Zahl(kontinent);
        neu->InitAusWeltdaten(datensatz, 900 + Zahl(typ));
        return neu;
    };
    using enum LaenderTyp;
    const std::pair<CLand*, std::array<int, 6>> praemien[] = {
        {land(ARG, Kontinent::Suedamerika), {6250, 12500, 25000, 50000, 100000, 200000}},
        {land(GRE, Kontinent::Europa), {6250, 12500, 25000, 50000, 100000, 200000}},
        {land(SWE, Kontinent::Europa), {3125, 6250, 12500, 25000, 50000, 100000}},
        {land(JPN, Kontinent::Asien), {3125, 6250, 12500, 25000, 50000, 100000}},
        // The small countries of Europe pay as the rest of the world does.
        {land(FAI, Kontinent::Europa), {1562, 3125, 6250, 12500, 25000, 50000}},
        {land(SMR, Kontinent::Europa), {1562, 3125, 6250, 12500, 25000, 50000}},
        {land(MEX, Kontinent::Nordamerika), {1562, 3125, 6250, 12500, 25000, 50000}},
    };
    for (const auto& [neu, erwartet] : praemien) {
        SCOPED_TRACE(Zahl(neu->GetTyp()));
        for (int runde = 0; runde < 6; ++runde) EXPECT_EQ(CPokal::GetRundenpraemieTabelle(neu, runde), erwartet[runde]);
        EXPECT_EQ(CPokal::GetRundenpraemieTabelle(neu, 6), 0);
        EXPECT_EQ(CPokal::GetRundenpraemieTabelle(neu, -1), 0);
    }
    EXPECT_EQ(CPokal::GetRundenpraemieTabelle(nullptr, 0), 0);

    const std::pair<LaenderTyp, int> fernsehgeld[] = {
        {GER, 25000000}, {ENG, 20000000}, {ITA, 17500000}, {ESP, 17500000},   {FRA, 10000000}, {NED, 6000000},
        {TUR, 6000000},  {GRE, 6000000},  {POR, 2500000},  {CZE, 2500000},    {RUS, 2500000},  {UKR, 2500000},
        {SCO, 2500000},  {BEL, 1000000},  {ARG, 1000000},  {Keines, 1000000},
    };
    for (const auto& [typ, betrag] : fernsehgeld) EXPECT_EQ(CPokal::GetFernsehgeldBasis(typ), betrag) << Zahl(typ);
    for (const auto& [neu, erwartet] : praemien) Verwaltung<CLand>().Remove(neu->GetId());
}

// The Confederations Cup is the rehearsal of the next World Cup of the seniors: when that World Cup's final has chosen
// its next host, the Confederations Cup is played there too. The juniors' World Cup, whose finals fall in the years
// between, chooses a host for its own next edition only.
TEST_F(PokalTest, OnlyTheSeniorsWorldCupPassesItsNextHostToTheConfederationsCup) {
    struct CTestWeltmeisterschaft final : CMeisterschaft {
        explicit CTestWeltmeisterschaft(KaderTyp typ)
            : CMeisterschaft(typ, PokalTyp::Weltmeisterschaft, typ == KaderTyp::U21 ? 6 : 8,
                             NSpielkern_dll::LaenderTyp::BRA) {}
        void ErstelleTermine(Termine&) override {}
        void BeendeGruppenphase() override {}
        using CMeisterschaft::m_u8AktuelleRunde;
        using CMeisterschaft::m_u8AnzahlRunden;
    };
    const std::vector<int> ids = Teams(2);
    const struct {
        KaderTyp kader;
        NSpielkern_dll::LaenderTyp gastgeber;
    } faelle[] = {
        // The Confederations Cup keeps the host it was created with.
        {KaderTyp::U21, NSpielkern_dll::LaenderTyp::RSA},
        {KaderTyp::Nationalteam, NSpielkern_dll::LaenderTyp::BRA},
    };
    for (const auto& fall : faelle) {
        auto* const confed =
            static_cast<CMeisterschaft*>(Verwaltung<CPokal>().AddNew(std::make_unique<CConfederationscup>()));
        ASSERT_EQ(confed->GetGastgeber(), NSpielkern_dll::LaenderTyp::RSA);
        CTestWeltmeisterschaft wm(fall.kader);
        wm.m_u8AnzahlRunden = 1;
        wm.m_u8AktuelleRunde = 0;
        CSpielbericht* const finale = GetSpielberichte().CreateSpielbericht();
        finale->SetTeam1Id(ids[0]);
        finale->SetTeam2Id(ids[1]);
        wm.RundeBeendet({finale});
        GetSpielberichte().RemoveSpielbericht(finale->GetId());
        ASSERT_EQ(wm.GetAktuelleRunde(), 1);
        EXPECT_EQ(confed->GetGastgeber(), fall.gastgeber) << "World Cup of kind " << Zahl(fall.kader);
        Verwaltung<CPokal>().Remove(confed->GetId());
    }
}
