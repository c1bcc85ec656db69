#include <analysis/DoubleText.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Where the C library's way could part from std::to_chars: the choice between
// fixed and scientific, ties of length, the 17-digit doubles, the ends of the
// range and numbers just off a power of ten.
struct Case {
    double value;
    const char* why;
};

const Case Cases[] = {
    {0.0, "zero"},
    {-0.0, "negative zero keeps its sign"},
    {1.0, "one digit"},
    {0.1, "shortest is not the exact value"},
    {-2.5, "sign"},
    {100.0, "fixed with zeros is shorter than 1e+02"},
    {1e4, "10000 ties 1e+04 in length: fixed wins"},
    {1e5, "scientific is shorter"},
    {123456.0, "fixed with all digits"},
    {1.5e-7, "small: scientific"},
    {0.001, "0.001 ties 1e-03 in length: fixed wins"},
    {0.0001, "scientific is shorter"},
    {1.0 / 3.0, "seventeen significant digits"},
    {2.0 / 3.0, "the last digit rounded up"},
    {0.30000000000000004, "one ulp above 0.3"},
    {9007199254740993.0, "beyond 2^53"},
    {1e22, "largest exact power of ten"},
    {1e23, "not exact: nearest shortest"},
    {5e-324, "smallest subnormal"},
    {2.2250738585072014e-308, "smallest normal"},
    {DBL_MAX, "largest double"},
    {298.15, "a temperature"},
    {-273.15, "absolute zero in Celsius"},
    {8.314462618, "the gas constant"},
    {6.62607015e-34, "Planck's constant"},
    {1.380649e-23, "Boltzmann's constant"},
    {123.456e10, "fixed at its shortest length"},
    {std::nextafter(1.0, 2.0), "one ulp above one"},
    {std::nextafter(1.0, 0.0), "one ulp below one: narrower interval below a power of two"},
    {std::ldexp(1.0, 60), "power of two"},
    {std::ldexp(1.0, -60), "small power of two"},
    {std::numeric_limits<double>::infinity(), "infinity"},
};

TEST(DoubleText, PrintfShortestEqualsToChars) {
    for (const Case& c : Cases)
        EXPECT_EQ(analysis::printed::ShortestText(c.value), analysis::ShortestText(c.value)) << c.why;
}

TEST(DoubleText, PrintfGeneralEqualsToChars) {
    for (const Case& c : Cases)
        for (int significant : {1, 3, 6, 10, 17, 25})
            EXPECT_EQ(analysis::printed::GeneralText(c.value, significant), analysis::GeneralText(c.value, significant))
                << c.why << ", " << significant << " digits";
}

TEST(DoubleText, PrintfFixedEqualsToChars) {
    for (const Case& c : Cases)
        for (int decimals : {0, 2, 17, 1100})
            EXPECT_EQ(analysis::printed::FixedText(c.value, decimals), analysis::FixedText(c.value, decimals))
                << c.why << ", " << decimals << " places";
}

// The documented examples, on whichever way this target writes them.
TEST(DoubleText, Examples) {
    EXPECT_EQ(analysis::ShortestText(0.1), "0.1");
    EXPECT_EQ(analysis::ShortestText(1e5), "1e+05");
    EXPECT_EQ(analysis::ShortestText(-0.0), "-0");
    EXPECT_EQ(analysis::GeneralText(0.000123456, 3), "0.000123");
    EXPECT_EQ(analysis::GeneralText(1234567, 3), "1.23e+06");
    EXPECT_EQ(analysis::FixedText(2.5, 0), "2");
    EXPECT_EQ(analysis::FixedText(0.125, 2), "0.12");
    EXPECT_EQ(analysis::FixedText(1e22, 1), "10000000000000000000000.0");
}

}  // namespace
