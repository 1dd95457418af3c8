#include "foundation/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr bool kEigeneAllokationen = !kAusBloecken;

struct Zeile {
    SPIELKERN_AUS_BLOECKEN(Zeile)
    virtual ~Zeile() = default;
    std::int64_t wert = 0;
    char text[40] = {};
};

struct LangeZeile : Zeile {
    std::int64_t mehr[8] = {1, 2, 3, 4, 5, 6, 7, 8};
};

// Objects made one after another sit in consecutive slots until a block is full; each slot is handed out once while
// it is in use, and the one freed last is the next one taken.
TEST(BlockSpeicher, HandsOutConsecutiveSlotsAndTakesTheLastFreedOneFirst) {
    TBlockSpeicher<48, 8, 4> speicher;
    std::vector<char*> zeiger;
    for (int i = 0; i < 10; ++i) zeiger.push_back(static_cast<char*>(speicher.Hole(48)));
    EXPECT_EQ(std::set<char*>(zeiger.begin(), zeiger.end()).size(), zeiger.size());
    for (char* z : zeiger) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(z) % 8, 0u);
    if (!kEigeneAllokationen) {
        for (int i : {1, 2, 3, 5, 6, 7, 9}) {
            EXPECT_EQ(zeiger[i] - zeiger[i - 1], 48) << i;
        }
    }
    speicher.Gib(zeiger[2], 48);
    speicher.Gib(zeiger[6], 48);
    char* erster = static_cast<char*>(speicher.Hole(48));
    char* zweiter = static_cast<char*>(speicher.Hole(48));
    if (!kEigeneAllokationen) {
        EXPECT_EQ(erster, zeiger[6]);
        EXPECT_EQ(zweiter, zeiger[2]);
        EXPECT_EQ(static_cast<char*>(speicher.Hole(48)), zeiger[9] + 48);
    }
    speicher.Gib(nullptr, 48);
    // What is still taken goes back: under the address sanitizer each slot is an allocation of its own, which the
    // storage's end does not free.
    for (int i : {0, 1, 3, 4, 5, 7, 8, 9}) speicher.Gib(zeiger[i], 48);
    speicher.Gib(erster, 48);
    speicher.Gib(zweiter, 48);
}

// Two threads that make and free objects of the same class at once never get the same slot: each finds in its slots
// only what it wrote there itself.
TEST(BlockSpeicher, TwoThreadsAtOnceNeverShareASlot) {
    TBlockSpeicher<48, 8, 64> speicher;
    std::atomic<int> bereit = 0, fremde = 0;
    const auto arbeite = [&](std::int64_t marke) {
        // Both begin together, so that their rounds overlap.
        ++bereit;
        while (bereit < 2) std::this_thread::yield();
        std::array<std::int64_t*, 8> slots{};
        for (int runde = 0; runde < 200000; ++runde) {
            for (auto& slot : slots) *(slot = static_cast<std::int64_t*>(speicher.Hole(48))) = marke + runde;
            // Read back from memory, where the other thread would have written.
            for (std::int64_t* slot : slots) fremde += *static_cast<volatile std::int64_t*>(slot) != marke + runde;
            for (std::int64_t* slot : slots) speicher.Gib(slot, 48);
        }
    };
    std::thread erster(arbeite, std::int64_t{1} << 40), zweiter(arbeite, std::int64_t{2} << 40);
    erster.join();
    zweiter.join();
    EXPECT_EQ(fremde, 0);
    // Nor did they lose or double a slot of the free list.
    std::set<void*> danach;
    for (int i = 0; i < 16; ++i) danach.insert(speicher.Hole(48));
    EXPECT_EQ(danach.size(), 16u);
    for (void* slot : danach) speicher.Gib(slot, 48);
}

