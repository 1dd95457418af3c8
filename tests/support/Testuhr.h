#pragma once

// The clock of the test programs. A call of the main loop runs events for a budget of real time; the tests play as a
// machine that is never busy would: this clock moves on by a microsecond at each reading, so that each call runs the
// same events however loaded the machine is, and a game played twice by a test is the same game. Work that stands
// for a long time moves it on by that time.

#include "platform/System.h"

#include <atomic>
#include <cstdint>

namespace Testuhr {

inline std::atomic<std::uint64_t> g_u64Mikrosekunden{0};

/// Makes it the clock that the library reads.
inline void Einsetzen() {
    NPlattform::ErsetzeUhr([] { return ++g_u64Mikrosekunden; });
}

/// Moves it on, as work of that length would.
inline void Vor(std::uint64_t mikrosekunden) { g_u64Mikrosekunden += mikrosekunden; }

} // namespace Testuhr
