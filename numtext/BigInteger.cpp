#include "BigInteger.h"

#include <cstdint>

namespace numtext {

BigInteger DecimalInteger(std::string_view digits) {
    // Nineteen digits at a time: one big multiply-add for each 64-bit piece.
    constexpr std::size_t Piece = 19;
    BigInteger value = 0;
    std::size_t i = 0;
    const std::size_t head = digits.size() % Piece;
    for (std::size_t end = head ? head : Piece; i < digits.size(); end = i + Piece) {
        std::uint64_t piece = 0, scale = 1;
        for (; i < end; ++i) {
            piece = piece * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            scale *= 10;
        }
        value *= scale;
        value += piece;
    }
    return value;
}

BigInteger PowerOfFive(unsigned power) { return boost::multiprecision::pow(BigInteger(5), power); }

U128 ToU128(const BigInteger& x) {
    const auto low = static_cast<std::uint64_t>(x & UINT64_MAX);
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return (U128{high} << 64) | low;
}

}  // namespace numtext
