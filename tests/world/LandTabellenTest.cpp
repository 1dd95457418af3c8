// The fixed rules of a country: its association's budget and shares, the yellow-card rules of its leagues, its daily
// weather, the strength ranges of its league levels, and how its leagues spread, rank and relegate their teams.
// Expected values follow the rules, not the tables of the code.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "spielkern/IEMail.h"
#include "spielkern/LandDatensatz.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Renomee.h"
#include "teams/Team.h"
#include "world/AufAbstieg.h"
#include "world/Land.h"
#include "world/LandPerson.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "world/Verband.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <set>
#include <vector>

namespace {

CLand* NeuesLand(int typ, int kontinent, int klimazone = 1, bool nord = true, int ligaKlasse = 3) {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = typ;
    datensatz.m_iKontinent = kontinent;
    datensatz.m_iKlimazone = klimazone;
    datensatz.m_iWetter = 2;
    datensatz.m_iLigaKlasse = ligaKlasse;
    datensatz.m_u8Flags = nord ? SDBLand::kNordhalbkugel : 0;
    land->InitAusWeltdaten(datensatz, 100 + typ);
    return land;
}

/// A league of the country type with its rules and, when asked, its first teams.
CLiga* NeueLiga(LaenderTyp typ, int stufe, int teams = 0, const SLigaKonfig& regeln = {}) {
    SDBLiga datensatz;
    datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
    datensatz.m_u8LaenderTyp = static_cast<std::uint8_t>(typ);
    datensatz.m_stKonfig = regeln;
    if (teams > 0) datensatz.m_stKonfig.m_iAnzahlTeams = teams;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(datensatz);
    for (int i = 0; i < teams; ++i) liga->AddTeam(CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 900000 + i)));
    return liga;
}

/// The league's last matchday holds a pairing of the given table, and none follows it.
void ErwarteLetztenSpieltagDer(CLiga& liga, TabellenArt tabelle) {
    int heim = -1, gast = -1;
    bool hinspiel = false;
    TabellenArt art = TabellenArt::Keine;
    EXPECT_TRUE(liga.GetSpielplan()->GetPaarung(liga.GetAnzahlSpieltage(true) - 1, 0, &heim, &gast, &hinspiel, &art));
    EXPECT_EQ(art, tabelle);
    EXPECT_FALSE(liga.GetSpielplan()->GetPaarung(liga.GetAnzahlSpieltage(true), 0, &heim, &gast, &hinspiel, &art));
}

} // namespace

TEST(Verband, TheBudgetOfTheCountryTypeVariesByUpToFivePercentInStepsOfAHundredThousand) {
    struct SFall {
        int typ;
        int kontinent;
        double budget;
    };
    const std::vector<SFall> faelle = {
        {10, 1, 400000000}, {6, 1, 350000000}, {12, 1, 300000000}, {1, 1, 180000000}, {57, 1, 150000000},
        {35, 3, 90000000},  {56, 1, 60000000}, {65, 1, 40000000},  {118, 1, 5000000}, {28, 2, 15000000},
        {32, 3, 15000000},  {70, 4, 40000000}, {25, 5, 40000000},  {83, 6, 40000000},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        g_Random.Seed(static_cast<std::uint32_t>(fall.typ * 31));
        CRandom erwartet = g_Random;
        const int r = static_cast<int>(erwartet.Rand() % 11);
        const CLand* land = NeuesLand(fall.typ, fall.kontinent);
        const CVerband* verband = CVerband::GetVerband(land->GetVerbandId());
        ASSERT_NE(verband, nullptr);
        const auto schwankung = static_cast<std::uint32_t>(fall.budget + fall.budget * (r - 5) / 100.0);
        EXPECT_EQ(verband->GetBudget(), schwankung / 100000 * 100000) << "draw " << r;
        GetLogik()->Clear();
    }
}

TEST(Verband, AClubsSharesSplitTheRoundedPotOfItsLevelByTheDistributionMode) {
    CVerband& verband = *CVerband::Create();
    verband.SetBudget(400000000);
    using enum VerteilungsModus;
    struct SFall {
        std::uint32_t stufe;
        std::uint32_t gleich[3];  // equal share by mode 0, 1, 2
        std::uint32_t meister[3]; // placing share of the champion
        std::uint32_t letzter[3]; // placing share of the last of 18
    };
    // Pot of 18 teams: the level's part of the budget (1, 1/4, 1/32, 1/256) / 18 per team, rounded down by its size.
    const std::vector<SFall> faelle = {
        {0, {22216666, 14811111, 7405555}, {0, 14031576, 28063152}, {0, 779532, 1559064}},
        {1, {5550000, 3700000, 1850000}, {0, 3505248, 7010514}, {0, 194736, 389473}},
        {2, {688888, 459259, 229629}, {0, 435078, 870174}, {0, 24171, 48343}},
        {3, {83333, 55555, 27777}, {0, 52614, 105246}, {0, 2923, 5847}},
        {4, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.stufe);
        for (int modus = 0; modus < 3; ++modus) {
            const auto m = static_cast<VerteilungsModus>(modus);
            EXPECT_EQ(verband.GetAnteil(18, fall.stufe, m), fall.gleich[modus]) << "mode " << modus;
            EXPECT_EQ(verband.GetPlatzierungsAnteil(0, 18, fall.stufe, m), fall.meister[modus]) << "mode " << modus;
            EXPECT_EQ(verband.GetPlatzierungsAnteil(17, 18, fall.stufe, m), fall.letzter[modus]) << "mode " << modus;
        }
    }
    GetLogik()->Clear();
}

TEST(Verband, TheSharesOfABudgetAtTheTopOfItsRangeAreWholeForEveryLeagueSize) {
    // A budget that many conferences have raised close to its limit, which twice its pot or 20 teams' pot exceed.
    CVerband& verband = *CVerband::Create();
    verband.SetBudget(4000000000U);
    using enum VerteilungsModus;
    struct SFall {
        std::uint32_t teams;
        VerteilungsModus modus;
        std::uint32_t gleich;
        std::uint32_t meister;
    };
    // 18 teams: p = 222222222, P = 3999999996 rounded to 3999900000, s = 171.
    // 20 teams: P = 4444444440 rounded to 4444400000, s = 210.
    const std::vector<SFall> faelle = {
        {18, Gleich, 222216666, 0},
        {18, EinDrittelNachPlatz, 148144444, 7797076 * 18},
        {18, ZweiDrittelNachPlatz, 74072222, 15594152 * 18},
        {20, Gleich, 222220000, 0},
        {20, EinDrittelNachPlatz, 148146666, 7054603 * 20},
        {20, ZweiDrittelNachPlatz, 74073333, 14109206 * 20},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.teams << " teams, mode " << Zahl(fall.modus));
        EXPECT_EQ(verband.GetAnteil(fall.teams, 0, fall.modus), fall.gleich);
        EXPECT_EQ(verband.GetPlatzierungsAnteil(0, fall.teams, 0, fall.modus), fall.meister);
    }
    GetLogik()->Clear();
}

TEST(Verband, ARecordOrAPeersChangeWithAModeThatNoConferenceChoosesIsRefused) {
    CVerband verband;
    verband.SetBudget(0x5EA5017); // finds the record among the bytes; the mode follows the budget
    const Bytes satz = Gespeichert(verband);
    constexpr std::uint32_t BUDGET = 0x5EA5017;
    const auto fund = std::search(satz.begin(), satz.end(), reinterpret_cast<const std::uint8_t*>(&BUDGET),
                                  reinterpret_cast<const std::uint8_t*>(&BUDGET) + 4);
    ASSERT_NE(fund, satz.end());
    const auto modus = static_cast<std::size_t>(fund - satz.begin()) + 4;
    for (const std::int32_t wert : {0, 1, 2, 3, -1, 100}) {
        SCOPED_TRACE(wert);
        const bool moeglich = wert >= 0 && wert <= 2;
        Bytes bytes = satz;
        std::memcpy(&bytes[modus], &wert, 4);
        CLesestrom strom(bytes);
        CVerband geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), moeglich) << "record";

        // A change of the mode alone: the tag, the mask with the mode's bit, the mode.
        Bytes delta = {'W', 4, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(&delta[5], &wert, 4);
        CLesestrom deltaStrom(delta);
        CVerband veraendert;
        veraendert.Unpack(&deltaStrom);
        EXPECT_EQ(deltaStrom.Ok(), moeglich) << "change";
    }
}

