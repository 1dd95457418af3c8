#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

TEST(Doping, OneDrawPicksTheTestedTeamAndDecidesAComputerTeamsSuspension) {
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 710000));
    liga->AddTeam(team);
    CSpieler* spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    team->AddSpieler(spieler, true);
    // The first week only starts the count.
    liga->Dopingkontrolle();

    int gesperrt = 0;
    for (std::uint32_t saat = 1; saat <= 400; ++saat) {
        SCOPED_TRACE(saat);
        g_Random.Seed(saat);
        CRandom vorher = g_Random;
        const bool sperre = vorher.Rand() % 100 <= 1;
        const std::size_t sperren = spieler->GetSperren().size();
        liga->Dopingkontrolle();
        EXPECT_EQ(spieler->GetSperren().size(), sperren + (sperre ? 1 : 0));
        // Without a suspension the week costs exactly the one draw.
        if (!sperre) {
            EXPECT_EQ(g_Random.Rand(), vorher.Rand());
        }
        gesperrt += sperre;
    }
    EXPECT_GT(gesperrt, 0);
    // The test program goes on to play whole worlds, which must not find this league's team in them.
    GetLogik()->Clear();
}
