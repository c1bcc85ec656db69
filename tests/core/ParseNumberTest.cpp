#include "Bits.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using numtext::EConvertError;
using numtext::Extended;
using numtext::EOverflow;
using numtext::ParseAndRound;
using numtext::ParseNumber;

namespace {

struct Accepted {
    const char* text;
    Extended value;
    const char* why;
};

// An extended value that is no Number, by its bits (the comment gives the value).
constexpr Extended X(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromBits(signAndExponent, significand);
}

bool SameBits(Extended a, Extended b) {
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

// Separator ",".
const Accepted acceptedTexts[] = {
    {"1,5", 1.5, "plain decimal"},
    {"  -1,5  ", -1.5, "spaces around, sign"},
    {"+3", 3.0, "plus sign"},
    {",5", 0.5, "no integer digits"},
    {"5,", 5.0, "no fraction digits"},
    {",", 0.0, "a lone separator is zero"},
    {"1e", 1.0, "exponent without digits"},
    {"1e+", 1.0, "exponent sign without digits"},
    {"1e-", 1.0, "exponent sign without digits"},
    {"1E3", 1000.0, "upper-case exponent letter"},
    {"2,5e-3", X(0x3FF6, 0xA3D70A3D70A3D70A), "negative exponent"},
    {",e5", 0.0, "lone separator with exponent"},
    {"1e0000000000005", 100000.0, "leading exponent zeros do not count towards the stop"},
    {"0,1234567890123456789012345", X(0x3FFB, 0xFCD6E9BA37B2F8E2), "every digit counts"},
    {"123456789012345678901234567890", X(0x405F, 0xC77487FB61B9F077), "thirty digits"},
    {"1e499", X(0x4678, 0xC7C265EA160544AC), "large exponent"},
    {"1e4932", X(0x7FFE, 0xD72CB2A95C7EF6CD), "just inside the extended range"},
    {"1e-4999", 0.0, "below the extended range: zero"},
    {"1e-4950", X(0x0000, 0x0000000000000003), "extended subnormal"},
    {"0000000000000000000000000000001", 1.0, "leading zeros"},
    {"00,00000000000000000000000000001e30", 10.0, "leading zeros of the fraction"},
};

const struct {
    const char* text;
    const char* why;
} rejectedTexts[] = {
    {"", "empty"},
    {" ", "spaces only"},
    {"+", "sign only"},
    {"-", "sign only"},
    {"e5", "no mantissa"},
    {"-e5", "no mantissa"},
    {"1 e3", "space before the exponent"},
    {"- 5", "space after the sign"},
    {"--5", "two signs"},
    {"+-5", "two signs"},
    {"1,5,3", "two separators"},
    {"12a", "trailing letter"},
    {"1.5", "'.' is not the separator"},
    {"1.000,5", "thousands separator"},
    {"\t5", "a tab is no blank"},
    {"5\t", "a tab is no blank"},
    {"\xC2\xA0" "5", "a no-break space is no blank"},
    {"inf", "no words"},
    {"nan", "no words"},
    {"0x10", "no hex"},
    {"\xD9\xA3", "an Arabic-Indic digit is no digit"},
    {"1e4933", "beyond the extended range"},
    {"1e4999", "beyond the extended range"},
    {"1e5000", "exponent digit left over"},
    {"1e-5000", "exponent digit left over"},
    {"1e+-5", "two exponent signs"},
    {"1ee5", "two exponent letters"},
    {"1e5 5", "junk after the exponent"},
};

TEST(ParseNumber, AcceptsTheGrammarWithItsValues) {
    for (const auto& c : acceptedTexts) {
        const Extended value = ParseNumber(c.text, ',');
        EXPECT_TRUE(SameBits(value, c.value)) << '"' << c.text << "\": " << Bits(value) << ", " << c.why;
    }
}

TEST(ParseNumber, NegativeZeroFromMinusSign) {
    for (const char* text : {"-0", "-,", " -,e7 ", "-0,000"}) {
        const Extended value = ParseNumber(text, ',');
        EXPECT_TRUE(SameBits(value, -0.0)) << text << " gave " << Bits(value);
    }
}

TEST(ParseNumber, RejectsWithTheTextQuoted) {
    for (const auto& c : rejectedTexts) {
        try {
            ParseNumber(c.text, ',');
            ADD_FAILURE() << '"' << c.text << "\" was accepted: " << c.why;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), numtext::Quoted(c.text) + " ist kein gültiger Gleitkommawert")
                << c.why;
        }
    }
}

TEST(ParseNumber, RejectsAnEmbeddedNul) {
    EXPECT_THROW(ParseNumber(std::string_view("5\0", 2), ','), EConvertError);
}

