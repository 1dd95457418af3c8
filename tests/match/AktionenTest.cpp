/*
 * Checks that ZaehleVersuche, which counts successes and failures for a whole batch of actions,
 * agrees with a plain loop over the same random words. Einzeln is that loop, and Woerter supplies
 * words that favour the edges where a remainder wraps round. The first test compares both modes of
 * the batch with the loop on generated tables; the second checks which tables are refused and that
 * a refusal leaves the counts at zero.
 */
#include "match/Aktionen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Auswahl = CGewichteteAuswahl<int>;
using NAktionen::Teile;

// A xorshift generator with a fixed start, so a failing case number can be found again. The state
// must not be 0, which would yield nothing but zeros.
struct SZufall {
    std::uint32_t x = 2463534242u;
    std::uint32_t operator()() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
};

/// The counts as one action after the other draws them through the choices' own walk.
std::vector<NAktionen::Stand> Einzeln(const Auswahl& teil, const Teile& teile, const std::vector<int>& schwellen,
                                      const std::vector<std::uint32_t>& woerter) {
    std::vector<NAktionen::Stand> stand(schwellen.size());
    for (std::size_t a = 0; a + 4 <= woerter.size(); a += 4) {
        // An action uses four words: the first picks the part, the second the player in it, the
        // third is a roll from 0 to 99 and the fourth takes 0 to 4 off his threshold. With 12345
        // in each and a threshold of 70, 45 < 70 - 0 is a success.
        const int i = teile[static_cast<std::size_t>(teil.WaehleMit(woerter[a]))].WaehleMit(woerter[a + 1]);
        const bool gelungen =
            static_cast<int>(woerter[a + 2] % 100) < schwellen[i] - static_cast<int>(woerter[a + 3] % 5);
        ++stand[static_cast<std::size_t>(i)][gelungen ? 0 : 1];
    }
    return stand;
}

/// Words next to the multiples of each total, at both ends of the range, and others spread between.
std::vector<std::uint32_t> Woerter(const std::vector<int>& summen, SZufall& zufall, std::size_t aktionen) {
    std::vector<std::uint32_t> kanten{0, 1, std::numeric_limits<std::uint32_t>::max(), 0x80000000u, 0x7FFFFFFFu};
    for (const int summe : summen) {
        // The largest multiple of d that fits into 32 bits. For a total of 10 it is 4294967290, so
        // the words around it leave the remainders 9 and 0. A total of 0 would divide by zero.
        const std::uint64_t d = static_cast<std::uint64_t>(summe), oben = 0xFFFFFFFFull / d * d;
        for (const std::uint64_t w : {d - 1, d, d + 1, 7 * d - 1, 7 * d, oben - 1, oben, oben - d + 1})
            kanten.push_back(static_cast<std::uint32_t>(w));
    }
    std::vector<std::uint32_t> woerter(4 * aktionen);
    // About a third of the words come from the edges, the others are drawn freely.
    for (auto& wort : woerter) wort = zufall() % 3 ? zufall() : kanten[zufall() % kanten.size()];
    return woerter;
}

} // namespace