TEST(GelbeKarten, ALeagueSuspendsAtTheCardCountsOfItsCountrysRule) {
    GetLogik()->SetDatum(CDatum(2008, 2, 10));
    struct SFall {
        const char* name;
        LaenderTyp typ;
        int stufe;
        std::set<int> sperren; // counts from 1 to 20 that suspend
    };
    const std::vector<SFall> faelle = {
        {"France", LaenderTyp::FRA, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"Italy", LaenderTyp::ITA, 2, {6, 10, 13, 15, 17, 19}},
        {"Spain", LaenderTyp::ESP, 3, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"Netherlands", LaenderTyp::NED, 0, {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"Austria", LaenderTyp::AUT, 1, {5, 9, 14, 15, 18, 19}},
        {"Switzerland", LaenderTyp::SUI, 0, {4, 8, 12, 16, 20}},
        {"Germany top level", LaenderTyp::GER, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"Germany fourth level", LaenderTyp::GER, 3, {}},
        // February, before the first Sunday of April: five and ten cards count, fifteen does not.
        {"England", LaenderTyp::ENG, 3, {5, 10, 20}},
        {"Scotland", LaenderTyp::SCO, 0, {5, 10, 20}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        NeuesLand(Zahl(fall.typ), 1);
        const CLiga* liga = NeueLiga(fall.typ, fall.stufe);
        ASSERT_NE(liga->GetLand(), nullptr);
        std::set<int> sperren;
        for (int karten = 1; karten <= 20; ++karten) {
            if (liga->GetGelbeKarten().PruefeSperre(4711, karten, true)) sperren.insert(karten);
        }
        EXPECT_EQ(sperren, fall.sperren);
        GetLogik()->Clear();
    }

    // From March to June five cards no longer suspend on the British Isles, and after the first Sunday of April
    // (1 April 2008 is a Tuesday, so 6 April) ten do not either.
    for (const auto& [datum, sperren] : std::vector<std::pair<CDatum, std::set<int>>>{
             {CDatum(2008, 3, 1), {10, 20}}, {CDatum(2008, 4, 6), {10, 20}}, {CDatum(2008, 4, 7), {20}}}) {
        SCOPED_TRACE(datum.GetTag() + 100 * datum.GetMonat());
        GetLogik()->SetDatum(datum);
        NeuesLand(Zahl(LaenderTyp::WAL), 1);
        const CLiga* liga = NeueLiga(LaenderTyp::WAL, 0);
        std::set<int> gefunden;
        for (int karten = 1; karten <= 20; ++karten) {
            if (liga->GetGelbeKarten().PruefeSperre(4711, karten, true)) gefunden.insert(karten);
        }
        EXPECT_EQ(gefunden, sperren);
        GetLogik()->Clear();
    }
}

// A player's count stops at the top of its byte and does not begin again at nothing; the next card is then asked
// about as the count it will make. In a German fourth division cards never suspend; in Switzerland every fourth does.
TEST(GelbeKarten, ACountAtTheTopOfItsByteStaysThereAndTheNextCardIsAskedAboutAsThatCount) {
    GetLogik()->SetDatum(CDatum(2008, 2, 10));
    NeuesLand(Zahl(LaenderTyp::GER), 1);
    CLiga* const vierte = NeueLiga(LaenderTyp::GER, 3);
    for (int i = 0; i < 300; ++i) vierte->GetGelbeKarten().AddGelbeKarte(4711);
    EXPECT_EQ(vierte->GetGelbeKarten().GetGelbeKarten(4711), 255);
    const Bytes zaehler = Geschrieben([&](CSpielstand* s) { vierte->GetGelbeKarten().Save(s); });
    GetLogik()->Clear();

    NeuesLand(Zahl(LaenderTyp::SUI), 1);
    CWettbewerbGelbeKarten& schweiz = NeueLiga(LaenderTyp::SUI, 0)->GetGelbeKarten();
    CLesestrom strom(zaehler);
    schweiz.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(schweiz.GetGelbeKarten(4711), 255);
    EXPECT_FALSE(schweiz.WirdGesperrt(4711));
    schweiz.AddGelbeKarte(4711);
    EXPECT_EQ(schweiz.GetGelbeKarten(4711), 255);
    GetLogik()->Clear();
}

// A savegame may count as many carded players as the count holds. A card of one more player is judged as his first
// and not kept; the players counted go on counting, and in Switzerland the fourth card still suspends.
TEST(GelbeKarten, ACountThatHoldsAsManyPlayersAsItCanTakesTheCardOfOneMoreWithoutEndingTheGame) {
    GetLogik()->SetDatum(CDatum(2008, 2, 10));
    NeuesLand(Zahl(LaenderTyp::GER), 1);
    CWettbewerbGelbeKarten& vierte = NeueLiga(LaenderTyp::GER, 3)->GetGelbeKarten();
    constexpr int SPIELER = UINT16_MAX;
    for (int id = 1; id <= SPIELER; ++id) vierte.AddGelbeKarte(id);
    const Bytes zaehler = Geschrieben([&](CSpielstand* s) { vierte.Save(s); });
    GetLogik()->Clear();

    NeuesLand(Zahl(LaenderTyp::SUI), 1);
    CWettbewerbGelbeKarten& schweiz = NeueLiga(LaenderTyp::SUI, 0)->GetGelbeKarten();
    CLesestrom strom(zaehler);
    schweiz.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(schweiz.GetGelbeKarten(SPIELER), 1);
    EXPECT_NO_THROW(schweiz.AddGelbeKarte(SPIELER + 1));
    EXPECT_EQ(schweiz.GetGelbeKarten(SPIELER + 1), 0);
    for (int karte = 2; karte <= 3; ++karte) schweiz.AddGelbeKarte(SPIELER);
    EXPECT_EQ(schweiz.GetGelbeKarten(SPIELER), 3);
    schweiz.AddGelbeKarte(SPIELER);
    EXPECT_EQ(schweiz.GetGelbeKarten(SPIELER), 0);
    GetLogik()->Clear();
}

// A league's count is of the league's rules, a cup's of the cup's once it has started; one that a record gives the
// other's mode, or none of the three, would never suspend and is refused.
TEST(GelbeKarten, ACountOfAnotherCompetitionsModeIsRefused) {
    NeuesLand(Zahl(LaenderTyp::GER), 1);
    CLiga* const liga = NeueLiga(LaenderTyp::GER, 0);
    CPokal* const pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::DFBPokal);
    ASSERT_NE(pokal, nullptr);
    const struct {
        bool liga;
        std::uint32_t modus;
        bool gelesen;
    } faelle[] = {{true, 0, true},  {true, 1, true},  {true, 2, false},  {true, 3, false},
                  {false, 0, true}, {false, 2, true}, {false, 1, false}, {false, 0xFFFFFFFF, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.liga ? "league" : "cup") << " mode " << f.modus);
        // Tag, mode, one player with two cards.
        Bytes satz = {101};
        for (const std::uint32_t wort : {f.modus, 1u, 4711u})
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(wort >> 8 * i));
        satz.push_back(2);
        CLesestrom strom(satz);
        (f.liga ? liga->GetGelbeKarten() : pokal->GetGelbeKarten()).Load(&strom);
        EXPECT_EQ(strom.Ok(), f.gelesen);
    }
    GetLogik()->Clear();
}

TEST(Wetter, TheDailyDrawWalksTheSharesOfTheZoneAndTheMonthOfTheHemisphere) {
    // Zone 1 in January and in July, zone 5 in January; the shares of the weathers 1 to 8.
    constexpr int JANUAR_ZONE1[8] = {0, 20, 20, 10, 10, 10, 15, 15};
    constexpr int JULI_ZONE1[8] = {10, 40, 35, 0, 10, 5, 0, 0};
    constexpr int JANUAR_ZONE5[8] = {40, 45, 10, 0, 5, 0, 0, 0};
    struct SFall {
        const char* name;
        int zone;
        bool nord;
        int monat;
        const int* anteile;
    };
    const std::vector<SFall> faelle = {
        {"north in January", 1, true, 1, JANUAR_ZONE1},
        {"south in January takes July", 1, false, 1, JULI_ZONE1},
        {"south in July takes January", 1, false, 7, JANUAR_ZONE1},
        {"desert in January", 5, true, 1, JANUAR_ZONE5},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CLand* land = NeuesLand(12, 1, fall.zone, fall.nord);
        for (std::uint32_t saat = 1; saat <= 60; ++saat) {
            g_Random.Seed(saat);
            CRandom erwartet = g_Random;
            int los = static_cast<int>(erwartet.Rand() % 100);
            int wetter = 1;
            while (los >= fall.anteile[wetter - 1]) los -= fall.anteile[wetter++ - 1];
            land->BestimmeWetter(CDatum(2007, fall.monat, 15));
            EXPECT_EQ(Zahl(land->GetWetter()), wetter) << "seed " << saat;
        }
        GetLogik()->Clear();
    }

    // A zone outside 1 to 5 keeps the weather and draws nothing.
    CLand* land = NeuesLand(12, 1, 6);
    g_Random.Seed(5);
    CRandom erwartet = g_Random;
    land->BestimmeWetter(CDatum(2007, 1, 15));
    EXPECT_EQ(Zahl(land->GetWetter()), 2);
    EXPECT_EQ(g_Random.Rand(), erwartet.Rand());
    GetLogik()->Clear();
}

TEST(LandKlassen, ALeagueLevelsStrengthRangeComesFromTheTypeElseFromTheLeagueClass) {
    struct SFall {
        const char* name;
        int typ;
        int kontinent;
        int ligaKlasse;
        int stufe;
        float minimum;
        float maximum;
        float marktwert;
    };
    const std::vector<SFall> faelle = {
        {"Germany, fourth level", 12, 1, 3, 3, 1.6f, 2.9f, 1.0f},
        {"Kazakhstan's first row", 99, 3, 3, 0, 2.7f, 3.8f, 0.7f},
        {"Australia", 48, 6, 3, 1, 2.1f, 3.2f, 0.6f},
        {"Moldova", 103, 1, 3, 2, 1.5f, 2.6f, 0.8f},
        {"a level below the pyramid", 6, 1, 3, 4, 5.0f, 7.0f, 1.2f},
        {"a level above it", 7, 1, 3, -1, 5.0f, 7.0f, 1.2f},
        {"an unknown type of class 2", 0, 4, 2, 1, 22.0f, 35.0f, 0.9f},
        {"an unknown type of class 4", 200, 5, 4, 0, 63.0f, 85.0f, 0.7f},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CLand* land = NeuesLand(fall.typ, fall.kontinent, 1, true, fall.ligaKlasse);
        float minimum = 0.0f;
        float maximum = 0.0f;
        land->GetLigaNiveau(fall.stufe, &minimum, &maximum);
        EXPECT_FLOAT_EQ(minimum, fall.minimum);
        EXPECT_FLOAT_EQ(maximum, fall.maximum);
        EXPECT_FLOAT_EQ(land->GetMarktwertFaktor(), fall.marktwert);
        GetLogik()->Clear();
    }
}

TEST(Ligaregeln, AGermanMatchdaySpreadsItsMatchesOverTheWeekendByDivision) {
    NeuesLand(12, 1);
    NeuesLand(10, 1);
    const CLiga* erste = NeueLiga(LaenderTyp::GER, 0, 18);
    const CLiga* zweite = NeueLiga(LaenderTyp::GER, 1, 18);
    const CLiga* dritte = NeueLiga(LaenderTyp::GER, 2, 18);
    const CLiga* england = NeueLiga(LaenderTyp::ENG, 0, 20);
    const int freitag = static_cast<int>(CDatum(2006, 8, 11).GetJulianisch());
    const int dienstag = static_cast<int>(CDatum(2006, 8, 15).GetJulianisch());
    // Match k of a matchday, counted from 1: the days after the matchday's date on which it is played.
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(erste->GetTagesversatz(freitag, 5, k) - freitag, k == 1 ? 0 : k <= 7 ? 1 : 2);
        EXPECT_EQ(zweite->GetTagesversatz(freitag, 5, k) - freitag, k <= 3 ? 0 : k <= 8 ? 2 : 3);
        // The last two matchdays kick off together.
        EXPECT_EQ(erste->GetTagesversatz(freitag, 32, k) - freitag, 0);
        EXPECT_EQ(zweite->GetTagesversatz(freitag, 33, k) - freitag, 1);
        // An English week splits at the fifth match, to the end.
        EXPECT_EQ(erste->GetTagesversatz(dienstag, 5, k) - dienstag, k >= 5 ? 1 : 0);
        EXPECT_EQ(zweite->GetTagesversatz(dienstag, 33, k) - dienstag, k >= 5 ? 1 : 0);
        EXPECT_EQ(dritte->GetTagesversatz(freitag, 5, k), freitag);
        EXPECT_EQ(england->GetTagesversatz(freitag, 5, k), freitag);
    }
    GetLogik()->Clear();
}

