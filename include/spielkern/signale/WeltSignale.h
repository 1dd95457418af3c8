#pragma once

#include <cstdint>

#include "spielkern/ZornaPacket.h"

/// How far the creation of a new world has come.
class CInitWorldProgress final : public CZornaEvent {
public:
    enum class Phase : std::uint32_t {
        Beginn = 0,
        GewaehlteLaender,
        UebrigeLaender,
        Personal,
        Verbaende
    };

    std::uint8_t m_u8Prozent = 0;
    Phase m_ePhase = Phase::Beginn;
    char16_t m_wszText[512] = {}; ///< The name of the country being built.
};
