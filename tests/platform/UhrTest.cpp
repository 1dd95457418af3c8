// The coarse clock that a budget checked before every event reads: it keeps to the fine clock within its step, and a
// test clock replaces it as it replaces the fine one.

#include "platform/System.h"
#include "support/Testuhr.h"

#include <gtest/gtest.h>

TEST(Uhr, TheCoarseClockKeepsToTheFineOneWithinItsStepAndFollowsATestClock) {
    // The real clock, in place of the test programs' own.
    NPlattform::ErsetzeUhr({});
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t vorher = NPlattform::Millisekunden();
        const std::uint32_t grob = NPlattform::GrobeMillisekunden();
        const std::uint32_t nachher = NPlattform::Millisekunden();
        // Both count from the same start; the coarse one only lags by its step, a few milliseconds.
        EXPECT_LE(static_cast<std::int32_t>(vorher - grob), 20);
        EXPECT_LE(static_cast<std::int32_t>(grob - nachher), 0);
    }
    NPlattform::ErsetzeUhr([] { return std::uint64_t{123'456'789}; });
    EXPECT_EQ(NPlattform::GrobeMillisekunden(), 123'456u);
    EXPECT_EQ(NPlattform::Millisekunden(), 123'456u);
    NPlattform::ErsetzeUhr({});
    EXPECT_NE(NPlattform::GrobeMillisekunden(), 123'456u);
    Testuhr::Einsetzen();
}