// Four teams, two passes: six matchdays ahead, in which a team can still make up 18 points and 30 goals.
TEST(Ligaregeln, ATitleIsSettledOnlyWhenTheRemainingMatchesCannotCloseTheGap) {
    NeuesLand(12, 1);
    SLigaKonfig regeln;
    regeln.m_iDurchgaenge = 1;
    regeln.m_iDirekteAbsteiger = 1;
    CLiga* liga = NeueLiga(LaenderTyp::GER, 0, 4, regeln);
    liga->StarteSaison();
    ASSERT_EQ(liga->GetAnzahlPlatzierungen(), 4);
    CTabelle* tabelle = liga->GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    const std::vector<int> ids = liga->GetTeamIds();
    const auto setze = [tabelle](int team, int punkte, int tore) {
        CTeamTabellendaten zeile(team);
        zeile.SetWerte(TabellenAnsicht::Gesamt, {.m_i16Tore = static_cast<std::int16_t>(tore),
                                                 .m_i16Punkte = static_cast<std::int16_t>(punkte)});
        tabelle->SetZeile(zeile);
    };
    using enum PlatzStatus;
    struct SFall {
        int vorsprung;
        int tore; // of the leader beyond the second, who has the same goals against
        PlatzStatus erster;
        PlatzStatus zweiter;
    };
    const std::vector<SFall> faelle = {
        {19, 0, Sicher, Unerreichbar},
        {18, 31, Sicher, Unerreichbar},
        {18, 30, Offen, Offen},
        {17, 60, Offen, Offen},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.vorsprung << " points, " << fall.tore << " goals");
        setze(ids[0], 20 + fall.vorsprung, 40 + fall.tore);
        setze(ids[1], 20, 40);
        setze(ids[2], 10, 10);
        setze(ids[3], 0, 0);
        liga->AktualisierePlatzierung(true);
        EXPECT_EQ(liga->PruefeMeisterschaft(ids[0]), fall.erster);
        EXPECT_EQ(liga->PruefeMeisterschaft(ids[1]), fall.zweiter);
    }
    // A place at or past the bottom has nobody behind it; none before the top has a holder to catch.
    for (const int platz : {3, 40, INT32_MAX}) EXPECT_EQ(liga->PruefePlatz(ids[3], platz), Sicher) << platz;
    EXPECT_EQ(liga->PruefePlatz(ids[3], INT32_MIN), Unerreichbar);
    EXPECT_EQ(liga->PruefeAufstieg(ids[0]), Unerreichbar);
    EXPECT_TRUE(liga->IstAbstiegsplatz(3));
    EXPECT_FALSE(liga->IstAbstiegsplatz(2));
    GetLogik()->Clear();
}

// Eighteen teams, two go down directly; the play-off takes four teams, two to a pair, or two, each against a team from
// below.
TEST(Ligaregeln, PlayOffPairsTakeTheSlotsAboveTheDirectRelegationPlaces) {
    for (const bool einTeam : {false, true}) {
        SCOPED_TRACE(einTeam);
        NeuesLand(8, 1);
        SLigaKonfig regeln;
        regeln.m_iDurchgaenge = 1;
        regeln.m_iDirekteAbsteiger = 2;
        regeln.m_iRelegationsteams = einTeam ? 2 : 4;
        regeln.m_bRelegationEinTeam = einTeam;
        CLiga* liga = NeueLiga(LaenderTyp::NED, 0, 18, regeln);
        liga->StarteSaison();
        ASSERT_EQ(liga->GetAnzahlSpieltage(true), 36);
        const CSpielplan* plan = liga->GetSpielplan();
        ASSERT_EQ(plan->GetSpieltageHauptrunde(), 34);
        for (const int tag : {34, 35}) {
            int paare = 0;
            int heim = -1, gast = -1;
            bool hinspiel = false;
            TabellenArt art = TabellenArt::Keine;
            for (; plan->GetPaarung(tag, paare, &heim, &gast, &hinspiel, &art); ++paare) {
                EXPECT_EQ(art, TabellenArt::Relegation);
                EXPECT_EQ(hinspiel, tag == 34);
                EXPECT_EQ(std::minmax(heim, gast), std::minmax(2 * paare, 2 * paare + 1));
            }
            EXPECT_EQ(paare, 2);
        }
        // A country outside Germany closes each matchday on its evening.
        while (liga->GetAktuellerSpieltag() < 34) liga->NachSpieltag();
        ASSERT_NE(liga->GetRelegation(), nullptr);
        // The pairs' four places lie above the two direct ones: with a team from below in each pair, they take the
        // two slots of this league's own teams and push the rest back.
        const int erster = einTeam ? 14 : 12;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga->GetPlatzierungsSlot(erster + i), (SPlatzierungsSlot{TabellenArt::Relegation, i}));
        EXPECT_EQ(liga->GetPlatzierungsSlot(erster + 4), (SPlatzierungsSlot{TabellenArt::Haupt, 16}));
        EXPECT_EQ(liga->GetAnzahlPlatzierungen(), einTeam ? 20 : 18);
        EXPECT_TRUE(liga->IstAbstiegsplatz(erster + 1));
        GetLogik()->Clear();
    }
}

TEST(Ligaregeln, GermanLeaguesSendDownTheirSurplusAndWhatTheRegionalCorrectionSays) {
    struct SFall {
        int stufe;
        int teams;
        int korrektur;
        int absteiger;
    };
    // Three direct relegation places; a third division has one for each of its two regional leagues.
    const std::vector<SFall> faelle = {
        {0, 18, 0, 3}, {0, 20, 0, 5}, {2, 18, 0, 0}, {2, 18, 1, 1}, {2, 18, 2, 2},
        {2, 18, 3, 2}, {3, 18, 0, 2}, {3, 18, 1, 3}, {3, 18, 2, 4}, {3, 16, 1, 1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "level " << fall.stufe << ", " << fall.teams << " teams, correction "
                                        << fall.korrektur);
        NeuesLand(12, 1);
        SLigaKonfig regeln;
        regeln.m_iDirekteAbsteiger = 3;
        CLiga* liga = NeueLiga(LaenderTyp::GER, fall.stufe, fall.teams, regeln);
        if (fall.stufe == 2) {
            for (int i = 0; i < 2; ++i) NeueLiga(LaenderTyp::GER, 3)->SetUebergeordneteLigaId(liga->GetId());
        }
        liga->StarteSaison();
        for (int i = 0; i < fall.korrektur; ++i) liga->ErhoehePlatzkorrektur();
        std::vector<CTeam*> absteiger;
        std::vector<CTeam*> aufsteiger;
        liga->ErmittleAbschluss(absteiger, aufsteiger);
        ASSERT_EQ(std::ssize(absteiger), fall.absteiger);
        for (int i = 0; i < fall.absteiger; ++i)
            EXPECT_EQ(absteiger[i]->GetId(), liga->GetTeamIdAufPlatzierung(fall.teams - fall.absteiger + i));
        EXPECT_TRUE(aufsteiger.empty());
        GetLogik()->Clear();
    }
}

