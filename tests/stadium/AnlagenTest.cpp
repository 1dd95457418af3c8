// What a facility of the grounds earns: its yearly income in monthly parts from the first of a month on, by the season
// of its kind, the first month paid for the days since its stage was finished.
#include "stadium/Compound.h"
#include "stadium/Property.h"

#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <tuple>

namespace {

std::int32_t Tag(int jahr, int monat, int tag) {
    return static_cast<std::int32_t>(CDatum(jahr, monat, tag).GetJulianisch());
}

/// The shipped kinds: the fan shop earns 45,600 a year all year round, the beer tent 9,600 from April to September.
class Anlagen : public ::testing::Test {
protected:
    void SetUp() override {
        GetPropertyRegistry()->Clear();
        ASSERT_TRUE(GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml"));
    }
    void TearDown() override { GetPropertyRegistry()->Clear(); }
};

} // namespace

TEST_F(Anlagen, AFacilityPaysItsMonthlyPartOnTheFirstOfAMonthTheFirstMonthForItsDaysOnly) {
    GetLogik()->SetDatum(CDatum(2007, 3, 10));
    CProperty fanshop("PROP_FANSHOP_000", "PROP_FANSHOP", 0, 6, false);
    // 45,600 / 12 = 3,800 a month; finished on 10 March, the first of April pays 3,800 / 31 x 22.
    EXPECT_EQ(fanshop.Update(Tag(2007, 4, 1), true), 2696u);
    EXPECT_EQ(fanshop.Update(Tag(2007, 5, 1), true), 3800u);
    EXPECT_EQ(fanshop.Update(Tag(2007, 5, 2), true), 0u);
    EXPECT_EQ(fanshop.Update(Tag(2007, 6, 1), false), 0u);

    GetLogik()->SetDatum(CDatum(2007, 1, 1));
    CProperty bierzelt("PROP_BEERTENT_000", "PROP_BEERTENT", 0, 2, false);
    EXPECT_EQ(bierzelt.Update(Tag(2007, 3, 1), true), 0u);
    EXPECT_EQ(bierzelt.Update(Tag(2007, 4, 1), true), 1600u);
    EXPECT_EQ(bierzelt.Update(Tag(2007, 10, 1), true), 0u);

    // A kind that the registry does not know earns nothing and has no stages.
    CProperty unbekannt("PROP_NIRGENDS_000", "PROP_NIRGENDS", 0, 0, false);
    EXPECT_EQ(unbekannt.Update(Tag(2007, 4, 1), true), 0u);
    EXPECT_EQ(unbekannt.GetStageCount(), 0);
    EXPECT_EQ(unbekannt.GetModelFile(), nullptr);
}

TEST_F(Anlagen, AStageUnderConstructionFinishesOnItsDayAndTheLastStageCannotBeUpgraded) {
    GetLogik()->SetDatum(CDatum(2007, 3, 10));
    CProperty fanshop("PROP_FANSHOP_000", "PROP_FANSHOP", 0, 2, true);
    EXPECT_EQ(fanshop.GetDaysToCompletion(), 14);
    EXPECT_EQ(fanshop.Update(Tag(2007, 3, 23), true), 0u);
    EXPECT_TRUE(fanshop.IsUnderConstruction());
    EXPECT_EQ(fanshop.Update(Tag(2007, 3, 24), false), 0u);
    EXPECT_FALSE(fanshop.IsUnderConstruction());
    // Finished on 24 March: 3,800 / 31 x 8 on the first of April.
    EXPECT_EQ(fanshop.Update(Tag(2007, 4, 1), true), 980u);

    std::uint32_t preis = 0;
    EXPECT_TRUE(fanshop.Upgrade(preis));
    EXPECT_EQ(preis, 500000u);
    EXPECT_TRUE(fanshop.IsUnderConstruction());
    EXPECT_TRUE(fanshop.Upgrade(preis));
    EXPECT_EQ(preis, 1000000u);
    preis = 0;
    EXPECT_FALSE(fanshop.Upgrade(preis));
    EXPECT_EQ(fanshop.GetStage(), 2);
    EXPECT_EQ(preis, 0u);
}

// A savegame may give a facility any completion day: one finished before any day of the calendar pays its whole
// monthly part, one not yet reached pays nothing, and the days to completion reach as far as an int does.
TEST_F(Anlagen, AStoredCompletionDayFarFromTodayPaysAndCountsWithoutWrapping) {
    GetLogik()->SetDatum(CDatum(2007, 5, 1));
    CProperty fanshop("PROP_FANSHOP_000", "PROP_FANSHOP", 0, 0, false);
    const Bytes satz = Gespeichert(fanshop);
    const std::size_t tag = 1 + fanshop.GetObjectName().size() + 1 + fanshop.GetInstanceName().size() + 2;
    for (const auto& [fertig, einnahme, tage] : {std::tuple{INT_MIN, 3800u, INT_MIN},
                                                 {INT_MIN + 1, 3800u, INT_MIN},
                                                 {INT_MAX, 0u, INT_MAX - Tag(2007, 5, 1)},
                                                 {Tag(2007, 4, 1), 3800u, -30}}) {
        Bytes bytes = satz;
        for (std::size_t i = 0; i < 4; ++i) bytes[tag + i] = static_cast<std::uint8_t>(std::uint32_t(fertig) >> 8 * i);
        CLesestrom strom(bytes);
        CProperty geladen(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_EQ(geladen.GetDaysToCompletion(), tage) << fertig;
        EXPECT_EQ(geladen.Update(Tag(2007, 5, 1), true), einnahme) << fertig;
    }
}

namespace {

/// Grounds that belong to no club: they earn, and nobody is charged for building.
class CFreiesGelaende final : public CCompound {
    CVerein* GetOwner() const override { return nullptr; }
};

} // namespace

// A hotel of the third stage earns 1,680,000 a year, 140,000 on the first of every month. The grounds add up what
// their facilities earn beyond 32 bits; beyond what the day's income holds they earn the most it holds.
TEST_F(Anlagen, TheGroundsIncomeIsTheSumOfTheirFacilitiesAndAtMostWhatTheIncomeHolds) {
    GetLogik()->SetDatum(CDatum(2007, 3, 10));
    const struct {
        int hotels;
        std::uint32_t einnahme;
    } faelle[] = {
        {1, 140'000}, {30'000, 4'200'000'000u}, {30'678, 4'294'920'000u}, {30'679, UINT32_MAX}, {40'000, UINT32_MAX},
    };
    for (const auto& fall : faelle) {
        CFreiesGelaende gelaende;
        ASSERT_TRUE(gelaende.LoadScript("Properties/PropertiesInvestment.xml"));
        std::string name;
        for (int i = 0; i < fall.hotels; ++i) ASSERT_TRUE(gelaende.AddProperty("PROP_HOTEL", name, false, 2));
        EXPECT_EQ(gelaende.Update(Tag(2007, 5, 1), true), fall.einnahme) << fall.hotels;
    }
}
