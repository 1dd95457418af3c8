// A loan with the option to buy: the borrowing club's manager takes the option up, and the loan becomes the
// player's contract with his club.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/befehle/UserBefehle.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

namespace {

// Exercises the purchase of a lent player through the user command handler and compares contract
// ids, term, price and club capital before and after. The fixture builds two clubs with a
// professional squad each, one run by the manager, and a helper sets up a player holding both a
// main contract and a loan contract. One test follows the purchase that succeeds; the other
// changes one condition at a time and expects everything to stay as it was. Players, contracts and
// squads live in shared registries, which are emptied after each test.
constexpr std::uint32_t kKaufpreis = 400'000;

struct Leihkauf : testing::Test {
    void SetUp() override {
        // Must come first, because the next line takes the squad from `manager.verein`. The date
        // lies before the loan's end on 30 June 2007.
        manager.Erzeuge(CDatum(2007, 1, 10));
        seines = CTeam::Aus(manager.verein->ErzeugeKader(KaderTyp::Profis));
        computer = CreateVerein();
        fremdes = CTeam::Aus(computer->ErzeugeKader(KaderTyp::Profis));
    }
    void TearDown() override {
        // The registries are reached through `Verwaltung`, not held by the fixture, so their
        // entries would otherwise carry over into the next test.
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        manager.Abbauen();
    }

    /// A player of the lender, lent to the borrower from today to 30 June with the purchase price kKaufpreis; with
    /// `begonnen` he has joined the borrower already, otherwise his loan starts in the summer.
    CSpieler* Verliehen(CTeam& geber, CTeam& nehmer, bool option, bool begonnen) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
        geber.AddSpieler(spieler, true);
        // The lender's main contract has to exist beside the loan, since a purchase is expected to
        // replace it.
        const CSpielerVertrag* const haupt = spieler->CreateVertrag(0, geber.GetId(), Heute(), 0, 0, 3);
        spieler->SetVertragHauptId(haupt->GetId());
        SVertragsdaten daten;
        daten.abschlussdatum = Heute().GetJulianisch();
        daten.datumBis = CDatum(2007, 6, 30).GetJulianisch();
        // The purchase price travels in the loan contract's `nachzahlung` field.
        daten.nachzahlung = kKaufpreis;
        daten.spielerId = spieler->GetId();
        daten.teamId = nehmer.GetId();
        daten.vereinOption = option;
        daten.istLeihe = true;
        CSpielerVertrag* const leihe = CSpielerVertrag::Create();
        // The two sides are given separately: `daten.teamId` names the borrower's team, while this
        // second argument is the lender's club.
        leihe->SetVertragsdaten(daten, geber.GetVereinId());
        spieler->SetVertragLeiheId(leihe->GetId());
        leihe->SetDatumAb(begonnen ? Heute().GetJulianisch() : CDatum(2007, 7, 1).GetJulianisch());
        leihe->SetDatumBis(daten.datumBis);
        if (begonnen) {
            // Moves the player out of the lender's club before he enters the borrower's team. A
            // loan that has not begun skips this, so he stays with the lender.
            geber.GetVereinObjekt()->EntferneSpieler(spieler, false);
            nehmer.AddSpieler(spieler);
        }
        return spieler;
    }

    void Kaufe(const CSpieler& spieler) {
        // The command carries only the player's id, so the loan, the price and the buyer are not
        // passed in.
        manager.user->HandleBefehl(static_cast<std::uint32_t>(UserBefehl::LeihvertragUebernehmen),
                                   CBefehlsDaten::Aus(spieler.GetId()));
    }

    SManagerverein manager;
    CTeam* seines = nullptr;
    CVerein* computer = nullptr;
    CTeam* fremdes = nullptr;
};

} // namespace

TEST_F(Leihkauf, TheBorrowerTakesUpItsOptionAndTheLoanBecomesHisContract) {
    CSpieler* const spieler = Verliehen(*fremdes, *seines, true, true);
    // Both ids are read before the command, because a purchase rewrites them on the player.
    const std::int32_t leiheId = spieler->GetVertragLeiheId();
    const std::int32_t hauptId = spieler->GetVertragHauptId();
    const std::int64_t seinGeld = manager.verein->GetVereinskapital();
    Kaufe(*spieler);

    // The loan contract itself moves up to be the main contract and keeps its id; -1 then marks
    // that no loan is left.
    EXPECT_EQ(spieler->GetVertragHauptId(), leiheId);
    EXPECT_EQ(spieler->GetVertragLeiheId(), -1);
    EXPECT_EQ(Finde<CSpielerVertrag>(hauptId), nullptr) << "the lender's contract with him is gone";
    const CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
    // Stops the test on null, as the checks below dereference the contract.
    ASSERT_NE(vertrag, nullptr);
    EXPECT_FALSE(vertrag->IstLeihe());
    EXPECT_FALSE(vertrag->GetVereinOption()) << "the option is used up";
    EXPECT_EQ(vertrag->GetDatumBis(), CDatum(2008, 6, 30).GetJulianisch()) << "one season longer";
    EXPECT_EQ(vertrag->GetNachzahlung(), 0u) << "the price is paid once";
    // The capital falls by exactly 400,000, so any other booking made by the command would fail
    // here.
    EXPECT_EQ(manager.verein->GetVereinskapital(), seinGeld - kKaufpreis) << "the borrower pays the price";
    EXPECT_EQ(spieler->GetVereinId(), manager.verein->GetId());
}

// Only the borrower takes the option up, only when the loan gives it one, and only once the player has joined it.
TEST_F(Leihkauf, NobodyElseBuysTheLentPlayer) {
    struct SFall {
        const char* name;
        bool vonIhm; ///< The manager's club is the lender.
        bool option;
        bool begonnen;
    };
    // Each case departs from the successful purchase in one condition only, so a refusal can be
    // traced to that condition.
    for (const SFall& fall :
         {SFall{"a loan without the option", false, false, true},
          SFall{"a loan that has not begun", false, true, false}, SFall{"the lender's manager", true, true, true}}) {
        SCOPED_TRACE(fall.name);
        // Swapping the two teams makes the manager's club the lender, while the command still
        // comes from the same manager.
        CSpieler* const spieler = fall.vonIhm ? Verliehen(*seines, *fremdes, fall.option, fall.begonnen)
                                              : Verliehen(*fremdes, *seines, fall.option, fall.begonnen);
        const std::int32_t leiheId = spieler->GetVertragLeiheId();
        const std::int32_t hauptId = spieler->GetVertragHauptId();
        const std::int32_t teamId = spieler->GetTeamId();
        // Read afresh for each case, since the clubs are shared by all three while the player is
        // new each time.
        const std::int64_t geld = manager.verein->GetVereinskapital();
        Kaufe(*spieler);
        EXPECT_EQ(spieler->GetVertragLeiheId(), leiheId);
        EXPECT_EQ(spieler->GetVertragHauptId(), hauptId);
        EXPECT_EQ(spieler->GetTeamId(), teamId);
        EXPECT_TRUE(Finde<CSpielerVertrag>(leiheId)->IstLeihe());
        // In the lender's case this also shows that no price was credited to the manager's club.
        EXPECT_EQ(manager.verein->GetVereinskapital(), geld);
    }
}