// A play-off seeds four teams of the main table and a group takes its teams within it, however the world database
// sets their first place or the table's size.
TEST(Ligaregeln, APlayOffSeedsTheFirstAgainstTheFourthAndAGroupStaysWithinTheMainTable) {
    NeuesLand(8, 1);
    SLigaKonfig playOff;
    playOff.m_iDurchgaenge = 1;
    playOff.m_BlockA.m_iModus = RundenModus::PlayOff;
    playOff.m_BlockA.m_iErsterPlatz = 1;
    CLiga* liga = NeueLiga(LaenderTyp::NED, 0, 18, playOff);
    liga->StarteSaison();
    ASSERT_EQ(liga->GetSpielplan()->GetStartGruppeA(), 34);
    while (liga->GetAktuellerSpieltag() < 34) liga->NachSpieltag();
    const CTabelle* gruppe = liga->GetTabelle(TabellenArt::GruppeA);
    ASSERT_NE(gruppe, nullptr);
    const int plaetze[] = {0, 3, 1, 2};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(gruppe->GetTeamIdVonSlot(slot), liga->GetTabelle()->GetTeamIdAufPlatz(plaetze[slot]));
    GetLogik()->Clear();

    // Play-offs from the seventeenth place would run past the eighteenth: they seed the last four, the fifteenth
    // against the eighteenth, and the order gives them those four places.
    NeuesLand(8, 1);
    playOff.m_BlockA.m_iErsterPlatz = 17;
    liga = NeueLiga(LaenderTyp::NED, 0, 18, playOff);
    liga->StarteSaison();
    while (liga->GetAktuellerSpieltag() < 34) liga->NachSpieltag();
    gruppe = liga->GetTabelle(TabellenArt::GruppeA);
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(gruppe->GetAnzahlZeilen(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(gruppe->GetTeamIdVonSlot(slot), liga->GetTabelle()->GetTeamIdAufPlatz(14 + plaetze[slot]));
        EXPECT_EQ(liga->GetPlatzierungsSlot(14 + slot).art, TabellenArt::GruppeA);
    }
    std::set<int> teams;
    for (int slot = 0; slot < 18; ++slot) teams.insert(liga->GetTeamIdAufPlatzierung(slot));
    teams.erase(-1);
    EXPECT_EQ(std::ssize(teams), 18);
    GetLogik()->Clear();

    // Three teams fill three of the four seeds: the third, whose semi-final has nobody to meet, is in the final.
    NeuesLand(8, 1);
    playOff.m_BlockA.m_iErsterPlatz = 1;
    liga = NeueLiga(LaenderTyp::NED, 0, 3, playOff);
    liga->StarteSaison();
    const int start = liga->GetSpielplan()->GetStartGruppeA();
    ASSERT_GT(start, 0);
    while (liga->GetAktuellerSpieltag() < start + 2) liga->NachSpieltag();
    int heim = -1, gast = -1;
    bool hinspiel = false;
    TabellenArt art = TabellenArt::Keine;
    ASSERT_TRUE(liga->GetSpielplan()->GetPaarung(start + 2, 0, &heim, &gast, &hinspiel, &art));
    EXPECT_EQ(art, TabellenArt::PlayOff);
    EXPECT_EQ(gast, 2);
    EXPECT_TRUE(liga->GetTabelle(TabellenArt::GruppeA)->GetZeileByTeam(liga->GetTabelle()->GetTeamIdAufPlatz(2)));
    GetLogik()->Clear();

    // Six teams from the fifteenth place on would run past the eighteenth: the group takes the last six.
    NeuesLand(8, 1);
    SLigaKonfig gruppeB;
    gruppeB.m_iDurchgaenge = 1;
    gruppeB.m_BlockB.m_iModus = RundenModus::Gruppe;
    gruppeB.m_BlockB.m_iAnzahlTeams = 6;
    gruppeB.m_BlockB.m_iEigeneTeams = 6;
    gruppeB.m_BlockB.m_iErsterPlatz = 15;
    liga = NeueLiga(LaenderTyp::NED, 0, 18, gruppeB);
    liga->StarteSaison();
    ASSERT_EQ(liga->GetSpielplan()->GetStartGruppeB(), 34);
    while (liga->GetAktuellerSpieltag() < 34) liga->NachSpieltag();
    gruppe = liga->GetTabelle(TabellenArt::GruppeB);
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(gruppe->GetAnzahlZeilen(), 6);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(gruppe->GetTeamIdVonSlot(slot), liga->GetTabelle()->GetTeamIdAufPlatz(12 + slot));
    GetLogik()->Clear();
}

// Once group B has begun, the league's order lists each of its teams once and leaves none out, however the world
// database sets the group: running past the table's end, a group of the main table with fewer of its own teams set
// than it has, or a group with fewer places than own teams (it takes as many as it has places, which is what its
// fixtures are drawn for); and play-offs above it take their four teams, whatever count is set. The places that the
// group sends down are those behind its own ones as it was formed, and a savegame of the league loads.
TEST(Ligaregeln, GroupBsTeamsStandOnceInTheOrderAndItsSavegameLoads) {
    const struct {
        const char* fall;
        int teams;
        RundenModus modusA;
        RundenModus modusB;
        int anzahlB, eigeneB, ersterB; // as the world database counts, from 1
        int ersterPlatz;               // the main-table place of the group's first team
        int eigene;                    // the main-table teams in the group
        int gruppe;                    // the group's size
    } faelle[] = {
        {"past the table's end", 18, RundenModus::Keine, RundenModus::Gruppe, 6, 6, 15, 12, 6, 6},
        {"joined from below, past the table's end", 18, RundenModus::Keine, RundenModus::MitUnterligen, 6, 4, 16, 14, 4,
         6},
        {"fewer own teams set", 18, RundenModus::Keine, RundenModus::Gruppe, 6, 2, 3, 2, 6, 6},
        {"fewer places than own teams", 18, RundenModus::Keine, RundenModus::MitUnterligen, 3, 5, 1, 0, 3, 3},
        {"eight and four of twelve", 12, RundenModus::Gruppe, RundenModus::Gruppe, 4, 4, 9, 8, 4, 4},
        {"play-offs of eight set", 12, RundenModus::PlayOff, RundenModus::Gruppe, 4, 4, 9, 8, 4, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        NeuesLand(8, 1);
        SLigaKonfig regeln;
        regeln.m_iDurchgaenge = 1;
        regeln.m_iDirekteAbsteiger = 0;
        regeln.m_BlockA = {f.modusA, 1, RundenUebernahme::Zeilen, 8, 8, 1};
        regeln.m_BlockB = {f.modusB, 1, RundenUebernahme::Zeilen, f.anzahlB, f.eigeneB, f.ersterB};
        CLiga* liga = NeueLiga(LaenderTyp::NED, 0, f.teams, regeln);
        CLiga* unten = NeueLiga(LaenderTyp::NED, 1, 18);
        unten->SetUebergeordneteLigaId(liga->GetId());
        unten->StarteSaison();
        liga->StarteSaison();
        const int start = liga->GetSpielplan()->GetStartGruppeB();
        ASSERT_GT(start, 0);
        while (liga->GetAktuellerSpieltag() < start) liga->NachSpieltag();
        CTabelle& haupt = *liga->GetTabelle();
        const CTabelle* gruppe = liga->GetTabelle(TabellenArt::GruppeB);
        ASSERT_NE(gruppe, nullptr);
        ASSERT_EQ(gruppe->GetAnzahlZeilen(), f.gruppe);
        for (int platz = 0; platz < f.eigene; ++platz)
            EXPECT_TRUE(gruppe->GetZeileByTeam(haupt.GetTeamIdAufPlatz(f.ersterPlatz + platz))) << platz;

        const int slots = f.teams - f.eigene + f.gruppe;
        EXPECT_EQ(liga->GetAnzahlPlatzierungen(), slots);
        std::set<int> teams;
        for (int slot = 0; slot < slots; ++slot) teams.insert(liga->GetTeamIdAufPlatzierung(slot));
        teams.erase(-1);
        EXPECT_EQ(std::ssize(teams), slots);
        EXPECT_EQ(liga->GetPlatzierungsSlot(f.ersterPlatz).art, TabellenArt::GruppeB);
        if (f.modusB == RundenModus::MitUnterligen) {
            for (int slot = 0; slot < slots; ++slot)
                EXPECT_EQ(liga->IstAbstiegsplatzZweiteRunde(slot), slot >= f.ersterPlatz + f.eigene) << slot;
        }

        // The league's record as a savegame's file holds it, its order at the end.
        Bytes satz = Gespeichert(*liga);
        const Bytes ordnung = Geschrieben([&](CSpielstand* s) {
            CSchreiber a(s);
            for (int i = 0; i < CLiga::MAX_PLATZIERUNGEN; ++i) {
                SPlatzierungsSlot slot = liga->GetPlatzierungsSlot(i);
                a(slot.art, slot.platz);
            }
        });
        satz.insert(satz.end(), ordnung.begin(), ordnung.end());
        GetLogik()->Clear();
        CDateistrom strom(satz);
        CLiga geladen(&strom);
        EXPECT_TRUE(strom.Ok());
    }
}

// A German league waits with the close of a matchday until all its pairings are settled: those that its plan gives
// the matchday, which in a second stage are its groups' pairings, fewer than half its teams. The count of settled
// pairings is set as a savegame's record of the league holds it, its last byte before the order.
TEST(Ligaregeln, AGermanMatchdayOfASecondStageClosesOnceItsGroupsPairingsAreSettled) {
    NeuesLand(Zahl(LaenderTyp::GER), 1);
    SLigaKonfig regeln;
    regeln.m_iDurchgaenge = 1;
    regeln.m_iDirekteAbsteiger = 0;
    regeln.m_BlockB = {RundenModus::Gruppe, 1, RundenUebernahme::Zeilen, 6, 6, 13};
    CLiga* liga = NeueLiga(LaenderTyp::GER, 2, 18, regeln);
    liga->StarteSaison();
    const auto erledigt = [&](int paarungen) {
        Bytes satz = Gespeichert(*liga);
        satz.back() = static_cast<char>(paarungen);
        const Bytes ordnung = Geschrieben([&](CSpielstand* s) {
            CSchreiber a(s);
            for (int i = 0; i < CLiga::MAX_PLATZIERUNGEN; ++i) {
                SPlatzierungsSlot slot = liga->GetPlatzierungsSlot(i);
                a(slot.art, slot.platz);
            }
        });
        satz.insert(satz.end(), ordnung.begin(), ordnung.end());
        CDateistrom strom(satz);
        liga->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(liga->GetErledigtePaarungen(), paarungen);
    };
    const int start = liga->GetSpielplan()->GetStartGruppeB();
    ASSERT_GT(start, 0);
    while (liga->GetAktuellerSpieltag() < start) {
        const int spieltag = liga->GetAktuellerSpieltag();
        ASSERT_EQ(liga->GetGezaehltePaarungen(spieltag), 9);
        erledigt(9);
        liga->NachSpieltag();
        ASSERT_EQ(liga->GetAktuellerSpieltag(), spieltag + 1);
    }
    ASSERT_EQ(liga->GetGezaehltePaarungen(start), 3);
    erledigt(2);
    liga->NachSpieltag();
    EXPECT_EQ(liga->GetAktuellerSpieltag(), start);
    erledigt(3);
    liga->NachSpieltag();
    EXPECT_EQ(liga->GetAktuellerSpieltag(), start + 1);
    GetLogik()->Clear();
}

// A group B larger than it can be formed (more teams of the main table than its eighteen, more than the largest
// league's twenty-four when joined from below) plays the group it is formed of: its matchdays, two passes of a round
// robin of n teams being 2 (n - 1), are counted for that group, and the season's last matchday is one of its own.
TEST(Ligaregeln, GroupBsMatchdaysAreCountedForTheGroupAsItIsFormed) {
    const struct {
        const char* fall;
        RundenModus modus;
        int anzahl, eigene;
        int gruppe; // the teams it is formed of
    } faelle[] = {
        {"of the main table", RundenModus::Gruppe, 20, 20, 18},
        {"joined from below", RundenModus::MitUnterligen, 30, 4, 24},
        {"as set", RundenModus::Gruppe, 6, 6, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        NeuesLand(8, 1);
        SLigaKonfig regeln;
        regeln.m_iDurchgaenge = 1;
        regeln.m_iDirekteAbsteiger = 0;
        regeln.m_BlockB = {f.modus, 1, RundenUebernahme::Keine, f.anzahl, f.eigene, 1};
        CLiga* liga = NeueLiga(LaenderTyp::NED, 0, 18, regeln);
        liga->StarteSaison();
        const int spieltage = 2 * (f.gruppe - 1);
        EXPECT_EQ(liga->GetLand()->GetSpieltageDerRunde(liga->GetId(), TabellenArt::GruppeB), spieltage);
        EXPECT_EQ(liga->GetAnzahlSpieltage(true), 34 + spieltage);
        EXPECT_EQ(liga->GetSpieleProTeam(), 34 + spieltage / 2);
        ErwarteLetztenSpieltagDer(*liga, TabellenArt::GruppeB);
        GetLogik()->Clear();
    }
}

// A group B joined from below puts in danger the own teams that it takes: its relegation places are the direct ones
// (two), the play-off pairs (none) and those own teams, as many as it is formed with; the league below is promoted
// into as many places.
TEST(Ligaregeln, GroupBsRelegationPlacesAreTheOwnTeamsItIsFormedWith) {
    const struct {
        const char* fall;
        int anzahl, eigene;
        int plaetze;
    } faelle[] = {
        {"as set", 8, 6, 2 + 6},
        {"fewer places than own teams", 3, 5, 2 + 3},
        {"more own teams than the table", 24, 20, 2 + 18},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        NeuesLand(8, 1);
        SLigaKonfig regeln;
        regeln.m_iDurchgaenge = 1;
        regeln.m_iDirekteAbsteiger = 2;
        regeln.m_BlockB = {RundenModus::MitUnterligen, 1, RundenUebernahme::Keine, f.anzahl, f.eigene, 1};
        CLiga* liga = NeueLiga(LaenderTyp::NED, 0, 18, regeln);
        CLiga* unten = NeueLiga(LaenderTyp::NED, 1, 18);
        unten->SetUebergeordneteLigaId(liga->GetId());
        EXPECT_EQ(liga->GetAnzahlAbstiegsplaetze(), f.plaetze);
        EXPECT_EQ(unten->GetAnzahlAufstiegsplaetze(), f.plaetze);
        GetLogik()->Clear();
    }
}

// Group A is formed of no more teams than the main table has from its first place on: its fixtures are drawn and its
// matchdays counted for the group it is formed of, so that its last matchday is the season's last, with matches.
TEST(Ligaregeln, GroupAsMatchdaysAreCountedForTheGroupAsItIsFormed) {
    const struct {
        const char* fall;
        int anzahl, ersterPlatz; // as the world database sets them, the place from 1
        int gruppe;              // the teams it is formed of
    } faelle[] = {
        {"larger than the table", 20, 1, 18},
        {"larger than the largest league", 30, 1, 18},
        {"past the table's end", 10, 13, 6},
        {"as set", 6, 1, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        NeuesLand(8, 1);
        SLigaKonfig regeln;
        regeln.m_iDurchgaenge = 1;
        regeln.m_iDirekteAbsteiger = 0;
        regeln.m_BlockA = {RundenModus::Gruppe, 1, RundenUebernahme::Keine, f.anzahl, f.anzahl, f.ersterPlatz};
        CLiga* liga = NeueLiga(LaenderTyp::NED, 0, 18, regeln);
        liga->StarteSaison();
        const int spieltage = 2 * (f.gruppe - 1);
        EXPECT_EQ(liga->GetLand()->GetSpieltageDerRunde(liga->GetId(), TabellenArt::GruppeA), spieltage);
        EXPECT_EQ(liga->GetAnzahlSpieltage(true), 34 + spieltage);
        ErwarteLetztenSpieltagDer(*liga, TabellenArt::GruppeA);
        GetLogik()->Clear();
    }
}

// A first team that tops its top league, which sends nobody down, after agreeing a title premium and one for staying
// up: a club that its manager runs for someone else pays the first premium earned, cut to whole money, and tells him.
// Its second team takes no part.
TEST(Ligaregeln, AManagersClubPaysOnlyTheFirstPremiumItsFirstTeamHasEarned) {
    SManagerverein manager;
    manager.Erzeuge(CDatum(2007, 5, 20));
    NeuesLand(12, 1);
    SLigaKonfig regeln;
    regeln.m_iDirekteAbsteiger = 0;
    CLiga* liga = NeueLiga(LaenderTyp::GER, 0, 0, regeln);
    CTeam* erste = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, manager.verein->GetId()));
    erste->SetTeamTyp(TeamTyp::UserProfis);
    CTeam* zweite = CTeam::Aus(CKader::Erzeuge(KaderTyp::Amateure, manager.verein->GetId()));
    zweite->SetTeamTyp(TeamTyp::UserAmateure);
    liga->AddTeam(erste);
    liga->AddTeam(zweite);
    liga->StarteSaison();
    ASSERT_EQ(liga->GetTeamIdAufPlatzierung(0), erste->GetId());
    for (CTeam* team : {erste, zweite}) {
        team->AddPraemie(MannschaftspraemieTyp::Meisterschaft, 500000.9f);
        team->AddPraemie(MannschaftspraemieTyp::Klassenerhalt, 100000.0f);
    }
    ASSERT_FALSE(liga->IstAbstiegsplatzTeam(zweite->GetId()));
    const std::int64_t vorher = manager.teile->GetFinanzen().GetKontostand();
    for (CTeam* team : {erste, zweite, static_cast<CTeam*>(nullptr)}) liga->ZahleMannschaftspraemien(team);
    EXPECT_EQ(vorher - manager.teile->GetFinanzen().GetKontostand(), 500000);
    ASSERT_EQ(manager.user->GetAnzahlEMails(), 1);
    EXPECT_EQ(manager.user->GetEMail(0)->GetKey(), "EMAIL_MANNSCHAFTSPRAEMIEN_AUSSCHUETTUNG");
    manager.Abbauen();
    GetLogik()->Clear();
}

// The standing flags are the club's one set, for its first team: the interviews and the papers read them with the first
// team's place. A second team's match leaves them as they stand, and the first team's sets them.
TEST(Ligaregeln, ASecondTeamsLeagueMatchLeavesTheClubsStandingFlagsToItsFirstTeam) {
    SManagerverein manager;
    manager.Erzeuge(CDatum(2007, 5, 20));
    NeuesLand(12, 1);
    SLigaKonfig regeln;
    CLiga* liga = NeueLiga(LaenderTyp::GER, 0, 0, regeln);
    CTeam* erste = CTeam::Aus(manager.verein->ErzeugeKader(KaderTyp::Profis));
    erste->SetTeamTyp(TeamTyp::UserProfis);
    CTeam* zweite = CTeam::Aus(manager.verein->ErzeugeKader(KaderTyp::Amateure));
    zweite->SetTeamTyp(TeamTyp::UserAmateure);
    liga->AddTeam(zweite);
    liga->AddTeam(erste);
    liga->StarteSaison();
    ASSERT_EQ(manager.user->GetProfis(), erste);
    const bool zweiteFuehrt = liga->Platzierung(zweite->GetId()) == 0;
    const bool ersteFuehrt = liga->Platzierung(erste->GetId()) == 0;
    ASSERT_NE(zweiteFuehrt, ersteFuehrt);
    const auto flags = [&] {
        std::vector<bool> gesetzt;
        for (int bit = 0; bit < 10; ++bit)
            gesetzt.push_back(manager.teile->HatSaisonstand(static_cast<Saisonstand>(1 << bit)));
        return gesetzt;
    };
    // As the first team's matches left them: the other way round from what the second team's place says.
    manager.teile->SetSaisonstand(Saisonstand::Tabellenfuehrer, !zweiteFuehrt);
    const std::vector<bool> vorher = flags();
    // A match of no special matchday, which leads to no interview.
    CSpielbericht bericht;
    liga->NachLigaspielUser(zweite, &bericht);
    EXPECT_EQ(flags(), vorher);
    liga->NachLigaspielUser(erste, &bericht);
    EXPECT_EQ(manager.teile->HatSaisonstand(Saisonstand::Tabellenfuehrer), ersteFuehrt);
    EXPECT_EQ(manager.teile->HatSaisonstand(Saisonstand::WarTabellenfuehrer), ersteFuehrt);
    manager.Abbauen();
    GetLogik()->Clear();
}

namespace {

/// Three parallel second divisions below one top league, created in this order (so by ascending ID).
std::vector<CLiga*> Unterligen(CLiga* oben, const std::vector<int>& teams, const SLigaKonfig& regeln) {
    std::vector<CLiga*> ligen;
    for (const int anzahl : teams) {
        CLiga* liga = NeueLiga(LaenderTyp::NED, 1, 18, regeln);
        liga->SetUebergeordneteLigaId(oben->GetId());
        for (int i = 18; i < anzahl; ++i) liga->AddTeam(CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 910000 + i)));
        while (liga->GetAnzahlTeams() > anzahl) liga->RemoveTeam(liga->GetTeam(0));
        ligen.push_back(liga);
    }
    return ligen;
}

} // namespace

