// MPFR as the reference of the software extended arithmetic: each operation at
// 64 bits with the extended exponent range and subnormals, its flags by the
// x87's rules (MPFR's own underflow flag also rises for exact subnormal
// results, so underflow is taken from tininess after rounding and inexactness).
// And random operands that visit the parts of the format where rounding goes
// wrong: ties, cancellation, the subnormal range, the edge of overflow.
#pragma once

#include <numtext/Extended.h>
#include <numtext/ExtendedFunctions.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <stdint.h>  // before mpfr.h, for its intmax_t functions
#include <mpfr.h>

namespace oracle {

using numtext::Extended;

// Short names for writing cases: X(0x3FFF, Top) is 1.
inline constexpr std::uint64_t Top = std::uint64_t{1} << 63;
inline constexpr Extended X(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromBits(signAndExponent, significand);
}

enum class Op { Add, Subtract, Multiply, Divide, Ln, TwoToPowerMinusOne };
inline const char* const OpNames[] = {"+", "-", "*", "/", "ln", "2^f-1"};

struct Result {
    Extended value;
    std::uint16_t flags;  // x87 bits: invalid, zero divide, overflow, underflow, inexact
};

inline bool operator==(const Result& a, const Result& b) {
    return a.value.SignAndExponent() == b.value.SignAndExponent() &&
           a.value.Significand() == b.value.Significand() && a.flags == b.flags;
}

inline std::string Hex(Extended v) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", v.SignAndExponent(),
                  static_cast<unsigned long long>(v.Significand()));
    return text;
}

inline std::string Describe(const Result& r) {
    char flags[16];
    std::snprintf(flags, sizeof flags, " flags %02X", r.flags);
    return Hex(r.value) + flags;
}

// One MPFR variable of a given precision, released at the end of its scope.
class Mp {
public:
    explicit Mp(mpfr_prec_t precision = 64) { mpfr_init2(v_, precision); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }

private:
    mpfr_t v_;
};

inline constexpr mpfr_exp_t ExtendedEmin = -16444;  // 2^-16445 = 0.1 · 2^-16444, the least subnormal
inline constexpr mpfr_exp_t ExtendedEmax = 16384;

// Exact: every extended value is a 64-bit MPFR value (invalid encodings excluded).
inline void Set(mpfr_ptr target, Extended x) {
    const bool negative = x.IsNegative();
    const int biased = x.SignAndExponent() & 0x7FFF;
    if (biased == 0x7FFF) {
        if (x.Significand() << 1) mpfr_set_nan(target);
        else mpfr_set_inf(target, negative ? -1 : 1);
        return;
    }
    if (x.Significand() == 0) {
        mpfr_set_zero(target, negative ? -1 : 1);
        return;
    }
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    mpfr_set_uj_2exp(target, x.Significand(), exponent, MPFR_RNDN);
    if (negative) mpfr_neg(target, target, MPFR_RNDN);
}

// The extended value of a 64-bit value already inside the extended range.
inline Extended Get(mpfr_ptr value) {
    if (mpfr_nan_p(value)) return Extended::FromBits(0xFFFF, 0xC000000000000000);
    const std::uint16_t sign = mpfr_signbit(value) ? 0x8000 : 0;
    if (mpfr_inf_p(value)) return Extended::FromBits(sign | 0x7FFF, std::uint64_t{1} << 63);
    if (mpfr_zero_p(value)) return Extended::FromBits(sign, 0);
    const mpfr_exp_t e = mpfr_get_exp(value);  // |value| in [2^(e-1), 2^e)
    Mp scaled;
    mpfr_abs(scaled.get(), value, MPFR_RNDN);
    mpfr_mul_2si(scaled.get(), scaled.get(), 64 - e, MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled.get(), MPFR_RNDN);
    if (e - 1 >= -16382) return Extended::FromBits(static_cast<std::uint16_t>(sign | (e - 1 + 16383)), significand);
    return Extended::FromBits(sign, significand >> (-16382 - (e - 1)));
}

