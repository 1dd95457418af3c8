/*
 * Checks the ordering by a float key against std::stable_sort, which serves as the reference. Both
 * get the same numbered entries, and the numbers show afterwards whether equal keys kept their
 * order. The cases cover the empty list, many ties, signed zeros, infinities, the smallest numbers
 * and a wide spread.
 */
#include "foundation/StabilOrdnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct SEintrag {
    float zahl = 0;
    int nummer = 0; ///< Its place before ordering, to see that equal numbers keep their order.
};

std::vector<SEintrag> Nummeriert(const std::vector<float>& zahlen) {
    std::vector<SEintrag> liste;
    for (const float z : zahlen) liste.push_back({z, static_cast<int>(liste.size())});
    return liste;
}

/// The numbers drawn from `werte`, `n` of them, so that most come more than once.
std::vector<float> Gezogen(const std::vector<float>& werte, std::size_t n, unsigned saat) {
    std::mt19937 zufall(saat);
    // The generator's words themselves, which every platform draws alike, unlike the library's distributions.
    std::vector<float> zahlen;
    for (std::size_t i = 0; i < n; ++i) zahlen.push_back(werte[zufall() % werte.size()]);
    return zahlen;
}

} // namespace

TEST(StabilNachZahl, GivesTheOrderOfAStableSort) {
    constexpr float kUnendlich = std::numeric_limits<float>::infinity();
    const float kKlein = std::numeric_limits<float>::denorm_min();
    std::vector<float> breit;
    std::mt19937 zufall(7);
    // Dividing by 2^32 in double keeps all 32 bits of the draw and spreads the numbers from -1e6
    // to 1e6; the conversion to float comes last.
    for (int i = 0; i < 5000; ++i)
        breit.push_back(static_cast<float>(static_cast<double>(zufall()) / 4294967296.0 * 2e6 - 1e6));
    const struct {
        std::string name;
        std::vector<float> zahlen;
    } faelle[] = {
        {"empty", {}},
        {"short, with ties", {3.5f, 1.0f, 3.5f, -2.0f, 1.0f}},
        {"strengths with ties", Gezogen({4.5f, 6.25f, 7.0f, 9.5f, 11.0f, 12.75f, 14.5f}, 3000, 1)},
        {"zeros of both signs count as equal", Gezogen({0.0f, -0.0f, 0.0f, 1.0f, -1.0f}, 500, 2)},
        {"negatives, infinities and the smallest numbers",
         Gezogen({-kUnendlich, -3e38f, -1.5f, -kKlein, -0.0f, 0.0f, kKlein, 2.0f, 3e38f, kUnendlich}, 1000, 3)},
        {"all equal", std::vector<float>(200, 8.5f)},
        {"spread wide", breit},
    };
    for (const auto& fall : faelle) {
        std::vector<SEintrag> erwartet = Nummeriert(fall.zahlen);
        std::stable_sort(erwartet.begin(), erwartet.end(),
                         [](const SEintrag& a, const SEintrag& b) { return a.zahl < b.zahl; });
        std::vector<SEintrag> liste = Nummeriert(fall.zahlen);
        std::vector<SEintrag> puffer;
        NOrdnen::StabilNachZahl(liste, puffer, [](const SEintrag& e) { return e.zahl; });
        ASSERT_EQ(liste.size(), erwartet.size()) << fall.name;
        // The places are compared, not the keys, because swapped ties would have equal keys. For
        // 3.5, 1, 3.5, -2, 1 the expected order is 3, 1, 4, 0, 2.
        for (std::size_t i = 0; i < liste.size(); ++i)
            ASSERT_EQ(liste[i].nummer, erwartet[i].nummer) << fall.name << ", place " << i;
    }
}