// Three teams down from a top league with two leagues below: they go to the lower ID, the other, the lower ID again.
// The top league's places are filled from the leagues below, their best first, the higher ID first. The first league
// below then holds one team too many and the second one too few; neither draws a team from outside, and the season
// end hands one team of the first to the second.
TEST(AufAbstieg, RelegatedTeamsShareOutOverTheLeaguesBelowAndTheSeasonEndEvensTheirSizes) {
    CLand* land = NeuesLand(8, 1);
    SLigaKonfig oben;
    oben.m_iDirekteAbsteiger = 3;
    SLigaKonfig unten;
    unten.m_iDirekteAbsteiger = 0;
    CLiga* erste = NeueLiga(LaenderTyp::NED, 0, 18, oben);
    const std::vector<CLiga*> zweite = Unterligen(erste, {18, 18}, unten);
    CLiga* a = zweite[0];
    CLiga* b = zweite[1];
    ASSERT_LT(a->GetId(), b->GetId());
    for (CLiga* liga : {erste, a, b}) liga->StarteSaison();
    const auto platz = [](const CLiga* liga, int slot) { return liga->GetTeamIdAufPlatzierung(slot); };
    const std::vector<std::array<int, 3>> erwartet = {
        {platz(erste, 15), a->GetId(), erste->GetId()}, {platz(erste, 16), b->GetId(), erste->GetId()},
        {platz(erste, 17), a->GetId(), erste->GetId()}, {platz(b, 0), erste->GetId(), b->GetId()},
        {platz(a, 0), erste->GetId(), a->GetId()},      {platz(b, 1), erste->GetId(), b->GetId()},
    };
    const std::size_t teams = Verwaltung<CKader>().GetAnzahl();

    std::vector<AufAbstiegsWechsel> wechsel;
    CAufAbstieg().Berechne(land, wechsel);
    ASSERT_EQ(wechsel.size(), erwartet.size());
    for (std::size_t i = 0; i < wechsel.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wechsel[i].iTeamId, erwartet[i][0]);
        EXPECT_EQ(wechsel[i].iNeueLigaId, erwartet[i][1]);
        EXPECT_EQ(wechsel[i].iAlteLigaId, erwartet[i][2]);
        EXPECT_EQ(wechsel[i].bAufstieg, i >= 3);
    }
    EXPECT_EQ(Verwaltung<CKader>().GetAnzahl(), teams);

    const std::vector<int> vorher = a->GetTeamIds();
    CAufAbstieg::Anwenden(land, wechsel);
    for (const CLiga* liga : {erste, a, b}) EXPECT_EQ(liga->GetAnzahlTeams(), 18);
    std::vector<int> umgruppiert;
    for (const int id : b->GetTeamIds()) {
        if (Finde<CTeam>(id)->GetPokalzielZaehler() == Zahl(AufAbstiegsVermerk::Umgruppiert)) umgruppiert.push_back(id);
    }
    ASSERT_EQ(umgruppiert.size(), 1u);
    EXPECT_TRUE(Enthaelt(vorher, umgruppiert[0]) || umgruppiert[0] == erwartet[0][0] ||
                umgruppiert[0] == erwartet[2][0]);
    GetLogik()->Clear();
}

