#include "platform/Speicher.h"

#include <cstdint>

#include <sys/mman.h>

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

} // namespace NPlattform
