#include "EighteenDigits.h"

#include <numtext/NumberText.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace numtext {
namespace {

enum class Kind { Zero, Finite, Infinite, NotANumber };

// |value| = significand × 2^exponent for a finite value.
struct Magnitude {
    std::uint64_t significand;
    int exponent;
};

// Classifies by the encoding, so that the forms the x87 refuses as operands
// (unnormals, pseudo-infinities, pseudo-NaNs) are NaN here too.
Kind Classify(std::uint16_t signAndExponent, std::uint64_t significand, bool& negative, Magnitude& magnitude) {
    const unsigned exponent = signAndExponent & 0x7FFF;
    negative = signAndExponent & 0x8000;
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    constexpr int bias = 16383 + 63;

    if (exponent == 0) {  // zero and the values below the normal range
        if (!(significand & integerBit)) return Kind::Zero;
        magnitude = {significand, 1 - bias};  // pseudo-denormal: read as the smallest exponent
        return Kind::Finite;
    }
    if (!(significand & integerBit)) return Kind::NotANumber;  // unnormal
    if (exponent == 0x7FFF) return significand == integerBit ? Kind::Infinite : Kind::NotANumber;
    magnitude = {significand, static_cast<int>(exponent) - bias};
    return Kind::Finite;
}

// Rounds the first `precision` digits by the next one, 5..9 up; a carry through
// all nines leaves a single 1 and raises the power by one.
void RoundToPrecision(char (&digits)[StageOneDigits], int precision, int& power) {
    if (precision >= StageOneDigits) return;
    const bool up = digits[precision] >= '5';
    std::fill(digits + precision, digits + StageOneDigits, '0');
    if (!up) return;
    for (int i = precision - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits[0] = '1';
    ++power;
}

// Until every target has it as a type of its own, the extended value is the
// x87's long double, which has the same bits.
void ToBits(Extended value, std::uint16_t& signAndExponent, std::uint64_t& significand) {
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
}

}  // namespace

std::string FormatExponent(Extended value, int precision, int exponentDigits, char separator) {
    precision = std::clamp(precision, 2, StageOneDigits);
    if (exponentDigits < 0 || exponentDigits > 3) exponentDigits = 0;

    std::uint16_t signAndExponent;
    std::uint64_t significand;
    ToBits(value, signAndExponent, significand);
    bool negative;
    Magnitude magnitude{};
    char digits[StageOneDigits];
    int power = 0;
    switch (Classify(signAndExponent, significand, negative, magnitude)) {
        case Kind::NotANumber: return "NAN";
        case Kind::Infinite: return negative ? "-INF" : "INF";
        case Kind::Zero:
            negative = false;
            std::fill(std::begin(digits), std::end(digits), '0');
            break;
        case Kind::Finite: {
            const DecimalDigits d = EighteenDigits(magnitude.significand, magnitude.exponent);
            std::to_chars(digits, std::end(digits), d.digits);  // exactly 18: 10^17 <= d < 10^18
            power = d.power;
            RoundToPrecision(digits, precision, power);
            break;
        }
    }

    char text[32];
    char* out = text;
    if (negative) *out++ = '-';
    *out++ = digits[0];
    *out++ = separator;
    out = std::copy(digits + 1, digits + precision, out);
    *out++ = 'E';
    *out++ = power < 0 ? '-' : '+';
    const int exponentMagnitude = power < 0 ? -power : power;
    char exponent[8];
    char* e = std::end(exponent);
    for (int rest = exponentMagnitude; rest > 0 || e == std::end(exponent); rest /= 10) *--e = char('0' + rest % 10);
    while (std::end(exponent) - e < exponentDigits) *--e = '0';
    out = std::copy(e, std::end(exponent), out);
    return std::string(text, out);
}

std::string FormatExponent(Extended value, int precision, int exponentDigits) {
    return FormatExponent(value, precision, exponentDigits, DecimalSeparator());
}

}  // namespace numtext