// The extended value of `r`, the 64-bit rounding (with an unbounded exponent)
// of an exact value that lies on the side `ternary` of it, with the x87's flags.
inline Result IntoExtendedRange(mpfr_ptr r, int ternary, bool finiteOperands) {
    std::uint16_t flags = 0;
    if (mpfr_regular_p(r) && mpfr_get_exp(r) - 1 < -16382) flags |= numtext::UnderflowFlag;  // tiny
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(ExtendedEmin);
    mpfr_set_emax(ExtendedEmax);
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    ternary = mpfr_subnormalize(r, ternary, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    const bool overflow = mpfr_inf_p(r) && finiteOperands;
    if (overflow) flags |= numtext::OverflowFlag;
    if (ternary != 0 || overflow) flags |= numtext::InexactFlag;
    if (!(flags & numtext::InexactFlag)) flags &= ~numtext::UnderflowFlag;  // tiny but exact: silent
    return {Get(r), flags};
}

inline bool IsFinite(Extended x) { return (x.SignAndExponent() & 0x7FFF) != 0x7FFF; }

inline Result Arithmetic(Op op, Extended a, Extended b) {
    Mp x, y, r;
    Set(x.get(), a);
    Set(y.get(), b);
    mpfr_clear_flags();
    int ternary = 0;
    switch (op) {
    case Op::Add: ternary = mpfr_add(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    case Op::Subtract: ternary = mpfr_sub(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    case Op::Multiply: ternary = mpfr_mul(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    default: ternary = mpfr_div(r.get(), x.get(), y.get(), MPFR_RNDN); break;
    }
    if (mpfr_nanflag_p()) return {Extended::FromBits(0xFFFF, 0xC000000000000000), numtext::InvalidFlag};
    if (mpfr_divby0_p()) return {Get(r.get()), numtext::ZeroDivideFlag};
    return IntoExtendedRange(r.get(), ternary, IsFinite(a) && IsFinite(b));
}

// ln2_ext · log2 x, or 2^f − 1, computed wider until MPFR can say how it
// rounds to 64 bits (and on which side of the result the exact value lies:
// the value is never exact, so a directed rounding to 65 bits tells).
inline Result Function(Op op, Extended argument) {
    for (mpfr_prec_t precision = 256; precision <= 65536; precision *= 2) {
        Mp x, value(precision), ln2(precision), r;
        Set(x.get(), argument);
        if (op == Op::Ln) {
            Set(ln2.get(), numtext::constants::Ln2);
            if (mpfr_log2(value.get(), x.get(), MPFR_RNDN) == 0) {  // a power of two: the product is the value
                const int ternary = mpfr_mul(r.get(), value.get(), ln2.get(), MPFR_RNDN);
                return IntoExtendedRange(r.get(), ternary, true);
            }
            mpfr_mul(value.get(), value.get(), ln2.get(), MPFR_RNDN);
        } else {
            if (mpfr_zero_p(x.get())) return {argument, 0};
            mpfr_const_log2(ln2.get(), MPFR_RNDN);
            mpfr_mul(value.get(), x.get(), ln2.get(), MPFR_RNDN);
            mpfr_expm1(value.get(), value.get(), MPFR_RNDN);
        }
        if (mpfr_can_round(value.get(), precision - 8, MPFR_RNDN, MPFR_RNDZ, 64 + 1)) {
            const int ternary = mpfr_set(r.get(), value.get(), MPFR_RNDN);
            return IntoExtendedRange(r.get(), ternary, true);
        }
    }
    std::fprintf(stderr, "MPFR cannot round %s\n", Hex(argument).c_str());
    std::abort();
}

inline Result Reference(Op op, Extended a, Extended b = Extended()) {
    if (op == Op::Ln || op == Op::TwoToPowerMinusOne) return Function(op, a);
    return Arithmetic(op, a, b);
}

inline Result Ours(Op op, Extended a, Extended b = Extended()) {
    numtext::ClearFloatFlags();
    Extended r;
    switch (op) {
    case Op::Add: r = numtext::software::Add(a, b); break;
    case Op::Subtract: r = numtext::software::Subtract(a, b); break;
    case Op::Multiply: r = numtext::software::Multiply(a, b); break;
    case Op::Divide: r = numtext::software::Divide(a, b); break;
    case Op::Ln: r = numtext::Ln(a); break;
    case Op::TwoToPowerMinusOne: r = numtext::TwoToPowerMinusOne(a); break;
    }
    const Result result{r, static_cast<std::uint16_t>(numtext::FloatFlags() & 0x3D)};
    numtext::ClearFloatFlags();
    return result;
}

// Operands that reach the risky corners often: significands of random bits or
// of long runs of ones and zeros (which make ties and carries), exponents near
// 1, spread over the range, at the subnormal end and at the overflow end, and
// second operands close in exponent to the first (cancellation).
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Significand() {
        switch (random_() % 4) {
        case 0: {  // a run of ones or zeros somewhere
            const int from = static_cast<int>(random_() % 64), length = static_cast<int>(random_() % 64);
            std::uint64_t run = length >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << length) - 1) << from;
            if (random_() % 2) run = ~run;
            return run | random_() % 2;
        }
        case 1: return random_() & ~((std::uint64_t{1} << (random_() % 64)) - 1);  // trailing zeros
        default: return random_();
        }
    }

    int Exponent() {
        switch (random_() % 8) {
        case 0: return static_cast<int>(random_() % 0x7FFF);
        case 1: return static_cast<int>(random_() % 80);                  // subnormal end
        case 2: return 0x7FFE - static_cast<int>(random_() % 80);         // overflow end
        case 3: return 0;
        default: return 0x3FFF + static_cast<int>(random_() % 160) - 80;  // ordinary values
        }
    }

    Extended Value(int biased) {
        const std::uint64_t integerBit = biased == 0 ? 0 : std::uint64_t{1} << 63;
        const std::uint64_t significand = biased == 0 ? Significand() >> 1 : Significand() | integerBit;
        const auto sign = static_cast<std::uint16_t>(random_() % 2 ? 0x8000 : 0);
        return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
    }

    Extended Next() {
        if (random_() % 64 == 0) {  // zeros and infinities
            const auto sign = static_cast<std::uint16_t>(random_() % 2 ? 0x8000 : 0);
            return random_() % 2 ? Extended::FromBits(sign, 0) : Extended::FromBits(sign | 0x7FFF, std::uint64_t{1} << 63);
        }
        return Value(Exponent());
    }

    // A second operand, often near the first in exponent.
    Extended Near(Extended first) {
        if (random_() % 2) return Next();
        const int biased = first.SignAndExponent() & 0x7FFF;
        int e = biased + static_cast<int>(random_() % 131) - 65;
        if (e < 0) e = 0;
        if (e > 0x7FFE) e = 0x7FFE;
        return Value(e);
    }

    // A positive finite argument of the logarithm.
    Extended LnArgument() {
        const Extended x = Value(random_() % 4 ? 0x3FFF - static_cast<int>(random_() % 2) : Exponent());
        return Extended::FromBits(x.SignAndExponent() & 0x7FFF, x.Significand() ? x.Significand() : 1);
    }

    // |f| <= 1/2, spread over many binades down to the subnormals.
    Extended Fraction() {
        const int depth = 1 + (random_() % 4 ? static_cast<int>(random_() % 80) : static_cast<int>(random_() % 0x3FFD));
        return Value(0x3FFE - depth);
    }

    std::uint64_t Bits() { return random_(); }

private:
    std::mt19937_64 random_;
};

}  // namespace oracle
