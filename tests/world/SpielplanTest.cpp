#include "world/Spielplan.h"
#include "foundation/Random.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace {

/// Every plan of one stage read back as (matchday, home slot, away slot, first leg).
std::vector<std::tuple<int, int, int, bool>> Paarungen(const CSpielplan& plan, int spieltage) {
    std::vector<std::tuple<int, int, int, bool>> paarungen;
    for (int tag = 0; tag < spieltage; ++tag) {
        int heim = -1, gast = -1;
        bool hinspiel = false;
        TabellenArt art = TabellenArt::Keine;
        for (int i = 0; plan.GetPaarung(tag, i, &heim, &gast, &hinspiel, &art); ++i)
            paarungen.emplace_back(tag, heim, gast, hinspiel);
    }
    return paarungen;
}

TEST(Rundentabelle, EveryPairMeetsOnceAndHomeMatchesAreBalanced) {
    for (int teams = 2; teams <= 24; teams += 2) {
        SCOPED_TRACE(teams);
        const SPaarungsblock* runden = CSpielplan::GetRundenTabelle(teams);
        ASSERT_NE(runden, nullptr);
        std::set<std::pair<int, int>> begegnungen;
        std::vector<int> heimspiele(teams);
        int runde = 0;
        for (; runden[runde].m_iAnzahl > 0; ++runde) {
            ASSERT_EQ(runden[runde].m_iAnzahl, teams / 2);
            std::set<int> dabei;
            for (int p = 0; p < teams / 2; ++p) {
                const auto [heim, gast] = runden[runde].m_aPaare[p];
                dabei.insert({heim, gast});
                ++heimspiele[heim];
                EXPECT_TRUE(begegnungen.insert(std::minmax<int>(heim, gast)).second);
            }
            EXPECT_EQ(std::ssize(dabei), teams);
            EXPECT_TRUE(dabei.empty() || (*dabei.begin() == 0 && *dabei.rbegin() == teams - 1));
        }
        EXPECT_EQ(runde, teams - 1);
        const auto [wenigste, meiste] = std::minmax_element(heimspiele.begin(), heimspiele.end());
        EXPECT_LE(*meiste - *wenigste, 1);
    }
    EXPECT_EQ(CSpielplan::GetRundenTabelle(17), CSpielplan::GetRundenTabelle(18));
    EXPECT_EQ(CSpielplan::GetRundenTabelle(0), nullptr);
    EXPECT_EQ(CSpielplan::GetRundenTabelle(25), nullptr);
}

TEST(Rundentabelle, FirstRoundsAreTheGameOnes) {
    const std::map<int, std::vector<std::pair<int, int>>> erste{
        {4, {{0, 1}, {2, 3}}},
        {10, {{0, 3}, {1, 4}, {2, 5}, {7, 8}, {6, 9}}},
        {12, {{0, 3}, {1, 4}, {2, 7}, {5, 9}, {8, 10}, {6, 11}}},
        {20, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}}},
        {24,
         {{23, 0},
          {1, 2},
          {3, 4},
          {5, 6},
          {7, 8},
          {9, 10},
          {11, 12},
          {13, 14},
          {15, 16},
          {17, 18},
          {19, 20},
          {21, 22}}},
    };
    for (const auto& [teams, paare] : erste) {
        const SPaarungsblock* runden = CSpielplan::GetRundenTabelle(teams);
        for (std::size_t p = 0; p < paare.size(); ++p) {
            EXPECT_EQ(runden[0].m_aPaare[p][0], paare[p].first) << teams;
            EXPECT_EQ(runden[0].m_aPaare[p][1], paare[p].second) << teams;
        }
    }
}

