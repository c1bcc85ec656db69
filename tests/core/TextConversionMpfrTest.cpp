// Both conversions against MPFR, the oracle, on the build machine only (MPFR
// has no build for the other targets): entries of every length and power of
// ten to extended values and to Numbers, and the formatter's 18 digits of
// extended values all over the range, ties at the 19th digit included.
#include "Bits.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#define MPFR_USE_INTMAX_T
#include <mpfr.h>

namespace {

struct ExtendedBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

ExtendedBits BitsOf(numtext::Extended value) { return {value.SignAndExponent(), value.Significand()}; }

// An MPFR number with the precision and exponent range of a binary format, for
// one correctly rounded result with subnormals.
class Oracle {
public:
    // significandBits 64 or 53; emin/emax in MPFR's convention (0.5 <= m < 1).
    Oracle(int significandBits, mpfr_exp_t emin, mpfr_exp_t emax) : emin_(emin), emax_(emax) {
        mpfr_init2(x_, significandBits);
    }
    ~Oracle() { mpfr_clear(x_); }
    Oracle(const Oracle&) = delete;
    Oracle& operator=(const Oracle&) = delete;

    // The text rounded once; false beyond the largest value.
    bool Read(const std::string& text) {
        InRange range(emin_, emax_);
        const int inexact = mpfr_strtofr(x_, text.c_str(), nullptr, 10, MPFR_RNDN);
        mpfr_subnormalize(x_, inexact, MPFR_RNDN);
        return !mpfr_inf_p(x_);
    }
    mpfr_t& Value() { return x_; }

private:
    struct InRange {
        InRange(mpfr_exp_t emin, mpfr_exp_t emax) : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
            mpfr_set_emin(emin);
            mpfr_set_emax(emax);
        }
        ~InRange() {
            mpfr_set_emin(emin_);
            mpfr_set_emax(emax_);
        }
        mpfr_exp_t emin_, emax_;
    };
    mpfr_t x_;
    mpfr_exp_t emin_, emax_;
};

// Extended: smallest subnormal 2^-16445 = 0.5 * 2^-16444, largest below 2^16384.
Oracle& ExtendedOracle() {
    static Oracle o(64, -16444, 16384);
    return o;
}
// Number: smallest subnormal 2^-1074 = 0.5 * 2^-1073, largest below 2^1024.
Oracle& NumberOracle() {
    static Oracle o(53, -1073, 1024);
    return o;
}

bool SameValue(mpfr_t& expected, const ExtendedBits& got) {
    mpfr_t g;
    mpfr_init2(g, 64);
    const int exponent = got.signAndExponent & 0x7FFF;
    mpfr_set_uj_2exp(g, got.significand, (exponent ? exponent : 1) - 16383 - 63, MPFR_RNDN);
    if (got.signAndExponent & 0x8000) mpfr_neg(g, g, MPFR_RNDN);
    const bool same = mpfr_equal_p(g, expected) && mpfr_signbit(g) == mpfr_signbit(expected);
    mpfr_clear(g);
    return same;
}

bool SameValue(mpfr_t& expected, double got) {
    return mpfr_get_d(expected, MPFR_RNDN) == got && !mpfr_signbit(expected) == !std::signbit(got);
}

// A decimal text for both readers: ours with "." as the separator, MPFR's in C.
// Mostly short, some of hundreds of digits, a few of thousands (up to the
// mantissa's limit) or behind thousands of zeros, so that both ends of the
// extended range are reached although the exponent itself stays below 500.
std::string RandomDecimal(std::mt19937_64& random) {
    std::string text = random() % 2 ? "-" : "";
    const int kind = static_cast<int>(random() % 16);
    const int digits = 1 + static_cast<int>(random() % (kind == 0 ? 4932 : kind < 4 ? 800 : 40));
    if (kind == 1) text += "0." + std::string(random() % 4600, '0');
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
    if (kind != 1 && random() % 3 == 0) text.insert(text.size() - random() % digits, 1, '.');
    const long long spans[] = {30, 330, 499};
    const long long span = spans[random() % 3];
    text += 'e' + std::to_string(static_cast<long long>(random() % (2 * span + 1)) - span);
    return text;
}

// ParseNumber and ParseAndRound of `text` ("." the separator) as MPFR reads it,
// rejections and overflows included.
void ExpectAsMpfr(const std::string& text) {
    const bool extendedInRange = ExtendedOracle().Read(text);
    try {
        const ExtendedBits got = BitsOf(numtext::ParseNumber(text, '.'));
        EXPECT_TRUE(extendedInRange) << text << " accepted beyond the extended range";
        if (extendedInRange) {
            EXPECT_TRUE(SameValue(ExtendedOracle().Value(), got)) << text;
        }
    } catch (const numtext::EConvertError&) {
        EXPECT_FALSE(extendedInRange) << text << " rejected";
    }
    const bool numberInRange = NumberOracle().Read(text);
    try {
        const double got = numtext::ParseAndRound(text, '.');
        EXPECT_TRUE(numberInRange) << text << " stored beyond the Number range";
        if (numberInRange) {
            EXPECT_TRUE(SameValue(NumberOracle().Value(), got)) << text << ' ' << Bits(got);
        }
    } catch (const numtext::EOverflow&) {
        EXPECT_FALSE(numberInRange) << text << " overflowed";
    } catch (const numtext::EConvertError&) {
        EXPECT_FALSE(extendedInRange) << text << " rejected";
    }
}

