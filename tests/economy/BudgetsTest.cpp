/*
 * Checks how a club's finances set the budgets for transfers, staff, salaries, construction and
 * youth, and how those figures survive being saved and loaded. A shared fixture builds one managed
 * club with a team in a league and a plan of 4,000,000 income against 2,000,000 costs. The tests
 * shift that plan, the manager's hiring date or the previous division, run one of the budget
 * rules, and compare the returned reason and the stored amount. Bookings add to what the plan
 * already holds, so the order of cases within a test matters. The later tests patch single bytes
 * of a saved record and load it again, to see which values are accepted and what is worked out
 * from them.
 */
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Vereinskapital.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// A human manager's club in a lower league, with a plan that earns twice what it spends.
struct BudgetsTest : testing::Test, SManagerverein {
    // The club has to exist before its squad, and the team before it joins the league, because
    // each step uses the object made by the one before. Some tests call this again in mid-run,
    // after TearDown, to get a fresh club.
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
    // Goes through teile at each call, so a test that has rebuilt the fixture reaches the new
    // club's finances. A reference kept from before a rebuild must not be used after it.
    CVereinskapital& Kapital() const { return teile->GetFinanzen(); }

    CTeam* team = nullptr;
};

} // namespace

TEST_F(BudgetsTest, ANewManagerGetsAShareOfThePlannedSurplus) {
    // Hired today, he counts as new, so the plan alone decides. The share varies, which is why a
    // range is checked and not one amount.
    user->SetAngestelltSeit(Heute().GetJulianisch());
    EXPECT_EQ(Kapital().BerechneTransferbudget(), BudgetGrund::TransferHoherUeberschuss);
    // 35 to 60 percent of a surplus of two million.
    EXPECT_GE(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 700'000);
    EXPECT_LE(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 1'200'000);
}

TEST_F(BudgetsTest, AnEstablishedManagerWithoutAClosedSeasonGetsNoTransferBudget) {
    // 400 days before 1 July 2007 is 27 May 2006, so he was hired before the season began. The
    // plan still shows the surplus that gives a new manager at least 700,000, yet with no season
    // closed the budget is 0.
    user->SetAngestelltSeit((Heute() - 400).GetJulianisch());
    EXPECT_EQ(Kapital().BerechneTransferbudget(), BudgetGrund::Keiner);
    EXPECT_EQ(Kapital().GetBudget(BudgetTyp::BUDGET_TRANSFER), 0);
}

TEST_F(BudgetsTest, TheStaffBudgetFollowsThePlannedCoverageOfANewManagersSalaries) {
    user->SetAngestelltSeit(Heute().GetJulianisch());
    team->SetLigaIdVorsaison(team->GetLigaObjekt()->GetId()); // stays in its division
    // The plan earns 4,000,000 and spends 2,000,000 on the squad; the staff salaries decide the coverage.
    struct SFall {
        std::int64_t gehaelter;
        BudgetGrund grund;
        std::int64_t budget;
    };
    // Coverage is income over squad plus staff costs, as in 4,000,000 / 4,300,000 = 0.93. From top
    // to bottom the budgets match the salaries times 1.2, 1.1, 1.05, 0.95 and 0.9, rounded to
    // three significant digits: 1,333,333 x 1.1 = 1,466,666 becomes 1,470,000.
    const SFall faelle[] = {
        {1'000'000, BudgetGrund::AngestellteHoherUeberschuss, 1'200'000}, // 4 / 3 covered
        {1'333'333, BudgetGrund::AngestellteUeberschuss, 1'470'000},      // just above 1.2
        {2'000'000, BudgetGrund::AngestellteAusgeglichen, 2'100'000},     // exactly covered
        {2'300'000, BudgetGrund::AngestellteDefizit, 2'190'000},          // 0.93
        {3'000'000, BudgetGrund::AngestellteHohesDefizit, 2'700'000},     // 0.8
    };
    // Holds what the plan already carries for staff. As bookings add up, each case books just the
    // difference: the second adds 333,333 to reach 1,333,333.
    std::int64_t gebucht = 0;
    for (const SFall& fall : faelle) {
        Kapital().AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_ANGESTELLTE_GEHALT, 3,
                                    fall.gehaelter - gebucht);
        gebucht = fall.gehaelter;
        EXPECT_EQ(Kapital().BerechneBudgetAngestellte(), fall.grund) << fall.gehaelter;
        EXPECT_EQ(Kapital().GetBudget(BudgetTyp::BUDGET_ANGESTELLTE), fall.budget) << fall.gehaelter;
    }

    // Coming up from a lower division raises a covered plan's staff salaries by 40 percent.
    team->SetLigaIdVorsaison(-1);
    // Books 1,000,000 - 3,000,000 = -2,000,000, which returns the plan to the 4 / 3 coverage of
    // the first case. Only the previous division differs now, and the budget is 1,400,000 where it
    // was 1,200,000.
    Kapital().AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_ANGESTELLTE_GEHALT, 3, 1'000'000 - gebucht);
    EXPECT_EQ(Kapital().BerechneBudgetAngestellte(), BudgetGrund::AngestellteAufstieg);
    EXPECT_EQ(Kapital().GetBudget(BudgetTyp::BUDGET_ANGESTELLTE), 1'400'000);
}

