// The parts every extended operation shares: taking a value apart into an
// integer significand and a power of two, and rounding an exact integer times a
// power of two into a binary format once, with the x87's flags.
#pragma once

#include <numtext/Extended.h>

#include <cstdint>
#include <optional>

namespace numtext::detail {

using u128 = unsigned __int128;

// A value taken apart: finite ones are significand · 2^exponent (the
// significand as stored, not normalised).
struct Unpacked {
    enum Kind { Zero, Finite, Inf, NaN, Bad } kind;  // Bad: an encoding the x87 rejects
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline constexpr int ExtendedLowestExponent = 1 - 16383 - 63;  // of a subnormal's last bit

inline Unpacked Unpack(Extended value) noexcept {
    const int biased = value.SignAndExponent() & 0x7FFF;
    const bool negative = value.IsNegative();
    const std::uint64_t significand = value.Significand();
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    if (biased == 0x7FFF) {
        if (significand == integerBit) return {Unpacked::Inf, negative, 0, significand};
        return {(significand & integerBit) ? Unpacked::NaN : Unpacked::Bad, negative, 0, significand};
    }
    if (biased == 0) {
        if (significand == 0) return {Unpacked::Zero, negative, 0, 0};
        return {Unpacked::Finite, negative, ExtendedLowestExponent, significand};
    }
    if (!(significand & integerBit)) return {Unpacked::Bad, negative, 0, significand};
    return {Unpacked::Finite, negative, biased - 16383 - 63, significand};
}

// A finite non-zero value with its significand's top bit set.
inline Unpacked Normalised(Unpacked x) noexcept {
    const int shift = std::countl_zero(x.significand);
    x.significand <<= shift;
    x.exponent -= shift;
    return x;
}

// Orders two values that are neither NaN nor invalid encodings: −1, 0 or 1
// (the two zeros equal).
inline int Compare(const Unpacked& x, const Unpacked& y) noexcept {
    const auto signum = [](const Unpacked& v) { return v.kind == Unpacked::Zero ? 0 : v.negative ? -1 : 1; };
    const int sx = signum(x), sy = signum(y);
    if (sx != sy) return sx < sy ? -1 : 1;
    if (sx == 0) return 0;
    int magnitude = 0;
    if (x.kind == Unpacked::Inf || y.kind == Unpacked::Inf) {
        magnitude = (x.kind == Unpacked::Inf) - (y.kind == Unpacked::Inf);
    } else {
        const Unpacked a = Normalised(x), b = Normalised(y);
        if (a.exponent != b.exponent) magnitude = a.exponent < b.exponent ? -1 : 1;
        else if (a.significand != b.significand) magnitude = a.significand < b.significand ? -1 : 1;
    }
    return sx * magnitude;
}

// A binary format: significand bits, and the exponents (of the last
// significand bit) of the subnormals and of the largest finite values.
struct Format {
    int precision;
    int lowestExponent;
    int highestExponent;
};
inline constexpr Format ExtendedFormat{64, ExtendedLowestExponent, 0x7FFE - 16383 - 63};
inline constexpr Format NumberFormat{53, -1074, 0x7FE - 1023 - 52};

// A rounded value: significand · 2^exponent, and the flags of the rounding.
struct Rounded {
    u128 significand;
    int exponent;
    std::uint16_t flags;
};

// m · 2^e rounded to a multiple of 2^position, to nearest with ties to even;
// inexact when bits were lost.
inline Rounded RoundAt(int e, u128 m, int position) noexcept {
    const int dropped = position - e;
    if (dropped <= 0) return {m << -dropped, position, 0};
    if (dropped > 128) return {0, position, InexactFlag};
    if (dropped == 128) {
        constexpr u128 half = static_cast<u128>(1) << 127;
        return {m > half ? 1u : 0u, position, InexactFlag};
    }
    const u128 mask = (static_cast<u128>(1) << dropped) - 1;
    const u128 rest = m & mask;
    const u128 half = static_cast<u128>(1) << (dropped - 1);
    u128 s = m >> dropped;
    if (rest > half || (rest == half && (s & 1))) ++s;
    return {s, position, static_cast<std::uint16_t>(rest ? InexactFlag : 0)};
}

inline int HighestBit(u128 m) noexcept {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// m · 2^e (m > 0) rounded once into `format`. Tininess is judged after
// rounding, and underflow raised only for a tiny inexact result, as the x87
// does with underflow masked; beyond the range the flags say overflow (the
// significand is then meaningless).
inline Rounded RoundTo(const Format& format, int e, u128 m) noexcept {
    const int unbounded = e + HighestBit(m) + 1 - format.precision;
    const u128 carry = static_cast<u128>(1) << format.precision;
    Rounded r = RoundAt(e, m, unbounded < format.lowestExponent ? format.lowestExponent : unbounded);
    if (r.significand == carry) {
        r.significand >>= 1;
        ++r.exponent;
    }
    if (r.exponent > format.highestExponent) return {0, 0, OverflowFlag | InexactFlag};
    if (unbounded < format.lowestExponent && (r.flags & InexactFlag)) {
        const bool reachesNormal =
            unbounded == format.lowestExponent - 1 && RoundAt(e, m, unbounded).significand == carry;
        if (!reachesNormal) r.flags |= UnderflowFlag;
    }
    return r;
}

inline Extended Infinity(bool negative) noexcept {
    return Extended::FromBits(negative ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63);
}

inline Extended DefaultNaN() noexcept { return Extended::FromBits(0xFFFF, 0xC000000000000000); }

inline constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

// An operand that is a NaN or an invalid encoding decides the result alone: the
// x87 returns the NaN (quieted) with the larger significand, and the default NaN
// for an invalid encoding; a signalling NaN or invalid encoding is invalid.
inline bool IsSpecialOperand(const Unpacked& x) noexcept { return x.kind == Unpacked::NaN || x.kind == Unpacked::Bad; }

inline Extended PropagateNaN(const Unpacked& a, const Unpacked& b) noexcept {
    if (a.kind == Unpacked::Bad || b.kind == Unpacked::Bad) {
        RaiseFloatFlags(InvalidFlag);
        return DefaultNaN();
    }
    const Unpacked* chosen = &a;
    if (a.kind != Unpacked::NaN) chosen = &b;
    else if (b.kind == Unpacked::NaN && b.significand > a.significand) chosen = &b;
    const bool signalling = (a.kind == Unpacked::NaN && !(a.significand & QuietBit)) ||
                            (b.kind == Unpacked::NaN && !(b.significand & QuietBit));
    if (signalling) RaiseFloatFlags(InvalidFlag);
    return Extended::FromBits(static_cast<std::uint16_t>((chosen->negative ? 0x8000 : 0) | 0x7FFF),
                              chosen->significand | QuietBit);
}

inline Extended Invalid() noexcept {
    RaiseFloatFlags(InvalidFlag);
    return DefaultNaN();
}

inline Extended Zero(bool negative) noexcept { return Extended::FromBits(negative ? 0x8000 : 0, 0); }

// The extended value of m · 2^e (m > 0) rounded once, its flags raised.
inline Extended Round(bool negative, int e, u128 m) noexcept {
    const Rounded r = RoundTo(ExtendedFormat, e, m);
    RaiseFloatFlags(r.flags);
    if (r.flags & OverflowFlag) return Infinity(negative);
    const auto significand = static_cast<std::uint64_t>(r.significand);
    const int biased = (significand >> 63) ? r.exponent + 16383 + 63 : 0;
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
}

}  // namespace numtext::detail

namespace numtext::detail {

// An approximation m · 2^e (m's top bit at 127) of a value known not to be
// exact, within `error` units of m, rounded once if that is certain: when no
// value within the error rounds differently, at 64 bits with an unbounded
// exponent (which decides tininess) nor at the subnormal position.
inline std::optional<Extended> RoundIfDecided(bool negative, int e, u128 m, u128 error) noexcept {
    const auto decided = [&](int dropped) {
        if (dropped >= 130) return true;
        if (dropped == 129) return ~m >= error;  // below half of 2^128
        const u128 half = static_cast<u128>(1) << (dropped - 1);
        const u128 rest = dropped == 128 ? m : m & ((half << 1) - 1);
        return rest > half ? rest - half > error : half - rest > error;
    };
    const int lastBit = e + 128 - ExtendedFormat.precision;
    if (!decided(128 - ExtendedFormat.precision)) return std::nullopt;
    if (lastBit < ExtendedFormat.lowestExponent && !decided(ExtendedFormat.lowestExponent - e)) return std::nullopt;
    return Round(negative, e, m | 1);  // the sticky bit: the value is not exact
}

}  // namespace numtext::detail
