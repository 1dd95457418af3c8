// Players whom a statistic keeps for good: a club's record purchase and sale, a country's dearest transfers. While an
// entry names a player he stays in the world; the entry that gives way lets him go.
#include "clubs/Verein.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "spielkern/SpielerReferenz.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Kader.h"

#include <gtest/gtest.h>

namespace {

/// Players without a team whom nothing but a statistic keeps: the last reference to go deletes them.
struct Rekordhalter : testing::Test {
    // Some players are already gone by now, deleted when a statistic let them go, so each is
    // looked up before he is removed.
    void TearDown() override {
        for (int id : spieler)
            if (Finde<CSpieler>(id)) Verwaltung<CSpieler>().Remove(id);
    }

    int NeuerSpieler() {
        CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        s->SetKannGeloeschtWerdenFlag(true);
        spieler.push_back(s->GetId());
        return s->GetId();
    }
    // Reads "held" as the opposite of the permission to delete. Whether a player has already left
    // the world is checked through Finde instead.
    static bool Gehalten(int id) { return !CSpielerReferenz::DarfSpielerGeloeschtWerden(id); }

    // IDs rather than pointers, because a player may be deleted in the middle of a test.
    std::vector<int> spieler;
};

} // namespace

TEST_F(Rekordhalter, AClubsRecordPurchaseAndSaleHoldTheirPlayerUntilAHigherFeeTakesTheirPlace) {
    CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    // The squad's ID tells the direction of a transfer: as the destination it makes a purchase, as
    // the origin a sale.
    const int profis = verein->ErzeugeKader(KaderTyp::Profis)->GetId();
    auto& chronik = *static_cast<CStatistikVereinEwig*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::VereinEwig, verein->GetId()));
    constexpr int kAndererVerein = 123456;
    const int a = NeuerSpieler(), b = NeuerSpieler(), c = NeuerSpieler();
    const auto rekorde = [&] {
        SVereinRekorde r;
        chronik.GetRekorde(r);
        return std::tuple(int{r.Rekordeinkauf.Spieler}, r.Rekordeinkauf.Abloese, int{r.Rekordverkauf.Spieler},
                          r.Rekordverkauf.Abloese);
    };

    chronik.AddTransfer(a, kAndererVerein, profis, 1'000'000);
    chronik.AddTransfer(b, kAndererVerein, profis, 1'000'000);
    chronik.AddTransfer(c, profis, kAndererVerein, 400'000);
    EXPECT_EQ(rekorde(), std::tuple(a, 1'000'000, c, 400'000)) << "an equal fee is no record";
    EXPECT_TRUE(Gehalten(a));
    EXPECT_TRUE(Gehalten(c));
    EXPECT_FALSE(Gehalten(b)) << "nothing holds him";

    const int d = NeuerSpieler();
    // One more than the record is the smallest fee that beats it. The sale record is separate and
    // stays with c.
    chronik.AddTransfer(d, kAndererVerein, profis, 1'000'001);
    EXPECT_EQ(rekorde(), std::tuple(d, 1'000'001, c, 400'000));
    EXPECT_TRUE(Gehalten(d));
    EXPECT_EQ(Finde<CSpieler>(a), nullptr) << "the old record holder is let go";
    EXPECT_NE(Finde<CSpieler>(c), nullptr);

    // Removing the statistic drops both records, and with them the last hold on c and d. It comes
    // before the club's removal because it still needs the club's ID.
    CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::VereinEwig, verein->GetId());
    EXPECT_EQ(Finde<CSpieler>(c), nullptr);
    EXPECT_EQ(Finde<CSpieler>(d), nullptr);
    Verwaltung<CKader>().Remove(profis);
    Verwaltung<CVerein>().Remove(verein->GetId());
}

TEST_F(Rekordhalter, ACountryKeepsItsTwentyFiveDearestTransfersAndLetsTheCheaperGo) {
    constexpr int kLand = 424242;
    auto& land =
        *static_cast<CStatistikLand*>(CStatistikManager::Instance()->CreateStatistik(StatistikTyp::Land, kLand));
    const CDatum datum(2006, 8, 1);
    std::vector<int> ids;
    // Exactly 25 transfers fill the list, cheapest first: ids[i] costs (i + 1) * 100,000, from
    // 100,000 for ids[0] to 2,500,000 for ids[24].
    for (std::uint32_t abloese = 100'000; abloese <= 2'500'000; abloese += 100'000) {
        ids.push_back(NeuerSpieler());
        land.AddLandTransfer(abloese, ids.back(), 1, 2, datum);
    }
    const int umsonst = NeuerSpieler();
    land.AddLandTransfer(0, umsonst, 1, 2, datum);
    EXPECT_FALSE(Gehalten(umsonst)) << "a free transfer is not kept";
    const int billig = NeuerSpieler();
    // Cheaper than the 100,000 of ids[0], so the new entry itself is the one that gives way.
    land.AddLandTransfer(50'000, billig, 1, 2, datum);
    EXPECT_EQ(Finde<CSpieler>(billig), nullptr) << "the 26th is dropped at once";

    const int teuer = NeuerSpieler();
    land.AddLandTransfer(3'000'000, teuer, 1, 2, datum);
    {
        // The copied entries end with this block, so none of them outlives the statistic when the
        // last line expects the player to be gone.
        std::vector<SLandTransfer> transfers;
        land.GetTransfers(transfers);
        // Stops the test on a wrong size, as front() and back() must not be called on an empty
        // list.
        ASSERT_EQ(transfers.size(), 25u);
        EXPECT_EQ(std::pair(int{transfers.front().Spieler}, transfers.front().Abloese), std::pair(teuer, 3'000'000u));
        // The list runs from the dearest down: with ids[0] pushed out, ids[1] and his 200,000 are
        // last.
        EXPECT_EQ(std::pair(int{transfers.back().Spieler}, transfers.back().Abloese), std::pair(ids[1], 200'000u));
    }
    EXPECT_EQ(Finde<CSpieler>(ids[0]), nullptr) << "the cheapest makes way for the dearest";
    // Starts at 1 because ids[0] has left; these 24 and teuer make up the 25.
    for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_TRUE(Gehalten(ids[i])) << i;
    CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::Land, kLand);
    EXPECT_EQ(Finde<CSpieler>(teuer), nullptr);
}
