#include "spielkern/SpielstartUser.h"
#include "clubs/Verein.h"
#include "foundation/Verwaltung.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SpielstartUserTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 7, 1));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->AddTeam(team);
    }
    void TearDown() override {
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
    CTeam* team = nullptr;
    CLiga* liga = nullptr;
};

} // namespace

// A league below the four playing levels grades its club's start like a top club: 54 points, abilities up to 11.
TEST_F(SpielstartUserTest, AClubOutsideThePlayingLevelsStartsLikeATopClub) {
    ASSERT_EQ(liga->GetStufe(), KEINE_LIGASTUFE);
    spielstart_user start;
    EXPECT_EQ(start.BerechneAufwertungspunkte({}, verein->GetId()), 54);
    start.Init(NSpielkern_dll::LaenderTyp::GER, {}, verein->GetId());
    EXPECT_EQ(start.m_iLigaWert, 1);
    EXPECT_EQ(start.BerechnePunkte(), 54);
    for (std::uint8_t f : {start.m_u8Verhandlungsgeschick, start.m_u8Trainingsgestaltung, start.m_u8BlickFuerSpieler,
                           start.m_u8Psychologie, start.m_u8Autoritaet, start.m_u8Oeffentlichkeitsarbeit})
        EXPECT_LE(f, 11);
}
