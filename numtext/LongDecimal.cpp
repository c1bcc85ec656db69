#include "LongDecimal.h"
#include "BigInteger.h"

#include <algorithm>

namespace numtext {

std::optional<Binary> LongDecimalToBinary(std::string_view digits, long long power, const BinaryFormat& format) {
    const Binary zero{0, format.minExponent};
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return zero;
    const std::size_t last = digits.find_last_not_of('0');
    power += static_cast<long long>(digits.size() - 1 - last);  // trailing zeros cost nothing as a power
    digits = digits.substr(first, last + 1 - first);

    // 10^(magnitude - 1) <= value < 10^magnitude
    const long long magnitude = static_cast<long long>(digits.size()) + power;
    if (magnitude - 1 >= format.overflowPower) return std::nullopt;
    if (magnitude <= format.zeroPower) return zero;

    // value = numerator / denominator × 2^power: 10^power as 5^power × 2^power.
    BigInteger numerator = DecimalInteger(digits), denominator = 1;
    if (power >= 0) numerator *= PowerOfFive(static_cast<unsigned>(power));
    else denominator = PowerOfFive(static_cast<unsigned>(-power));

    // 2^e <= value < 2^(e + 1)
    long long e = static_cast<long long>(msb(numerator)) - static_cast<long long>(msb(denominator));
    if (e >= 0 ? numerator < (denominator << e) : (numerator << -e) < denominator) --e;
    e += power;

    // The quotient to two bits below the last place, and whether anything is left.
    const long long lastPlace = std::max<long long>(e - (format.significandBits - 1), format.minExponent);
    const long long scale = lastPlace - 2;
    if (power >= scale) numerator <<= power - scale;
    else denominator <<= scale - power;
    BigInteger quotient, remainder;
    divide_qr(numerator, denominator, quotient, remainder);
    return RoundToFormat(ToU128(quotient), scale, remainder != 0, format);
}

}  // namespace numtext
