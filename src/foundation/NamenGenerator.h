#pragma once

#include "foundation/Random.h"
#include "spielkern/LaenderTyp.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Draws first and last names from the name-pool cache. The facade owns the only one.
class CNamenGenerator final {
public:
    /// Takes the bytes of the name-pool cache, as its reader hands them over; false when they are none or damaged. The
    /// name is the file's, for the debug line.
    bool Open(std::string datei, std::string_view name);
    /// Whether a file is open.
    bool IstOffen() const { return !m_Datei.empty(); }
    /// Whether every name of the open file lies whole inside it.
    bool AlleNamenLesbar() const;
    /// Forgets the file: names stay as they are until the next Open.
    void Close();
    /// A name of that country's pool, "???" when it has none, drawn from that generator (the world's unless another
    /// is given). Without an open file the name stays as it is.
    void GetZufallsName(NSpielkern_dll::LaenderTyp land, std::u16string& name, bool vorname,
                        CRandom& zufall = *GetRandom()) const;

private:
    struct SBereich {
        std::uint32_t start = 0;
        std::uint32_t anzahl = 0;
    };
    struct SPool {
        SBereich vornamen;
        SBereich nachnamen;
    };

    /// The name-pool cache holds this many pools, each with its first and last names.
    static constexpr std::size_t ANZAHL_POOLS = 17;

    std::u16string ReadName(std::size_t position) const;

    std::string m_Datei;
    std::array<SPool, ANZAHL_POOLS> m_Pools{};
    std::vector<std::uint32_t> m_vPositionen;
};