TEST(ParseNumber, TheOtherSeparator) {
    EXPECT_TRUE(SameBits(ParseNumber("1.5", '.'), 1.5));
    EXPECT_THROW(ParseNumber("1,5", '.'), EConvertError);
    EXPECT_TRUE(SameBits(ParseNumber("  .5e1 ", '.'), 5.0));
}

TEST(ParseNumber, MessageKeepsSpacesAndMultibyteText) {
    try {
        ParseNumber("  1.5 Grad ", ',');
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'  1.5 Grad ' ist kein gültiger Gleitkommawert");
        EXPECT_STREQ(e.ClassName(), "EConvertError");
    }
}

TEST(ParseNumber, MantissaIntegerBeyondTheExtendedRangeIsRejectedEvenWithAFraction) {
    // 4933 digits read as one integer: 2 followed by 4932 zeros, beyond the range
    // even though the separator makes the value 2.
    const std::string big = "2," + std::string(4932, '0');
    EXPECT_THROW(ParseNumber(big, ','), EConvertError);
    // One digit fewer stays in range.
    const std::string fits = "2," + std::string(4931, '0');
    EXPECT_TRUE(SameBits(ParseNumber(fits, ','), 2.0));
    // A 4933-digit integer that rounds to the largest extended value is accepted.
    const std::string nearMax = "11" + std::string(4931, '0') + ",";
    EXPECT_TRUE(SameBits(ParseNumber(nearMax, ','), X(0x7FFE, 0xECB12AED7F5875E1)));  // 1.1e4932
    EXPECT_THROW(ParseNumber("12" + std::string(4931, '0'), ','), EConvertError);
    // Leading zeros, also of the fraction, do not count.
    const std::string small = "0," + std::string(6000, '0') + "1e5000";
    EXPECT_THROW(ParseNumber(small, ','), EConvertError);  // 5000: digit left over
    const std::string tiny = "0," + std::string(6000, '0') + "1e4999";
    EXPECT_TRUE(SameBits(ParseNumber(tiny, ','), X(0x32FE, 0xAC367CD7E21205A3)));  // 1e-1002
}

// The conversions run in integers; the caller's flags are cleared all the same,
// as the contract says, also where the text is rejected or overflows.
TEST(ParseNumber, LeavesTheFlagsClear) {
#if defined(__x86_64__)
    const std::uint16_t controlWord = numtext::CurrentControlWord();
#endif
    for (const char* text : {"1e-4950", "1e4999", "1e400", "abc"}) {
        numtext::RaiseFloatFlags(numtext::AllConditions);
        try {
            ParseNumber(text, ',');
        } catch (const EConvertError&) {
        }
        EXPECT_EQ(numtext::FloatFlags(), 0) << text;
        numtext::RaiseFloatFlags(numtext::AllConditions);
        try {
            ParseAndRound(text, ',');
        } catch (const numtext::Exception&) {
        }
        EXPECT_EQ(numtext::FloatFlags(), 0) << text;
    }
#if defined(__x86_64__)
    EXPECT_EQ(numtext::CurrentControlWord(), controlWord);
#endif
}

TEST(ParseAndRound, RoundsStraightToTheNumber) {
    // A hair above halfway between 1 and its successor: an extended value on the
    // way would land on the tie and round to even (1).
    EXPECT_EQ(Bits(ParseAndRound("1,000000000000000111022302462515654042363166809082031250001", ',')),
              Bits(0x1.0000000000001p+0));
    EXPECT_EQ(Bits(ParseAndRound("1,00000000000000011102230246251565404236316680908203125", ',')),
              Bits(1.0)) << "exactly halfway: to even";
    EXPECT_EQ(Bits(ParseAndRound("1,000444", ',')), Bits(0x1.001d19157abb9p+0));
    EXPECT_EQ(Bits(ParseAndRound("-1e-400", ',')), Bits(-0.0));
    EXPECT_EQ(Bits(ParseAndRound("4,9406564584124654e-324", ',')), Bits(0x1p-1074));
}

TEST(ParseAndRound, BeyondTheNumberRangeOverflowsAtTheStore) {
    for (const char* text : {"1e400", "-1e400", "1,8e308", "1e4932"}) {
        EXPECT_THROW(ParseAndRound(text, ','), EOverflow) << text;
    }
    EXPECT_EQ(ParseAndRound("1,7976931348623158e308", ','), 1.7976931348623157e308);  // rounds down
    EXPECT_THROW(ParseAndRound("1e4933", ','), EConvertError);
    EXPECT_THROW(ParseAndRound("abc", ','), EConvertError);
}

}  // namespace