TEST_F(BudgetsTest, ABudgetStopsAtTheLargestAmountARecordCarries) {
    // A front end may set any budget a savegame can hold; whatever raises it then must leave one that loads again.
    constexpr std::int64_t HOECHSTENS = std::int64_t{1} << 53;
    constexpr BudgetTyp BAU = BudgetTyp::BUDGET_BAU;
    constexpr BudgetTyp ANGESTELLTE = BudgetTyp::BUDGET_ANGESTELLTE;
    struct SFall {
        const char* was;
        BudgetTyp typ;
        // Gets the finances as an argument because the club is rebuilt before each case. The
        // lambdas read user, team and verein through the fixture when they run, so they too see
        // the rebuilt objects.
        std::function<void(CVereinskapital&)> erhoehe;
    };
    const SFall faelle[] = {
        {"a raise by a script, an illegal action or the grounds", BAU,
         [](CVereinskapital& kapital) { kapital.AddBudgetBau(std::numeric_limits<std::int32_t>::max()); }},
        {"the board's grant of a request", BAU,
         [&](CVereinskapital& kapital) {
             GetLogik()->SetDatum(CDatum(2007, 10, 2));
             verein->SetVorstandsvertrauen(100);
             kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_KARTENVERKAUF_LIGA, -1, 4'000'000);
             kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT,
                                       -1, 2'000'000);
             kapital.SetBudgetAnfrageStatus(BAU, 2);
             // Three in four such requests are granted; a refused kind may be asked again.
             std::int32_t wert1 = 0;
             std::int32_t wert2 = 0;
             BudgetAnfrageErgebnis ergebnis = BudgetAnfrageErgebnis::Keines;
             // Stops at the first grant, so the budget is raised once. With three in four granted,
             // fifty refusals in a row are practically impossible.
             for (int i = 0; i < 50 && ergebnis != BudgetAnfrageErgebnis::BauBewilligt; ++i)
                 ergebnis = kapital.BeantworteBudgetanfrage(BAU, wert1, wert2);
             EXPECT_EQ(ergebnis, BudgetAnfrageErgebnis::BauBewilligt);
         }},
        {"the season start's staff rule on last season's budget", ANGESTELLTE,
         [&](CVereinskapital& kapital) {
             user->SetAngestelltSeit((Heute() - 400).GetJulianisch());
             team->SetLigaIdVorsaison(team->GetLigaObjekt()->GetId());
             // Closes the season while the staff budget already stands at the limit, so the rule
             // starts from that amount as last season's. The bookings that follow keep income at
             // twice the costs, well inside the high surplus that calls for a raise.
             kapital.Jahresabschluss();
             kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_KARTENVERKAUF_LIGA, -1, 4'000'000);
             kapital.AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_ANGESTELLTE_GEHALT, -1, 2'000'000);
             EXPECT_EQ(kapital.BerechneBudgetAngestellte(), BudgetGrund::AngestellteHoherUeberschuss);
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The cases move the date, book amounts and close a season, so each needs its own club.
        // The pair runs in this order to fit between the framework's own SetUp and TearDown.
        TearDown();
        SetUp();
        Kapital().SetBudget(fall.typ, HOECHSTENS);
        fall.erhoehe(Kapital());
        EXPECT_EQ(Kapital().GetBudget(fall.typ), HOECHSTENS);

        CLesestrom strom(Gespeichert(Kapital()));
        const CVereinskapital geladen(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(geladen.GetBudget(fall.typ), HOECHSTENS);
    }
}

TEST_F(BudgetsTest, TheRunsOfSalaryCutsStopCountingAtTheirLargestValue) {
    // A new manager's plan that earns twice what the squad costs is never cut; one that earns too little always is.
    user->SetAngestelltSeit(Heute().GetJulianisch());
    struct SFall {
        const char* was;
        std::int64_t kosten;
        std::uint8_t (CVereinskapital::*serie)() const;
    };
    // The first case leaves the plan at 4,000,000 against 2,000,000. The second adds 3,000,000 of
    // costs, which makes 5,000,000 and a deficit; it must come last, since the booking stays in
    // the plan.
    for (const SFall& fall : {SFall{"seasons without a cut", 0, &CVereinskapital::GetGehaltsSerieAlt},
                              SFall{"seasons with a cut", 3'000'000, &CVereinskapital::GetGehaltsSerie}}) {
        SCOPED_TRACE(fall.was);
        Kapital().AddiereBuchbetrag(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, -1,
                                    fall.kosten);
        // 300 rounds run past what the eight-bit counter holds. One that wrapped round would end
        // at 300 - 256 = 44 instead of 255.
        for (int saison = 1; saison <= 300; ++saison) Kapital().BerechneGehaltsbudget();
        EXPECT_EQ(static_cast<int>((Kapital().*fall.serie)()), 255);
    }
}