TEST(Spielplan, TwoPassesOfEighteenTeamsGiveEveryPairingBothWays) {
    g_Random.Seed(7);
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::Haupt, true, 0, 18, 1);
    const auto paarungen = Paarungen(plan, 40);
    ASSERT_EQ(paarungen.size(), 306u);
    std::set<std::pair<int, int>> begegnungen;
    std::vector<int> heimspiele(18);
    for (const auto& [tag, heim, gast, hinspiel] : paarungen) {
        EXPECT_LT(tag, 34);
        EXPECT_EQ(hinspiel, tag < 17);
        EXPECT_TRUE(begegnungen.insert({heim, gast}).second);
        ++heimspiele[heim];
    }
    EXPECT_EQ(std::count(heimspiele.begin(), heimspiele.end(), 17), 18);
    // The return leg replays the first leg's round with the teams' places changed.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(std::get<1>(paarungen[9 * 17 + i]), std::get<2>(paarungen[i]));
}

TEST(Spielplan, FixturesDependOnTheGeneratorAlone) {
    // A game loaded from a save must draw the same fixtures as one that was played on.
    const auto ziehe = [](std::uint32_t saat) {
        g_Random.Seed(saat);
        CSpielplan plan;
        plan.ErstelleRunden(TabellenArt::Haupt, true, 0, 16, 1);
        return Paarungen(plan, 30);
    };
    const auto erste = ziehe(11);
    ziehe(12);
    EXPECT_EQ(ziehe(11), erste);
    g_Random.Seed(11);
    CSpielplan::FreeVorlagen();
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::Haupt, true, 0, 16, 1);
    EXPECT_EQ(Paarungen(plan, 30), erste);
}

TEST(Spielplan, PlayOffTiesKeepTheSeedingAndGiveEachSideOneHomeLeg) {
    g_Random.Seed(3);
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::PlayOff, true, 10, 4, 0);
    EXPECT_EQ(plan.GetStartGruppeA(), 10);
    using P = std::tuple<int, int, int, bool>;
    EXPECT_EQ(Paarungen(plan, 14), (std::vector<P>{{10, 0, 1, true},
                                                   {10, 2, 3, true},
                                                   {11, 1, 0, false},
                                                   {11, 3, 2, false},
                                                   {12, 0, 1, true},
                                                   {13, 1, 0, false}}));
    plan.SetzeFinale(2, 1);
    const auto finale = Paarungen(plan, 14);
    EXPECT_EQ(finale[finale.size() - 2], (P{12, 2, 1, true}));
    EXPECT_EQ(finale.back(), (P{13, 1, 2, false}));
}

// A round plays each of its teams once at most. A stored plan whose semi-final round puts one slot on both sides of a
// pair, or into both pairs, would have that team play itself or play twice on one day: no game writes one.
TEST(Spielplan, ALoadRefusesARoundThatPlaysATeamTwice) {
    struct SFall {
        const char* name;
        std::array<std::uint8_t, 4> slots;
        bool ok;
    };
    const SFall faelle[] = {
        {"as the game writes it", {0, 1, 2, 3}, true},
        {"a team against itself", {0, 0, 2, 3}, false},
        {"a team in both pairs", {0, 1, 2, 1}, false},
        {"two pairs of one team each", {2, 2, 3, 3}, false},
    };
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::PlayOff, true, 10, 4, 0);
    const Bytes satz = Gespeichert(plan);
    // The first semi-final round as stored: two pairs, 0 against 1 and 2 against 3.
    constexpr std::array<std::uint8_t, 8> RUNDE{2, 0, 0, 0, 0, 1, 2, 3};
    const auto runde = std::ranges::search(satz, RUNDE).begin();
    ASSERT_NE(runde, satz.end());
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Bytes bytes = satz;
        std::ranges::copy(fall.slots, bytes.begin() + (runde - satz.begin()) + 4);
        CSpielplan geladen;
        CLesestrom strom(bytes);
        geladen.Load(&strom);
        ASSERT_EQ(strom.Ok(), fall.ok);
        if (!fall.ok) continue;
        int heim = -1, gast = -1;
        ASSERT_TRUE(geladen.GetPaarung(10, 1, &heim, &gast, nullptr, nullptr));
        EXPECT_EQ(std::pair(heim, gast), std::pair(2, 3));
    }
}

