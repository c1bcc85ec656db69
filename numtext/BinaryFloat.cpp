#include "BinaryFloat.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace numtext {

int BitWidth(U128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

std::optional<Binary> RoundToFormat(U128 x, long long exponent, bool sticky, const BinaryFormat& format) {
    if (x == 0) return Binary{0, format.minExponent};  // a sticky rest alone is below half a unit
    const int bits = format.significandBits;
    long long last = std::max<long long>(exponent + BitWidth(x) - bits, format.minExponent);
    U128 kept;
    if (last <= exponent) {  // exact: callers pass a sticky remainder only with spare bits
        kept = x << (exponent - last);
    } else {
        const long long drop = last - exponent;
        if (drop >= 128) return Binary{0, format.minExponent};  // callers' x stay far below 2^127
        const U128 rest = x & ((U128{1} << drop) - 1);
        const U128 half = U128{1} << (drop - 1);
        kept = x >> drop;
        const bool up = rest > half || (rest == half && (sticky || (kept & 1)));
        if (up && (++kept >> bits) != 0) {  // carried into a new leading bit
            kept >>= 1;
            ++last;
        }
    }
    if (last > format.maxExponent) return std::nullopt;
    return Binary{static_cast<std::uint64_t>(kept), static_cast<int>(last)};
}

namespace {

// The biased exponent of a normal value; 0 marks zero and the subnormals.
unsigned BiasedExponent(const Binary& b, const BinaryFormat& format) {
    const bool normal = b.significand >> (format.significandBits - 1);
    return normal ? static_cast<unsigned>(b.exponent - format.minExponent + 1) : 0;
}

}  // namespace

ExtendedBits EncodeExtended(bool negative, const Binary& b) {
    const auto exponent = static_cast<std::uint16_t>(BiasedExponent(b, ExtendedFormat));
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), b.significand};
}

Number EncodeNumber(bool negative, const Binary& b) {
    const std::uint64_t fraction = b.significand & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t exponent = BiasedExponent(b, NumberFormat);
    const std::uint64_t bits = (negative ? std::uint64_t{1} << 63 : 0) | exponent << 52 | fraction;
    Number value;
    std::memcpy(&value, &bits, sizeof value);  // emscripten's library has no std::bit_cast
    return value;
}

}  // namespace numtext
