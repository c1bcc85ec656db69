#include "EighteenDigits.h"
#include "BigInteger.h"

#include <algorithm>
#include <array>
#include <bit>

namespace numtext {
namespace {

constexpr std::uint64_t LowestDigits = 100000000000000000ull;   // 10^17
constexpr std::uint64_t BeyondDigits = 1000000000000000000ull;  // 10^18
constexpr int FastFives = 27;                                   // 5^27 < 2^63

constexpr std::uint64_t FiveToThe(int n) { return n == 0 ? 1 : 5 * FiveToThe(n - 1); }

// n / d rounded to nearest, ties to even (d not 0).
template <class Integer>
Integer RoundedQuotient(const Integer& n, const Integer& d) {
    Integer q = n / d;
    const Integer r = n - q * d;
    const Integer other = d - r;  // r compared with d / 2 without an overflow
    if (r > other || (r == other && (q & 1) != 0)) ++q;
    return q;
}

constexpr int WideFives = 55;  // 5^55 < 2^128

constexpr auto WideFivePowers = [] {
    std::array<U128, WideFives + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= WideFives; ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// significand × 5^fives / 2^shift (1 <= shift <= 191), rounded to nearest with
// ties to even, from the 192-bit product held as its upper 128 and lower 64
// bits; a quotient beyond 128 bits comes back as the largest U128, which is
// beyond the 18 digits too.
U128 ShiftedProductRounded(std::uint64_t significand, int fives, int shift) {
    const U128 power = WideFivePowers[fives];
    const U128 low = U128{significand} * static_cast<std::uint64_t>(power);
    const U128 high = U128{significand} * static_cast<std::uint64_t>(power >> 64) + (low >> 64);
    const auto bottom = static_cast<std::uint64_t>(low);
    U128 quotient, rest, half;
    bool restBelow;  // bits below `rest` not all zero
    if (shift >= 64) {
        const int t = shift - 64;
        if (t == 0) {
            quotient = high;
            rest = bottom;
            half = U128{1} << 63;
            restBelow = false;
        } else {
            quotient = high >> t;
            half = U128{1} << (t - 1);
            rest = high & ((half << 1) - 1);
            restBelow = bottom != 0;
        }
    } else {
        if (high >> (64 + shift)) return ~U128{0};
        quotient = (high << (64 - shift)) | (bottom >> shift);
        half = U128{1} << (shift - 1);
        rest = bottom & ((half << 1) - 1);
        restBelow = false;
    }
    const bool above = rest > half || (rest == half && restBelow);
    const bool tie = rest == half && !restBelow;
    return quotient + ((above || (tie && (quotient & 1))) ? 1 : 0);
}

// significand × 2^exponent / 10^k, rounded to nearest with ties to even, as
// 5^-k, 2^exponent and 2^-k fall on the numerator or the denominator. Where the
// denominator is a power of two, as for nearly all results (those below 10^17),
// by a shift of the product in 192 bits; else in 128-bit integers where both
// fit, which covers the common larger results (powers of ten up to about 44).
U128 ScaledRounded(std::uint64_t significand, int exponent, int k) {
    const long long twos = static_cast<long long>(exponent) - k;
    if (k < 0 && -k <= WideFives && twos < 0 && twos >= -191)
        return ShiftedProductRounded(significand, -k, static_cast<int>(-twos));
    const int numeratorFives = std::max(-k, 0), denominatorFives = std::max(k, 0);
    if (numeratorFives <= FastFives && denominatorFives <= FastFives) {
        const U128 fives = U128{significand} * FiveToThe(numeratorFives);
        const long long numeratorWidth = BitWidth(fives) + std::max(twos, 0ll);
        const long long denominatorWidth = BitWidth(FiveToThe(denominatorFives)) + std::max(-twos, 0ll);
        if (numeratorWidth <= 127 && denominatorWidth <= 127) {
            const U128 n = fives << std::max(twos, 0ll);
            const U128 d = U128{FiveToThe(denominatorFives)} << std::max(-twos, 0ll);
            return RoundedQuotient(n, d);
        }
    }
    BigInteger n = significand, d = 1;
    if (k < 0) n *= PowerOfFive(static_cast<unsigned>(-k));
    else d = PowerOfFive(static_cast<unsigned>(k));
    if (twos >= 0) n <<= twos;
    else d <<= -twos;
    return ToU128(RoundedQuotient(n, d));
}

// floor(b × log10 2), or one less.
int PowerOfTenBelow(int b) { return static_cast<int>((static_cast<long long>(b) * 646456993) >> 31) - 1; }

}  // namespace

DecimalDigits EighteenDigits(std::uint64_t significand, int exponent) {
    const int top = exponent + 63 - std::countl_zero(significand);  // 2^top <= value < 2^(top + 1)
    int k = PowerOfTenBelow(top) - (StageOneDigits - 1);
    for (;;) {
        const U128 d = ScaledRounded(significand, exponent, k);
        if (d >= BeyondDigits) ++k;
        else if (d < LowestDigits) --k;
        else return {static_cast<std::uint64_t>(d), k + StageOneDigits - 1};
    }
}

}  // namespace numtext
