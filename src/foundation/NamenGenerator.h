#pragma once

#include "spielkern/LaenderTyp.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Draws first and last names from the name-pool cache. The facade owns the only one.
class CNamenGenerator final {
public:
    /// False when the file in the working folder is missing or damaged.
    bool Open(const char* pfad);
    void Close();
    /// A name of that country's pool, "???" when it has none. Without an open file the name stays as it is.
    void GetZufallsName(NSpielkern_dll::LaenderTyp land, std::u16string& name, bool vorname) const;

private:
    struct SBereich {
        std::uint32_t start = 0;
        std::uint32_t anzahl = 0;
    };
    struct SPool {
        SBereich vornamen;
        SBereich nachnamen;
    };

    std::u16string ReadName(std::size_t position) const;

    std::string m_Datei;
    std::array<SPool, 17> m_Pools{};
    std::vector<std::uint32_t> m_vPositionen;
};
