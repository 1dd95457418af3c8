#include "economy/Vereinskapital.h"
#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

using enum GFTKategorie;

namespace {

constexpr FinanzbuchTyp IST = FinanzbuchTyp::FB_IST;

} // namespace

TEST(Vereinskapital, BookingsMoveTheBooksByTheirCategory) {
    CVereinskapital kapital;
    kapital.SetVermoegen(1000000);
    kapital.Buche(IST, GFT_KARTENVERKAUF_LIGA, -1, -500);
    EXPECT_EQ(kapital.GetKontostand(), -500);
    EXPECT_EQ(kapital.GetEinnahmen(IST), 500);
    EXPECT_EQ(kapital.GetKapital(), 1000500);

    kapital.Buche(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 7, -300);
    kapital.Buche(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 7, -200);
    kapital.Buche(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 8, -100);
    EXPECT_EQ(kapital.GetBuchbetrag(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 7), 500);
    EXPECT_EQ(kapital.GetBetrag(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT), 600);
    EXPECT_EQ(kapital.GetKapital(), 999900);

    // A manager's private money and black fund never touch the club.
    kapital.Buche(IST, USER, -1, 1000);
    kapital.Buche(IST, SCHWARZEKASSE, -1, 1000);
    EXPECT_EQ(kapital.GetKontostand(), -1100);

    // A team premium shows in two groups but counts once; the grounds' income counts in no total.
    kapital.Buche(IST, GFT_TEAMPRAEMIEN_LIGA, -1, -100);
    EXPECT_EQ(kapital.GetAusgabenGruppe(IST, FinanzGruppe::Profis), 700);
    EXPECT_EQ(kapital.GetAusgaben(IST), 700);
    kapital.Buche(IST, GFT_ERTRAG_STADIONGELAENDE, -1, 5000);
    kapital.Buche(IST, GFT_ANGESTELLTE_GEHALT_MANAGER, -1, -5000);
    EXPECT_EQ(kapital.GetKapital(), 999800);
    EXPECT_EQ(kapital.GetKontostand(), -1200);
}

TEST(Vereinskapital, TheSeasonCloseKeepsTheCapital) {
    CVereinskapital kapital;
    kapital.SetVermoegen(2000000);
    kapital.Buche(IST, GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, -1, 750000);
    kapital.Buche(IST, GFT_KARTENVERKAUF_LIGA, -1, 250000);
    kapital.Buche(IST, GFT_ANGESTELLTE_GEHALT, 3, -400000);
    const std::int64_t vorher = kapital.GetKapital();
    kapital.Jahresabschluss();
    EXPECT_EQ(kapital.GetKapital(), vorher);
    EXPECT_EQ(kapital.GetVermoegen(), 2600000);
    EXPECT_EQ(kapital.GetBilanz(IST), 0);
    EXPECT_EQ(kapital.GetBuchbetrag(IST, GFT_ANGESTELLTE_GEHALT, 3), 0);
    ASSERT_NE(kapital.GetVorjahr(), nullptr);
    EXPECT_EQ(kapital.GetVorjahr()->GetBilanz(IST), 600000);
}

TEST(Vereinskapital, LastSeasonsRecordStaysTheObjectAFrontEndHolds) {
    CVereinskapital kapital;
    IVereinskapital& oeffentlich = kapital;
    kapital.Buche(IST, GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, -1, 100000);
    kapital.Jahresabschluss();
    const IVereinskapital* vorjahr = oeffentlich.GetVorjahr();
    ASSERT_NE(vorjahr, nullptr);
    EXPECT_EQ(vorjahr->GetBilanz(IST), 100000);

    // The next close writes the season just ended into the same object.
    kapital.Buche(IST, GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, -1, 300000);
    kapital.Jahresabschluss();
    EXPECT_EQ(oeffentlich.GetVorjahr(), vorjahr);
    EXPECT_EQ(vorjahr->GetBilanz(IST), 300000);
    EXPECT_EQ(vorjahr->GetVermoegen(), 100000);
    EXPECT_EQ(oeffentlich.GetVermoegen(), 400000);
}

TEST(Vereinskapital, AClientDropsWhatTheServerDropped) {
    CVereinskapital server;
    server.Buche(IST, GFT_TRANSFER_AUFWAND, 7, -1000);
    CVereinskapital client;
    client.Buche(IST, GFT_TRANSFER_AUFWAND, 9, -5000);
    client.SetBudgetAnfrageStatus(BudgetTyp::BUDGET_GEHALT, 1);

    const Bytes paket = Geschrieben([&](CSpielstand* strom) { server.Pack(strom); });
    CLesestrom strom(paket);
    client.Unpack(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(client.GetBuchbetrag(IST, GFT_TRANSFER_AUFWAND, 9), 0);
    EXPECT_EQ(client.GetBuchbetrag(IST, GFT_TRANSFER_AUFWAND, 7), 1000);
    EXPECT_EQ(client.GetBetrag(IST, GFT_TRANSFER_AUFWAND), 1000);
    EXPECT_EQ(client.GetBudgetAnfrageStatus(BudgetTyp::BUDGET_GEHALT), -1);
}

TEST(Vereinskapital, AmountsKeepThreeSignificantDigits) {
    struct SFall {
        std::int64_t betrag, gerundet;
    };
    for (const SFall fall :
         {SFall{1234, 1230}, SFall{999999, 1000000}, SFall{-2345, -2350}, SFall{1000, 1000}, SFall{-1000, -1000},
          SFall{1001, 1000}, SFall{1005, 1010}, SFall{-1001, -1000}, SFall{999, 999}})
        EXPECT_EQ(RundeBetragSignifikant(fall.betrag), fall.gerundet) << fall.betrag;
}

TEST(Vereinskapital, MonthsLeftCountTheWeekThatBeganInTheMonthBefore) {
    struct SFall {
        CDatum datum;
        int monate;
    };
    for (const SFall& fall :
         {SFall{CDatum(2007, 3, 15), 3}, SFall{CDatum(2007, 3, 2), 4}, SFall{CDatum(2007, 10, 1), 9},
          SFall{CDatum(2007, 10, 2), 9}, SFall{CDatum(2007, 10, 8), 8}, SFall{CDatum(2007, 1, 2), 5}}) {
        GetLogik()->SetDatum(fall.datum);
        EXPECT_EQ(CVereinskapital::RestMonate(), fall.monate) << fall.datum.GetJulianisch();
    }
}
