#include "platform/Speicher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The C library's headers may be older than the kernel: the request to move memory onto large pages at once has a
// fixed number in the kernel's interface, and a kernel without it refuses it.
#if defined(__linux__) && !defined(MADV_COLLAPSE)
#define MADV_COLLAPSE 25
#endif

namespace NPlattform {

void* HoleGrossseiten(std::size_t bytes) {
    if (bytes == 0 || bytes % GROSSSEITE != 0) return nullptr;
    // The system aligns a mapping only to a small page: map one large page more and give back what lies outside.
    const std::size_t gesamt = bytes + GROSSSEITE;
    void* const roh = mmap(nullptr, gesamt, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) return nullptr;
    const auto anfang = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t ausgerichtet = (anfang + GROSSSEITE - 1) & ~(GROSSSEITE - 1);
    const std::uintptr_t ende = anfang + gesamt;
    if (ausgerichtet > anfang) munmap(roh, ausgerichtet - anfang);
    if (ende > ausgerichtet + bytes) munmap(reinterpret_cast<void*>(ausgerichtet + bytes), ende - ausgerichtet - bytes);
    void* const speicher = reinterpret_cast<void*>(ausgerichtet);
#ifdef MADV_HUGEPAGE
    // Only a wish: without large pages the memory is the same, in small pages.
    madvise(speicher, bytes, MADV_HUGEPAGE);
#endif
    return speicher;
}

void GibGrossseiten(void* speicher, std::size_t bytes) noexcept {
    if (speicher) munmap(speicher, bytes);
}

namespace {

#ifdef MADV_COLLAPSE
// A request for no bytes is answered before any memory is looked at: refused only where the kernel lacks it.
bool KannGrossseitenLegen() {
    static const bool kann = madvise(nullptr, 0, MADV_COLLAPSE) == 0;
    return kann;
}
#endif

// Where the heap began, from the kernel's account of the process; 0 where it gives none.
std::uintptr_t HeapAnfang() {
    std::FILE* const datei = std::fopen("/proc/self/stat", "re");
    if (!datei) return 0;
    char text[1024] = {};
    const std::size_t gelesen = std::fread(text, 1, sizeof text - 1, datei);
    std::fclose(datei);
    // The program's name, in parentheses, may hold spaces and parentheses itself: the fields count from its end.
    const std::string_view zeile(text, gelesen);
    const std::size_t name = zeile.rfind(')');
    if (name == std::string_view::npos) return 0;
    // Field 3 follows the name; the start of the heap is field 47.
    const char* p = text + name + 1;
    for (int feld = 3; feld < 47; ++feld) {
        p = std::strchr(p + 1, ' ');
        if (!p) return 0;
    }
    return static_cast<std::uintptr_t>(std::strtoull(p + 1, nullptr, 10));
}

} // namespace

std::size_t LegeAufGrossseiten(void* anfang, std::size_t bytes) {
#ifdef MADV_COLLAPSE
    if (!KannGrossseitenLegen()) return 0;
    const auto start = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t ende = start + bytes;
    const std::uintptr_t von = (start + GROSSSEITE - 1) & ~(GROSSSEITE - 1);
    const std::uintptr_t bis = ende & ~(GROSSSEITE - 1);
    if (bis <= von) return 0;
    if (madvise(reinterpret_cast<void*>(von), bis - von, MADV_COLLAPSE) == 0) return bis - von;
    // The system refuses the whole request when one large page fails, which may be one never touched: ask for each.
    std::size_t gelegt = 0;
    for (std::uintptr_t grossseite = von; grossseite < bis; grossseite += GROSSSEITE) {
        if (madvise(reinterpret_cast<void*>(grossseite), GROSSSEITE, MADV_COLLAPSE) == 0) gelegt += GROSSSEITE;
    }
    return gelegt;
#else
    (void)anfang;
    (void)bytes;
    return 0;
#endif
}

bool HeapGrossseitenGewuenscht(const char* schalter, const char* tunables) {
    if (schalter && (std::string_view(schalter) == "0" || std::string_view(schalter) == "off")) return false;
    if (!tunables) return true;
    // The tunables are name=value pairs separated by colons.
    constexpr std::string_view eigene = "glibc.malloc.hugetlb=";
    for (std::string_view rest = tunables; !rest.empty();) {
        const std::size_t trenner = rest.find(':');
        if (rest.substr(0, trenner).starts_with(eigene)) return false;
        if (trenner == std::string_view::npos) break;
        rest.remove_prefix(trenner + 1);
    }
    return true;
}

bool HeapWachstumEinstellbar(const char* tunables) {
    if (!tunables) return true;
    constexpr std::string_view eigene[] = {
        "glibc.malloc.top_pad=", "glibc.malloc.trim_threshold=", "glibc.malloc.mmap_threshold="};
    for (std::string_view rest = tunables; !rest.empty();) {
        const std::size_t trenner = rest.find(':');
        const std::string_view paar = rest.substr(0, trenner);
        for (const std::string_view name : eigene) {
            if (paar.starts_with(name)) return false;
        }
        if (trenner == std::string_view::npos) break;
        rest.remove_prefix(trenner + 1);
    }
    return true;
}

namespace {

// The heap grows by this much beyond each request that it cannot meet, so that the part it grows into is marked to
// be backed by large pages at the next call, long before the allocations reach most of it. What is never touched
// takes no memory.
constexpr std::size_t HEAP_VORLAUF = 32 * GROSSSEITE;
// Only a top of the heap of more than this is given back, down to the lead above: the heap shrinks and grows again
// only for large amounts, and each part it grows into again must be marked again.
constexpr std::size_t HEAP_RUECKGABE_AB = 2 * HEAP_VORLAUF;
// Blocks from this size on get mappings of their own. Setting any of the three fixes the others too, so this is the
// largest value to which the C library would raise it by itself; smaller blocks lie in the marked heap.
constexpr std::size_t HEAP_EIGENE_ABBILDUNG_AB = 32u << 20;

// Sets the heap's growth as above, unless the process's environment sets one of its values itself.
void WachseInGrossenSchritten() {
#if defined(__GLIBC__)
    if (!HeapWachstumEinstellbar(std::getenv("GLIBC_TUNABLES"))) return;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(HEAP_EIGENE_ABBILDUNG_AB));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(HEAP_RUECKGABE_AB));
    mallopt(M_TOP_PAD, static_cast<int>(HEAP_VORLAUF));
#endif
}

} // namespace

