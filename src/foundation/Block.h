#pragma once

#include "platform/Speicher.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

/// Whether objects are made in blocks at all: under the address sanitizer each has its own allocation, so that a read
/// after its end is still found.
inline constexpr bool kAusBloecken = !NPlattform::kAdressSanitizer;

/// The bytes of a cache line.
inline constexpr std::size_t kCacheZeile = 64;

/// The bytes of a slot: the object, or the link of the free list, rounded up to the alignment. A large object's slot
/// is rounded up to whole cache lines where that adds at most a sixteenth: every object of the class in a block of
/// large pages then begins a line, so that each of its members lies in the same line of every object, and a member
/// asked for ahead brings the same neighbours with it.
constexpr std::size_t BlockSlotGroesse(std::size_t groesse, std::size_t ausrichtung) {
    const std::size_t slot = (std::max(groesse, sizeof(void*)) + ausrichtung - 1) / ausrichtung * ausrichtung;
    const std::size_t zeilen = (slot + kCacheZeile - 1) / kCacheZeile * kCacheZeile;
    return (zeilen - slot) * 16 <= slot ? zeilen : slot;
}

/// Storage for the objects of one class in blocks of consecutive slots. The daily loops read a registry's objects one
/// after another; from blocks, objects made one after another lie side by side instead of between their own lists
/// and strings, so such a walk reads fewer cache lines and pages. A freed slot is taken again by the next object
/// made. Blocks are kept for the life of the process, like the registries. A block fills whole large pages, so that a
/// walk over thousands of objects also misses fewer address translations; when the system has none to give, the
/// block comes from the general heap. Under the address sanitizer each object has its own allocation, so that a read
/// after its end is still found.
template <std::size_t Groesse, std::size_t Ausrichtung,
          std::size_t ProBlock =
              std::max<std::size_t>(1, NPlattform::GROSSSEITE / BlockSlotGroesse(Groesse, Ausrichtung))>
requires(Ausrichtung <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) class TBlockSpeicher {
public:
    TBlockSpeicher() = default;
    TBlockSpeicher(const TBlockSpeicher&) = delete;
    TBlockSpeicher& operator=(const TBlockSpeicher&) = delete;
    ~TBlockSpeicher() {
        for (const SBlock& block : m_vBloecke) {
            if (block.grossseiten)
                NPlattform::GibGrossseiten(block.slots, kBlockBytes);
            else
                delete[] block.slots;
        }
    }

    void* Hole(std::size_t groesse) {
        if (!kAn || groesse != Groesse) return VomHeap(groesse);
        const std::lock_guard sperre(m_Sperre);
        if (m_pFrei) {
            Slot* slot = m_pFrei;
            m_pFrei = slot->naechster;
            return slot;
        }
        if (m_iBelegt == ProBlock || m_vBloecke.empty()) {
            m_vBloecke.push_back(NeuerBlock());
            m_iBelegt = 0;
        }
        return &m_vBloecke.back().slots[m_iBelegt++];
    }

    void Gib(void* zeiger, std::size_t groesse) noexcept {
        if (!zeiger) return;
        if (!kAn || groesse != Groesse) return ZumHeap(zeiger);
        const std::lock_guard sperre(m_Sperre);
        Slot* slot = static_cast<Slot*>(zeiger);
        slot->naechster = m_pFrei;
        m_pFrei = slot;
    }

private:
    static constexpr bool kAn = kAusBloecken;

    // A derived class is larger and lives on the general heap. Out of line, so that the compiler does not take a
    // general allocation freed through the class's own operator for a mismatch.
    [[gnu::noinline]] static void* VomHeap(std::size_t groesse) { return ::operator new(groesse); }
    [[gnu::noinline]] static void ZumHeap(void* zeiger) noexcept { ::operator delete(zeiger); }

    union alignas(Ausrichtung) Slot {
        Slot* naechster;
        unsigned char bytes[BlockSlotGroesse(Groesse, Ausrichtung)];
    };
    static_assert(sizeof(Slot) == BlockSlotGroesse(Groesse, Ausrichtung));
    static constexpr std::size_t kBlockBytes =
        (ProBlock * sizeof(Slot) + NPlattform::GROSSSEITE - 1) / NPlattform::GROSSSEITE * NPlattform::GROSSSEITE;

    struct SBlock {
        Slot* slots;
        bool grossseiten;
    };
    static SBlock NeuerBlock() {
        if (void* seiten = NPlattform::HoleGrossseiten(kBlockBytes)) return {static_cast<Slot*>(seiten), true};
        return {new Slot[ProBlock], false};
    }

    /// Held for a few instructions, and almost never wanted by two threads at once: taking it is one exchange, and a
    /// thread that finds it taken yields until it is free.
    class CSperre {
    public:
        void lock() noexcept {
            while (m_bBelegt.exchange(true, std::memory_order_acquire)) {
                while (m_bBelegt.load(std::memory_order_relaxed)) std::this_thread::yield();
            }
        }
        void unlock() noexcept { m_bBelegt.store(false, std::memory_order_release); }

    private:
        std::atomic<bool> m_bBelegt = false;
    };

    // Another thread may make or free an object of the same class (a test's second world, a save in the background).
    CSperre m_Sperre;
    std::vector<SBlock> m_vBloecke;
    std::size_t m_iBelegt = 0;
    Slot* m_pFrei = nullptr;
};

/// The one block storage of a class, never destroyed (objects may outlive the static destructors).
template <class T>
auto& BlockSpeicherVon() {
    static auto* speicher = new TBlockSpeicher<sizeof(T), alignof(T)>;
    return *speicher;
}

/// In a class body: its objects are made from the class's block storage. A class derived from it is larger and so
/// goes to the general heap.
#define SPIELKERN_AUS_BLOECKEN(Klasse)                                                                                 \
    static void* operator new(std::size_t groesse) { return BlockSpeicherVon<Klasse>().Hole(groesse); }                \
    static void operator delete(void* zeiger, std::size_t groesse) noexcept {                                          \
        BlockSpeicherVon<Klasse>().Gib(zeiger, groesse);                                                               \
    }

/// An allocator for the nodes of a map or a list: each node is made from the block storage of its type, a longer
/// run of elements from the general heap. A node keeps its address for its life, as with the standard allocator, and
/// a world's load and release, which make and free the nodes of every team by the hundred thousand, take a slot off
/// a list and put it back instead of asking the general heap for each.
template <class T>
struct TBlockAllokator {
    using value_type = T;

    TBlockAllokator() noexcept = default;
    template <class U>
    TBlockAllokator(const TBlockAllokator<U>&) noexcept {}

    T* allocate(std::size_t anzahl) {
        if (anzahl == 1) return static_cast<T*>(BlockSpeicherVon<T>().Hole(sizeof(T)));
        return std::allocator<T>().allocate(anzahl);
    }
    void deallocate(T* zeiger, std::size_t anzahl) noexcept {
        if (anzahl == 1) return BlockSpeicherVon<T>().Gib(zeiger, sizeof(T));
        std::allocator<T>().deallocate(zeiger, anzahl);
    }

    template <class U>
    bool operator==(const TBlockAllokator<U>&) const noexcept {
        return true;
    }
};
