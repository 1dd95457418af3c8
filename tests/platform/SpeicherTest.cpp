// Memory moved onto large pages keeps its contents, the report names only the large pages that lie wholly in the
// region and were touched, the heap's setting follows the environment, and the heap grows far ahead and is marked to
// be backed by large pages up to its end.

#include "platform/Speicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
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

TEST(Speicher, TheHeapsGrowthIsLeftAloneWhereTheCLibrarysTunablesSetIt) {
    struct SFall {
        const char* tunables;
        bool einstellbar;
    };
    for (const SFall& fall : std::vector<SFall>{
             {nullptr, true},
             {"", true},
             {"glibc.malloc.tcache_count=0", true},
             {"glibc.malloc.top_pad=0", false},
             {"glibc.malloc.tcache_count=0:glibc.malloc.trim_threshold=131072", false},
             {"glibc.malloc.mmap_threshold=65536:glibc.malloc.tcache_count=0", false},
             {"glibc.malloc.top_padx=1:xglibc.malloc.mmap_threshold=1", true},
         }) {
        SCOPED_TRACE(fall.tunables ? fall.tunables : "-");
        EXPECT_EQ(NPlattform::HeapWachstumEinstellbar(fall.tunables), fall.einstellbar);
    }
}

namespace {

// The bytes of the heap, up to its end, that lie in mappings not marked to be backed by large pages. The system's
// account is read into a buffer of its own: an allocation here could grow the heap that it describes.
std::size_t UnmarkierterHeap() {
    static char puffer[1 << 16];
    const auto bruch = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const int datei = open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
    if (datei < 0) return 0;
    std::uintptr_t von = 0;
    std::uintptr_t bis = 0;
    bool heap = false;
    std::size_t unmarkiert = 0;
    std::size_t gefuellt = 0;
    for (;;) {
        const ssize_t gelesen = read(datei, puffer + gefuellt, sizeof puffer - 1 - gefuellt);
        if (gelesen <= 0) break;
        gefuellt += static_cast<std::size_t>(gelesen);
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = std::string_view(puffer, gefuellt).find('\n', anfang)) != std::string_view::npos;
             anfang = ende + 1) {
            const std::string_view zeile(puffer + anfang, ende - anfang);
            unsigned long a = 0;
            unsigned long b = 0;
            puffer[ende] = '\0';
            if (std::sscanf(puffer + anfang, "%lx-%lx ", &a, &b) == 2) {
                heap = zeile.ends_with("[heap]");
                von = a;
                bis = b < bruch ? b : bruch;
            } else if (heap && zeile.starts_with("VmFlags:") && zeile.find(" hg") == std::string_view::npos &&
                       bis > von) {
                unmarkiert += bis - von;
            }
        }
        std::memmove(puffer, puffer + anfang, gefuellt - anfang);
        gefuellt -= anfang;
    }
    close(datei);
    return unmarkiert;
}

std::uintptr_t Bruch() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

} // namespace

TEST(Speicher, TheHeapGrowsFarAheadAndIsMarkedUpToItsEndOnceItHasGrownEnough) {
    if (!SystemHatGrossseiten() ||
        !NPlattform::HeapGrossseitenGewuenscht(std::getenv("SPIELKERN_LARGE_PAGES"), std::getenv("GLIBC_TUNABLES")) ||
        !NPlattform::HeapWachstumEinstellbar(std::getenv("GLIBC_TUNABLES")))
        GTEST_SKIP() << "no large pages for the heap here";
    if (NPlattform::kAdressSanitizer)
        GTEST_SKIP() << "the address sanitizer's allocator keeps no heap of the C library";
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
    // What was touched before is moved, and all of it is marked; unmoved since, it is left as it is unless asked for
    // anyway.
    EXPECT_GT(NPlattform::HeapAufGrossseiten(), 0u);
    EXPECT_EQ(NPlattform::HeapAufGrossseiten(GROSSSEITE), 0u);
    EXPECT_EQ(UnmarkierterHeap(), 0u);
    EXPECT_GT(NPlattform::HeapAufGrossseiten(), 0u);

    // From now on the heap grows by many large pages at once: the part it grows into is a mapping of its own.
    const std::uintptr_t vorher = Bruch();
    for (std::size_t n = 0; Bruch() == vorher && n < 256 * GROSSSEITE; n += kBlock) wachse(kBlock);
    ASSERT_GT(Bruch(), vorher);
    EXPECT_GE(Bruch() - vorher, 16 * GROSSSEITE);
    EXPECT_GT(UnmarkierterHeap(), 0u);
    // It has grown by less than asked for: nothing is done.
    EXPECT_EQ(NPlattform::HeapAufGrossseiten(Bruch() - vorher + GROSSSEITE), 0u);
    EXPECT_GT(UnmarkierterHeap(), 0u);
    NPlattform::HeapAufGrossseiten(GROSSSEITE);
    EXPECT_EQ(UnmarkierterHeap(), 0u);
    // Blocks taken now lie in the marked part, and nothing of the heap moves while they do.
    const std::uintptr_t markiert = Bruch();
    wachse(4 * GROSSSEITE);
    EXPECT_EQ(Bruch(), markiert);
    EXPECT_EQ(UnmarkierterHeap(), 0u);
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        const auto soll = static_cast<std::uint8_t>((i + 1) & 0xff);
        ASSERT_EQ(bloecke[i][0], soll) << i;
        ASSERT_EQ(bloecke[i][kBlock - 1], soll) << i;
    }
}
