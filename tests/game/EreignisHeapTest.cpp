#include "game/EreignisHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

struct SEintrag {
    std::uint64_t zeit = 0;
    std::int32_t serial = 0;
    std::unique_ptr<int> last;
};

bool operator==(const SEintrag& a, const SEintrag& b) {
    return a.zeit == b.zeit && a.serial == b.serial && a.last && b.last && *a.last == *b.last;
}

constexpr auto kSpaeter = [](const SEintrag& a, const SEintrag& b) {
    return a.zeit != b.zeit ? a.zeit > b.zeit : a.serial > b.serial;
};

} // namespace

TEST(EreignisHeap, APopLeavesEveryEntryWhereTheStandardPopLeavesIt) {
    // Savegames keep the queue in its order in memory, so the pop must move exactly as the standard one does: heaps of
    // every size up to 300, with many entries due at the same time, emptied pop by pop.
    std::mt19937 zufall(7);
    for (int groesse = 1; groesse <= 300; ++groesse) {
        std::vector<SEintrag> eigen, standard;
        for (int i = 0; i < groesse; ++i) {
            const std::uint64_t zeit = zufall() % 12;
            const auto serial = static_cast<std::int32_t>(zufall() % 1000) - 500;
            eigen.push_back({zeit, serial, std::make_unique<int>(i)});
            standard.push_back({zeit, serial, std::make_unique<int>(i)});
        }
        std::make_heap(eigen.begin(), eigen.end(), kSpaeter);
        std::make_heap(standard.begin(), standard.end(), kSpaeter);
        while (!standard.empty()) {
            HeapNachHinten(eigen, kSpaeter);
            std::pop_heap(standard.begin(), standard.end(), kSpaeter);
            ASSERT_EQ(eigen, standard) << groesse << " entries, " << standard.size() << " left";
            eigen.pop_back();
            standard.pop_back();
        }
    }
}

TEST(EreignisHeap, AnEntrysWordOrdersByTimeThenBySignedSerialEvenWhereTheTimeDoesNotFit) {
    // Times from the first days to past the word's upper half, serials over the whole signed range.
    struct SEntry {
        std::uint64_t rang;
        std::uint64_t zeit;
    };
    const auto spaeter = [](const SEntry& a, const SEntry& b) {
        return RangSpaeter(a, b, [](const SEntry& e) { return e.zeit; });
    };
    const std::uint64_t zeiten[] = {0, 1, 0x2F'0000, 0xFFFF'FFFE, 0xFFFF'FFFF, 0x1'0000'0000, 0xFF'FFFF'FFFF};
    const std::int32_t serials[] = {INT32_MIN, -1, 0, 1, 17, INT32_MAX};
    std::vector<std::pair<std::uint64_t, std::int32_t>> faelle;
    for (const std::uint64_t zeit : zeiten)
        for (const std::int32_t serial : serials) faelle.emplace_back(zeit, serial);
    for (const auto& [zeitA, serialA] : faelle) {
        const SEntry a{Rang(zeitA, serialA), zeitA};
        EXPECT_EQ(SerialVon(a.rang), serialA);
        for (const auto& [zeitB, serialB] : faelle) {
            const SEntry b{Rang(zeitB, serialB), zeitB};
            EXPECT_EQ(spaeter(a, b), zeitA != zeitB ? zeitA > zeitB : serialA > serialB)
                << zeitA << "/" << serialA << " against " << zeitB << "/" << serialB;
        }
    }
}
