#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

/// A number in extended precision: a sign, 64 binary digits and an exponent, m x 2^e. Every operation is worked
/// out exactly and rounded once to 64 digits, to the nearest and to an even last digit on a tie, as the x87 unit
/// rounds; so the economic formulas that are formed in extended precision give the same results on every machine,
/// whatever width its compiler gives a long double. Every float, double and 64-bit integer is such a number
/// exactly. The formulas keep to finite values far inside the exponent range: neither overflow nor subnormal
/// numbers are modelled, and a division by zero gives zero.
struct SGleitzahl {
    bool negativ = false;
    std::uint64_t mantisse = 0;
    std::int32_t exponent = 0;

    static constexpr int kStellen = 64;

    constexpr SGleitzahl() = default;
    constexpr SGleitzahl(bool neg, std::uint64_t m, std::int32_t e)
        : negativ(neg && m != 0), mantisse(m), exponent(e) {}

    template <std::integral T>
    constexpr SGleitzahl(T wert) { // NOLINT: a whole number is taken in as it stands
        if constexpr (std::is_signed_v<T>) {
            negativ = wert < 0;
            mantisse = negativ ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
        } else {
            mantisse = static_cast<std::uint64_t>(wert);
        }
    }

    constexpr SGleitzahl(float wert) { // NOLINT: a single-precision factor is taken in as it stands
        const auto bits = std::bit_cast<std::uint32_t>(wert);
        const std::uint32_t feld = bits >> 23 & 0xFF;
        negativ = (bits >> 31) != 0;
        mantisse = feld ? (bits & 0x7FFFFF) | 0x800000 : bits & 0x7FFFFF;
        exponent = static_cast<std::int32_t>(feld ? feld : 1) - 150;
        if (mantisse == 0) negativ = false;
    }

    constexpr SGleitzahl(double wert) { // NOLINT: a double is taken in as it stands
        const auto bits = std::bit_cast<std::uint64_t>(wert);
        const auto feld = static_cast<std::uint32_t>(bits >> 52 & 0x7FF);
        negativ = (bits >> 63) != 0;
        mantisse = feld ? (bits & 0xFFFFFFFFFFFFFull) | (std::uint64_t{1} << 52) : bits & 0xFFFFFFFFFFFFFull;
        exponent = static_cast<std::int32_t>(feld ? feld : 1) - 1075;
        if (mantisse == 0) negativ = false;
    }

    /// The exact value n x 2^e, plus a trace more when `mehr` is set, rounded to `stellen` binary digits.
    static constexpr SGleitzahl Gerundet(bool negativ, unsigned __int128 n, std::int32_t e, bool mehr = false,
                                         int stellen = kStellen) {
        if (n == 0) return {};
        int laenge = Laenge(n);
        if (mehr && laenge < stellen + 2) {
            // The trace must lie below the rounding digit and the one under it.
            n <<= stellen + 2 - laenge;
            e -= stellen + 2 - laenge;
            laenge = stellen + 2;
        }
        if (laenge <= stellen) return {negativ, static_cast<std::uint64_t>(n), e};
        const int weg = laenge - stellen;
        auto m = static_cast<std::uint64_t>(n >> weg);
        const unsigned __int128 rest = n & ((static_cast<unsigned __int128>(1) << weg) - 1);
        const unsigned __int128 haelfte = static_cast<unsigned __int128>(1) << (weg - 1);
        e += weg;
        if (rest > haelfte || (rest == haelfte && (mehr || (m & 1) != 0))) {
            ++m;
            // Rounding up 11...1 gives 100...0, a digit longer.
            if (m == 0 || (stellen < 64 && (m >> stellen) != 0)) {
                m = std::uint64_t{1} << (stellen - 1);
                ++e;
            }
        }
        return {negativ, m, e};
    }

    friend constexpr SGleitzahl operator*(const SGleitzahl& a, const SGleitzahl& b) {
        return Gerundet(a.negativ != b.negativ, static_cast<unsigned __int128>(a.mantisse) * b.mantisse,
                        a.exponent + b.exponent);
    }

    friend constexpr SGleitzahl operator/(const SGleitzahl& a, const SGleitzahl& b) {
        if (a.mantisse == 0 || b.mantisse == 0) return {};
        const int za = std::countl_zero(a.mantisse);
        const int zb = std::countl_zero(b.mantisse);
        const std::uint64_t ma = a.mantisse << za;
        const std::uint64_t mb = b.mantisse << zb;
        // 64 or 65 digits of the quotient, then two more, and whether anything is left over.
        unsigned __int128 q = (static_cast<unsigned __int128>(ma) << 64) / mb;
        unsigned __int128 r = (static_cast<unsigned __int128>(ma) << 64) % mb;
        q = q << 2 | (r << 2) / mb;
        r = (r << 2) % mb;
        return Gerundet(a.negativ != b.negativ, q, (a.exponent - za) - (b.exponent - zb) - 66, r != 0);
    }

