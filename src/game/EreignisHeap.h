#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

/// An event's place in its queue in one word, for the heap's comparisons: its time (day and hour) in the upper half,
/// its serial in the lower, turned so that the order of the word is that of the signed serial. A time that does not
/// fit fills the upper half, and two such words are told apart by the times themselves (RangSpaeter).
constexpr std::uint32_t kRangVolleZeit = 0xFFFF'FFFF;

constexpr std::uint64_t Rang(std::uint64_t zeit, std::int32_t serial) {
    const std::uint64_t oben = zeit < kRangVolleZeit ? zeit : kRangVolleZeit;
    return oben << 32 | (static_cast<std::uint32_t>(serial) ^ 0x8000'0000u);
}
constexpr std::int32_t SerialVon(std::uint64_t rang) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rang) ^ 0x8000'0000u);
}
/// RangSpaeter for two entries whose times both fill the upper half of their words.
template <class Eintrag, class Zeit>
[[gnu::noinline]] bool RangSpaeterVoll(const Eintrag& a, const Eintrag& b, Zeit zeit) {
    const std::uint64_t zeitA = zeit(a), zeitB = zeit(b);
    return zeitA != zeitB ? zeitA > zeitB : SerialVon(a.rang) > SerialVon(b.rang);
}

/// Whether the entry of `a` comes after that of `b`: by time, then by serial. `zeit(a)` gives an entry's whole time;
/// it is asked only where both times fill the upper half. Inlined, so that a step of the heap compares two words in
/// place: which of two children is earlier follows no pattern the processor could foresee, and a compare it can do
/// without a branch costs no wrong guess.
template <class Eintrag, class Zeit>
[[gnu::always_inline]] inline bool RangSpaeter(const Eintrag& a, const Eintrag& b, Zeit zeit) {
    if ((a.rang & b.rang) >> 32 != kRangVolleZeit) [[likely]]
        return a.rang > b.rang;
    return RangSpaeterVoll(a, b, zeit);
}

/// Takes the heap's earliest entry (its first) to its last place, as `std::pop_heap` does, and step by step as the
/// standard library takes it: the hole goes down to a leaf along the earlier child, and the last entry comes up from
/// there. The queue's order in memory, which savegames keep and searches walk, is therefore the same. Each step down
/// asks ahead for the entries one and two levels below both children: the next step's address waits for this step's
/// comparison, and most of a large heap has left the caches between two pops.
template <class Eintrag, class Spaeter>
void HeapNachHinten(std::vector<Eintrag>& heap, Spaeter spaeter) {
    const std::ptrdiff_t n = std::ssize(heap) - 1;
    if (n <= 0) return;
    Eintrag* const e = heap.data();
    Eintrag wert = std::move(e[n]);
    e[n] = std::move(e[0]);
    std::ptrdiff_t loch = 0;
    std::ptrdiff_t kind = 0;
    while (kind < (n - 1) / 2) {
        kind = 2 * (kind + 1);
        if (4 * kind + 6 <= n) {
            __builtin_prefetch(&e[2 * kind - 1]);
            __builtin_prefetch(&e[2 * kind + 2]);
            __builtin_prefetch(&e[4 * kind - 1]);
            __builtin_prefetch(&e[4 * kind + 2]);
            __builtin_prefetch(&e[4 * kind + 6]);
        }
        // The earlier child, chosen without a branch on the comparison.
        kind -= static_cast<std::ptrdiff_t>(spaeter(e[kind], e[kind - 1]));
        e[loch] = std::move(e[kind]);
        loch = kind;
    }
    if ((n & 1) == 0 && kind == (n - 2) / 2) {
        kind = 2 * (kind + 1);
        e[loch] = std::move(e[kind - 1]);
        loch = kind - 1;
    }
    for (std::ptrdiff_t eltern = (loch - 1) / 2; loch > 0 && spaeter(e[eltern], wert); eltern = (loch - 1) / 2) {
        e[loch] = std::move(e[eltern]);
        loch = eltern;
    }
    e[loch] = std::move(wert);
}
