// The integer-only conversion of short entries against the C library's
// correctly rounded one, on the same texts. On x86 only, where the C library's
// long double is the extended format itself (MPFR checks every target's
// arithmetic on the build machine: TextConversionMpfrTest).
#include "Bits.h"

#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

numtext::Extended FromX87(long double value) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
    return numtext::Extended::FromBits(signAndExponent, significand);
}

void ExpectAsTheCLibrary(const std::string& text) {
    const numtext::Extended extended = numtext::ParseNumber(text, '.');
    const double number = numtext::ParseAndRound(text, '.');
    EXPECT_EQ(Bits(extended), Bits(FromX87(std::strtold(text.c_str(), nullptr)))) << text;
    EXPECT_EQ(Bits(number), Bits(std::strtod(text.c_str(), nullptr))) << text;
}

TEST(ShortDecimal, TiesAndCarriesAsTheCLibrary) {
    const char* const texts[] = {
        "3689348814741910325e1",   // (2^64 + 9) * 2: a tie at 64 bits, rounds to even (down)
        "3689348814741910327e1",   // (2^64 + 19) * 2: a tie, rounds to even (up)
        "9007199254740993",        // 2^53 + 1: a tie at 53 bits
        "9007199254740995",        // 2^53 + 3: a tie, rounds up
        "9999999999999999999e19",  // largest product
        "1e-18",                   // smallest quotient
        "9999999999999999999e-18",
        "18446744073709551615e0",  // 2^64 - 1, twenty digits: the C library's path
        "0.1", "0.2", "0.3", "273.15", "-273.15", "1.466e-4", "80", "1.0585",
    };
    for (const char* text : texts) ExpectAsTheCLibrary(text);
}

TEST(ShortDecimal, RandomShortDecimalsAsTheCLibrary) {
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string text;
        for (int d = 0; d < digits; ++d) text += char('0' + random() % 10);
        text += 'e' + std::to_string(static_cast<int>(random() % 40) - 20);
        ExpectAsTheCLibrary(text);
        if (HasFailure()) break;
    }
}

}  // namespace
