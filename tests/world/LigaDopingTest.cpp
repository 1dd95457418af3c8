#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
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

// Without a club doctor the competence is drawn from 2 to 10; a doped player is caught only by both samples.
TEST(Doping, ADopedPlayerWithoutAClubDoctorIsCaughtOnlyByBothSamples) {
    GetLogik()->SetDatum(CDatum(2006, 9, 14));
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 710000));
    liga->AddTeam(team);
    CSpieler* spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    team->AddSpieler(spieler, true);
    EXPECT_FALSE(liga->Dopingpruefung(team, spieler, false));
    spieler->SetGedopt(true);
    int positiv = 0;
    for (std::uint32_t saat = 1; saat <= 400; ++saat) {
        SCOPED_TRACE(saat);
        g_Random.Seed(saat);
        CRandom r = g_Random;
        const int kompetenz = 2 + static_cast<int>(r.Rand() % 9);
        bool erwartet = static_cast<int>(r.Rand() % 100) <= 90 - 4 * kompetenz;
        if (erwartet) erwartet = static_cast<int>(r.Rand() % 100) <= 2 * (40 - kompetenz);
        EXPECT_EQ(liga->Dopingpruefung(team, spieler, true), erwartet);
        // The second sample is drawn only when the first was positive.
        EXPECT_EQ(g_Random.Rand(), r.Rand());
        positiv += erwartet;
    }
    EXPECT_GT(positiv, 0);
    // A test alone suspends nobody.
    EXPECT_TRUE(spieler->GetSperren().empty());

    for (std::uint32_t saat = 1; !liga->Dopingpruefung(team, spieler, false); ++saat) g_Random.Seed(saat);
    ASSERT_EQ(spieler->GetSperren().size(), 1u);
    const CSpielerSperre* sperre = Finde<CSpielerSperre>(spieler->GetSperren()[0]);
    ASSERT_NE(sperre, nullptr);
    // The league's doping suspension, of no set length: the sports court decides it.
    EXPECT_EQ(sperre->GetGeltung(), 6);
    EXPECT_EQ(sperre->GetGrund(), 19);
    EXPECT_EQ(sperre->GetWettbewerbId(), liga->GetId());
    EXPECT_EQ(sperre->GetArt(), 0);
    EXPECT_TRUE(sperre->GetNaechstesSpiel());
    GetLogik()->Clear();
}