std::size_t HeapAufGrossseiten(std::size_t abWachstum) {
    static std::mutex sperre;
    static bool entschieden = false;
    static bool gewuenscht = false;
    static std::uintptr_t anfang = 0;
    static std::uintptr_t zuletzt = 0;
    const std::lock_guard<std::mutex> lock(sperre);
    if (!entschieden) {
        entschieden = true;
        gewuenscht = HeapGrossseitenGewuenscht(std::getenv("SPIELKERN_LARGE_PAGES"), std::getenv("GLIBC_TUNABLES"));
        anfang = HeapAnfang();
        if (anfang == 0) anfang = reinterpret_cast<std::uintptr_t>(sbrk(0));
        if (gewuenscht) WachseInGrossenSchritten();
    }
    if (!gewuenscht) return 0;
    void* const bruch = sbrk(0);
    if (bruch == reinterpret_cast<void*>(-1)) return 0;
    const auto ende = reinterpret_cast<std::uintptr_t>(bruch);
    if (ende <= anfang) return 0;
    const std::uintptr_t bewegt = ende > zuletzt ? ende - zuletzt : zuletzt - ende;
    if (bewegt < abWachstum) return 0;
    const std::uintptr_t vorher = zuletzt;
    zuletzt = ende;
#ifdef MADV_HUGEPAGE
    // Each time the heap grows, the system adds the new part as a mapping of its own. Marked now, before most of it
    // is touched, its large pages are backed by large pages from their first touch; the one across its seam with the
    // part before cannot be, as no large page spans two mappings, hence the long steps of growth.
    madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
#endif
    // What was touched before it was marked lies in small pages: the part the heap grew into since the last time,
    // and the large page across the end it had then. Asked for anyway, the whole heap.
    std::uintptr_t von = anfang;
    if (abWachstum > 0 && vorher > anfang) von = std::max(anfang, (vorher < ende ? vorher : ende) & ~(GROSSSEITE - 1));
    return LegeAufGrossseiten(reinterpret_cast<void*>(von), ende - von);
}

} // namespace NPlattform