// A block of a class's default size fills one large page: its first slot starts the page, the slots follow one
// another to its end, and the next object opens a block on a page of its own. Memory that is not a whole number of
// large pages is refused.
TEST(BlockSpeicher, ABlockFillsALargePage) {
    constexpr std::size_t kGroesse = 832;
    constexpr std::size_t kProSeite = NPlattform::GROSSSEITE / kGroesse;
    TBlockSpeicher<kGroesse, 8> speicher;
    std::vector<char*> zeiger;
    for (std::size_t i = 0; i <= kProSeite; ++i) zeiger.push_back(static_cast<char*>(speicher.Hole(kGroesse)));
    if (!kEigeneAllokationen) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(zeiger.front()) % NPlattform::GROSSSEITE, 0u);
        EXPECT_EQ(zeiger[kProSeite - 1] - zeiger.front(), static_cast<std::ptrdiff_t>((kProSeite - 1) * kGroesse));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(zeiger.back()) % NPlattform::GROSSSEITE, 0u);
    }
    for (char* z : zeiger) z[kGroesse - 1] = 1;
    EXPECT_EQ(NPlattform::HoleGrossseiten(NPlattform::GROSSSEITE / 2), nullptr);
    EXPECT_EQ(NPlattform::HoleGrossseiten(0), nullptr);
    for (char* z : zeiger) speicher.Gib(z, kGroesse);
}

// A large object's slot is rounded up to whole cache lines where that costs at most a sixteenth of it, so that every
// object of the class begins a line; a small one, or one that would grow by more, keeps its own size.
TEST(BlockSpeicher, ALargeObjectBeginsACacheLine) {
    struct SFall {
        std::size_t groesse, ausrichtung, slot;
    };
    for (const SFall fall : {SFall{856, 8, 896}, SFall{832, 8, 832}, SFall{2160, 8, 2176}, SFall{440, 8, 448},
                             SFall{912, 8, 960}, SFall{272, 8, 272}, SFall{160, 8, 160}, SFall{48, 8, 48},
                             SFall{4, 4, 8}, SFall{1000, 16, 1024}, SFall{840, 8, 840}, SFall{904, 8, 960}})
        EXPECT_EQ(BlockSlotGroesse(fall.groesse, fall.ausrichtung), fall.slot) << fall.groesse;

    TBlockSpeicher<856, 8> speicher;
    std::vector<char*> zeiger;
    for (int i = 0; i < 20; ++i) zeiger.push_back(static_cast<char*>(speicher.Hole(856)));
    if (!kEigeneAllokationen) {
        for (std::size_t i = 0; i < zeiger.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(zeiger[i]) % kCacheZeile, 0u) << i;
            if (i > 0) {
                EXPECT_EQ(zeiger[i] - zeiger[i - 1], 896) << i;
            }
        }
    }
    // The object uses its whole size; the rest of the slot is never lent to a neighbour.
    for (std::size_t i = 0; i < zeiger.size(); ++i) std::fill_n(zeiger[i], 856, static_cast<char>(i));
    for (std::size_t i = 0; i < zeiger.size(); ++i) EXPECT_EQ(zeiger[i][855], static_cast<char>(i)) << i;
    for (char* z : zeiger) speicher.Gib(z, 856);
}

// A derived class is larger than a slot: it is made and freed on the general heap through the same operators,
// and a value written into one object does not reach its neighbours.
TEST(BlockSpeicher, ADerivedClassGoesToTheHeapAndNeighboursStayApart) {
    std::vector<Zeile*> zeilen;
    for (int i = 0; i < 3000; ++i) {
        Zeile* z = i % 7 == 0 ? new LangeZeile : new Zeile;
        z->wert = i;
        z->text[39] = static_cast<char>(i % 100);
        zeilen.push_back(z);
    }
    for (int i = 0; i < 3000; i += 2) {
        delete zeilen[i];
        zeilen[i] = i % 4 == 0 ? new Zeile : new LangeZeile;
        zeilen[i]->wert = -i;
    }
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(zeilen[i]->wert, i % 2 == 0 ? -i : i);
        if (i % 2 == 1) {
            EXPECT_EQ(zeilen[i]->text[39], static_cast<char>(i % 100));
        }
        if (auto* lang = dynamic_cast<LangeZeile*>(zeilen[i])) {
            EXPECT_EQ(lang->mehr[7], 8);
        }
    }
    for (Zeile* z : zeilen) delete z;
}

} // namespace
