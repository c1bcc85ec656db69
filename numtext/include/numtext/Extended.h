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
// On x86 the value is the x87's own long double, and the four operations and
// negation are its instructions under the program's control word
// (FloatEnvironment.h), on values that stay in its registers along a chain of
// operations. They give these bits and flags
// (X87DifferentialTest compares them with the software's on edge and random
// operands, and SameBitsTest's hashes with those of the other targets); the
// flags then are the x87's sticky status bits together with the thread's own.
// Everywhere else they are the software's (numtext::software), which x86 keeps
// as the reference.
//
//   Extended(1.5).SignAndExponent() → 0x3FFF, .Significand() → 0xC000000000000000
//   Extended(1) / Extended(3)       → 3FFD:AAAAAAAAAAAAAAAB, flags inexact
//   Extended(-0.0) + Extended(0.0)  → +0;   Extended(1) / Extended(0) → +∞, zero divide
//   RoundToNumber(FromBits(0x7FFE, ~0ull)) → +∞ with overflow
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace numtext {

using Number = double;  // 64-bit binary floating-point value

// The sticky conditions, with the bit values of the x87 status word.
inline constexpr std::uint16_t InvalidFlag = 0x01;
inline constexpr std::uint16_t ZeroDivideFlag = 0x04;
inline constexpr std::uint16_t OverflowFlag = 0x08;
inline constexpr std::uint16_t UnderflowFlag = 0x10;
inline constexpr std::uint16_t InexactFlag = 0x20;
inline constexpr std::uint16_t AllConditions = 0x3F;

#if defined(__x86_64__) || defined(__i386__)
#define NUMTEXT_X87_ARITHMETIC 1
#endif

namespace detail {
inline thread_local std::uint16_t floatFlags = 0;

#ifdef NUMTEXT_X87_ARITHMETIC
// The x87's status bits of the conditions above; its denormal-operand bit (0x02)
// is none of the format's conditions, so the software never raises it.
inline constexpr std::uint16_t X87ConditionBits = 0x3D;

inline std::uint16_t X87Status() noexcept {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}
#endif

// std::bit_cast, which emscripten's C++ library lacks; GCC and clang both have
// the builtin it is made of.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace detail

// The calling thread's sticky flags; only ClearFloatFlags (FloatEnvironment.h)
// and ResetFloatUnit clear them.
inline std::uint16_t FloatFlags() noexcept {
#ifdef NUMTEXT_X87_ARITHMETIC
    return detail::floatFlags | (detail::X87Status() & detail::X87ConditionBits);
#else
    return detail::floatFlags;
#endif
}
inline void RaiseFloatFlags(std::uint16_t flags) noexcept { detail::floatFlags |= flags; }
inline void ClearFloatFlags() noexcept {
    detail::floatFlags = 0;
#ifdef NUMTEXT_X87_ARITHMETIC
    asm volatile("fnclex");
#endif
}

class Extended {
public:
    constexpr Extended() noexcept = default;  // +0

    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept {
        Extended e;
        e.value_ = detail::BitCast<Value>(Image{significand, signAndExponent, {}});
        return e;
    }
    constexpr std::uint16_t SignAndExponent() const noexcept { return detail::BitCast<Image>(value_).signAndExponent; }
    constexpr std::uint64_t Significand() const noexcept { return detail::BitCast<Image>(value_).significand; }

    // Exact: every Number is an extended value (a NaN keeps its payload and
    // sign, quieted; no flag is set).
    constexpr Extended(Number value) noexcept {
#ifdef NUMTEXT_X87_ARITHMETIC
        // The x87's load, straight into its registers, for any value but a NaN,
        // which it would quiet with the invalid flag raised.
        constexpr std::uint64_t exponentBits = 0x7FF0000000000000;
        if (!std::is_constant_evaluated() && (detail::BitCast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63)) <= exponentBits) {
            asm("fldl %1" : "=t"(value_) : "m"(value));
            return;
        }
#endif
        *this = FromNumber(value);
    }
    // Other floating types are other formats (and some differ between targets):
    // no silent conversion by way of a Number.
    template <class T>
        requires(std::is_floating_point_v<T> && !std::is_same_v<T, Number>)
    Extended(T) = delete;

    constexpr bool IsNegative() const noexcept { return (SignAndExponent() & 0x8000) != 0; }
    constexpr bool IsNaN() const noexcept {
        return (SignAndExponent() & 0x7FFF) == 0x7FFF && (Significand() << 1) != 0;
    }

    // Exact, with no flag, NaNs and invalid encodings included; on x86 the x87's
    // fchs, which only turns the sign bit, keeps a chain in its registers.
    constexpr Extended operator-() const noexcept {
#ifdef NUMTEXT_X87_ARITHMETIC
        if (!std::is_constant_evaluated()) {
            Extended r = *this;
            asm volatile("fchs" : "+t"(r.value_));
            return r;
        }
#endif
        return FromBits(SignAndExponent() ^ 0x8000, Significand());
    }

    Extended& operator+=(Extended b) noexcept;
    Extended& operator-=(Extended b) noexcept;
    Extended& operator*=(Extended b) noexcept;
    Extended& operator/=(Extended b) noexcept;

    friend bool operator==(Extended a, Extended b) noexcept;
    friend bool operator<(Extended a, Extended b) noexcept;
    friend bool operator<=(Extended a, Extended b) noexcept { return a < b || a == b; }
    friend bool operator>(Extended a, Extended b) noexcept { return b < a; }
    friend bool operator>=(Extended a, Extended b) noexcept { return b < a || a == b; }

private:
    static constexpr Extended FromNumber(Number value) noexcept {
        const auto bits = detail::BitCast<std::uint64_t>(value);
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

    // The x87's 80-bit memory image, which its loads and stores take.
    struct Image {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        unsigned char padding[6];
    };
#ifdef NUMTEXT_X87_ARITHMETIC
    // The x87's own extended type: a chain of + − × ÷ stays in its registers,
    // with no store and load of the image between two operations.
    using Value = long double;
    static_assert(sizeof(Value) == sizeof(Image));

    // st(0) = a, st(1) = b; st(0) = st(0) op st(1), rounded once under the
    // control word. The instruction is a volatile statement, not the compiler's
    // own long double arithmetic, so that it is neither folded nor dropped nor
    // moved past a reading of the flags: its conditions stay in the x87's status
    // bits even where its result goes unused.
#define NUMTEXT_X87_OPERATOR(op, instruction)                                                 \
    friend Extended operator op(Extended a, Extended b) noexcept {                            \
        Extended r;                                                                           \
        asm volatile(instruction " %2, %0" : "=t"(r.value_) : "0"(a.value_), "u"(b.value_)); \
        return r;                                                                             \
    }
    NUMTEXT_X87_OPERATOR(+, "fadd")
    NUMTEXT_X87_OPERATOR(-, "fsub")
    NUMTEXT_X87_OPERATOR(*, "fmul")
    NUMTEXT_X87_OPERATOR(/, "fdiv")
#undef NUMTEXT_X87_OPERATOR
#else
    using Value = Image;
#endif
    Value value_{};
};

// The software's + − × ÷, correctly rounded with the flags above on every
// processor: the operators everywhere but x86, and there the reference.
namespace software {
Extended Add(Extended a, Extended b) noexcept;
Extended Subtract(Extended a, Extended b) noexcept;
Extended Multiply(Extended a, Extended b) noexcept;
Extended Divide(Extended a, Extended b) noexcept;
}  // namespace software

#ifndef NUMTEXT_X87_ARITHMETIC
inline Extended operator+(Extended a, Extended b) noexcept { return software::Add(a, b); }
inline Extended operator-(Extended a, Extended b) noexcept { return software::Subtract(a, b); }
inline Extended operator*(Extended a, Extended b) noexcept { return software::Multiply(a, b); }
inline Extended operator/(Extended a, Extended b) noexcept { return software::Divide(a, b); }
#endif

inline Extended& Extended::operator+=(Extended b) noexcept { return *this = *this + b; }
inline Extended& Extended::operator-=(Extended b) noexcept { return *this = *this - b; }
inline Extended& Extended::operator*=(Extended b) noexcept { return *this = *this * b; }
inline Extended& Extended::operator/=(Extended b) noexcept { return *this = *this / b; }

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
