#include "ShortDecimal.h"

namespace numtext {
namespace {

constexpr std::uint64_t PowersOfTen[20] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull,
};
constexpr long long MinPower = -18;  // 10^18 < 2^60 leaves a quotient of 68 bits
constexpr long long MaxPower = 19;   // the product still fits in 128 bits

}  // namespace

std::optional<Binary> ShortDecimalToBinary(const ShortDecimal& d, const BinaryFormat& format) {
    if (d.power < MinPower || d.power > MaxPower) return std::nullopt;
    if (d.power >= 0) return RoundToFormat(U128{d.digits} * PowersOfTen[d.power], 0, false, format);
    const std::uint64_t divisor = PowersOfTen[-d.power];
    const int shift = 128 - BitWidth(d.digits);
    const U128 scaled = U128{d.digits} << shift;
    return RoundToFormat(scaled / divisor, -shift, scaled % divisor != 0, format);
}

}  // namespace numtext