// A round's block is one of the league's tables' rounds, or none. A stored kind of no round would have been taken for
// a round of the relegation play-off: no game writes one.
TEST(Spielplan, ALoadRefusesARoundOfAKindThatNoTableHas) {
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::PlayOff, true, 10, 4, 0);
    const Bytes satz = Gespeichert(plan);
    constexpr std::array<std::uint8_t, 8> RUNDE{2, 0, 0, 0, 0, 1, 2, 3};
    const auto runde = std::ranges::search(satz, RUNDE).begin();
    ASSERT_NE(runde, satz.end());
    // The two blocks, each its count and its pairs, and then the kind of the first.
    constexpr std::size_t kBlock = sizeof(std::int32_t) + 2 * SPaarungsblock::MAX_PAARE;
    const std::size_t art = static_cast<std::size_t>(runde - satz.begin()) + 2 * kBlock;
    ASSERT_LE(art + sizeof(std::int32_t), satz.size());
    std::int32_t gespeichert = 0;
    std::memcpy(&gespeichert, satz.data() + art, sizeof gespeichert);
    ASSERT_EQ(gespeichert, static_cast<std::int32_t>(TabellenArt::PlayOff));
    for (const auto& [wert, ok] : {std::pair{TabellenArt::PlayOff, true},
                                   {TabellenArt::Keine, true},
                                   {TabellenArt::Relegation, true},
                                   {TabellenArt::Endstand, false},
                                   {static_cast<TabellenArt>(6), false},
                                   {static_cast<TabellenArt>(-2), false}}) {
        Bytes bytes = satz;
        std::memcpy(bytes.data() + art, &wert, sizeof wert);
        CSpielplan geladen;
        CLesestrom strom(bytes);
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), ok) << static_cast<int>(wert);
    }
}

// A stage begins on a matchday of the season, which a league counts in a byte, or not at all. A stored beginning before
// the first matchday would have the groups and the play-off begun at the season's start, and one beyond every
// matchday would run past an int where the final is set after it: no game writes either.
TEST(Spielplan, ALoadRefusesAStageThatBeginsOnNoMatchdayOfASeason) {
    CSpielplan plan;
    plan.ErstelleRunden(TabellenArt::PlayOff, true, 10, 4, 0);
    const Bytes satz = Gespeichert(plan);
    // Group A from matchday 10, no group B, no end of the regular season.
    constexpr std::array<std::uint8_t, 12> BEGINN{10, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    const auto beginn = std::ranges::search(satz, BEGINN).begin();
    ASSERT_NE(beginn, satz.end());
    const auto stelle = static_cast<std::size_t>(beginn - satz.begin());
    struct SFall {
        int feld;
        std::int32_t wert;
        bool ok;
    };
    for (const SFall& fall : {SFall{0, 10, true}, SFall{0, 0, true}, SFall{0, 255, true}, SFall{1, -1, true},
                              SFall{2, 33, true}, SFall{0, -2, false}, SFall{0, 256, false}, SFall{0, INT32_MAX, false},
                              SFall{1, INT32_MIN, false}, SFall{2, -5, false}, SFall{2, 1000, false}}) {
        SCOPED_TRACE(testing::Message() << "field " << fall.feld << " = " << fall.wert);
        Bytes bytes = satz;
        std::memcpy(bytes.data() + stelle + 4 * static_cast<std::size_t>(fall.feld), &fall.wert, sizeof fall.wert);
        CSpielplan geladen;
        CLesestrom strom(bytes);
        geladen.Load(&strom);
        ASSERT_EQ(strom.Ok(), fall.ok);
        if (!fall.ok) continue;
        const int felder[] = {geladen.GetStartGruppeA(), geladen.GetStartGruppeB(), geladen.GetSpieltageHauptrunde()};
        EXPECT_EQ(felder[fall.feld], fall.wert);
    }
}

} // namespace
