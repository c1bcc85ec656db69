// Binary floating-point values as integers: the one rounding of an exact value
// into the extended or the Number format, and the two encodings.
//
// Both conversions of text work on integers only, so they give the same bits on
// every processor and raise no floating-point flag.
#pragma once

#include <numtext/FloatEnvironment.h>

#include <cstdint>
#include <optional>

namespace numtext {

using U128 = unsigned __int128;

// A binary format: significand width, and the exponents of the last place of the
// subnormals and of the largest values.
struct BinaryFormat {
    int significandBits;
    int minExponent;
    int maxExponent;
    // Decimal shortcuts that spare the exact arithmetic: a value of at least
    // 10^overflowPower lies beyond the largest value, one below 10^zeroPower
    // below half the smallest subnormal.
    int overflowPower;
    int zeroPower;
};
// Largest about 1.19e4932, smallest subnormal 2^-16445 (about 3.65e-4951).
inline constexpr BinaryFormat ExtendedFormat{64, -16445, 16383 - 63, 4933, -4951};
// Largest about 1.80e308, smallest subnormal 2^-1074 (about 4.94e-324).
inline constexpr BinaryFormat NumberFormat{53, -1074, 1023 - 52, 309, -324};

// significand × 2^exponent, the significand below 2^significandBits; one below
// 2^(significandBits − 1) (a subnormal or zero) has exponent == minExponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

// x × 2^exponent, plus less than one unit of x where `sticky`, rounded to
// nearest with ties to even; nullopt beyond the format's largest value.
std::optional<Binary> RoundToFormat(U128 x, long long exponent, bool sticky, const BinaryFormat& format);

// The x87 encoding of an extended value.
struct ExtendedBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

ExtendedBits EncodeExtended(bool negative, const Binary& b);
Number EncodeNumber(bool negative, const Binary& b);

int BitWidth(U128 x);

}  // namespace numtext
