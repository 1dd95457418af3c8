#include "teams/Bestenfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

struct SFall {
    int punkte;    ///< the entry's score
    int spielraum; ///< how far its bound lies above it; -1: added with its score
};

/// Hands out every entry and says which scores were worked out.
std::vector<int> AlleDurchlaufen(const std::vector<SFall>& faelle, std::vector<int>& bewertet) {
    TBestenfolge<int> folge;
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i) {
        const SFall& fall = faelle[static_cast<std::size_t>(i)];
        if (fall.spielraum < 0)
            folge.Fuege(i, fall.punkte);
        else
            folge.FuegeHoechstens(i, fall.punkte + fall.spielraum);
    }
    std::vector<int> reihe;
    const auto bewerte = [&](int i) {
        bewertet.push_back(i);
        return faelle[static_cast<std::size_t>(i)].punkte;
    };
    while (const std::optional<int> naechster = folge.Naechster(bewerte)) reihe.push_back(*naechster);
    return reihe;
}

/// The order of a stable sort by score, highest first.
std::vector<int> StabilSortiert(const std::vector<SFall>& faelle) {
    std::vector<int> reihe(faelle.size());
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = static_cast<int>(i);
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        return faelle[static_cast<std::size_t>(a)].punkte > faelle[static_cast<std::size_t>(b)].punkte;
    });
    return reihe;
}

} // namespace

TEST(Bestenfolge, EntriesComeByScoreAndEqualScoresInTheOrderTheyWereAdded) {
    const std::vector<std::vector<SFall>> tabelle{
        {},
        {{5, -1}},
        // A bound equal to a known score: the earlier entry goes first, whichever holds the bound.
        {{7, 0}, {7, -1}},
        {{7, -1}, {7, 0}},
        {{6, 1}, {7, -1}},
        {{7, -1}, {6, 1}},
        // Loose bounds above a tie of three.
        {{3, 9}, {5, 4}, {5, -1}, {5, 0}, {1, 20}, {5, 2}},
        {{0, 0}, {0, 0}, {0, 0}},
        // Scores below zero stand below those above it, down to the lowest an int holds.
        {{-3, -1}, {2, -1}, {-1, 1}, {0, -1}, {-1, -1}},
        {{std::numeric_limits<int>::min(), -1}, {std::numeric_limits<int>::max(), -1}, {-1, 0}, {0, 0}},
    };
    for (std::size_t n = 0; n < tabelle.size(); ++n) {
        std::vector<int> bewertet;
        EXPECT_EQ(AlleDurchlaufen(tabelle[n], bewertet), StabilSortiert(tabelle[n])) << "case " << n;
    }

    // Many entries with few distinct scores, so that most stand level with others.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 200; ++runde) {
        std::vector<SFall> faelle(zufall() % 40);
        for (SFall& fall : faelle) fall = {static_cast<int>(zufall() % 6), static_cast<int>(zufall() % 4) - 1};
        std::vector<int> bewertet;
        ASSERT_EQ(AlleDurchlaufen(faelle, bewertet), StabilSortiert(faelle)) << "round " << runde;
    }
}

TEST(Bestenfolge, AScoreIsWorkedOutOnceAndOnlyWhenItsEntryCouldBeNext) {
    // The best three are asked for: the entries whose bounds lie below the third score are never rated.
    const std::vector<SFall> faelle{{50, 5}, {10, 5}, {60, 0}, {20, 3}, {55, 10}, {30, 0}, {54, 1}};
    TBestenfolge<int> folge;
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i)
        folge.FuegeHoechstens(i, faelle[static_cast<std::size_t>(i)].punkte +
                                     faelle[static_cast<std::size_t>(i)].spielraum);
    std::vector<int> bewertet;
    const auto bewerte = [&](int i) {
        bewertet.push_back(i);
        return faelle[static_cast<std::size_t>(i)].punkte;
    };
    EXPECT_EQ(folge.Naechster(bewerte), 2);
    EXPECT_EQ(folge.Naechster(bewerte), 4);
    EXPECT_EQ(folge.Naechster(bewerte), 6);
    std::sort(bewertet.begin(), bewertet.end());
    EXPECT_EQ(bewertet, (std::vector<int>{0, 2, 4, 6}));
}
