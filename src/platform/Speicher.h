#pragma once

#include <cstddef>

namespace NPlattform {

/// The size of a large page of memory.
constexpr std::size_t GROSSSEITE = std::size_t{2} << 20;

/// Whether the address sanitizer is built in: its allocator then takes the place of the C library's heap, and gives
/// each allocation a place of its own between guarded bytes.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAdressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAdressSanitizer = true;
#else
inline constexpr bool kAdressSanitizer = false;
#endif
#else
inline constexpr bool kAdressSanitizer = false;
#endif

/// Zeroed memory of `bytes` (a multiple of GROSSSEITE) that starts on a large page, which the system is asked to back
/// with large pages: walks over many long-lived objects then miss fewer address translations. Null when the system
/// gives none. Nothing else in the process is affected.
void* HoleGrossseiten(std::size_t bytes);
/// Returns memory from HoleGrossseiten.
void GibGrossseiten(void* speicher, std::size_t bytes) noexcept;

/// Asks the system to move the whole large pages that lie within the `bytes` from `anfang` and are held in small pages
/// onto large pages, their contents as they are; large pages never touched stay unbacked. The bytes of the large pages
/// that the system now backs with large pages; 0 where it has none or refused the request.
std::size_t LegeAufGrossseiten(void* anfang, std::size_t bytes);

/// Whether the C library's heap is put on large pages, from the process's environment: `schalter` is
/// SPIELKERN_LARGE_PAGES ("0" or "off" say no) and `tunables` GLIBC_TUNABLES, whose own large-page setting for the
/// heap, whatever its value, leaves the heap to the C library. Null where a variable is not set.
bool HeapGrossseitenGewuenscht(const char* schalter, const char* tunables);

/// Whether the library may set how the C library's heap grows, from GLIBC_TUNABLES (`tunables`, null where it is not
/// set): not where it sets the heap's lead, its threshold for giving back its top or that for blocks of their own.
bool HeapWachstumEinstellbar(const char* tunables);

/// Puts the C library's heap, as far as it has grown, on large pages, unless the process's environment says no
/// (HeapGrossseitenGewuenscht): the players, squads and contracts that the containers of the world point to then miss
/// fewer address translations. At the first call the heap is set to grow far ahead of its use, in steps of many
/// large pages (where HeapWachstumEinstellbar); each call marks the heap up to its end to be backed by large pages from
/// their first touch, and moves the large pages touched before they were marked (LegeAufGrossseiten): those the heap
/// grew into since the last call, or all of them when `abWachstum` is 0. Nothing is done while the heap has moved by
/// less than `abWachstum` bytes since the last time: each request costs the system some time of its own, whatever it
/// moves. The bytes of the heap's large pages that the system now backs with large pages after moving them (0 when
/// nothing was done).
std::size_t HeapAufGrossseiten(std::size_t abWachstum = 0);

} // namespace NPlattform
