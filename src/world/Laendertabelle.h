#pragma once

#include "spielkern/LaenderTyp.h"

#include <array>
#include <initializer_list>

/// A value for every country type, written as a default and the groups of countries that differ from it.
template <class Wert>
class TLaendertabelle {
public:
    struct SGruppe {
        Wert wert;
        std::initializer_list<LaenderTyp> laender;
    };

    constexpr TLaendertabelle(Wert vorgabe, std::initializer_list<SGruppe> gruppen) {
        m_aWerte.fill(vorgabe);
        for (const SGruppe& gruppe : gruppen) {
            for (const LaenderTyp land : gruppe.laender) m_aWerte[static_cast<std::size_t>(land)] = gruppe.wert;
        }
    }

    constexpr const Wert& operator[](LaenderTyp land) const {
        const auto index = static_cast<std::size_t>(land);
        return m_aWerte[index < m_aWerte.size() ? index : 0];
    }

private:
    std::array<Wert, ANZAHL_LAENDERTYPEN + 1> m_aWerte{};
};
