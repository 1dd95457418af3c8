#pragma once

#include <cstdint>
#include <string>

/// An amount of money, whose display text the front end writes before its signal handler returns.
struct SBetragText {
    std::int32_t m_iBetrag = 0;
    std::u16string m_wstrText;
};