// A league two teams over its size gives one note-free team to each of the two parallel leagues that are one short,
// the higher ID first; a parallel league at its size gets nothing, and a team with a note never moves.
TEST(AufAbstieg, TheSeasonEndMovesOnlyNoteFreeTeamsIntoParallelLeaguesBelowTheirSize) {
    CLand* land = NeuesLand(8, 1);
    CLiga* erste = NeueLiga(LaenderTyp::NED, 0, 18);
    const std::vector<CLiga*> zweite = Unterligen(erste, {20, 17, 17, 18}, SLigaKonfig{});
    CLiga* voll = zweite[0];
    std::vector<int> freie;
    for (int i = 0; i < voll->GetAnzahlTeams(); ++i) {
        CTeam* team = voll->GetTeam(i);
        if (i == 3 || i == 11) {
            freie.push_back(team->GetId());
        } else {
            team->SetPokalzielZaehler(
                Zahl(i % 2 ? AufAbstiegsVermerk::Zwangsabstieg : AufAbstiegsVermerk::BeideBleiben));
        }
    }
    CAufAbstieg::Anwenden(land, {});
    EXPECT_EQ(voll->GetAnzahlTeams(), 18);
    for (CLiga* liga : {zweite[1], zweite[2]}) {
        ASSERT_EQ(liga->GetAnzahlTeams(), 18);
        const CTeam* neu = Finde<CTeam>(liga->GetTeamIds().back());
        EXPECT_TRUE(Enthaelt(freie, neu->GetId()));
        EXPECT_EQ(neu->GetPokalzielZaehler(), Zahl(AufAbstiegsVermerk::Umgruppiert));
    }
    EXPECT_EQ(zweite[3]->GetAnzahlTeams(), 18);
    GetLogik()->Clear();
}

// The country's season end evens out its parallel leagues before it clears the season's notes: a team that was
// refused promotion, forced down or kept in its league with its first team is not moved, and a note-free team is;
// after the season end no team carries a note.
TEST(AufAbstieg, TheSeasonEndClearsTheNotesOnlyAfterItHasEvenedOutTheLeagues) {
    using enum AufAbstiegsVermerk;
    const AufAbstiegsVermerk vermerke[] = {StufeGesperrt, ProfisAufStufe, BeideBleiben, Zwangsabstieg};
    const struct {
        const char* name;
        /// The place in the league's list of its one note-free team; -1 for none.
        int frei;
    } faelle[] = {{"every team with a note", -1}, {"one note-free team", 7}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CLand* land = NeuesLand(8, 1);
        CLiga* erste = NeueLiga(LaenderTyp::NED, 0, 18);
        const std::vector<CLiga*> zweite = Unterligen(erste, {19, 17}, SLigaKonfig{});
        CLiga* voll = zweite[0];
        CLiga* kurz = zweite[1];
        int frei = -1;
        for (int i = 0; i < voll->GetAnzahlTeams(); ++i) {
            CTeam* team = voll->GetTeam(i);
            if (i == fall.frei)
                frei = team->GetId();
            else
                team->SetPokalzielZaehler(Zahl(vermerke[i % 4]));
        }
        for (const CLiga* liga : {erste, voll, kurz}) {
            for (const int id : liga->GetTeamIds()) land->AddTeam(Finde<CTeam>(id));
        }
        const std::vector<int> vollVorher = voll->GetTeamIds(), kurzVorher = kurz->GetTeamIds();
        land->BeendeSaison();
        std::vector<int> erwartetVoll = vollVorher, erwartetKurz = kurzVorher;
        if (frei != -1) {
            std::erase(erwartetVoll, frei);
            erwartetKurz.push_back(frei);
        }
        EXPECT_EQ(voll->GetTeamIds(), erwartetVoll);
        EXPECT_EQ(kurz->GetTeamIds(), erwartetKurz);
        for (const CTeam* team : land->GetTeams()) EXPECT_EQ(team->GetPokalzielZaehler(), 0) << team->GetId();
        GetLogik()->Clear();
    }
}

namespace {

/// Four levels of one league each, 18 teams, two up and two down between each pair of levels; the lowest league
/// sends nobody out, so no level draws a team from outside. A club's first and second team take the given places
/// (level, place) of a fresh season, whose ranking follows the league's order of teams.
struct SPyramide {
    CLand* land = nullptr;
    std::array<CLiga*, 4> ligen{};
    CTeam* profis = nullptr;
    CTeam* amateure = nullptr;

    SPyramide(std::pair<int, int> erste, std::pair<int, int> zweite) {
        land = NeuesLand(8, 1);
        CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        for (int stufe = 0; stufe < 4; ++stufe) {
            SLigaKonfig regeln;
            regeln.m_iDirekteAbsteiger = stufe < 3 ? 2 : 0;
            CLiga* liga = ligen[static_cast<std::size_t>(stufe)] = NeueLiga(LaenderTyp::NED, stufe, 0, regeln);
            if (stufe > 0) liga->SetUebergeordneteLigaId(ligen[static_cast<std::size_t>(stufe - 1)]->GetId());
            for (int platz = 0; platz < 18; ++platz) {
                // Created in the league's order: a fresh table ranks its equal teams by ID.
                CTeam* team = std::pair(stufe, platz) == erste
                                  ? profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis))
                              : std::pair(stufe, platz) == zweite
                                  ? amateure = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Amateure))
                                  : CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 920000));
                liga->AddTeam(team);
            }
            liga->StarteSaison();
        }
        for (const auto& [team, stelle] : {std::pair(profis, erste), std::pair(amateure, zweite)})
            EXPECT_EQ(Platz(stelle.first, stelle.second), team->GetId());
    }

    int Platz(int stufe, int platz) const {
        return ligen[static_cast<std::size_t>(stufe)]->GetTeamIdAufPlatzierung(platz);
    }
    int Liga(int stufe) const { return ligen[static_cast<std::size_t>(stufe)]->GetId(); }
};

bool HatWechsel(const std::vector<AufAbstiegsWechsel>& wechsel, int team, int neu, int alt, bool aufstieg) {
    return std::any_of(wechsel.begin(), wechsel.end(), [&](const AufAbstiegsWechsel& w) {
        return w.iTeamId == team && w.iNeueLigaId == neu && w.iAlteLigaId == alt && w.bAufstieg == aufstieg;
    });
}

bool NenntTeam(const std::vector<AufAbstiegsWechsel>& wechsel, int team) {
    return std::any_of(wechsel.begin(), wechsel.end(),
                       [team](const AufAbstiegsWechsel& w) { return w.iTeamId == team; });
}

} // namespace

// What becomes of a second team whose move would put it on the level of its club's first team, or above the levels
// that second teams may play at (from the third level down here).
TEST(AufAbstieg, ASecondTeamNeverMovesOntoTheLevelOfItsFirstTeamNorAboveTheLevelsOpenToIt) {
    using enum AufAbstiegsVermerk;
    struct SFall {
        const char* name;
        std::pair<int, int> profis, amateure;
        AufAbstiegsVermerk vermerk;
    };
    const std::vector<SFall> faelle = {
        // The first team comes down from the second level onto the third, where the second team plays mid-table: the
        // second team goes down too, and the best of the third level's own relegated teams stays up.
        {"forced down", {1, 16}, {2, 8}, Zwangsabstieg},
        // The first team goes down from the third level as its second team comes up from the fourth: both stay.
        {"both stay", {2, 16}, {3, 0}, BeideBleiben},
        // The second team would come up to the third level, where its first team stays: the fourth's next team goes.
        {"first team there", {2, 8}, {3, 0}, ProfisAufStufe},
        // The second team would come up from the third level to the second: the third's next team goes.
        {"level closed", {0, 8}, {2, 0}, StufeGesperrt},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SPyramide welt(fall.profis, fall.amateure);
        std::vector<AufAbstiegsWechsel> wechsel;
        CAufAbstieg().Berechne(welt.land, wechsel);
        EXPECT_EQ(welt.amateure->GetPokalzielZaehler(), Zahl(fall.vermerk));
        switch (fall.vermerk) {
        case Zwangsabstieg:
            EXPECT_TRUE(HatWechsel(wechsel, welt.profis->GetId(), welt.Liga(2), welt.Liga(1), false));
            EXPECT_TRUE(HatWechsel(wechsel, welt.amateure->GetId(), welt.Liga(3), welt.Liga(2), false));
            EXPECT_FALSE(NenntTeam(wechsel, welt.Platz(2, 16)));
            EXPECT_TRUE(HatWechsel(wechsel, welt.Platz(2, 17), welt.Liga(3), welt.Liga(2), false));
            break;
        case BeideBleiben:
            EXPECT_EQ(welt.profis->GetPokalzielZaehler(), Zahl(BeideBleiben));
            EXPECT_FALSE(NenntTeam(wechsel, welt.profis->GetId()));
            EXPECT_FALSE(NenntTeam(wechsel, welt.amateure->GetId()));
            EXPECT_TRUE(HatWechsel(wechsel, welt.Platz(3, 1), welt.Liga(2), welt.Liga(3), true));
            EXPECT_TRUE(HatWechsel(wechsel, welt.Platz(2, 17), welt.Liga(3), welt.Liga(2), false));
            break;
        default:
            EXPECT_FALSE(NenntTeam(wechsel, welt.amateure->GetId()));
            const int von = fall.amateure.first;
            for (const int platz : {1, 2})
                EXPECT_TRUE(HatWechsel(wechsel, welt.Platz(von, platz), welt.Liga(von - 1), welt.Liga(von), true));
            break;
        }
        // Every level keeps its size: as many teams come in as go.
        for (int stufe = 0; stufe < 4; ++stufe) {
            const auto zaehle = [&](bool kommt) {
                return std::count_if(wechsel.begin(), wechsel.end(), [&](const AufAbstiegsWechsel& w) {
                    return (kommt ? w.iNeueLigaId : w.iAlteLigaId) == welt.Liga(stufe);
                });
            };
            EXPECT_EQ(zaehle(true), zaehle(false)) << "level " << stufe;
        }
        GetLogik()->Clear();
    }
}
// A first team comes down from one parallel league onto the level where its second team is at the top of another
// league below, whose place goes up. Whichever of the two is decided first holds: the second team goes up, or it is
// forced down and is then no longer one of its league's best. It never moves twice, and every league keeps its size.
TEST(AufAbstieg, ASecondTeamForcedDownDoesNotGoUpAndOneGoingUpIsNotForcedDown) {
    using enum AufAbstiegsVermerk;
    for (const bool profisZuerst : {true, false}) {
        SCOPED_TRACE(profisZuerst ? "the first team's league is decided first" : "the second team's league first");
        // Second teams may play from the second level down here.
        CLand* land = NeuesLand(Zahl(LaenderTyp::AUT), 1);
        CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        CTeam* profis = nullptr;
        CTeam* amateure = nullptr;
        // 18 teams of which the last `ab` go down; a fresh table ranks them in the order made.
        const auto liga = [&](int stufe, const CLiga* oben, int ab, int profisPlatz, int amateurPlatz) {
            SLigaKonfig regeln;
            regeln.m_iDirekteAbsteiger = ab;
            CLiga* neue = NeueLiga(LaenderTyp::AUT, stufe, 0, regeln);
            if (oben) neue->SetUebergeordneteLigaId(oben->GetId());
            for (int platz = 0; platz < 18; ++platz) {
                neue->AddTeam(platz == profisPlatz    ? profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis))
                              : platz == amateurPlatz ? amateure = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Amateure))
                                                      : CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 930000)));
            }
            return neue;
        };
        CLiga* oben = liga(0, nullptr, 2, -1, -1);
        // The first team is 17th of its league, the second team first of the league below the other one.
        CLiga* mitProfis = profisZuerst ? liga(1, oben, 2, 16, -1) : nullptr;
        CLiga* ueberAmateuren = liga(1, oben, 2, -1, -1);
        if (!mitProfis) mitProfis = liga(1, oben, 2, 16, -1);
        CLiga* unterProfis = liga(2, mitProfis, 0, -1, -1);
        CLiga* mitAmateuren = liga(2, ueberAmateuren, 2, -1, 0);
        CLiga* ganzUnten = liga(3, mitAmateuren, 0, -1, -1);
        const std::vector<CLiga*> alle = {oben, mitProfis, ueberAmateuren, unterProfis, mitAmateuren, ganzUnten};
        for (CLiga* l : alle) l->StarteSaison();
        const auto platz = [](const CLiga* l, int p) { return l->GetTeamIdAufPlatzierung(p); };
        ASSERT_EQ(platz(mitProfis, 16), profis->GetId());
        ASSERT_EQ(platz(mitAmateuren, 0), amateure->GetId());

        std::vector<AufAbstiegsWechsel> wechsel;
        CAufAbstieg().Berechne(land, wechsel);
        EXPECT_TRUE(HatWechsel(wechsel, profis->GetId(), unterProfis->GetId(), mitProfis->GetId(), false));
        EXPECT_EQ(std::count_if(wechsel.begin(), wechsel.end(),
                                [&](const AufAbstiegsWechsel& w) { return w.iTeamId == amateure->GetId(); }),
                  1);
        const int von = mitAmateuren->GetId(), auf = ueberAmateuren->GetId();
        if (profisZuerst) {
            // Forced down, and the best of the league's own relegated teams stays up; the next two go up.
            EXPECT_EQ(amateure->GetPokalzielZaehler(), Zahl(Zwangsabstieg));
            EXPECT_TRUE(HatWechsel(wechsel, amateure->GetId(), ganzUnten->GetId(), von, false));
            EXPECT_FALSE(NenntTeam(wechsel, platz(mitAmateuren, 16)));
            for (const int p : {1, 2}) EXPECT_TRUE(HatWechsel(wechsel, platz(mitAmateuren, p), auf, von, true));
        } else {
            EXPECT_EQ(amateure->GetPokalzielZaehler(), Zahl(Keiner));
            EXPECT_TRUE(HatWechsel(wechsel, amateure->GetId(), auf, von, true));
            for (const int p : {16, 17})
                EXPECT_TRUE(HatWechsel(wechsel, platz(mitAmateuren, p), ganzUnten->GetId(), von, false));
        }
        for (const CLiga* l : alle) {
            const auto zaehle = [&](bool kommt) {
                return std::count_if(wechsel.begin(), wechsel.end(), [&](const AufAbstiegsWechsel& w) {
                    return (kommt ? w.iNeueLigaId : w.iAlteLigaId) == l->GetId();
                });
            };
            EXPECT_EQ(zaehle(true), zaehle(false)) << "level " << l->GetStufe();
        }
        GetLogik()->Clear();
    }
}

