#include "stadium/Stadionnamevertrag.h"

#include "economy/Vereinskapital.h"
#include "foundation/Verwaltung.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"

#include <gtest/gtest.h>

TEST(Stadionnamevertrag, ASoldNamePaysEverySeasonStartAndGoesBackWhenItsSeasonsAreOver) {
    SManagerverein club;
    club.Erzeuge(CDatum(2006, 10, 1));
    CStadion* stadion = CStadion::Create();
    stadion->SetVerein(club.verein->GetId());
    club.verein->SetStadionId(stadion->GetId());
    stadion->SetName(u"Waldstadion");
    const auto gebucht = [&] {
        return club.teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST,
                                                   GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME);
    };

    // Signed in October for three seasons: the stadium keeps its name, and the season end leaves the contract
    // waiting for its start.
    CStadionnamevertrag* vertrag = CStadionnamevertrag::Create();
    vertrag->Abschliessen(club.verein, 500000, 1000000, -1, u"Sparkassen-Arena", 3);
    EXPECT_EQ(stadion->GetName(), u"Waldstadion");
    vertrag->Saisonende();
    EXPECT_EQ(vertrag->GetRestlaufzeit(), 3);

    // The next season start names the stadium and pays the one-off amount with the first year's.
    vertrag->Saisonstart();
    EXPECT_EQ(stadion->GetName(), u"Sparkassen-Arena");
    EXPECT_EQ(stadion->GetNamensvertragId(), vertrag->GetId());
    EXPECT_EQ(gebucht(), 1500000);

    // Two more seasons pay their year each; the end of the third gives the old name back.
    for (int saison = 0; saison < 2; ++saison) {
        vertrag->Saisonende();
        EXPECT_EQ(stadion->GetName(), u"Sparkassen-Arena");
        vertrag->Saisonstart();
    }
    EXPECT_EQ(gebucht(), 2500000);
    vertrag->Saisonende();
    EXPECT_EQ(vertrag->GetRestlaufzeit(), 0);
    EXPECT_EQ(stadion->GetName(), u"Waldstadion");
    EXPECT_EQ(stadion->GetNamensvertragId(), -1);

    Verwaltung<CStadionnamevertrag>().Clear();
    Verwaltung<CStadion>().Clear();
    club.Abbauen();
}