TEST(Aktionen, EightAtATimeCountWhatOneAfterTheOtherCounts) {
    SZufall zufall;
    for (int fall = 0; fall < 300; ++fall) {
        // Totals from a single place up to the largest table, powers of two and their neighbours among them.
        const int groesste = fall % 5 == 0 ? NAktionen::kHoechsteSumme : 1 + static_cast<int>(zufall() % 400);
        const int spieler = 1 + static_cast<int>(zufall() % 18);
        std::vector<int> schwellen(static_cast<std::size_t>(spieler));
        // Thresholds run from 60 to 109. From 104 on every roll succeeds, since 99 < 104 - 4.
        for (int& s : schwellen) s = 60 + static_cast<int>(zufall() % 50);
        Teile teile{Auswahl(-1), Auswahl(-1), Auswahl(-1), Auswahl(-1)};
        // The weight of 0 is only a placeholder; the loop below shares out the real weights.
        for (int i = 0; i < spieler; ++i) teile[zufall() % NAktionen::kTeile].Hinzufuegen(i, 0);
        std::vector<int> summen;
        for (auto& t : teile) {
            int rest = fall % 7 == 0 ? 1 << (zufall() % 11) : groesste;
            // A part left without players gets one, who may then stand in two parts, so that its
            // total is at least 1.
            if (t.Eintraege().empty()) t.Hinzufuegen(static_cast<int>(zufall() % spieler), 0);
            // Copied first, because Leeren drops the entries that are added again with their
            // weights.
            const auto eintraege = std::vector(t.Eintraege().begin(), t.Eintraege().end());
            t.Leeren();
            for (std::size_t k = 0; k < eintraege.size(); ++k) {
                // Each but the last leaves at least one place for the last, which takes the rest.
                const int gewicht = k + 1 == eintraege.size() ? rest : static_cast<int>(zufall() % rest);
                t.Hinzufuegen(eintraege[k].first, gewicht);
                rest -= gewicht;
            }
            summen.push_back(t.GetSumme());
        }
        const int a = 1 + static_cast<int>(zufall() % 40), b = static_cast<int>(zufall() % 60),
                  c = 1 + static_cast<int>(zufall() % 40);
        // The parts are listed from 3 down to 0, so mistaking an entry's position for its value
        // would show. Part 0 can be reached only in every third case, and part 2 not at all when b
        // is 0.
        const Auswahl teil(0, {{3, a}, {2, b}, {1, c}, {0, fall % 3 == 0 ? 5 : 0}});
        summen.push_back(teil.GetSumme());
        // Gives 8 to 327 actions, mostly no multiple of eight, so that the remainder after the
        // last full group is counted too.
        const auto woerter = Woerter(summen, zufall, 8 * (1 + zufall() % 40) + zufall() % 8);
        const auto erwartet = Einzeln(teil, teile, schwellen, woerter);
        for (const bool breit : {false, true}) {
            std::vector<NAktionen::Stand> stand(schwellen.size());
            ASSERT_TRUE(NAktionen::ZaehleVersuche(teil, teile, schwellen, woerter, stand, breit)) << fall;
            ASSERT_EQ(stand, erwartet) << "case " << fall << (breit ? ", eight at a time" : ", one at a time");
        }
    }
}

TEST(Aktionen, AChoiceThatTheTablesCannotHoldCountsNothing) {
    const std::vector<int> schwellen{70, 80, 90};
    const std::vector<std::uint32_t> woerter(4 * 64, 12345u);
    // The first weight belongs to player 0 in part 3, the other two arguments to part 1. A weight
    // of 2000 therefore matters only where part 3 can be drawn.
    const auto teile = [](int gewicht0, int gewicht1, int wert1) {
        return Teile{Auswahl(-1, {{0, 10}}), Auswahl(-1, {{1, gewicht1}, {wert1, 10}}), Auswahl(-1, {{2, 10}}),
                     Auswahl(-1, {{0, gewicht0}})};
    };
    struct SFall {
        const char* was;
        Auswahl teil;
        Teile teile;
        bool gezaehlt;
    };
    // Thresholds exist for the players 0 to 2 and parts for the values 0 to 3, so player 3 and
    // part 4 are refused. The last case adds up to 1025, while the test above has totals of 1024
    // counted.
    const std::vector<SFall> faelle{
        {"every choice fits", Auswahl(0, {{1, 50}, {2, 50}}), teile(10, 20, 2), true},
        {"an unreachable part beyond the table", Auswahl(0, {{1, 50}, {2, 50}, {3, 0}}), teile(2000, 20, 2), true},
        {"a reachable part beyond the table", Auswahl(0, {{1, 50}, {3, 50}}), teile(2000, 20, 2), false},
        {"a player's negative weight", Auswahl(0, {{1, 50}}), teile(10, -5, 2), false},
        {"a player without a threshold", Auswahl(0, {{1, 50}}), teile(10, 20, 3), false},
        {"a part beyond the parts", Auswahl(0, {{1, 50}, {4, 50}}), teile(10, 20, 2), false},
        {"the parts' total beyond the table", Auswahl(0, {{1, 1000}, {2, 25}}), teile(10, 20, 2), false},
    };
    for (const auto& fall : faelle) {
        std::vector<NAktionen::Stand> stand(schwellen.size());
        EXPECT_EQ(NAktionen::ZaehleVersuche(fall.teil, fall.teile, schwellen, woerter, stand), fall.gezaehlt)
            << fall.was;
        // The 256 words make 64 actions, each counted once as a success or a failure; a refusal
        // must not leave a partial count behind.
        int summe = 0;
        for (const auto& s : stand) summe += s[0] + s[1];
        EXPECT_EQ(summe, fall.gezaehlt ? 64 : 0) << fall.was;
    }
}