TEST(TextConversionAgainstMpfr, RandomEntriesToExtendedAndToNumber) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 100000 && !HasFailure(); ++i) {
        ExpectAsMpfr(RandomDecimal(random));
    }
}

TEST(TextConversionAgainstMpfr, EdgesOfBothRanges) {
    const char* const texts[] = {
        "1.18973149535723176502e4932",   // the largest extended value, about
        "1.18973149535723176508575932662800702e4932",  // half a unit above it: overflows
        "3.64519953188247460252840593361941982e-4951",  // the smallest subnormal
        "1.82259976594123730126420296680970991e-4951",  // half of it: a tie, to even (0)
        "1.8225997659412373012642029668097100e-4951",   // a hair above half: the smallest subnormal
        "3.36210314311209350626e-4932",  // about the smallest normal value
        "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324",  // half the smallest subnormal Number exactly: a tie, to even
        "1.7976931348623158e308",        // rounds down to the largest Number
        "1.7976931348623159e308",        // beyond it
    };
    for (const char* text : texts) ExpectAsMpfr(text);
}

// MPFR's 18 digits (ties to even) laid out as FormatExponent(x, 18, 3) writes them.
std::string EighteenDigitText(mpfr_t& x) {
    mpfr_exp_t e;
    char* digits = mpfr_get_str(nullptr, &e, 10, 18, x, MPFR_RNDN);
    std::string d = digits[0] == '-' ? digits + 1 : digits;
    mpfr_free_str(digits);
    const long power = static_cast<long>(e) - 1;
    std::string exponent = std::to_string(power < 0 ? -power : power);
    if (exponent.size() < 3) exponent.insert(0, 3 - exponent.size(), '0');
    // Appended, not "-" + std::string: GCC 12 warns falsely of overlapping copies there (its bug 105329).
    std::string text = mpfr_signbit(x) ? "-" : "";
    text.append(d, 0, 1).append(".").append(d, 1).append(power < 0 ? "E-" : "E+").append(exponent);
    return text;
}

void ExpectEighteenDigitsAsMpfr(std::uint16_t signAndExponent, std::uint64_t significand) {
    const auto value = numtext::Extended::FromBits(signAndExponent, significand);
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_uj_2exp(x, significand, (signAndExponent & 0x7FFF) - 16383 - 63, MPFR_RNDN);
    if (signAndExponent & 0x8000) mpfr_neg(x, x, MPFR_RNDN);
    EXPECT_EQ(numtext::FormatExponent(value, 18, 3, '.'), EighteenDigitText(x)) << Bits(value);
    mpfr_clear(x);
}

TEST(TextConversionAgainstMpfr, EighteenDigitsOfExtendedValuesAllOverTheRange) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 100000 && !HasFailure(); ++i) {
        const auto sign = static_cast<std::uint16_t>(random() % 2 ? 0x8000 : 0);
        // Half of them near the common powers of ten (about 1e-40 to 1e45), where
        // the 192-bit and the 128-bit paths run.
        const int exponent = random() % 2 ? 1 + static_cast<int>(random() % 0x7FFE)
                                          : 16383 - 135 + static_cast<int>(random() % 285);
        ExpectEighteenDigitsAsMpfr(static_cast<std::uint16_t>(sign | exponent), random() | std::uint64_t{1} << 63);
    }
}

TEST(TextConversionAgainstMpfr, TiesAtTheNineteenthDigitGoToEven) {
    // Nineteen-digit integers ending in 5 are extended values: exact ties, and so
    // are they times powers of two that keep them whole multiples of the tie.
    std::mt19937_64 random(20261219);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        const std::uint64_t n = (1000000000000000000ull + random() % 8000000000000000000ull) / 10 * 10 + 5;
        const int width = 64 - __builtin_clzll(n);
        const std::uint64_t significand = n << (64 - width);
        ExpectEighteenDigitsAsMpfr(static_cast<std::uint16_t>(16383 + width - 1), significand);
    }
    // N + 2^-j for an integer N of 19 - j digits has 19 digits ending in 5 (N.5,
    // N.25, N.125, …): ties below 10^17 too, where the product is shifted.
    for (int j = 1; j <= 12; ++j) {
        std::uint64_t low = 1;
        for (int d = 1; d < 19 - j; ++d) low *= 10;
        for (int i = 0; i < 2000 && !HasFailure(); ++i) {
            const std::uint64_t n = ((low + random() % (9 * low)) << j) | 1;  // (N · 2^j + 1) / 2^j
            const int width = 64 - __builtin_clzll(n);
            ExpectEighteenDigitsAsMpfr(static_cast<std::uint16_t>(16383 + width - 1 - j), n << (64 - width));
        }
    }
}

}  // namespace
