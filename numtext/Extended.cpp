#include <numtext/Extended.h>

#include "ExtendedRounding.h"

#include <utility>

namespace numtext {
namespace {

using detail::Infinity;
using detail::Invalid;
using detail::IsSpecialOperand;
using detail::PropagateNaN;
using detail::QuietBit;
using detail::Unpacked;
using detail::Zero;
using u128 = unsigned __int128;

Extended AddUnpacked(Unpacked a, Unpacked b) noexcept {
    if (IsSpecialOperand(a) || IsSpecialOperand(b)) return PropagateNaN(a, b);
    if (a.kind == Unpacked::Inf || b.kind == Unpacked::Inf) {
        if (a.kind == Unpacked::Inf && b.kind == Unpacked::Inf && a.negative != b.negative) return Invalid();
        return Infinity(a.kind == Unpacked::Inf ? a.negative : b.negative);
    }
    if (a.kind == Unpacked::Zero && b.kind == Unpacked::Zero) return Zero(a.negative && b.negative);
    if (a.kind == Unpacked::Zero) return detail::Round(b.negative, b.exponent, b.significand);
    if (b.kind == Unpacked::Zero) return detail::Round(a.negative, a.exponent, a.significand);
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand))
        std::swap(a, b);
    // 63 guard bits below the larger significand: an aligned smaller one loses
    // bits only when it lies wholly below the rounding position, and then a
    // sticky bit stands for it.
    constexpr int guard = 63;
    const u128 larger = static_cast<u128>(a.significand) << guard;
    const int distance = a.exponent - b.exponent;
    u128 smaller = static_cast<u128>(b.significand) << guard;
    if (distance >= 128) {
        smaller = 1;
    } else if (distance > 0) {
        const bool lost = (smaller & ((static_cast<u128>(1) << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1 : 0);
    }
    if (a.negative == b.negative) return detail::Round(a.negative, a.exponent - guard, larger + smaller);
    const u128 difference = larger - smaller;
    if (difference == 0) return Zero(false);
    return detail::Round(a.negative, a.exponent - guard, difference);
}

}  // namespace

namespace software {

Extended Add(Extended a, Extended b) noexcept { return AddUnpacked(detail::Unpack(a), detail::Unpack(b)); }

Extended Subtract(Extended a, Extended b) noexcept {
    Unpacked negated = detail::Unpack(b);
    if (negated.kind != Unpacked::NaN && negated.kind != Unpacked::Bad) negated.negative = !negated.negative;
    return AddUnpacked(detail::Unpack(a), negated);
}

Extended Multiply(Extended a, Extended b) noexcept {
    const Unpacked x = detail::Unpack(a), y = detail::Unpack(b);
    if (IsSpecialOperand(x) || IsSpecialOperand(y)) return PropagateNaN(x, y);
    const bool negative = x.negative != y.negative;
    if (x.kind == Unpacked::Inf || y.kind == Unpacked::Inf) {
        if (x.kind == Unpacked::Zero || y.kind == Unpacked::Zero) return Invalid();
        return Infinity(negative);
    }
    if (x.kind == Unpacked::Zero || y.kind == Unpacked::Zero) return Zero(negative);
    return detail::Round(negative, x.exponent + y.exponent,
                         static_cast<u128>(x.significand) * y.significand);
}

Extended Divide(Extended a, Extended b) noexcept {
    const Unpacked x = detail::Unpack(a), y = detail::Unpack(b);
    if (IsSpecialOperand(x) || IsSpecialOperand(y)) return PropagateNaN(x, y);
    const bool negative = x.negative != y.negative;
    if (x.kind == Unpacked::Inf) return y.kind == Unpacked::Inf ? Invalid() : Infinity(negative);
    if (y.kind == Unpacked::Inf) return Zero(negative);
    if (y.kind == Unpacked::Zero) {
        if (x.kind == Unpacked::Zero) return Invalid();
        RaiseFloatFlags(ZeroDivideFlag);
        return Infinity(negative);
    }
    if (x.kind == Unpacked::Zero) return Zero(negative);
    // Both significands normalised to [2^63, 2^64): the quotient of the
    // dividend shifted up 64 bits has 64 or 65 bits; one more bit by long
    // division, and the remainder's sticky bit, decide the rounding.
    const std::uint64_t divisor = detail::Normalised(y).significand;
    const Unpacked dividend = detail::Normalised(x);
    const u128 numerator = static_cast<u128>(dividend.significand) << 64;
    u128 quotient = numerator / divisor;
    u128 remainder = numerator - quotient * divisor;
    const u128 twice = remainder << 1;
    const bool bit = twice >= divisor;
    quotient = (quotient << 1) | (bit ? 1 : 0);
    remainder = bit ? twice - divisor : twice;
    quotient = (quotient << 1) | (remainder != 0 ? 1 : 0);
    return detail::Round(negative, dividend.exponent - detail::Normalised(y).exponent - 66, quotient);
}

}  // namespace software

bool operator==(Extended a, Extended b) noexcept {
    const Unpacked x = detail::Unpack(a), y = detail::Unpack(b);
    if (IsSpecialOperand(x) || IsSpecialOperand(y)) return false;
    if (x.kind == Unpacked::Zero && y.kind == Unpacked::Zero) return true;
    return detail::Compare(x, y) == 0;
}

bool operator<(Extended a, Extended b) noexcept {
    const Unpacked x = detail::Unpack(a), y = detail::Unpack(b);
    if (IsSpecialOperand(x) || IsSpecialOperand(y)) return false;
    if (x.kind == Unpacked::Zero && y.kind == Unpacked::Zero) return false;
    return detail::Compare(x, y) < 0;
}

Number RoundToNumber(Extended value) noexcept {
    const Unpacked x = detail::Unpack(value);
    const std::uint64_t sign = x.negative ? std::uint64_t{1} << 63 : 0;
    switch (x.kind) {
    case Unpacked::Zero: return detail::BitCast<Number>(sign);
    case Unpacked::Inf: return detail::BitCast<Number>(sign | 0x7FF0000000000000);
    case Unpacked::Bad: RaiseFloatFlags(InvalidFlag); return detail::BitCast<Number>(0xFFF8000000000000);
    case Unpacked::NaN:
        if (!(x.significand & QuietBit)) RaiseFloatFlags(InvalidFlag);
        return detail::BitCast<Number>(sign | 0x7FF8000000000000 | ((x.significand >> 11) & 0x000FFFFFFFFFFFFF));
    case Unpacked::Finite: break;
    }
    const detail::Rounded r = detail::RoundTo(detail::NumberFormat, x.exponent, x.significand);
    RaiseFloatFlags(r.flags);
    if (r.flags & OverflowFlag) return detail::BitCast<Number>(sign | 0x7FF0000000000000);
    // s · 2^q with s < 2^53: the biased exponent (q + 1074) above the fraction
    // adds up right for normal (s ≥ 2^52) and subnormal (q = −1074) results.
    return detail::BitCast<Number>(sign | ((static_cast<std::uint64_t>(r.exponent + 1074) << 52) +
                                          static_cast<std::uint64_t>(r.significand)));
}

Extended RoundToInteger(Extended value) noexcept {
    const Unpacked x = detail::Unpack(value);
    if (IsSpecialOperand(x)) return PropagateNaN(x, x);
    if (x.kind != Unpacked::Finite || x.exponent >= 0) return value;
    // Integers are the multiples of 2^0: round the significand at that position.
    const detail::Rounded r = detail::RoundAt(x.exponent, x.significand, 0);
    RaiseFloatFlags(r.flags & InexactFlag);
    if (r.significand == 0) return Zero(x.negative);
    return detail::Round(x.negative, r.exponent, r.significand);
}

Extended ScaleByPowerOfTwo(Extended value, int power) noexcept {
    const Unpacked x = detail::Unpack(value);
    if (IsSpecialOperand(x)) return PropagateNaN(x, x);
    if (x.kind != Unpacked::Finite) return value;
    constexpr int limit = 1 << 20;  // far beyond both ends of the range
    const int clamped = power > limit ? limit : power < -limit ? -limit : power;
    return detail::Round(x.negative, x.exponent + clamped, x.significand);
}

}  // namespace numtext
