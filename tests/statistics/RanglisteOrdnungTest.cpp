// Moving one changed entry of a ranking into its place gives the order that sorting the whole list gives.
#include "statistics/Hilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SStation {
    int TrainerId = -1;
    std::uint16_t Anzahl = 0;
    int VereinId = -1;
    bool operator==(const SStation&) const = default;
};

// The coaches' stations: the most stations first, ties by the lower ID.
auto NachStationen() {
    return [](const SStation& s) { return std::pair(s.Anzahl, -s.TrainerId); };
}

/// Whether the entries stand in order, the greatest first, with no two keys alike; the one at `ausser` is left out.
bool StrengGeordnet(const std::vector<SStation>& liste, std::size_t ausser = SIZE_MAX) {
    std::vector<SStation> rest = liste;
    if (ausser < rest.size()) rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(ausser));
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (!(NachStationen()(rest[i - 1]) > NachStationen()(rest[i]))) return false;
    return true;
}

} // namespace

TEST(RanglisteOrdnung, OneChangedEntryEndsWhereSortingTheWholeListPutsIt) {
    struct SFall {
        std::string name;
        std::vector<SStation> liste;
        std::size_t position;
    };
    const std::vector<SFall> faelle = {
        {"a count risen past its elders", {{5, 3}, {2, 2}, {7, 2}, {1, 1}, {4, 3}, {9, 1}}, 4},
        {"a count risen to the top", {{5, 3}, {2, 2}, {7, 2}, {1, 9}}, 3},
        {"a count risen within its place", {{5, 3}, {2, 2}, {7, 1}}, 1},
        {"a new coach among the single stations", {{5, 3}, {2, 1}, {9, 1}, {4, 1}}, 3},
        {"a new coach behind every other", {{5, 3}, {2, 1}, {9, 1}}, 2},
        {"the first entry of a list", {{5, 1}}, 0},
        {"a counted coach who has left the world", {{5, 3}, {2, 2}, {7, 1}}, SIZE_MAX},
        {"a list out of order, as an old savegame may hold", {{2, 1}, {5, 3}, {7, 2}, {1, 4}}, 3},
        {"an out-of-order list with the counted coach left", {{2, 1}, {5, 3}, {7, 2}}, SIZE_MAX},
        {"a coach twice in the list, ahead of the counted one", {{5, 3, 1}, {5, 3, 2}, {7, 1}, {8, 4}}, 3},
        {"the counted coach twice in the list", {{8, 4}, {5, 3, 1}, {2, 2}, {5, 3, 2}}, 3},
    };
    for (const SFall& fall : faelle) {
        std::vector<SStation> erwartet = fall.liste;
        SortiereAbsteigend(erwartet, NachStationen());
        std::vector<SStation> eingeordnet = fall.liste;
        const bool geordnet = OrdneEinAbsteigend(eingeordnet, fall.position, NachStationen());
        EXPECT_EQ(eingeordnet, erwartet) << fall.name;
        EXPECT_TRUE(!geordnet || StrengGeordnet(eingeordnet)) << fall.name;
        // A caller who knows the rest to stand in order gets the same without its check.
        if (!StrengGeordnet(fall.liste, fall.position)) continue;
        std::vector<SStation> ohnePruefung = fall.liste;
        EXPECT_EQ(OrdneEinAbsteigend(ohnePruefung, fall.position, NachStationen(), true), geordnet) << fall.name;
        EXPECT_EQ(ohnePruefung, erwartet) << fall.name;
    }
}
