#include "economy/Vereinskapital.h"
#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>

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

// The front end explains each budget by its reason: a savegame or a server's record whose reason for a budget is none
// that the budget's rule gives loads as damaged.
TEST(Vereinskapital, ARecordWhoseBudgetReasonIsNotItsBudgetsIsRefused) {
    struct SFall {
        std::size_t budget; // 0 salary, 1 transfer, 2 staff, 3 youth, 4 construction, 5 PR
        std::int32_t grund;
        bool geladen;
    };
    constexpr SFall FAELLE[] = {
        {0, 0, true},   {0, 1, true},   {0, 25, true},  {0, 11, false}, {0, 26, false}, {1, 26, true},
        {1, 37, true},  {1, 25, false}, {1, 38, false}, {2, 38, true},  {2, 43, true},  {2, 44, false},
        {3, 44, true},  {3, 52, true},  {3, 45, false}, {3, 53, false}, {4, 53, true},  {4, 58, true},
        {4, 59, false}, {5, 59, true},  {5, 60, false}, {5, -1, false}, {5, 58, false},
    };
    CVereinskapital kapital;
    // The reasons stand before the season start's flag, capital and five sums at the end of the savegame record, and
    // first among what the network record always carries, after its tag and a change mask without bits.
    const Bytes satz = Gespeichert(kapital);
    const Bytes paket = Geschrieben([&](CSpielstand* strom) { kapital.Pack(strom); });
    ASSERT_EQ(paket[0], static_cast<std::uint8_t>(SpielstandTag::Vereinskapital));
    ASSERT_EQ(paket[1] | paket[2] | paket[3] | paket[4], 0);
    const std::size_t anfangSatz = satz.size() - 5 * 4 - 8 - 1 - 6 * 4;
    constexpr std::size_t anfangPaket = 1 + 4;

    for (const SFall& fall : FAELLE) {
        Bytes gespeichert = satz;
        std::memcpy(&gespeichert[anfangSatz + 4 * fall.budget], &fall.grund, sizeof fall.grund);
        CLesestrom strom(gespeichert);
        const CVereinskapital geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.geladen) << "budget " << fall.budget << ", reason " << fall.grund;
        if (fall.geladen) {
            EXPECT_EQ(Zahl(geladen.GetBudgetGruende()[fall.budget]), fall.grund);
        }

        Bytes gesendet = paket;
        std::memcpy(&gesendet[anfangPaket + 4 * fall.budget], &fall.grund, sizeof fall.grund);
        CLesestrom netz(gesendet);
        CVereinskapital client;
        client.Unpack(&netz);
        EXPECT_EQ(netz.Ok(), fall.geladen) << "budget " << fall.budget << ", reason " << fall.grund << " from a server";
    }
}

// The sums that the front end reads as they stood at the season's start (IVereinskapital slots 24 to 28) end the
// savegame record and the network record, so that a loaded game and a client show them as the server does; a
// savegame from before they were kept ends without them and shows 0.
TEST(Vereinskapital, TheSeasonStartsSumsAreKeptBySavegameAndNetworkRecord) {
    constexpr std::int32_t SUMMEN[5] = {125000, 0, 0, -70000, 3300};
    const auto gelesen = [](const CVereinskapital& k) {
        return std::array{k.GetSaisonstartWert29(), k.GetSaisonstartWert30(), k.GetSaisonstartWert31(),
                          k.GetSaisonstartWert32(), k.GetSaisonstartWert33()};
    };
    const auto mitSummen = [&](Bytes satz) {
        std::memcpy(&satz[satz.size() - sizeof SUMMEN], SUMMEN, sizeof SUMMEN);
        return satz;
    };
    CVereinskapital leer;
    const Bytes satz = mitSummen(Gespeichert(leer));
    CDateistrom strom(satz);
    CVereinskapital geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_EQ(gelesen(geladen), std::to_array(SUMMEN));
    EXPECT_EQ(Gespeichert(geladen), satz);

    const Bytes paket = mitSummen(Geschrieben([&](CSpielstand* s) { leer.Pack(s); }));
    CLesestrom netz(paket);
    CVereinskapital client;
    client.Unpack(&netz);
    ASSERT_TRUE(netz.Ok());
    EXPECT_TRUE(netz.AmEnde());
    EXPECT_EQ(gelesen(client), std::to_array(SUMMEN));

    // A savegame of the version before: its record ends with the capital at the season's start.
    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t vorher = std::exchange(version, 6000033);
    const Bytes alt(satz.begin(), satz.end() - sizeof SUMMEN);
    CDateistrom altStrom(alt);
    const CVereinskapital altGeladen(&altStrom);
    EXPECT_TRUE(altStrom.Ok());
    EXPECT_TRUE(altStrom.AmEnde());
    EXPECT_EQ(gelesen(altGeladen), (std::array<std::int32_t, 5>{}));
    version = vorher;
}
