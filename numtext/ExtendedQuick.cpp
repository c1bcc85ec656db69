#include "ExtendedQuick.h"

#include "ExtendedQuickTables.h"

#include <utility>

namespace numtext::detail {
namespace {

using i128 = __int128;

struct U256 {
    u128 high, low;
};

// The products below are inlined by force: GCC at -O2 keeps them out of line,
// and the calls from the polynomials' loops, each handing back 256 bits through
// memory, cost Ln and TwoToPowerMinusOne an eighth of their time on an idle
// machine and a fifth on a busy one (core_bench).

[[gnu::always_inline]] inline U256 Multiply(u128 a, u128 b) noexcept {
    const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const u128 p00 = static_cast<u128>(a0) * b0, p01 = static_cast<u128>(a0) * b1;
    const u128 p10 = static_cast<u128>(a1) * b0, p11 = static_cast<u128>(a1) * b1;
    const u128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | static_cast<std::uint64_t>(p00)};
}

// (a · b) / 2^shift for fixed-point numbers whose product fits, truncated
// towards zero.
[[gnu::always_inline]] inline i128 MultiplyFixed(i128 a, i128 b, int shift) noexcept {
    const bool negative = (a < 0) != (b < 0);
    const U256 p = Multiply(a < 0 ? -static_cast<u128>(a) : a, b < 0 ? -static_cast<u128>(b) : b);
    const u128 magnitude = (p.high << (128 - shift)) | (p.low >> shift);
    return negative ? -static_cast<i128>(magnitude) : static_cast<i128>(magnitude);
}

// A value M · 2^E with M's top bit at 127, and its sign.
struct Wide {
    bool negative;
    int exponent;
    u128 m;
};

Wide Normalise(bool negative, int exponent, u128 m) noexcept {
    const int shift = 127 - HighestBit(m);
    return {negative, exponent - shift, m << shift};
}

Wide FromFixed(i128 v, int fractionBits) noexcept {
    return Normalise(v < 0, -fractionBits, v < 0 ? -static_cast<u128>(v) : static_cast<u128>(v));
}

// a · b / 2^bFractionBits, its leading 128 bits (truncated).
[[gnu::always_inline]] inline Wide Times(const Wide& a, u128 b, int bFractionBits, bool bNegative = false) noexcept {
    const U256 p = Multiply(a.m, b);
    const int lead = p.high ? 128 + HighestBit(p.high) : HighestBit(p.low);
    const int shift = lead - 127;  // 126..128: b is near a power of two at least 2^126
    const u128 m = shift == 128 ? p.high : (p.high << (128 - shift)) | (p.low >> shift);
    return {a.negative != bNegative, a.exponent + shift - bFractionBits, m};
}

// a + b, truncated to 128 bits: within two units of the last bit of the larger.
Wide Add(Wide a, Wide b) noexcept {
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.m < b.m)) std::swap(a, b);
    const int distance = a.exponent - b.exponent;
    const u128 aligned = distance >= 128 ? 0 : b.m >> distance;
    if (a.negative == b.negative) return Normalise(a.negative, a.exponent + 1, (a.m >> 1) + (aligned >> 1));
    return Normalise(a.negative, a.exponent, a.m - aligned);
}

std::optional<Extended> RoundWithin(const Wide& value, u128 error) noexcept {
    return RoundIfDecided(value.negative, value.exponent, value.m, error);
}

// Horner's rule on a polynomial with Q126 coefficients in x (Q127, |x| < 2^-8):
// Q126. The terms from x^8 on add less than 2^-64 together, so they are summed
// in 64 bits (Q63), which costs an error below 2^-130.
template <std::size_t N>
i128 Polynomial(const i128 (&coefficients)[N], i128 x) noexcept {
    constexpr std::size_t full = 8;
    static_assert(N > full);
    const auto x64 = static_cast<std::int64_t>(x >> 64);  // Q63
    auto tail = static_cast<std::int64_t>(coefficients[N - 1] >> 63);
    for (std::size_t i = N - 1; i-- > full;)
        tail = static_cast<std::int64_t>(coefficients[i] >> 63) + static_cast<std::int64_t>((static_cast<i128>(x64) * tail) >> 63);
    i128 sum = static_cast<i128>(tail) << 63;
    for (std::size_t i = full; i-- > 0;) sum = coefficients[i] + MultiplyFixed(x, sum, 127);
    return sum;
}

constexpr int Q = 126;  // the fraction bits of the fixed-point steps

// The error bound in units of the last bit of `value`, for an absolute error
// of `units` · 2^-bits and a few units of the truncations on the way.
u128 AbsoluteError(const Wide& value, std::uint64_t units, int bits) noexcept {
    const int shift = -bits - value.exponent;  // 2^-bits in units of the value's last bit
    if (shift >= 100) return ~u128{0} >> 1;
    return (shift >= 0 ? static_cast<u128>(units) << shift : static_cast<u128>(units) >> -shift) + 8;
}

}  // namespace

