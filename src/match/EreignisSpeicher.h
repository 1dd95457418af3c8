#pragma once

#include "foundation/Block.h"
#include "spielkern/SpielEreignisse.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace NSpielberechnung {

/// The room of one report's events. A match adds some forty events, one after another, and the report keeps them
/// together until it lets them all go at once: they are made side by side in a few blocks of the report's own
/// instead of one heap allocation each, and the walks of a report read them in fewer lines of memory. Under the
/// address sanitizer every event has its own allocation again.
class CEreignisSpeicher {
public:
    static constexpr bool kAn = kAusBloecken;

    /// Takes an event's destructor; its room goes back with the report's.
    struct SAbbau {
        void operator()(CSpielEreignis* ereignis) const noexcept {
            if constexpr (kAn)
                ereignis->~CSpielEreignis();
            else
                delete ereignis;
        }
    };
    using Zeiger = std::unique_ptr<CSpielEreignis, SAbbau>;

    CEreignisSpeicher() = default;
    ~CEreignisSpeicher() {
        for (std::byte* block : m_vBloecke) Bloecke().Gib(block, kBlock);
    }
    CEreignisSpeicher(const CEreignisSpeicher&) = delete;
    CEreignisSpeicher& operator=(const CEreignisSpeicher&) = delete;

    /// A copy of the template, or a fresh event where there is none.
    template <class Klasse>
    Zeiger Erzeuge(const Klasse* vorlage) {
        static_assert(sizeof(Klasse) <= kBlock && alignof(Klasse) <= kAusrichtung);
        if constexpr (!kAn) return Zeiger(new Klasse(vorlage));
        return Zeiger(new (Hole(sizeof(Klasse), alignof(Klasse))) Klasse(vorlage));
    }

    /// Once every event made here has been destroyed, their room is taken again from the first block on.
    void Leere() {
        m_uBlock = 0;
        m_uBelegt = 0;
    }

private:
    // A match adds about forty events of 24 to 48 bytes. The blocks of all reports are of one size and come from
    // one store, where a block that a dropped report gives back is taken by the next: the reports of a season come
    // and go without leaving holes of their sizes in the general heap.
    static constexpr std::size_t kBlock = 256;
    static constexpr std::size_t kAusrichtung = 16;
    using TBloecke = TBlockSpeicher<kBlock, kAusrichtung>;

    /// Never destroyed: a report may outlive the static destructors.
    static TBloecke& Bloecke() {
        static auto* bloecke = new TBloecke;
        return *bloecke;
    }

    void* Hole(std::size_t groesse, std::size_t ausrichtung) {
        for (;; ++m_uBlock, m_uBelegt = 0) {
            if (m_uBlock == m_vBloecke.size()) {
                // A match fills five to eight blocks: room for their addresses at once, not by doubling from one.
                if (m_vBloecke.empty()) m_vBloecke.reserve(8);
                m_vBloecke.push_back(static_cast<std::byte*>(Bloecke().Hole(kBlock)));
            }
            const std::size_t platz = (m_uBelegt + ausrichtung - 1) / ausrichtung * ausrichtung;
            if (platz + groesse <= kBlock) {
                m_uBelegt = platz + groesse;
                return m_vBloecke[m_uBlock] + platz;
            }
        }
    }

    std::vector<std::byte*> m_vBloecke;
    /// The block being filled and how much of it is taken.
    std::size_t m_uBlock = 0;
    std::size_t m_uBelegt = 0;
};

} // namespace NSpielberechnung
