#include "game/Logik.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

// A team plays in the league that it is put into, whether or not that league lists it already: a league that a
// savegame lists with a team twice, or two leagues that both list it, lose the entry of a team moved out of one of
// them, and the league that keeps it must still be the team's league.
TEST(Liga, ATeamPutIntoALeagueThatListsItAlreadyPlaysThere) {
    CLiga* alte = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CLiga* neue = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 720000));
    neue->AddTeam(team);
    alte->AddTeam(team);
    ASSERT_EQ(team->GetLigaId(), alte->GetId());

    // A promotion as the season's end carries it out: out of the old league, into the new.
    ASSERT_TRUE(alte->RemoveTeam(team));
    neue->AddTeam(team);
    EXPECT_EQ(team->GetLigaId(), neue->GetId());
    EXPECT_EQ(neue->GetTeamIds(), std::vector<int>{team->GetId()});
    EXPECT_TRUE(alte->GetTeamIds().empty());
    // The test program goes on to play whole worlds, which must not find these leagues in them.
    GetLogik()->Clear();
}