// x = 2^n · m with m in [1/√2, √2); m = c · (1 + r) with c = C/2^16 from a
// table of 182 steps, so that |r| < 2^-8 is exact; ln x = n ln 2 − ln c +
// r · P(r), P the series of ln(1 + r)/r. The result is that times ln2/ln 2.
std::optional<Extended> QuickLn(const Unpacked& x) noexcept {
    const QuickTables& t = Tables();
    constexpr std::uint64_t sqrt2 = 0xB504F333F9DE6484;  // √2 · 2^63, rounded down
    const bool halve = x.significand > sqrt2;
    const int n = x.exponent + 63 + (halve ? 1 : 0);
    const int scale = halve ? 64 : 63;  // m = significand / 2^scale
    const auto k = static_cast<int>((static_cast<u128>(x.significand) + (std::uint64_t{1} << (scale - 9))) >> (scale - 8));
    const std::uint32_t c = QuickTables::LnDivisor(k);
    const i128 r = (static_cast<i128>(static_cast<u128>(x.significand) * c) - (static_cast<i128>(1) << (scale + 16)))
                   << (127 - scale - 16);  // Q127
    const i128 p = Polynomial(t.lnSeries, -r);
    if (n == 0 && k == 256) {  // near 1: relative to r, which is exact
        const Wide product = Times(FromFixed(r, 127), static_cast<u128>(p), Q);
        return RoundWithin(Times(product, t.ln2Ratio, 127), 256);
    }
    const i128 lnm = t.lnMinusLnDivisor[k - QuickTables::LnFirst] + MultiplyFixed(r, p, 127);  // Q126
    if (n == 0) {
        const Wide value = Times(FromFixed(lnm, Q), t.ln2Ratio, 127);
        return RoundWithin(value, AbsoluteError(value, 64, 126));
    }
    // n ln 2 good to 2^-127 relative, which keeps the sum good to about 2^-120
    // absolute also where n ln2 lies near a rounding boundary (x = 2^n (1 ± a short ε)).
    const Wide nln2 = Times(FromFixed(n, 0), t.ln2Q128, 128);
    const Wide value = Times(Add(nln2, FromFixed(lnm, Q)), t.ln2Ratio, 127);
    return RoundWithin(value, AbsoluteError(value, 64 + static_cast<std::uint64_t>(n < 0 ? -n : n), 126));
}

// f = j/128 + g with |g| <= 2^-8: 2^f − 1 = (2^(j/128) − 1) + 2^(j/128) · E(t),
// t = g ln 2 and E(t) = e^t − 1 = t · S(t), S the series of (e^t − 1)/t. For
// |f| < 2^-8 (j = 0) the value is t · S(t) relative to t, down to the
// subnormal range.
std::optional<Extended> QuickTwoToPowerMinusOne(const Unpacked& f) noexcept {
    const QuickTables& t = Tables();
    const int lead = f.exponent + 63;  // |f| in [2^lead, 2^(lead+1))
    if (lead >= -1 && !(lead == -1 && f.significand == std::uint64_t{1} << 63)) return std::nullopt;  // |f| > 1/2
    if (lead < -8) {
        const Wide tw = Times(Normalise(f.negative, f.exponent, f.significand), t.ln2Q128, 128);
        const int toFixed = tw.exponent + 127;  // t in Q127 as a shift of tw.m
        i128 tFixed = 0;
        if (toFixed > -128) tFixed = static_cast<i128>(tw.m >> -toFixed) * (tw.negative ? -1 : 1);
        const i128 s = Polynomial(t.expSeries, tFixed);
        return RoundWithin(Times(tw, static_cast<u128>(s), Q), 256);
    }
    const i128 fixed = static_cast<i128>(static_cast<u128>(f.significand) << (f.exponent + 127)) *
                       (f.negative ? -1 : 1);  // Q127, exact
    const auto j = static_cast<int>((fixed + (static_cast<i128>(1) << 119)) >> 120);
    const i128 g = fixed - (static_cast<i128>(j) << 120);
    const i128 tFixed = MultiplyFixed(g, static_cast<i128>(t.ln2Q128 >> 1), 127);  // Q127
    const i128 e = MultiplyFixed(tFixed, Polynomial(t.expSeries, tFixed), 127);       // Q126
    const i128 power = t.twoToJOver128[j + 64];                                       // Q126
    const i128 sum = (power - (static_cast<i128>(1) << Q)) + MultiplyFixed(power, e, Q);
    const Wide value = FromFixed(sum, Q);
    return RoundWithin(value, AbsoluteError(value, 64, 126));
}

}  // namespace numtext::detail
