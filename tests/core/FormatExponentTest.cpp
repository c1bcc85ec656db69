#include "Bits.h"

#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using numtext::Extended;
using numtext::FormatExponent;

// An extended value that is no Number, by its bits.
constexpr Extended X(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromBits(signAndExponent, significand);
}
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr Extended Third = X(0x3FFD, 0xAAAAAAAAAAAAAAAB);           // 1/3
constexpr Extended TwoThirds = X(0x3FFE, 0xAAAAAAAAAAAAAAAB);       // 2/3
constexpr Extended ExtendedTenth = X(0x3FFB, 0xCCCCCCCCCCCCCCCD);   // the extended value nearest 0.1
constexpr Extended SmallestNormal = X(0x0001, IntegerBit);          // 2^-16382

const struct {
    Extended value;
    const char* text;
    const char* why;
} precisionFour[] = {
    {1.0, "1,000E+00", "trailing zeros are written"},
    {0.0, "0,000E+00", "zero"},
    {-0.0, "0,000E+00", "negative zero has no sign"},
    {2.5, "2,500E+00", ""},
    {0.1, "1,000E-01", "the Number nearest 0.1"},
    {-0.00123, "-1,230E-03", "negative"},
    {1234.5, "1,235E+03", "a tie at the fifth digit rounds up"},
    {1234.4999, "1,234E+03", ""},
    {12345678.0, "1,235E+07", ""},
    {99999.5, "1,000E+05", "carry through all nines"},
    {9.99951, "1,000E+01", "carry raises the exponent"},
    {9.99949, "9,999E+00", ""},
    {-9.99951, "-1,000E+01", ""},
    {9.9995, "9,999E+00", "held as 9.99949999999999938..."},
    {1.0585, "1,059E+00", "the 18-digit stage makes the tie"},
    {1.0005, "1,000E+00", "held below the tie, stays below at 18 digits"},
    {6.02214e23, "6,022E+23", ""},
    {1e100, "1,000E+100", "three exponent digits"},
    {1.5e-300, "1,500E-300", ""},
    {1e-5, "1,000E-05", "exponent with a leading zero"},
    {1.7976931348623157e308, "1,798E+308", "largest Number"},
    {0x1p-1074, "4,941E-324", "smallest subnormal Number"},
    {9.99e-206, "9,990E-206", "first digit never 0"},
    {1.4658153e-4, "1,466E-04", "a panel result"},
    {0.0078125, "7,813E-03", "exact tie rounds away from zero, not to even"},
    {X(0x7FFE, 0xD72CB2A95C7EF6CD), "1,000E+4932", "four exponent digits"},
    {SmallestNormal, "3,362E-4932", "smallest normal extended value"},
    {X(0x0000, IntegerBit >> 1), "0,000E+00", "extended subnormal counts as zero"},
    {X(0x8000, std::uint64_t{1} << 45), "0,000E+00", "negative extended subnormal"},
    {X(0x7FFF, IntegerBit), "INF", ""},
    {X(0xFFFF, IntegerBit), "-INF", ""},
    {X(0x7FFF, 0xC000000000000000), "NAN", ""},
    {X(0xFFFF, 0xC000000000000000), "NAN", "NaN has no sign"},
};

TEST(FormatExponent, PrecisionFourTwoExponentDigits) {
    for (const auto& c : precisionFour) {
        EXPECT_EQ(FormatExponent(c.value, 4, 2, ','), c.text) << Bits(c.value) << ' ' << c.why;
    }
}

TEST(FormatExponent, PrecisionIsClampedAndExponentDigitsDefaultToZero) {
    const struct {
        int precision, digits;
        Extended value;
        const char* text;
    } cases[] = {
        {1, 2, 1.0, "1,0E+00"},               // precision below 2 counts as 2
        {-5, 2, 1.25, "1,3E+00"},
        {18, 2, ExtendedTenth, "1,00000000000000000E-01"},    // 18 digits as they are
        {25, 2, Third, "3,33333333333333333E-01"},  // precision above 18 counts as 18
        {4, 0, 1.0, "1,000E+0"},
        {4, 3, 1.0, "1,000E+000"},
        {4, 4, 12.0, "1,200E+1"},              // out of 0..3: no padding
        {4, -1, 0.0, "0,000E+0"},
        {17, 2, ExtendedTenth, "1,0000000000000000E-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExponent(c.value, c.precision, c.digits, ','), c.text)
            << "P=" << c.precision << " D=" << c.digits;
    }
}

TEST(FormatExponent, InvalidEncodingsAreNotANumber) {
    const Extended unnormal = X(0x3FFF, 0x4000000000000000);
    const Extended pseudoInfinity = X(0x7FFF, 0);
    const Extended pseudoNaN = X(0xFFFF, 0x4000000000000001);
    for (Extended v : {unnormal, pseudoInfinity, pseudoNaN}) {
        EXPECT_EQ(FormatExponent(v, 4, 2, ','), "NAN") << Bits(v);
    }
    // The unit reads a pseudo-denormal as 1.xxx * 2^-16382: the smallest normal value.
    const Extended pseudoDenormal = X(0x0000, IntegerBit);
    EXPECT_EQ(FormatExponent(pseudoDenormal, 4, 2, ','), "3,362E-4932");
}

TEST(FormatExponent, LongestTextIsTwentySixCharacters) {
    const std::string longest = FormatExponent(-SmallestNormal, 18, 3, ',');
    EXPECT_EQ(longest, "-3,36210314311209351E-4932");
    EXPECT_EQ(longest.size(), 26u);
}

#if defined(FE_DOWNWARD) && defined(FE_UPWARD) && defined(FE_TOWARDZERO)
TEST(FormatExponent, RoundsToNearestWhateverTheCallersRoundingMode) {
    for (int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        // WebAssembly accepts the mode and keeps rounding to nearest.
        if (std::fesetround(mode) != 0 || std::fegetround() != mode)
            GTEST_SKIP() << "the target has no directed rounding (WebAssembly)";
        EXPECT_EQ(FormatExponent(1.0585, 4, 2, ','), "1,059E+00") << mode;
        EXPECT_EQ(FormatExponent(TwoThirds, 18, 2, ','), "6,66666666666666667E-01") << mode;
        EXPECT_EQ(std::fegetround(), mode) << "the caller's mode is kept";
    }
    std::fesetround(FE_TONEAREST);
}
#endif

// The 18 digits of Numbers as the C library writes them (exactly, ties to even),
// where ties are common: m / 2^k, m odd and near 2^53, lies exactly halfway at
// the 19th digit for small k.
TEST(FormatExponent, NumbersRoundToEighteenDigitsAsTheCLibraryDoes) {
    std::vector<double> values = {1.0585, 0.1, 1.0 / 3, 4.9406564584124654e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308};
    for (int k = 1; k <= 8; ++k)
        for (std::uint64_t m = (std::uint64_t{1} << 53) - 99; m < (std::uint64_t{1} << 53); m += 2)
            values.push_back(std::ldexp(static_cast<double>(m), -k));
    for (double value : values) {
        char expected[48];
        std::snprintf(expected, sizeof expected, "%.17E", value);
        EXPECT_EQ(FormatExponent(value, 18, 2, '.'), expected) << Bits(value);
    }
}

TEST(FormatExponent, UsesTheGivenSeparatorWhateverTheProcessLocale) {
    EXPECT_EQ(FormatExponent(2.5, 4, 2, '.'), "2.500E+00");
}

}  // namespace
