// The public decimal-to-double corpus: every text, stored as a Number, must give
// the expected bits; texts beyond the Number range overflow at the store.
#include "Bits.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

TEST(DecimalToDoubleCorpus, EveryRowGivesTheExpectedBits) {
    std::ifstream in(ARDELVIK_CORPUS);
    ASSERT_TRUE(in) << "missing " << ARDELVIK_CORPUS << " (unpacked from tests/data/decimal-to-double by CMake)";
    std::string line;
    std::getline(in, line);
    ASSERT_EQ(line, "text\tdouble_bits_hex");

    constexpr std::uint64_t infinityBits = 0x7FF0000000000000;
    int rows = 0, mismatches = 0;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string text = line.substr(0, tab);
        const std::uint64_t expected = std::strtoull(line.c_str() + tab + 1, nullptr, 16);
        ++rows;
        std::uint64_t got;
        try {
            const double value = numtext::ParseAndRound(text, '.');
            std::memcpy(&got, &value, sizeof got);
        } catch (const numtext::EOverflow&) {
            got = infinityBits;
        }
        if (got != expected && ++mismatches <= 10) {
            double expectedValue;
            std::memcpy(&expectedValue, &expected, sizeof expectedValue);
            double gotValue;
            std::memcpy(&gotValue, &got, sizeof gotValue);
            ADD_FAILURE() << text << ": expected " << Bits(expectedValue) << ", got " << Bits(gotValue);
        }
    }
    EXPECT_EQ(rows, 194553);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
