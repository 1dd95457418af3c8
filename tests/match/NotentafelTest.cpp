#include "match/Notentafel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

// The grades and a match's minutes are found by a search of their own; it must land where the standard lower bound
// does, for every key below, between, on and beyond the entries, with repeated keys and with none at all.
TEST(Notentafel, TheSearchWithoutBranchesFindsTheLowerBound) {
    const std::vector<std::vector<int>> listen{
        {}, {5}, {5, 5}, {1, 3}, {1, 3, 3, 3, 9}, {2, 4, 6, 8, 10, 12, 14}, {0, 0, 0, 7, 7, 20, 21, 22, 40}};
    for (const std::vector<int>& ids : listen) {
        std::vector<std::pair<int, int>> eintraege;
        for (const int id : ids) eintraege.emplace_back(id, static_cast<int>(eintraege.size()));
        for (int gesucht = -2; gesucht <= 42; ++gesucht) {
            const auto erwartet = std::lower_bound(ids.begin(), ids.end(), gesucht);
            EXPECT_EQ(ErstesNichtUnter(ids.begin(), ids.end(), gesucht, [](int id) { return id; }), erwartet)
                << "searching " << gesucht << " among " << ids.size();
            const auto eintrag =
                ErstesNichtUnter(eintraege.begin(), eintraege.end(), gesucht, [](const auto& e) { return e.first; });
            EXPECT_EQ(eintrag - eintraege.begin(), erwartet - ids.begin());
        }
    }
}

TEST(Notentafel, AGradeIsFoundAddedInItsPlaceAndLookedForFromAHint) {
    CNotentafel noten;
    for (const int id : {30, 10, 20, 40, 5}) noten[id] = static_cast<std::uint16_t>(id * 10);
    std::vector<int> reihenfolge;
    for (const auto& [id, note] : noten) reihenfolge.push_back(id);
    EXPECT_EQ(reihenfolge, (std::vector<int>{5, 10, 20, 30, 40}));
    for (const int id : {5, 10, 20, 30, 40}) {
        ASSERT_NE(noten.find(id), noten.end());
        EXPECT_EQ(noten.find(id)->second, id * 10);
    }
    for (const int id : {0, 7, 25, 41}) EXPECT_EQ(noten.find(id), noten.end());
    // A hint past the place still finds the entry, and one before it as well.
    EXPECT_EQ(noten.try_emplace(std::next(noten.begin(), 4), 20)->second, 200);
    EXPECT_EQ(noten.try_emplace(noten.begin(), 30)->second, 300);
    EXPECT_EQ(noten.size(), 5u);
}
