#include "Bits.h"

#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// The cases are written as x87 long double values.
std::string FormatExponent(long double value, int precision, int exponentDigits, char separator) {
    return numtext::FormatExponent(FromLongDouble(value), precision, exponentDigits, separator);
}

const struct {
    long double value;
    const char* text;
    const char* why;
} precisionFour[] = {
    {1.0L, "1,000E+00", "trailing zeros are written"},
    {0.0L, "0,000E+00", "zero"},
    {-0.0L, "0,000E+00", "negative zero has no sign"},
    {2.5L, "2,500E+00", ""},
    {0.1, "1,000E-01", "the Number nearest 0.1"},
    {-0.00123, "-1,230E-03", "negative"},
    {1234.5L, "1,235E+03", "a tie at the fifth digit rounds up"},
    {1234.4999, "1,234E+03", ""},
    {12345678.0L, "1,235E+07", ""},
    {99999.5L, "1,000E+05", "carry through all nines"},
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
    {0.0078125L, "7,813E-03", "exact tie rounds away from zero, not to even"},
    {1e4932L, "1,000E+4932", "four exponent digits"},
    {0x1p-16382L, "3,362E-4932", "smallest normal extended value"},
    {0x1p-16383L, "0,000E+00", "extended subnormal counts as zero"},
    {-0x1p-16400L, "0,000E+00", "negative extended subnormal"},
    {std::numeric_limits<long double>::infinity(), "INF", ""},
    {-std::numeric_limits<long double>::infinity(), "-INF", ""},
    {std::numeric_limits<long double>::quiet_NaN(), "NAN", ""},
    {-std::numeric_limits<long double>::quiet_NaN(), "NAN", "NaN has no sign"},
};

TEST(FormatExponent, PrecisionFourTwoExponentDigits) {
    for (const auto& c : precisionFour) {
        EXPECT_EQ(FormatExponent(c.value, 4, 2, ','), c.text) << Bits(c.value) << ' ' << c.why;
    }
}

TEST(FormatExponent, PrecisionIsClampedAndExponentDigitsDefaultToZero) {
    const struct {
        int precision, digits;
        long double value;
        const char* text;
    } cases[] = {
        {1, 2, 1.0L, "1,0E+00"},               // precision below 2 counts as 2
        {-5, 2, 1.25L, "1,3E+00"},
        {18, 2, 0.1L, "1,00000000000000000E-01"},    // 18 digits as they are
        {25, 2, 1.0L / 3, "3,33333333333333333E-01"},  // precision above 18 counts as 18
        {4, 0, 1.0L, "1,000E+0"},
        {4, 3, 1.0L, "1,000E+000"},
        {4, 4, 12.0L, "1,200E+1"},              // out of 0..3: no padding
        {4, -1, 0.0L, "0,000E+0"},
        {17, 2, 0.1L, "1,0000000000000000E-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExponent(c.value, c.precision, c.digits, ','), c.text)
            << "P=" << c.precision << " D=" << c.digits;
    }
}

TEST(FormatExponent, InvalidEncodingsAreNotANumber) {
    const long double unnormal = ExtendedFromBits(0x3FFF, 0x4000000000000000);
    const long double pseudoInfinity = ExtendedFromBits(0x7FFF, 0);
    const long double pseudoNaN = ExtendedFromBits(0xFFFF, 0x4000000000000001);
    for (long double v : {unnormal, pseudoInfinity, pseudoNaN}) {
        EXPECT_EQ(FormatExponent(v, 4, 2, ','), "NAN") << Bits(v);
    }
    // The unit reads a pseudo-denormal as 1.xxx * 2^-16382: the smallest normal value.
    const long double pseudoDenormal = ExtendedFromBits(0x0000, 0x8000000000000000);
    EXPECT_EQ(FormatExponent(pseudoDenormal, 4, 2, ','), "3,362E-4932");
}

TEST(FormatExponent, LongestTextIsTwentySixCharacters) {
    const std::string longest = FormatExponent(-0x1p-16382L, 18, 3, ',');
    EXPECT_EQ(longest, "-3,36210314311209351E-4932");
    EXPECT_EQ(longest.size(), 26u);
}

TEST(FormatExponent, RoundsToNearestWhateverTheCallersRoundingMode) {
    for (int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(FormatExponent(1.0585, 4, 2, ','), "1,059E+00") << mode;
        EXPECT_EQ(FormatExponent(2.0L / 3, 18, 2, ','), "6,66666666666666667E-01") << mode;
        EXPECT_EQ(std::fegetround(), mode) << "the caller's mode is kept";
    }
    std::fesetround(FE_TONEAREST);
}

// A Number takes a path of its own to the 18 digits: it must round as the C
// library does for the extended value, ties to even included (m / 2^k, m odd and
// near 2^53, lies exactly halfway at the 19th digit for small k).
TEST(FormatExponent, NumbersRoundToEighteenDigitsAsTheCLibraryDoes) {
    std::vector<double> values = {1.0585, 0.1, 1.0 / 3, 4.9406564584124654e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308};
    for (int k = 1; k <= 8; ++k)
        for (std::uint64_t m = (std::uint64_t{1} << 53) - 99; m < (std::uint64_t{1} << 53); m += 2)
            values.push_back(std::ldexp(static_cast<double>(m), -k));
    for (double value : values) {
        char expected[48];
        std::snprintf(expected, sizeof expected, "%.17LE", static_cast<long double>(value));
        EXPECT_EQ(FormatExponent(value, 18, 2, '.'), expected) << Bits(value);
    }
}

TEST(FormatExponent, UsesTheGivenSeparatorWhateverTheProcessLocale) {
    EXPECT_EQ(FormatExponent(2.5L, 4, 2, '.'), "2.500E+00");
}

}  // namespace
