#pragma once

// The president's running affairs as his record holds them: a test sets the state that a savegame would bring, and
// reads what an answer has made of it.

#include "communication/PraesiAktivitaeten.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace praesidentenstand {

// The bytes of the record: the tag, then the fields in their order and widths.
inline constexpr std::size_t kLaenge = 49;
inline constexpr std::size_t kGehaltsverzicht = 16; ///< 0 none, 1 agreed, 2 proposed
inline constexpr std::size_t kSchwarzeKasse =
    22; ///< Low byte of the affair's stage: 0 none, 1 asked, 2 owned up, 3 denied

inline std::uint8_t Lies(CPraesiAktivitaeten& praesident, std::size_t stelle) {
    const Bytes bytes = Gespeichert(praesident);
    EXPECT_EQ(bytes.size(), kLaenge);
    return bytes.size() > stelle ? bytes[stelle] : 0xFF;
}

inline void Setze(CPraesiAktivitaeten& praesident, std::size_t stelle, std::uint8_t wert) {
    Bytes bytes = Gespeichert(praesident);
    ASSERT_EQ(bytes.size(), kLaenge);
    bytes[stelle] = wert;
    CLesestrom strom(bytes);
    praesident.Load(&strom);
    ASSERT_EQ(Lies(praesident, stelle), wert);
}

} // namespace praesidentenstand
