/*
 * Holds fast ways of choosing by weight against the plain ones: a remainder got by multiplication
 * against %, and a table or running totals against the walk of the weights in CGewichteteAuswahl.
 * Woerter supplies words for both sides, and the choices are also compared on each remainder below
 * the total. A fast form is made from a choice and must be brought up to date when that choice
 * loses a value, before the next comparison. Where a choice does not suit it, IstTafel or
 * IstSummen is false and the answers must still agree.
 */
#include "match/AuswahlTafel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

/// Words that reach every remainder's edges: the ends of the range, multiples of the divisor and their neighbours,
/// and a spread of others.
std::vector<std::uint32_t> Woerter(std::uint32_t teiler) {
    std::vector<std::uint32_t> woerter{0,
                                       1,
                                       2,
                                       std::numeric_limits<std::uint32_t>::max(),
                                       std::numeric_limits<std::uint32_t>::max() - 1,
                                       0x80000000u,
                                       0x7FFFFFFFu};
    // Counted in 64 bits, as 3 * teiler can pass 32; the cast then wraps to another valid word:
    // for 0x80000000, 2 * teiler becomes 0.
    for (std::uint64_t k = 1; k < 4; ++k)
        for (const std::uint64_t w : {k * teiler - 1, k * teiler, k * teiler + 1})
            woerter.push_back(static_cast<std::uint32_t>(w));
    // The last multiple of the divisor within 32 bits: 4294967200 for 100. The divisor must not be
    // 0 here. For 1, oben + 1 is 2^32 and wraps to 0.
    const std::uint64_t oben = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} / teiler * teiler;
    for (const std::uint64_t w : {oben - 1, oben, oben + 1}) woerter.push_back(static_cast<std::uint32_t>(w));
    // A xorshift generator with a fixed start gives the same words in each run, so a failure can
    // be repeated. The start must not be 0, which the shifts would never leave.
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 2000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        woerter.push_back(x);
    }
    return woerter;
}

} // namespace

