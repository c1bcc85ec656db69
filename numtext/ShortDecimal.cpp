#include "ShortDecimal.h"

#include <bit>
#include <cstring>

namespace numtext {
namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t PowersOfTen[20] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull,
};
constexpr long long MinPower = -18;  // 10^18 < 2^60 leaves a quotient of 68 bits
constexpr long long MaxPower = 19;   // the product still fits in 128 bits

int BitWidth(U128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// significand × 2^exponent, the significand of exactly `bits` bits.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

// x × 2^exponent, plus a remainder below one unit of x when `inexact`, rounded
// to nearest with ties to even. x is not zero.
Binary Round(U128 x, int exponent, bool inexact, int bits) {
    const int width = BitWidth(x);
    if (width <= bits) {  // exact: only the quotient path can be inexact, and it is wider
        const int shift = bits - width;
        return {static_cast<std::uint64_t>(x << shift), exponent - shift};
    }
    const int drop = width - bits;
    U128 kept = x >> drop;
    const U128 rest = x & ((U128{1} << drop) - 1);
    const U128 half = U128{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (inexact || (kept & 1)));
    exponent += drop;
    if (up && BitWidth(++kept) > bits) {
        kept >>= 1;
        ++exponent;
    }
    return {static_cast<std::uint64_t>(kept), exponent};
}

std::optional<Binary> ToBinary(const ShortDecimal& d, int bits) {
    if (d.power < MinPower || d.power > MaxPower) return std::nullopt;
    if (d.power >= 0) return Round(U128{d.digits} * PowersOfTen[d.power], 0, false, bits);
    const std::uint64_t divisor = PowersOfTen[-d.power];
    const int shift = 128 - BitWidth(d.digits);
    const U128 scaled = U128{d.digits} << shift;
    return Round(scaled / divisor, -shift, scaled % divisor != 0, bits);
}

}  // namespace

std::optional<Extended> ShortDecimalToExtended(const ShortDecimal& d) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = d.negative ? 0x8000 : 0;
    if (d.digits != 0) {
        const auto b = ToBinary(d, 64);
        if (!b) return std::nullopt;
        significand = b->significand;
        signAndExponent |= static_cast<std::uint16_t>(b->exponent + 63 + 16383);
    }
    return Extended::FromBits(signAndExponent, significand);
}

std::optional<Number> ShortDecimalToNumber(const ShortDecimal& d) {
    std::uint64_t bits = d.negative ? std::uint64_t{1} << 63 : 0;
    if (d.digits != 0) {
        const auto b = ToBinary(d, 53);
        if (!b) return std::nullopt;
        const std::uint64_t fraction = b->significand & ((std::uint64_t{1} << 52) - 1);
        bits |= (static_cast<std::uint64_t>(b->exponent + 52 + 1023) << 52) | fraction;
    }
    return std::bit_cast<Number>(bits);
}

}  // namespace numtext