// A team plays in one league after the season end, the one its league ID names, even where the pending moves name it
// twice or take it from a league it does not play in: the last move it makes holds.
TEST(AufAbstieg, AppliedMovesLeaveEveryTeamInOneLeague) {
    struct SFall {
        const char* name;
        /// By league number (0 to 2): new league, old league, promotion.
        std::vector<std::array<int, 3>> wechsel;
        int ziel;
    };
    const std::vector<SFall> faelle = {
        {"up twice from its league", {{1, 0, 1}, {2, 0, 1}}, 2},
        {"down from a league it does not play in", {{1, 2, 0}}, 1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CLand* land = NeuesLand(8, 1);
        const std::array<CLiga*, 3> ligen = {NeueLiga(LaenderTyp::NED, 1, 18), NeueLiga(LaenderTyp::NED, 1, 18),
                                             NeueLiga(LaenderTyp::NED, 1, 18)};
        CTeam* team = ligen[0]->GetTeam(0);
        std::vector<AufAbstiegsWechsel> wechsel;
        for (const auto& [neu, alt, aufstieg] : fall.wechsel)
            wechsel.push_back({team->GetId(), ligen[neu]->GetId(), ligen[alt]->GetId(), aufstieg != 0});
        CAufAbstieg::Anwenden(land, wechsel);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Enthaelt(ligen[i]->GetTeamIds(), team->GetId()), i == fall.ziel) << "league " << i;
        EXPECT_EQ(team->GetLigaId(), ligen[fall.ziel]->GetId());
        GetLogik()->Clear();
    }
}

// The figures of a league's rules count teams and places, and a league's table has at most forty places; the renown
// classes run from 1 to 13. A country's record that holds anything else comes from no game and is refused, by the
// savegame's loader and by the reader of a peer's change; the world data's figures are kept within those places.
TEST(Land, ALoadRefusesLeagueRulesAndRenownClassesThatNoGameWrites) {
    CLand* land = NeuesLand(8, 1);
    SLigaKonfig regeln;
    regeln.m_iWertC = 0x5EA5017; // finds the record among the bytes
    land->AddLigaRegeln(77, regeln);
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 900001));
    land->AddTeam(team);
    land->BerechneRenommeeKlassen();
    ASSERT_EQ(land->GetRenommeeKlasseVon(team->GetId()), 13);

    const auto stelle = [](const Bytes& bytes, std::int32_t a, std::int32_t b) {
        Bytes muster(8);
        std::memcpy(muster.data(), &a, 4);
        std::memcpy(muster.data() + 4, &b, 4);
        const auto fund = std::search(bytes.begin(), bytes.end(), muster.begin(), muster.end());
        return static_cast<std::size_t>(fund - bytes.begin());
    };
    const Bytes satz = Gespeichert(*land);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { land->SaveDelta(s); });
    // The team count, then value C; the other figures follow at their places in the record.
    const std::size_t c = stelle(satz, 18, regeln.m_iWertC);
    ASSERT_LT(c, satz.size());
    const std::size_t renommee = stelle(satz, team->GetId(), 13) + 4;
    ASSERT_LT(renommee, satz.size());
    const std::size_t renommeeDelta = stelle(delta, team->GetId(), 13) + 4;
    ASSERT_LT(renommeeDelta, delta.size());

    constexpr std::int32_t GROSS = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* was;
        bool imDelta;
        std::size_t stelle;
        std::int32_t wert;
        bool ok;
    } faelle[] = {
        {"forty teams", false, c, 40, true},
        {"forty-one teams", false, c, 41, false},
        {"no teams", false, c, 0, true},
        {"fewer than none", false, c, -1, false},
        {"relegated teams", false, c + 8, 41, false},
        {"play-off teams", false, c + 12, GROSS, false},
        {"group A's teams", false, c + 32, GROSS, false},
        {"group A's own teams", false, c + 36, 41, false},
        {"group A's first place", false, c + 40, 40, true},
        {"group A's first place past the table", false, c + 40, 41, false},
        {"group B's teams", false, c + 56, -5, false},
        {"group B's own teams", false, c + 60, GROSS, false},
        {"group B's first place", false, c + 64, -1, false},
        {"class 1", false, renommee, 1, true},
        {"class 0", false, renommee, 0, false},
        {"class 14", false, renommee, 14, false},
        {"a peer's class 1", true, renommeeDelta, 1, true},
        {"a peer's class 14", true, renommeeDelta, 14, false},
        {"a peer's class below 0", true, renommeeDelta, -GROSS, false},
    };
    for (const auto& fall : faelle) {
        Bytes bytes = fall.imDelta ? delta : satz;
        std::memcpy(&bytes[fall.stelle], &fall.wert, 4);
        CLesestrom strom(bytes);
        CLand geladen;
        if (fall.imDelta) {
            geladen.LoadDelta(&strom);
        } else {
            geladen.Load(&strom);
        }
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;
    }

    // The world data's figures are kept within the places of a table.
    SLigaKonfig weit;
    weit.m_iAnzahlTeams = 60;
    weit.m_iDirekteAbsteiger = -3;
    weit.m_BlockB.m_iErsterPlatz = GROSS;
    land->AddLigaRegeln(78, weit);
    EXPECT_EQ(land->GetLigaTeamzahl(78), 40);
    EXPECT_EQ(land->GetLigaRegeln(78).m_iDirekteAbsteiger, 0);
    EXPECT_EQ(land->GetLigaRegeln(78).m_BlockB.m_iErsterPlatz, 40);
    EXPECT_TRUE(CLand::SindLigaRegelnMoeglich(land->GetLigaRegeln(78)));
    GetLogik()->Clear();
}

// A world database may give a country a weather or a continent beyond the game's own, and a country without a
// climate zone never draws another weather: the country takes none of either, so that the game it is saved in loads.
TEST(Land, AWorldsWeatherOrContinentBeyondTheGamesStandsAsNoneAndItsSavegameLoads) {
    const struct {
        int wetter, kontinent;
        WetterTyp wetterDanach;
        Kontinent kontinentDanach;
    } faelle[] = {
        {9, 7, WetterTyp::Keines, Kontinent::Keiner},
        {15, 7, WetterTyp::Keines, Kontinent::Keiner},
        {8, 6, WetterTyp::ExtremKalt, Kontinent::Ozeanien},
        {0, 0, WetterTyp::Keines, Kontinent::Keiner},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wetter);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = 8;
        datensatz.m_iKontinent = fall.kontinent;
        datensatz.m_iKlimazone = 0;
        datensatz.m_iWetter = fall.wetter;
        datensatz.m_iLigaKlasse = 3;
        land->InitAusWeltdaten(datensatz, 108);
        land->BestimmeWetter(CDatum(2026, 7, 1));
        EXPECT_EQ(land->GetWetter(), fall.wetterDanach);
        EXPECT_EQ(land->GetKontinent(), fall.kontinentDanach);
        const Bytes satz = Geschrieben([&](CSpielstand* s) { land->Save(s); });
        CLesestrom strom(satz);
        CLand geladen;
        geladen.Load(&strom);
        EXPECT_TRUE(strom.Ok());
    }
}

