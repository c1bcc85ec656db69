// The 80-bit extended format in software: the same bits and the same rounding on
// every processor, whether or not it has an extended unit of its own.
//
// A value is a sign, a 15-bit biased exponent (bias 16383) and a 64-bit
// significand with an explicit integer bit, exactly as the x87 stores it:
//   exponent 1..7FFE, integer bit set   normal: significand · 2^(exponent − 16383 − 63)
//   exponent 0                          zero (significand 0) or subnormal:
//                                       significand · 2^(1 − 16383 − 63)
//   exponent 7FFF, significand 8000…0   infinity; any other with the integer bit: NaN
// An encoding the arithmetic never produces (integer bit clear with an exponent
// other than 0) is an invalid operand, as on the x87; an exponent-0 value with
// the integer bit set counts as the subnormal it spells.
//
// + − × ÷ are correctly rounded to 64 bits, to nearest with ties to even, with
// subnormal results; negation is exact. Each operation records its conditions
// in the calling thread's sticky flags (FloatFlags), as the x87 does with every
// condition masked:
//   invalid      0·∞, ∞ − ∞, 0/0, ∞/∞, a signalling NaN or an invalid encoding
//                as operand; the result is the default NaN (FFFF:C000000000000000)
//   zero divide  finite non-zero / ±0; the result is ±∞
//   overflow     the rounded result beyond the largest finite value; the result
//                is ±∞ (inexact is set too)
//   underflow    the result is tiny (below 2^−16382 after rounding to 64 bits
//                with an unbounded exponent) and inexact
//   inexact      the result differs from the exact one
// Comparisons are quiet: they set no flag, and a NaN is unordered (== false).
//
//   Extended(1.5).SignAndExponent() → 0x3FFF, .Significand() → 0xC000000000000000
//   Extended(1) / Extended(3)       → 3FFD:AAAAAAAAAAAAAAAB, flags inexact
//   Extended(-0.0) + Extended(0.0)  → +0;   Extended(1) / Extended(0) → +∞, zero divide
//   RoundToNumber(FromBits(0x7FFE, ~0ull)) → +∞ with overflow
#pragma once

#include <bit>
#include <cstdint>

namespace numtext {

using Number = double;  // 64-bit binary floating-point value

// The sticky conditions, with the bit values of the x87 status word.
inline constexpr std::uint16_t InvalidFlag = 0x01;
inline constexpr std::uint16_t ZeroDivideFlag = 0x04;
inline constexpr std::uint16_t OverflowFlag = 0x08;
inline constexpr std::uint16_t UnderflowFlag = 0x10;
inline constexpr std::uint16_t InexactFlag = 0x20;
inline constexpr std::uint16_t AllConditions = 0x3F;

namespace detail {
inline thread_local std::uint16_t floatFlags = 0;
}

// The calling thread's sticky flags; only ClearFloatFlags (FloatEnvironment.h)
// and ResetFloatUnit clear them.
inline std::uint16_t FloatFlags() noexcept { return detail::floatFlags; }
inline void RaiseFloatFlags(std::uint16_t flags) noexcept { detail::floatFlags |= flags; }
inline void ClearFloatFlags() noexcept { detail::floatFlags = 0; }

class Extended {
public:
    constexpr Extended() noexcept = default;  // +0

    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept {
        Extended e;
        e.signAndExponent_ = signAndExponent;
        e.significand_ = significand;
        return e;
    }
    constexpr std::uint16_t SignAndExponent() const noexcept { return signAndExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    // Exact: every Number is an extended value (a NaN keeps its payload and
    // sign, quieted; no flag is set).
    constexpr Extended(Number value) noexcept { *this = FromNumber(value); }

    constexpr bool IsNegative() const noexcept { return (signAndExponent_ & 0x8000) != 0; }
    constexpr bool IsNaN() const noexcept {
        return (signAndExponent_ & 0x7FFF) == 0x7FFF && (significand_ << 1) != 0;
    }

    constexpr Extended operator-() const noexcept {
        return FromBits(signAndExponent_ ^ 0x8000, significand_);
    }

    friend Extended operator+(Extended a, Extended b) noexcept;
    friend Extended operator-(Extended a, Extended b) noexcept;
    friend Extended operator*(Extended a, Extended b) noexcept;
    friend Extended operator/(Extended a, Extended b) noexcept;
    Extended& operator+=(Extended b) noexcept { return *this = *this + b; }
    Extended& operator-=(Extended b) noexcept { return *this = *this - b; }
    Extended& operator*=(Extended b) noexcept { return *this = *this * b; }
    Extended& operator/=(Extended b) noexcept { return *this = *this / b; }

    friend bool operator==(Extended a, Extended b) noexcept;
    friend bool operator<(Extended a, Extended b) noexcept;
    friend bool operator<=(Extended a, Extended b) noexcept { return a < b || a == b; }
    friend bool operator>(Extended a, Extended b) noexcept { return b < a; }
    friend bool operator>=(Extended a, Extended b) noexcept { return b < a || a == b; }

private:
    static constexpr Extended FromNumber(Number value) noexcept {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7FF)  // infinity or NaN (quieted, as the x87 loads it)
            return FromBits(sign | 0x7FFF, (std::uint64_t{1} << 63) | (fraction << 11) |
                                               (fraction ? std::uint64_t{1} << 62 : 0));
        if (exponent != 0)
            return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + 16383)),
                            (std::uint64_t{1} << 63) | (fraction << 11));
        if (fraction == 0) return FromBits(sign, 0);
        const int shift = std::countl_zero(fraction);  // subnormal Number: normal here
        return FromBits(static_cast<std::uint16_t>(sign | (16383 - 1022 - (shift - 11))),
                        fraction << shift);
    }

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// The Number nearest to `value`, ties to even; beyond the largest Number ±∞
// with overflow, below the normal range a subnormal or zero (underflow when
// inexact), as the x87 stores to a 64-bit destination.
Number RoundToNumber(Extended value) noexcept;

// The integer nearest to `value`, ties to even, with its sign (−0.4 → −0);
// inexact when it differs.
Extended RoundToInteger(Extended value) noexcept;

// value · 2^power, exact unless the result leaves the normal range: above it ±∞
// with overflow, below it rounded once to a subnormal or zero.
Extended ScaleByPowerOfTwo(Extended value, int power) noexcept;

// The constants of the program, each the extended value nearest its decimal
// (or mathematical) value.
namespace constants {
inline constexpr Extended Ln2 = Extended::FromBits(0x3FFE, 0xB17217F7D1CF79AC);    // 0.693147180559945309429
inline constexpr Extended Log2E = Extended::FromBits(0x3FFF, 0xB8AA3B295C17F0BC);  // 1.44269504088896340739
}  // namespace constants

}  // namespace numtext
