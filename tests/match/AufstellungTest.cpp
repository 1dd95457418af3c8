#include "match/Aufstellung.h"

#include <gtest/gtest.h>

TEST(Aufstellung, APlayerIsFoundOnTheFirstPlaceThatHoldsHimInTheElevenAndOnTheBench) {
    constexpr int kErster = 1000000000;
    CAufstellung aufstellung;
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) aufstellung.SetSpieler(platz, kErster + platz);
    for (int platz = 0; platz < IAufstellung::kBankplaetze; ++platz)
        aufstellung.SetErsatzspieler(platz, kErster + 100 + platz);
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
        EXPECT_EQ(aufstellung.GetIndex(kErster + platz), platz);
        EXPECT_EQ(aufstellung.GetErsatzIndex(kErster + platz), -1);
    }
    for (int platz = 0; platz < IAufstellung::kBankplaetze; ++platz) {
        EXPECT_EQ(aufstellung.GetErsatzIndex(kErster + 100 + platz), platz);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 100 + platz), -1);
    }
    EXPECT_EQ(aufstellung.GetIndex(kErster + 50), -1);

    // An empty place holds -1, which is nobody.
    aufstellung.SetSpieler(0, -1);
    aufstellung.SetErsatzspieler(9, -1);
    EXPECT_EQ(aufstellung.GetIndex(-1), -1);
    EXPECT_EQ(aufstellung.GetErsatzIndex(-1), -1);

    // Places covered by two of the groups compared at once, and a player on two places.
    for (const auto& [erster, zweiter] : {std::pair(7, 10), std::pair(3, 8), std::pair(9, 10)}) {
        aufstellung.SetSpieler(erster, kErster + 77);
        aufstellung.SetSpieler(zweiter, kErster + 77);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 77), erster);
        aufstellung.SetSpieler(erster, -1);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 77), zweiter);
        aufstellung.SetSpieler(zweiter, -1);
    }
}
