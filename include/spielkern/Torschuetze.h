#pragma once

#include <array>
#include <cstdint>

class ISpieler;

/// One row of a list of top scorers.
struct STorschuetze {
    ISpieler* m_pSpieler = nullptr;
    /// The goals by the way they were scored.
    std::array<std::int32_t, 6> m_aiTore{};

    std::int32_t GetTore() const {
        std::int32_t summe = 0;
        for (const std::int32_t tore : m_aiTore) summe += tore;
        return summe;
    }
};
