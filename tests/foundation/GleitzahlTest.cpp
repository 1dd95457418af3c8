// Extended precision worked out exactly: each operation rounded once to 64 binary digits, to the nearest and to an
// even last digit on a tie, the same on every machine.
#include "foundation/Gleitzahl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using G = SGleitzahl;

/// The exact value as a long double, where that is the extended format.
long double Wert(const G& zahl) {
    const long double betrag = std::ldexp(static_cast<long double>(zahl.mantisse), zahl.exponent);
    return zahl.negativ ? -betrag : betrag;
}

} // namespace

// The expected values are the exact products and quotients rounded to 64 digits and truncated.
TEST(Gleitzahl, ProductsOfASinglePrecisionFactorAndACountKeepAllTheirDigits) {
    struct SFall {
        std::uint32_t anzahl;
        float faktor;
        std::int64_t ganz;
    };
    // A 32-bit count times a 24-digit factor needs up to 56 digits: a double rounds these up to the next whole
    // number, which the exact product lies just below.
    constexpr SFall kFaelle[] = {
        {4'071'271'091u, 0.01f, 40'712'709},
        {3'847'574'886u, 0.01f, 38'475'747},
        {4'292'870'149u, 1.15f, 4'936'800'568},
        {4'290'772'982u, 0.85f, 3'647'157'136},
        {4'294'967'291u, 0.6f, 2'576'980'476},
        {1'000u, 1.15f, 1'149},
        {0u, 0.01f, 0},
    };
    for (const SFall& fall : kFaelle)
        EXPECT_EQ((G(fall.anzahl) * fall.faktor).Ganzzahl<std::int64_t>(), fall.ganz) << fall.anzahl;

    // 0.01 is a little below a hundredth in single precision: a count scaled by 100 percent loses a unit.
    EXPECT_EQ((G(100) * 0.01f * 1000).Ganzzahl(), 999);
    EXPECT_EQ((G(100) * 0.01f * 1000 + 0.5f).Ganzzahl(), 1000);
}

TEST(Gleitzahl, RoundsEachStepToSixtyFourDigitsAndTruncatesTowardZero) {
    // A third: 0.1010...10 with the 64th digit a 1 and the rest below a half.
    const G drittel = G(1) / 3;
    EXPECT_EQ(drittel.mantisse, 0xAAAAAAAAAAAAAAABull);
    EXPECT_EQ(drittel.exponent, -65);
    // 2^63 + 0.5 needs 65 digits: a tie goes to the even last digit, and a trace above the tie rounds up.
    const G gross = std::uint64_t{1} << 63;
    EXPECT_EQ(gross + G(0.5f) + G(0.5f) - gross, G(0));
    EXPECT_EQ((gross + G(1.5f)).mantisse, (std::uint64_t{1} << 63) + 2);
    EXPECT_EQ((gross + G(0.5 + 0x1p-53)).mantisse, (std::uint64_t{1} << 63) + 1);
    // A trace far below the last digit, taken away, leaves the nearest number; below a tie it rounds down.
    EXPECT_EQ(G(1) - G(false, 1, -200), G(1));
    EXPECT_EQ((G((std::uint64_t{1} << 63) + 2) - G(0.5 + 0x1p-53)).mantisse, (std::uint64_t{1} << 63) + 1);
    // Truncation toward zero, and a value out of range gives the nearest in range.
    EXPECT_EQ(G(-7.9f).Ganzzahl(), -7);
    EXPECT_EQ(G(7.9f).Ganzzahl(), 7);
    EXPECT_EQ(G(0.999f).Ganzzahl(), 0);
    EXPECT_EQ(G(5e9).Ganzzahl(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(G(-5e9).Ganzzahl(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(G(-5e9).Ganzzahl<std::int64_t>(), -5'000'000'000);
    EXPECT_EQ(G(5e9).Ganzzahl<std::uint32_t>(), std::numeric_limits<std::uint32_t>::max());
    // Stored in single precision after the 64 digits: 1/3 becomes the float nearest to it.
    EXPECT_EQ(drittel.AlsFloat(), 1.0f / 3.0f);
    EXPECT_EQ(drittel.AlsDouble(), 1.0 / 3.0);
    // The square root of two to 64 digits, and whole powers of two.
    EXPECT_EQ(G::ZweiHochHalbe(1).mantisse, 0xB504F333F9DE6484ull);
    EXPECT_EQ(G::ZweiHochHalbe(6), G(8));
    EXPECT_EQ(G::ZweiHochHalbe(-2), G(0.5f));
    EXPECT_TRUE(G(2) > G(1.5f) && G(-2) < G(-1.5f) && G(0.5f) <= G(0.5f));
    EXPECT_EQ(G(6) / G(0), G(0));
}

// Where the machine's long double is the extended format, it works every operation out itself.
TEST(Gleitzahl, AgreesWithTheMachinesExtendedFormatWhereItHasOne) {
    if constexpr (std::numeric_limits<long double>::digits != 64) GTEST_SKIP();
    std::uint64_t zustand = 88172645463325252u;
    const auto naechste = [&zustand] {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    };
    const auto zahl = [&](int art) -> std::pair<G, long double> {
        const std::uint64_t bits = naechste();
        switch (art % 4) {
        case 0: {
            const float f = static_cast<float>(bits % 1'000'000) / static_cast<float>(1 + (bits >> 40) % 997);
            return {G(f), f};
        }
        case 1: {
            const auto n = static_cast<std::int64_t>(bits) >> (bits >> 58);
            return {G(n), static_cast<long double>(n)};
        }
        case 2: {
            const double d = static_cast<double>(bits >> 11) * 0x1p-40;
            return {G(d), d};
        }
        default: {
            const std::uint64_t m = bits | std::uint64_t{1} << 63;
            const int e = static_cast<int>(naechste() % 160) - 80;
            return {G(false, m, e), std::ldexp(static_cast<long double>(m), e)};
        }
        }
    };
    for (int i = 0; i < 400'000; ++i) {
        const auto [a, la] = zahl(static_cast<int>(naechste() % 4));
        const auto [b, lb] = zahl(static_cast<int>(naechste() % 4));
        const G ergebnisse[] = {a * b, lb != 0 ? a / b : G(), a + b, a - b};
        const long double erwartet[] = {la * lb, lb != 0 ? la / lb : 0.0L, la + lb, la - lb};
        for (int k = 0; k < 4; ++k) {
            const long double wert = Wert(ergebnisse[k]);
            ASSERT_TRUE(wert == erwartet[k] || (wert != wert && erwartet[k] != erwartet[k]))
                << k << " " << static_cast<double>(la) << " " << static_cast<double>(lb);
            // Within the range of normal floats: subnormal ones are no part of the formulas.
            if (std::fabs(erwartet[k]) > 1e-30L && std::fabs(erwartet[k]) < 1e30L) {
                ASSERT_EQ(ergebnisse[k].AlsFloat(), static_cast<float>(erwartet[k]));
            }
            if (erwartet[k] < 9e18L && erwartet[k] > -9e18L) {
                ASSERT_EQ(ergebnisse[k].Ganzzahl<std::int64_t>(), static_cast<std::int64_t>(erwartet[k]));
            }
        }
        ASSERT_EQ(a < b, la < lb);
    }
}
