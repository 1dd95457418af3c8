#include "stadium/Stadionnamevertrag.h"

#include "economy/Vereinskapital.h"
#include "foundation/Verwaltung.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"

#include <gtest/gtest.h>

// A manager's club in October 2006 whose stadium is called "Waldstadion".
class Stadionnamevertrag : public ::testing::Test {
protected:
    void SetUp() override {
        club.Erzeuge(CDatum(2006, 10, 1));
        stadion = CStadion::Create();
        stadion->SetVerein(club.verein->GetId());
        club.verein->SetStadionId(stadion->GetId());
        stadion->SetName(u"Waldstadion");
    }
    void TearDown() override {
        Verwaltung<CStadionnamevertrag>().Clear();
        Verwaltung<CStadion>().Clear();
        club.Abbauen();
    }

    SManagerverein club;
    CStadion* stadion = nullptr;
};

TEST_F(Stadionnamevertrag, ASoldNamePaysEverySeasonStartAndGoesBackWhenItsSeasonsAreOver) {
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
}

// A manager who turns down the renewal signs another sponsor in the last season of the first: the first gives the
// stadium its own name back at that season's end, the second names it from the next season start, and when the
// second has run out the stadium takes its own name again, not the first sponsor's.
TEST_F(Stadionnamevertrag, ANameSoldWhileAnotherStillRunsGivesBackTheStadiumsOwnName) {

    CStadionnamevertrag* erster = CStadionnamevertrag::Create();
    erster->Abschliessen(club.verein, 500000, 0, -1, u"Sparkassen-Arena", 1);
    erster->Saisonende();
    erster->Saisonstart();
    ASSERT_EQ(stadion->GetName(), u"Sparkassen-Arena");

    CStadionnamevertrag* zweiter = CStadionnamevertrag::Create();
    zweiter->Abschliessen(club.verein, 400000, 0, -1, u"Brauerei-Park", 1);
    EXPECT_EQ(zweiter->GetAlterName(), u"Waldstadion");
    const std::int32_t zweiterId = zweiter->GetId();
    for (CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) {
        vertrag->Saisonende();
        if (vertrag->GetRestlaufzeit() == 0) Verwaltung<CStadionnamevertrag>().Remove(vertrag->GetId());
    }
    EXPECT_EQ(stadion->GetName(), u"Waldstadion");
    ASSERT_EQ(Verwaltung<CStadionnamevertrag>().GetAnzahl(), 1);
    zweiter->Saisonstart();
    EXPECT_EQ(stadion->GetName(), u"Brauerei-Park");
    EXPECT_EQ(stadion->GetNamensvertragId(), zweiterId);
    zweiter->Saisonende();
    EXPECT_EQ(stadion->GetName(), u"Waldstadion");
    EXPECT_EQ(stadion->GetNamensvertragId(), -1);
}

// A club that moves into its new stadium while a sold name waits for the season start gives that name to the new
// stadium, and when the contract has run out the new stadium takes its own name, not the old one's.
TEST_F(Stadionnamevertrag, ANameThatWaitsWhileTheClubMovesGivesBackTheNewStadiumsOwnName) {
    CStadion* alt = stadion;

    CStadionnamevertrag* vertrag = CStadionnamevertrag::Create();
    vertrag->Abschliessen(club.verein, 500000, 0, -1, u"Sparkassen-Arena", 1);
    CStadion* neu = CStadion::Create();
    neu->SetVerein(club.verein->GetId());
    neu->SetName(u"Neues Stadion am Wald");
    club.verein->SetStadionId(neu->GetId());
    Verwaltung<CStadion>().Remove(alt->GetId());

    vertrag->Saisonende();
    vertrag->Saisonstart();
    EXPECT_EQ(neu->GetName(), u"Sparkassen-Arena");
    vertrag->Saisonende();
    EXPECT_EQ(neu->GetName(), u"Neues Stadion am Wald");
    EXPECT_EQ(neu->GetNamensvertragId(), -1);
}