TEST_F(BudgetsTest, ARecordWhoseRequestsNameNoBudgetIsRefused) {
    // A refused request leaves its kind asked: the youth or the construction budget, one byte apart in the record.
    const auto gespeichert = [&](BudgetTyp typ) {
        // Both records come from freshly built clubs with the same settings, so that the kind of
        // budget asked for is the first thing in which they differ.
        TearDown();
        SetUp();
        GetLogik()->SetDatum(CDatum(2007, 10, 2));
        verein->SetVorstandsvertrauen(100);
        std::int32_t wert1 = 0;
        std::int32_t wert2 = 0;
        EXPECT_NE(Kapital().BeantworteBudgetanfrage(typ, wert1, wert2), BudgetAnfrageErgebnis::Keines);
        return Gespeichert(Kapital());
    };
    const Bytes jugend = gespeichert(BudgetTyp::BUDGET_JUGEND);
    const Bytes bau = gespeichert(BudgetTyp::BUDGET_BAU);
    ASSERT_EQ(jugend.size(), bau.size());
    // Finds the request's kind by the first differing byte, without a fixed offset that would
    // break when the record's layout changes. If the records were equal, the position would be the
    // end, and the next check would stop the test before any byte is read there.
    const auto schluessel = std::ranges::mismatch(jugend, bau).in1 - jugend.begin();
    ASSERT_LT(schluessel + 8, std::ssize(jugend));
    ASSERT_EQ(jugend[schluessel], 4);

    struct SFall {
        const char* was;
        std::ptrdiff_t stelle;
        std::uint8_t wert;
        bool geladen;
    };
    for (const SFall& fall :
         {SFall{"the PR budget, asked", schluessel, 6, true},
          SFall{"a kind after the six budgets", schluessel, 7, false}, SFall{"no kind", schluessel, 0, false},
          SFall{"a granted budget", schluessel + 4, 1, true},
          SFall{"a state neither asked nor granted", schluessel + 4, 2, false}}) {
        // Starts from the intact youth record each time, so a refusal can come only from the one
        // byte changed. The kind is valid from 1 to 6; its state follows four bytes later.
        Bytes bytes = jugend;
        bytes[fall.stelle] = fall.wert;
        CLesestrom strom(bytes);
        const CVereinskapital geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.geladen) << fall.was;
    }
}

TEST_F(BudgetsTest, TheYouthBudgetGrowsWithTheSquareOfAnyLoadedFinanceLevel) {
    // A surplus of two million with money in the bank: 3,300 per square of (5 - division) times the finance level.
    Kapital().SetBudget(BudgetTyp::BUDGET_GEHALT, 0x0011223344556677);
    const Bytes bytes = Gespeichert(Kapital());
    // The salary budget set above, as it lies in the record with the lowest byte first. Its
    // distinctive bytes serve to find the budgets, and the value stays below the 2^53 limit of an
    // earlier test.
    const std::uint8_t marke[] = {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    const auto budgets = std::ranges::search(bytes, marke).begin() - bytes.begin();
    ASSERT_GT(budgets, 0);
    const auto klasse = 5 - team->GetLigaObjekt()->GetSpielklasse();
    for (const int stufe : {1, 5, 255}) {
        SCOPED_TRACE(stufe);
        Bytes geaendert = bytes;
        // The finance level is the byte just before the budgets. The check of GetFinanzStufe after
        // loading confirms that the right one was changed.
        geaendert[budgets - 1] = static_cast<std::uint8_t>(stufe);
        CLesestrom strom(geaendert);
        CVereinskapital geladen(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(geladen.GetFinanzStufe(), stufe);
        EXPECT_EQ(geladen.BerechneBudgetJugend(), BudgetGrund::JugendUeberschuss);
        // Worked out in 64 bits because the square grows quickly: in division 1 at level 255 it is
        // 4 x 255 = 1020, and 3300 x 1020 x 1020 = 3,433,320,000 no longer fits a signed 32-bit
        // number.
        const std::int64_t groesse = std::int64_t{klasse} * stufe;
        EXPECT_EQ(
            geladen.GetBudget(BudgetTyp::BUDGET_JUGEND),
            RundeBetragSignifikant(static_cast<std::int64_t>(teile->GetJugendcampKosten()) + 3300 * groesse * groesse));
    }
}
