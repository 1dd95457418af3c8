// A manager's records in a German world that really runs: after a few matchdays his career counters and his
// station at the club hold exactly his first team's competitive results, and the league's share of them is the
// table's.

#include "support/Testwelt.h"

#include "spielkern/ILiga.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/IStatistikTeamSaison.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IUser.h"
#include "spielkern/SpielTyp.h"
#include "spielkern/UserDaten.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Totals from one side's point of view. The test keeps two of them, one over all competitive
// matches and one over the league's share.
struct SErgebnisse {
    int spiele = 0, siege = 0, remis = 0, niederlagen = 0, tore = 0, gegentore = 0;

    void Zaehle(int eigene, int andere) {
        ++spiele;
        // The nested conditional yields one of the three counters itself, not a copy, so the
        // increment lands in it: 2:1 raises siege, 1:1 remis, 0:1 niederlagen.
        ++(eigene > andere ? siege : eigene == andere ? remis : niederlagen);
        tore += eigene;
        gegentore += andere;
    }
};

} // namespace

TEST(Managerbilanz, HisCareerAndStationFollowHisTeamsMatchesAndTheLeagueTable) {
    CTestwelt& welt = CTestwelt::Managerwelt();
    ASSERT_TRUE(welt.Bereit());
    ITeam* team = welt.Verein()->GetProfis();
    ASSERT_NE(team, nullptr);
    ILiga* liga = team->GetLiga();
    ASSERT_NE(liga, nullptr);
    // Finds the row anew through the team's current place on each call, because the place shifts
    // as matches are played.
    const auto zeile = [&] { return liga->GetPlatzierungZeile(liga->GetPlatzierung(team->GetId())); };
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            const ITeamTabellendaten* z = zeile();
            // Wins, draws and losses add up to the league matches played: 2 + 1 + 2 ends the wait.
            // A missing row counts as not there yet.
            return z && z->GetSiege() + z->GetUnentschieden() + z->GetNiederlagen() >= 5;
        },
        90));
    // Between matches: the day's matches are all final.
    welt.Spiele(1);

    // His team's competitive matches, counted from its season's fixtures; a shoot-out's goals count as his.
    SErgebnisse alle, liga_;
    std::vector<SWettbewerbsGruppe<SSpielplanEintrag>> plan;
    team->GetStatistikTeamSaison()->GetSpielplan(plan);
    for (const auto& gruppe : plan)
        for (const SSpielplanEintrag& e : gruppe.Eintraege) {
            const ISpielbericht* spiel = e.Spiel;
            // The null test has to come first, since a fixture may have no match report to ask for
            // its kind.
            if (!spiel || (spiel->GetArt() != SpielTyp::Liga && spiel->GetArt() != SpielTyp::Pokal)) continue;
            // Whoever is not team 1 is taken for team 2, which holds because the plan is the
            // team's own; 1 - seite is then the opponent.
            const int seite = spiel->GetTeam1Id() == team->GetId() ? 0 : 1;
            // A 1:1 with a 4:3 shoot-out counts as 5:4, so a win and not a draw.
            const int eigene = spiel->GetTore(seite) + spiel->GetElfmetertore(seite);
            const int andere = spiel->GetTore(1 - seite) + spiel->GetElfmetertore(1 - seite);
            alle.Zaehle(eigene, andere);
            if (spiel->GetArt() == SpielTyp::Liga) liga_.Zaehle(eigene, andere);
        }

    const ITeamTabellendaten* z = zeile();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(liga_.siege, z->GetSiege());
    EXPECT_EQ(liga_.remis, z->GetUnentschieden());
    EXPECT_EQ(liga_.niederlagen, z->GetNiederlagen());
    EXPECT_EQ(liga_.tore, z->GetTore());
    EXPECT_EQ(liga_.gegentore, z->GetGegentore());
    // Three points a win and one a draw: 3 wins and 1 draw make 10.
    EXPECT_EQ(3 * liga_.siege + liga_.remis, z->GetPunkte());

    const IUser* user = welt.User();
    // The career is compared with all competitive matches, cup included, unlike the table above.
    EXPECT_EQ(user->GetKarrierezaehler4(), alle.siege);
    EXPECT_EQ(user->GetKarrierezaehler5(), alle.remis);
    EXPECT_EQ(user->GetKarrierezaehler6(), alle.niederlagen);
    EXPECT_EQ(user->GetKarrierezaehler7(), alle.tore);
    EXPECT_EQ(user->GetKarrierezaehler8(), alle.gegentore);
    const SKarriereStation* station = user->GetLetzteKarrierestation();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->m_iVereinId, welt.Verein()->GetId());
    EXPECT_EQ(station->m_u16Siege, alle.siege);
    EXPECT_EQ(station->m_u16Unentschieden, alle.remis);
    EXPECT_EQ(station->m_u16Niederlagen, alle.niederlagen);
    // Equal match counts here mean that no cup match was played and both tallies are the same.
    std::printf("after %d league and %d competitive matches: %d-%d-%d, %d:%d goals, %d points\n", liga_.spiele,
                alle.spiele, alle.siege, alle.remis, alle.niederlagen, alle.tore, alle.gegentore, z->GetPunkte());
}
