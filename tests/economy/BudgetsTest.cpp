#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Vereinskapital.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

namespace {

/// A human manager's club in a lower league, with a plan that earns twice what it spends.
struct BudgetsTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 7, 1));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>())->AddTeam(team);

        CVereinskapital& kapital = Kapital();
        kapital.SetVermoegen(5'000'000);
        kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_KARTENVERKAUF_LIGA, -1, 4'000'000);
        kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, -1,
                                  2'000'000);
    }
    void TearDown() override {
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
    CVereinskapital& Kapital() const { return teile->GetFinanzen(); }

    CTeam* team = nullptr;
};

} // namespace

TEST_F(BudgetsTest, ANewManagerGetsAShareOfThePlannedSurplus) {
    user->SetAngestelltSeit(Heute().GetJulianisch());
    EXPECT_EQ(Kapital().BerechneTransferbudget(), BudgetGrund::TransferHoherUeberschuss);
    // 35 to 60 percent of a surplus of two million.
    EXPECT_GE(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 700'000);
    EXPECT_LE(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 1'200'000);
}

TEST_F(BudgetsTest, AnEstablishedManagerWithoutAClosedSeasonGetsNoTransferBudget) {
    user->SetAngestelltSeit((Heute() - 400).GetJulianisch());
    EXPECT_EQ(Kapital().BerechneTransferbudget(), BudgetGrund::Keiner);
    EXPECT_EQ(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 0);
}
