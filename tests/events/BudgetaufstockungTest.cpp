#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "spielkern/GFTKategorie.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

namespace {

using enum BudgetTyp;

/// A manager's club in the third division, whose books have planned the season before the club is listed.
struct BudgetaufstockungTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 10, 2, 0));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        SDBLiga dritte;
        dritte.m_u8Stufe = 2;
        CLiga* const liga = CLiga::Create();
        liga->InitAusDatenbank(dritte);
        liga->AddTeam(team);
        finanzen = &teile->GetFinanzen();
        finanzen->InitSaison();
    }
    void TearDown() override {
        NSpielkern_dll::CBoerse::ClearAlle();
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    CTeam* team = nullptr;
    CVereinskapital* finanzen = nullptr;
};

} // namespace

// The budgets follow the club's means as they are once it is listed, not as the books found them at the season's
// start: the youth budget doubles up to a million for each level of the club, shared by its division's number.
TEST_F(BudgetaufstockungTest, AFlotationRaisesTheBudgetsByTheLevelThatTheListingGivesTheClub) {
    ASSERT_NE(NSpielkern_dll::CBoerse::Boersengang(verein->GetId()), nullptr);
    const std::int64_t stufe = verein->GetFinanzStufe();
    ASSERT_GT(stufe, finanzen->GetFinanzStufe()) << "the listing must raise the club's level for this test";

    finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
    finanzen->SetBudget(BUDGET_TRANSFER, 300'000);
    finanzen->SetBudget(BUDGET_ANGESTELLTE, 100'000);
    finanzen->SetBudget(BUDGET_JUGEND, 2'000'000);
    finanzen->SetBudget(BUDGET_BAU, 1'000'000);
    finanzen->SetBudget(BUDGET_PR, 100'000);
    CEreignisBoersengangBudgetaufstockung ereignis(Heute(), verein->GetId());
    EXPECT_FALSE(ereignis.Execute());

    EXPECT_EQ(finanzen->GetBudget(BUDGET_JUGEND), stufe * 1'000'000 / 3);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'200'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_ANGESTELLTE), 120'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_BAU), 1'090'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_PR), 112'000);
    // Without players there is nobody whose value the transfer budget could follow.
    EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), 300'000);
}

// The board offers a club on a promotion place bigger budgets for the promotion target: the salary budget up by 5 per
// cent, the transfer budget by 60 per cent of its best player's value, both to three significant digits. A yes takes
// the offer as the board made it, whatever figures the answer carries.
TEST_F(BudgetaufstockungTest, AYesToThePromotionBudgetTakesTheBoardsOfferNotTheAnswersFigures) {
    finanzen->SetBudget(BUDGET_GEHALT, 1'234'567);
    finanzen->SetBudget(BUDGET_TRANSFER, 300'000);
    CEreignisBudgetaenderung frage(Heute(), userId, BudgetAnlass::AufstiegMoeglich);
    ASSERT_TRUE(frage.Execute());

    SBudgetaenderung ja;
    ja.merkmale = SBudgetaenderung::kFrage | SBudgetaenderung::kJa;
    ja.gehaltNachher = 900'000'000'000;
    ja.transferNachher = 900'000'000'000;
    frage.VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
    EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'300'000) << "1,234,567 x 1.05 = 1,296,295";
    EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), 300'000) << "a squad without players adds nothing";
    EXPECT_EQ(team->GetSaisonziel(), SaisonzielTyp::Aufstieg);
}
