// Memory moved onto large pages keeps its contents, the report names only the large pages that lie wholly in the
// region and were touched, and the heap's setting follows the environment.

#include "platform/Speicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace {

using NPlattform::GROSSSEITE;

// Whether this system moves memory onto large pages at all.
bool SystemHatGrossseiten() {
    std::ifstream datei("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string zeile;
    return std::getline(datei, zeile) && zeile.find("[never]") == std::string::npos &&
           madvise(nullptr, 0, MADV_COLLAPSE) == 0;
}

} // namespace

TEST(Speicher, TheHeapIsLeftAloneWhenTheEnvironmentSaysNoOrTheCLibrarySetsItsOwnLargePages) {
    struct SFall {
        const char* schalter;
        const char* tunables;
        bool gewuenscht;
    };
    for (const SFall& fall : std::vector<SFall>{
             {nullptr, nullptr, true},
             {"1", nullptr, true},
             {"", nullptr, true},
             {"0", nullptr, false},
             {"off", nullptr, false},
             {nullptr, "glibc.malloc.tcache_count=0", true},
             {nullptr, "glibc.malloc.hugetlb=1", false},
             {nullptr, "glibc.malloc.hugetlb=0", false},
             {nullptr, "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=2", false},
             {nullptr, "glibc.malloc.hugetlbx=1:glibc.malloc.top_pad=0", true},
             {nullptr, "xglibc.malloc.hugetlb=1", true},
             {"0", "glibc.malloc.top_pad=0", false},
         }) {
        SCOPED_TRACE(std::string(fall.schalter ? fall.schalter : "-") + " / " + (fall.tunables ? fall.tunables : "-"));
        EXPECT_EQ(NPlattform::HeapGrossseitenGewuenscht(fall.schalter, fall.tunables), fall.gewuenscht);
    }
}

TEST(Speicher, OnlyTheWholeTouchedLargePagesOfARegionAreMovedAndTheirContentsStay) {
    // Five large pages, plain small pages of the system, and a region that begins one small page into the first whole
    // large page: of the three whole large pages after it, the first two are written, the last never touched.
    const long seite = sysconf(_SC_PAGESIZE);
    const std::size_t gesamt = 5 * GROSSSEITE;
    void* const roh = mmap(nullptr, gesamt, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(roh, MAP_FAILED);
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(roh) + GROSSSEITE - 1) & ~(GROSSSEITE - 1);
    auto* const anfang = reinterpret_cast<std::uint8_t*>(a + static_cast<std::uintptr_t>(seite));
    const std::size_t bytes = 4 * GROSSSEITE - static_cast<std::size_t>(seite);
    const std::size_t beschrieben = 3 * GROSSSEITE - static_cast<std::size_t>(seite);
    for (std::size_t i = 0; i < beschrieben; ++i) anfang[i] = static_cast<std::uint8_t>(i * 7 + i / 4099);

    const std::size_t gelegt = NPlattform::LegeAufGrossseiten(anfang, bytes);
    if (SystemHatGrossseiten())
        EXPECT_EQ(gelegt, 2 * GROSSSEITE);
    else
        EXPECT_EQ(gelegt, 0u);
    for (std::size_t i = 0; i < beschrieben; ++i) {
        ASSERT_EQ(anfang[i], static_cast<std::uint8_t>(i * 7 + i / 4099)) << i;
    }
    // The untouched large page has taken no memory.
    std::vector<unsigned char> da(GROSSSEITE / static_cast<std::size_t>(seite));
    ASSERT_EQ(mincore(reinterpret_cast<void*>(a + 3 * GROSSSEITE), GROSSSEITE, da.data()), 0);
    for (const unsigned char d : da) EXPECT_EQ(d & 1, 0);
    // A region without a whole large page is nothing to move.
    EXPECT_EQ(NPlattform::LegeAufGrossseiten(anfang, GROSSSEITE), 0u);
    munmap(roh, gesamt);
}

TEST(Speicher, TheHeapIsMovedAgainOnceItHasGrownByALargePage) {
    if (!SystemHatGrossseiten() ||
        !NPlattform::HeapGrossseitenGewuenscht(std::getenv("SPIELKERN_LARGE_PAGES"), std::getenv("GLIBC_TUNABLES")))
        GTEST_SKIP() << "no large pages for the heap here";
    // Blocks of this size come from the heap itself, not from mappings of their own.
    constexpr std::size_t kBlock = 16 * 1024;
    std::vector<std::unique_ptr<std::uint8_t[]>> bloecke;
    const auto wachse = [&bloecke](std::size_t bytes) {
        for (std::size_t n = 0; n < bytes; n += kBlock) {
            bloecke.emplace_back(new std::uint8_t[kBlock]);
            std::memset(bloecke.back().get(), static_cast<int>(bloecke.size() & 0xff), kBlock);
        }
    };
    wachse(8 * GROSSSEITE);
    EXPECT_GT(NPlattform::HeapAufGrossseiten(), 0u);
    // Unmoved since, it is left as it is unless asked for anyway.
    EXPECT_EQ(NPlattform::HeapAufGrossseiten(GROSSSEITE), 0u);
    const std::size_t ganz = NPlattform::HeapAufGrossseiten();
    EXPECT_GT(ganz, 0u);
    wachse(2 * GROSSSEITE);
    EXPECT_EQ(NPlattform::HeapAufGrossseiten(3 * GROSSSEITE), 0u);
    wachse(2 * GROSSSEITE);
    EXPECT_GT(NPlattform::HeapAufGrossseiten(3 * GROSSSEITE), ganz);
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        const auto soll = static_cast<std::uint8_t>((i + 1) & 0xff);
        ASSERT_EQ(bloecke[i][0], soll) << i;
        ASSERT_EQ(bloecke[i][kBlock - 1], soll) << i;
    }
}