// A peer's change of a country sends its weather, continent and league class with every record, and the front end
// looks each up by its value: one that no game gives is refused as a savegame's is, the last that it gives is taken.
TEST(Land, APeersChangeWhoseWeatherContinentOrLeagueClassIsNoneOfTheGamesIsRefused) {
    CLand* land = NeuesLand(8, 1);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { land->SaveDelta(s); });
    // The tag and the mask, then the attribute bytes: the weather in the low four bits of the second, the
    // continent in the low three of the third, the league class in the low four of the fifth.
    const std::size_t kopf = Geschrieben([](CSpielstand* s) { s->WriteTag(SpielstandTag::Land); }).size() + 4;
    const struct {
        const char* was;
        std::size_t stelle;
        std::uint8_t bits;
        std::uint8_t wert;
        bool ok;
    } faelle[] = {
        {"weather 9", 1, 0x0F, 9, false},      {"weather 8", 1, 0x0F, 8, true},
        {"continent 7", 2, 0x07, 7, false},    {"continent 6", 2, 0x07, 6, true},
        {"league class 0", 4, 0x0F, 0, false}, {"league class 5", 4, 0x0F, 5, false},
        {"league class 4", 4, 0x0F, 4, true},
    };
    for (const auto& fall : faelle) {
        Bytes bytes = delta;
        ASSERT_LT(kopf + fall.stelle, bytes.size());
        std::uint8_t& byte = bytes[kopf + fall.stelle];
        byte = static_cast<std::uint8_t>((byte & ~fall.bits) | fall.wert);
        CLesestrom strom(bytes);
        CLand geladen;
        geladen.LoadDelta(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;
    }
}

// A country's five player finders ask a fee of 0.60 to 1.40 times their rate and have a level of 1 to 12. A savegame
// whose finder has another factor or level comes from no game and is refused; a factor below nothing would pay the
// club for asking.
TEST(Land, ALoadRefusesAPlayerFinderWhoseFactorOrLevelNoGameDraws) {
    CLand* land = NeuesLand(8, 1);
    land->ErzeugeVermittler();
    const CLandPerson* erster = land->GetVermittler(0);
    ASSERT_NE(erster, nullptr);
    const Bytes satz = Gespeichert(*land);
    // The finder's tag, then his factor and his level.
    Bytes muster(6);
    muster[0] = 86;
    const float faktor = erster->GetFaktor();
    std::memcpy(muster.data() + 1, &faktor, 4);
    muster[5] = static_cast<std::uint8_t>(erster->GetStufe());
    const std::size_t stelle =
        static_cast<std::size_t>(std::search(satz.begin(), satz.end(), muster.begin(), muster.end()) - satz.begin());
    ASSERT_LT(stelle, satz.size());

    const struct {
        const char* was;
        float faktor;
        std::uint8_t stufe;
        bool ok;
    } faelle[] = {
        {"the lowest factor and level", 0.60f, 1, true},
        {"the highest factor and level", 1.40f, 12, true},
        {"a factor below the lowest", 0.59f, 6, false},
        {"a factor above the highest", 1.41f, 6, false},
        {"a factor below nothing", -1.0f, 6, false},
        {"no factor", std::numeric_limits<float>::quiet_NaN(), 6, false},
        {"level 0", 1.0f, 0, false},
        {"level 13", 1.0f, 13, false},
    };
    for (const auto& fall : faelle) {
        Bytes bytes = satz;
        std::memcpy(&bytes[stelle + 1], &fall.faktor, 4);
        bytes[stelle + 5] = fall.stufe;
        CLesestrom strom(bytes);
        CLand geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;
        if (fall.ok) {
            EXPECT_EQ(geladen.GetVermittlerWert(0), fall.stufe) << fall.was;
        }
    }
    GetLogik()->Clear();
}

// A country's renown ranking names its teams by their IDs, which a savegame or a peer may give far apart: the teams
// of such a ranking are found at their places and classes, and reading it takes no memory for the IDs between. A
// later ranking that no longer names a team leaves it where the last one that named it put it.
TEST(Renommee, ARankingOfTeamsWhoseIDsLieFarApartIsReadWithoutRoomForTheIDsBetween) {
    CLand* land = NeuesLand(8, 1);
    for (int i = 0; i < 3; ++i) land->AddTeam(CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 900001 + i)));
    land->BerechneRenommeeKlassen();
    const std::vector<SRenommeeEintrag> rangliste = land->GetRenommeeListe();
    ASSERT_EQ(rangliste.size(), 3u);
    // The ranking is held as pairs of team ID and class.
    Bytes satz = Gespeichert(*land);
    constexpr std::int32_t NAH = CRegisterKern::ERSTE_ID, MITTE = NAH + 100000, FERN = NAH + (1 << 22) - 1;
    const std::int32_t ids[] = {NAH, MITTE, FERN};
    for (std::size_t i = 0; i < rangliste.size(); ++i) {
        const std::int32_t paar[] = {rangliste[i].m_iTeamId, rangliste[i].m_iKlasse};
        const auto* muster = reinterpret_cast<const std::uint8_t*>(paar);
        const auto fund = std::search(satz.begin(), satz.end(), muster, muster + sizeof paar);
        ASSERT_NE(fund, satz.end());
        std::memcpy(&*fund, &ids[i], sizeof ids[i]);
    }
    const auto belegt = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t vorher = belegt();
    CLesestrom strom(satz);
    CLand geladen;
    geladen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_LT(belegt() - vorher, std::size_t{4} << 20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(geladen.GetRang(ids[i]), i);
        EXPECT_EQ(geladen.GetRenommeeKlasseVon(ids[i]), rangliste[i].m_iKlasse);
    }
    EXPECT_EQ(geladen.GetRangAbstand(FERN, NAH), 2);
    EXPECT_EQ(geladen.GetRang(NAH + 5), -1);
    EXPECT_EQ(geladen.GetRenommeeKlasseVon(NAH + 5), 1);

    // A peer's ranking of many teams that lie about the middle one, which it does not name. A peer's change ends with
    // the ranking, held as its count and its pairs.
    Bytes delta = Geschrieben([&](CSpielstand* s) { land->SaveDelta(s); });
    const std::int32_t kopf[] = {3, rangliste[0].m_iTeamId, rangliste[0].m_iKlasse};
    const auto* muster = reinterpret_cast<const std::uint8_t*>(kopf);
    const auto fund = std::search(delta.begin(), delta.end(), muster, muster + sizeof kopf);
    ASSERT_EQ(delta.end() - fund, 28);
    delta.erase(fund, delta.end());
    constexpr std::int32_t VIELE = 8000, ABSTAND = 16;
    std::vector<std::int32_t> liste = {VIELE};
    for (std::int32_t i = 0; i < VIELE; ++i) liste.insert(liste.end(), {NAH + 1 + ABSTAND * i, 1});
    const auto* neu = reinterpret_cast<const std::uint8_t*>(liste.data());
    delta.insert(delta.end(), neu, neu + liste.size() * sizeof(std::int32_t));
    CLesestrom deltastrom(delta);
    geladen.LoadDelta(&deltastrom);
    ASSERT_TRUE(deltastrom.Ok());
    EXPECT_EQ(geladen.GetRang(NAH + 1 + ABSTAND * (VIELE - 1)), VIELE - 1);
    EXPECT_EQ(geladen.GetRang(MITTE), 1);
    EXPECT_EQ(geladen.GetRenommeeKlasseVon(MITTE), rangliste[1].m_iKlasse);
    EXPECT_EQ(geladen.GetRang(FERN), 2);
    GetLogik()->Clear();
}

// A savegame may hold senior teams without their renown: they rank with none, the first in class 13 and the second,
// without twice the first's renown, in 11.
TEST(Renommee, SeniorTeamsWithoutTheirRenownRankWithNone) {
    CLand* land = NeuesLand(8, 1);
    CTeam* erstes = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 900001));
    CTeam* zweites = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 900002));
    ASSERT_EQ(erstes->Renomee(), nullptr);
    land->AddTeam(erstes);
    land->AddTeam(zweites);
    land->BerechneRenommeeKlassen();
    ASSERT_EQ(land->GetRenommeeListe().size(), 2u);
    EXPECT_EQ(land->GetRenommeeKlasseVon(erstes->GetId()), 13);
    EXPECT_EQ(land->GetRenommeeKlasseVon(zweites->GetId()), 11);
    GetLogik()->Clear();
}

// A renown may be any 32-bit value, as a savegame holds it: two teams of the greatest renown are level, so both are
// of class 12.
TEST(Renommee, TwoTeamsOfTheGreatestRenownShareTheSecondClass) {
    CLand* land = NeuesLand(8, 1);
    for (const int nummer : {1, 2}) {
        CTeam* team = static_cast<CTeam*>(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)));
        team->Einrichten();
        CRenomee* renomee = team->Renomee();
        ASSERT_NE(renomee, nullptr);
        // A component that the weekly computation leaves as the record gave it.
        Bytes satz = Gespeichert(*renomee);
        const std::array<std::int32_t, 4> eintraege = {Zahl(RenomeeKomponente::ZweiteMannschaft), 0,
                                                       Zahl(RenomeeKomponente::Reserve14), 0};
        Bytes muster(sizeof(eintraege));
        std::memcpy(muster.data(), eintraege.data(), muster.size());
        const auto fund = std::search(satz.begin(), satz.end(), muster.begin(), muster.end());
        ASSERT_NE(fund, satz.end());
        const std::int32_t gross = 2000000000 + nummer;
        std::memcpy(&*fund + 12, &gross, 4);
        CLesestrom strom(satz);
        renomee->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        land->AddTeam(team);
    }
    land->BerechneRenommeeKlassen();
    ASSERT_EQ(land->GetRenommeeListe().size(), 2u);
    EXPECT_GT(Finde<CTeam>(land->GetRenommeeTeam(1))->GetRenomeeSumme(), 1000000000);
    for (const int rang : {0, 1}) EXPECT_EQ(land->GetRenommeeKlasse(rang), 12) << rang;
    GetLogik()->Clear();
}
