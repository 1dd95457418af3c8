#include "cups/Pokal.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "spielkern/GFTKategorie.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        Verwaltung<CPokal>().Clear();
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
    CEreignis* const ereignis =
        user->FindeEigenesEreignis(user->Plane<CEreignisBoersengangBudgetaufstockung>(Heute(), verein->GetId()));
    ASSERT_NE(ereignis, nullptr);
    EXPECT_FALSE(ereignis->Execute());

    EXPECT_EQ(finanzen->GetBudget(BUDGET_JUGEND), stufe * 1'000'000 / 3);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'200'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_ANGESTELLTE), 120'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_BAU), 1'090'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_PR), 112'000);
    // Without players there is nobody whose value the transfer budget could follow.
    EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), 300'000);
}

// The raise rewards the first sale of a manager's own club, which queues it with him: the same event sitting in the
// main queue, in another manager's queue or in none raises no budget and tells nobody.
TEST_F(BudgetaufstockungTest, AFlotationRaisesOnlyTheBudgetsOfTheClubOfTheManagerWhoseEventItIs) {
    ASSERT_NE(NSpielkern_dll::CBoerse::Boersengang(verein->GetId()), nullptr);
    CUser* const anderer = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(anderer->GetId());
    const auto inDerSchlange = [&](CUser* besitzer) -> CEreignis* {
        const auto id = verein->GetId();
        return besitzer
                   ? besitzer->FindeEigenesEreignis(besitzer->Plane<CEreignisBoersengangBudgetaufstockung>(Heute(), id))
                   : GetLogik()->GetEreignisse().FindeMitSerial(
                         PlaneEreignis<CEreignisBoersengangBudgetaufstockung>(Heute(), id));
    };
    CEreignisBoersengangBudgetaufstockung frei(Heute(), verein->GetId());
    const struct {
        const char* name;
        CEreignis* ereignis;
        std::int64_t gehalt;
    } faelle[] = {
        {"the main queue", inDerSchlange(nullptr), 1'000'000},
        {"another manager's queue", inDerSchlange(anderer), 1'000'000},
        {"no queue", &frei, 1'000'000},
        {"its manager's queue", inDerSchlange(user), 1'200'000},
    };
    for (const auto& fall : faelle) {
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        ASSERT_NE(fall.ereignis, nullptr) << fall.name;
        EXPECT_FALSE(fall.ereignis->Execute()) << fall.name;
        EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), fall.gehalt) << fall.name;
    }
    GetLogik()->GetEreignisse().EntferneEreignis(faelle[0].ereignis);
    EntferneUserId(anderer->GetId());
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

namespace {

/// A competition whose round the test sets.
struct CRundenPokal : CPokal {
    using CPokal::CPokal;
    using CPokal::m_u8AktuelleRunde;
};

} // namespace

// The board's raise for a club that plays on in the Champions League adds the square of the finance level times
// 750,000 to the transfer budget: in full, for any level that a savegame's finance record holds, never wrapped round
// to another amount.
TEST_F(BudgetaufstockungTest, TheChampionsLeagueRaiseAddsTheSquareOfTheLoadedFinanceLevelInFull) {
    auto* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CRundenPokal>(PokalTyp::ChampionsLeague));
    pokal->m_u8AktuelleRunde = 3;
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), pokal);

    // The finance level is the byte before the six budgets, the first of which the test marks.
    finanzen->SetBudget(BUDGET_GEHALT, 0x0011223344556677);
    const Bytes bytes = Gespeichert(*finanzen);
    const std::uint8_t marke[] = {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    const auto budgets = std::ranges::search(bytes, marke).begin() - bytes.begin();
    ASSERT_GT(budgets, 0);
    for (const std::int64_t stufe : {5, 60, 255}) {
        SCOPED_TRACE(stufe);
        Bytes geaendert = bytes;
        geaendert[static_cast<std::size_t>(budgets - 1)] = static_cast<std::uint8_t>(stufe);
        CLesestrom strom(geaendert);
        finanzen->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(finanzen->GetFinanzStufe(), stufe);
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        finanzen->SetBudget(BUDGET_TRANSFER, 300'000);

        CEreignisBudgetaenderung ereignis(Heute(), userId, BudgetAnlass::CLTeilnahme);
        EXPECT_FALSE(ereignis.Execute());
        EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'080'000);
        EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), RundeBetragSignifikant(300'000 + stufe * stufe * 750'000));
    }
}