    friend constexpr SGleitzahl operator+(const SGleitzahl& a, const SGleitzahl& b) {
        if (a.mantisse == 0) return b;
        if (b.mantisse == 0) return a;
        SGleitzahl x = a.Normiert();
        SGleitzahl y = b.Normiert();
        if (y.exponent > x.exponent || (y.exponent == x.exponent && y.mantisse > x.mantisse)) std::swap(x, y);
        // x is the larger in size. Both are placed with two digits of room above and 62 below.
        const unsigned __int128 gx = static_cast<unsigned __int128>(x.mantisse) << 62;
        const int abstand = x.exponent - y.exponent;
        unsigned __int128 gy = 0;
        bool mehr = false;
        if (abstand < 126) {
            const unsigned __int128 voll = static_cast<unsigned __int128>(y.mantisse) << 62;
            gy = voll >> abstand;
            mehr = (gy << abstand) != voll;
        } else {
            mehr = true;
        }
        const std::int32_t e = x.exponent - 62;
        if (x.negativ == y.negativ) return Gerundet(x.negativ, gx + gy, e, mehr);
        // A trace taken away: the exact difference lies between gx - gy - 1 and gx - gy.
        const unsigned __int128 differenz = gx - gy - (mehr ? 1 : 0);
        return Gerundet(x.negativ, differenz, e, mehr);
    }

    friend constexpr SGleitzahl operator-(const SGleitzahl& a, const SGleitzahl& b) { return a + -b; }
    constexpr SGleitzahl operator-() const { return {!negativ, mantisse, exponent}; }

    friend constexpr bool operator==(const SGleitzahl& a, const SGleitzahl& b) { return (a - b).mantisse == 0; }
    friend constexpr bool operator<(const SGleitzahl& a, const SGleitzahl& b) {
        const SGleitzahl d = a - b;
        return d.mantisse != 0 && d.negativ;
    }
    friend constexpr bool operator<=(const SGleitzahl& a, const SGleitzahl& b) { return !(b < a); }
    friend constexpr bool operator>(const SGleitzahl& a, const SGleitzahl& b) { return b < a; }
    friend constexpr bool operator>=(const SGleitzahl& a, const SGleitzahl& b) { return !(a < b); }

    constexpr SGleitzahl& operator*=(const SGleitzahl& b) { return *this = *this * b; }
    constexpr SGleitzahl& operator/=(const SGleitzahl& b) { return *this = *this / b; }
    constexpr SGleitzahl& operator+=(const SGleitzahl& b) { return *this = *this + b; }

    /// Truncated toward zero; a value out of range gives the nearest value in range.
    template <class Ziel = std::int32_t>
    constexpr Ziel Ganzzahl() const {
        if (mantisse == 0) return 0;
        const SGleitzahl n = Normiert();
        // The whole part, as long as it has at most 64 digits.
        std::uint64_t betrag = 0;
        bool zuGross = false;
        if (n.exponent >= 0)
            zuGross = true;
        else if (n.exponent > -64)
            betrag = n.mantisse >> -n.exponent;
        using G = std::numeric_limits<Ziel>;
        if (negativ) {
            const auto grenze = static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(G::min());
            if (zuGross || betrag >= grenze) return G::min();
            return static_cast<Ziel>(0 - static_cast<std::int64_t>(betrag));
        }
        if (zuGross || betrag >= static_cast<std::uint64_t>(G::max())) return G::max();
        return static_cast<Ziel>(betrag);
    }

    /// Rounded to a float, as storing the extended value in single precision does.
    float AlsFloat() const {
        const SGleitzahl kurz = Gerundet(negativ, mantisse, exponent, false, 24);
        const float betrag = std::ldexp(static_cast<float>(kurz.mantisse), kurz.exponent);
        return kurz.negativ ? -betrag : betrag;
    }

    /// Rounded to a double.
    double AlsDouble() const {
        const SGleitzahl kurz = Gerundet(negativ, mantisse, exponent, false, 53);
        const double betrag = std::ldexp(static_cast<double>(kurz.mantisse), kurz.exponent);
        return kurz.negativ ? -betrag : betrag;
    }

    /// 2 to the power of a half times k: exact for even k, otherwise a power of two times the square root of two
    /// in 64 digits.
    static constexpr SGleitzahl ZweiHochHalbe(int k) {
        const int ganz = k >= 0 ? k / 2 : -((-k + 1) / 2);
        if (k - 2 * ganz == 0) return {false, 1, ganz};
        // The square root of two to 64 digits: 1.0110101000001001111001100110011111110011101111001100100100001...
        return {false, 0xB504F333F9DE6484ull, ganz - 63};
    }

private:
    static constexpr int Laenge(unsigned __int128 n) {
        const auto hoch = static_cast<std::uint64_t>(n >> 64);
        return hoch ? 128 - std::countl_zero(hoch) : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
    }

    constexpr SGleitzahl Normiert() const {
        const int z = std::countl_zero(mantisse);
        return {negativ, mantisse << z, exponent - z};
    }
};