TEST(AuswahlTafel, TheRemainderByMultiplicationIsTheRemainderOfTheDivision) {
    for (const std::uint32_t teiler : {1u, 2u, 3u, 5u, 7u, 99u, 100u, 101u, 255u, 1023u, 1024u, 65537u, 0x7FFFFFFFu,
                                       0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        const CRestDurch rest(teiler);
        for (const std::uint32_t wort : Woerter(teiler))
            ASSERT_EQ(rest.Von(wort), wort % teiler) << wort << " % " << teiler;
    }
}

TEST(AuswahlTafel, EveryWordChoosesWhatTheWalkOfTheWeightsChooses) {
    struct SFall {
        const char* was;
        std::vector<std::pair<int, int>> eintraege;
        // Whether the table is expected to take this choice; with false, its answers are compared
        // all the same.
        bool tafel;
    };
    // Each pair is a value and its weight. The limits are tried from both sides: 1000 + 24 = 1024
    // fits and 1025 does not; -128 and 127 fit a signed byte and 300 does not.
    const std::vector<SFall> faelle{
        {"the parts of an action", {{3, 15}, {2, 50}, {1, 35}}, true},
        {"players with zero weights among them", {{0, 0}, {4, 7}, {9, 0}, {2, 1}, {5, 0}}, true},
        {"one player", {{6, 13}}, true},
        {"the largest total the table holds", {{1, 1000}, {2, 24}}, true},
        {"a total beyond the table", {{1, 1000}, {2, 25}}, false},
        {"a negative weight", {{1, 40}, {2, -5}, {3, 20}}, false},
        {"a value beyond a byte", {{1, 10}, {300, 10}}, false},
        {"a default beyond a byte never drawn", {{-1, 10}, {-128, 3}, {127, 4}}, true},
    };
    for (const SFall& fall : faelle) {
        CGewichteteAuswahl<int> auswahl(-1);
        for (const auto& [wert, gewicht] : fall.eintraege) auswahl.Hinzufuegen(wert, gewicht);
        const CAuswahlTafel tafel(auswahl);
        EXPECT_EQ(tafel.IstTafel(), fall.tafel) << fall.was;
        // Each case adds up to more than 0, the one with a negative weight to 40 - 5 + 20 = 55, so
        // the cast keeps the value and Woerter can divide by it.
        const auto summe = static_cast<std::uint32_t>(auswahl.GetSumme());
        for (std::uint32_t rest = 0; rest < summe; ++rest)
            ASSERT_EQ(tafel.WaehleMit(rest), auswahl.WaehleMit(rest)) << fall.was << ", remainder " << rest;
        for (const std::uint32_t wort : Woerter(summe))
            ASSERT_EQ(tafel.WaehleMit(wort), auswahl.WaehleMit(wort)) << fall.was << ", word " << wort;
    }
}

TEST(AuswahlTafel, RunningTotalsChooseWhatTheWalkChoosesAfterEveryRemoval) {
    CGewichteteAuswahl<int> auswahl(-1);
    for (const auto& [wert, gewicht] : {std::pair{0, 140}, {1, 0}, {2, 135}, {3, 150}, {4, 7}, {5, 149}, {6, 10}})
        auswahl.Hinzufuegen(wert, gewicht);
    CAuswahlSummen summen(auswahl);
    for (const int weg : {3, 0, 1, 6, 2, 5, 4}) {
        // Checked before each removal, so the totals met here are 591, 441, 301, 301, 291, 156 and
        // 7; the empty choice is left to the end.
        EXPECT_TRUE(summen.IstSummen() || auswahl.GetSumme() <= 0) << "before taking out " << weg;
        if (const auto summe = static_cast<std::uint32_t>(auswahl.GetSumme()); summe > 0) {
            for (std::uint32_t rest = 0; rest < summe; ++rest)
                ASSERT_EQ(summen.WaehleMit(rest), auswahl.WaehleMit(rest)) << "remainder " << rest;
            for (const std::uint32_t wort : Woerter(summe))
                ASSERT_EQ(summen.WaehleMit(wort), auswahl.WaehleMit(wort)) << "word " << wort;
        }
        auswahl.Entfernen(weg);
        // Erneuere is handed no choice and goes back to the one given at construction. It has to
        // follow the removal, or the totals would still count the value taken out.
        summen.Erneuere();
    }
    // Nothing left: the default, and nothing drawn.
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    EXPECT_EQ(summen.Waehle(), -1);
    EXPECT_EQ(GetRandom()->GetPosition(), vorher);
}

TEST(AuswahlTafel, ATableChoosesWhatTheWalkChoosesAfterEveryRemoval) {
    // Renewed whole after each removal, or with the removal's own closing of the gap; a value that is not among the
    // choices changes nothing. The total starts beyond the table, which walks, and fits it after the first removal.
    for (const bool selbst : {false, true}) {
        CGewichteteAuswahl<int> auswahl(-1);
        for (const auto& [wert, gewicht] : {std::pair{0, 140}, {1, 0}, {2, 135}, {3, 150}, {4, 7}, {5, 149}, {6, 10}})
            auswahl.Hinzufuegen(wert, gewicht);
        // The weights add up to 591, above the limit of 450; without the 150 of value 3 they are
        // 441.
        TAuswahlTafel<450> tafel(auswahl);
        EXPECT_FALSE(tafel.IstTafel());
        for (const int weg : {3, 0, 9, 1, 6, 2, 5, 4}) {
            if (const auto summe = static_cast<std::uint32_t>(auswahl.GetSumme()); summe > 0) {
                for (std::uint32_t rest = 0; rest < summe; ++rest)
                    ASSERT_EQ(tafel.WaehleMit(rest), auswahl.WaehleMit(rest)) << selbst << ", remainder " << rest;
                for (const std::uint32_t wort : Woerter(summe))
                    ASSERT_EQ(tafel.WaehleMit(wort), auswahl.WaehleMit(wort)) << selbst << ", word " << wort;
            }
            if (selbst) {
                // Entferne takes the value out of the choice as well as the table, so Entfernen
                // must not be called beside it.
                tafel.Entferne(auswahl, weg);
            } else {
                auswahl.Entfernen(weg);
                tafel.Erneuere();
            }
            // After the last removal the total is 0, and either answer of IstTafel will do.
            EXPECT_TRUE(tafel.IstTafel() || auswahl.GetSumme() <= 0) << selbst << ", after taking out " << weg;
        }
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        // Waehle is given no word, unlike WaehleMit, so a draw of its own would show in the
        // generator's position.
        EXPECT_EQ(tafel.Waehle(), -1);
        EXPECT_EQ(GetRandom()->GetPosition(), vorher);
    }
}

TEST(AuswahlTafel, RunningTotalsWalkAChoiceWithANegativeWeight) {
    CGewichteteAuswahl<int> auswahl(-1, {{1, 40}, {2, -5}, {3, 20}});
    // The running totals would be 40, 35 and 55: they fall in between and are no ascending row to
    // search.
    const CAuswahlSummen summen(auswahl);
    EXPECT_FALSE(summen.IstSummen());
    for (const std::uint32_t wort : Woerter(55)) ASSERT_EQ(summen.WaehleMit(wort), auswahl.WaehleMit(wort)) << wort;
}
