#include "CLocale.h"
#include "X87Bridge.h"

#include <numtext/NumberText.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace numtext {
namespace {

constexpr int StageOneDigits = 18;

enum class Kind { Zero, Finite, Infinite, NotANumber };

// Classifies by the encoding, so that the forms the x87 refuses as operands
// (unnormals, pseudo-infinities, pseudo-NaNs) never reach the C library.
Kind Classify(Extended value, bool& negative) {
    const std::uint64_t significand = value.Significand();
    const unsigned signAndExponent = value.SignAndExponent();
    const unsigned exponent = signAndExponent & 0x7FFF;
    negative = signAndExponent & 0x8000;
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

    if (exponent == 0) {  // zero and the values below the normal range
        return (significand & integerBit) ? Kind::Finite : Kind::Zero;  // pseudo-denormal
    }
    if (!(significand & integerBit)) return Kind::NotANumber;  // unnormal
    if (exponent == 0x7FFF) return significand == integerBit ? Kind::Infinite : Kind::NotANumber;
    return Kind::Finite;
}

// |value| rounded to 18 significant digits, ties to even (exact: the C library's
// conversion), and the power of ten of the first digit. A value that is a Number
// (every result of the panels) takes std::to_chars, which rounds the same way
// exactly, in integers, at a tenth of the cost.
int EighteenDigits(Extended value, char (&digits)[StageOneDigits]) {
    char text[48];
    const Extended magnitude = value.IsNegative() ? -value : value;
    const std::uint16_t flags = FloatFlags();
    const Number number = RoundToNumber(magnitude);
    const bool isNumber = Extended(number) == magnitude;
    ClearFloatFlags();
    RaiseFloatFlags(flags);  // formatting leaves the caller's flags as they were
    if (isNumber) {
        *std::to_chars(text, text + sizeof text - 1, number, std::chars_format::scientific,
                       StageOneDigits - 1)
             .ptr = '\0';
    } else {
        NearestRoundingScope nearest;  // the C library rounds as the unit is set
        const locale_t previous = uselocale(CLocale());
        std::snprintf(text, sizeof text, "%.*Le", StageOneDigits - 1, ToX87(magnitude));
        uselocale(previous);
    }
    // text is "d.ddddddddddddddddde±x"
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, StageOneDigits - 1);
    const char* exponent = text + StageOneDigits + 2;
    const bool negativeExponent = exponent[0] == '-';
    int power = 0;
    for (const char* p = exponent + 1; *p; ++p) power = power * 10 + (*p - '0');
    return negativeExponent ? -power : power;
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

}  // namespace

std::string FormatExponent(Extended value, int precision, int exponentDigits, char separator) {
    precision = std::clamp(precision, 2, StageOneDigits);
    if (exponentDigits < 0 || exponentDigits > 3) exponentDigits = 0;

    bool negative;
    char digits[StageOneDigits];
    int power = 0;
    switch (Classify(value, negative)) {
        case Kind::NotANumber: return "NAN";
        case Kind::Infinite: return negative ? "-INF" : "INF";
        case Kind::Zero:
            negative = false;
            std::fill(std::begin(digits), std::end(digits), '0');
            break;
        case Kind::Finite:
            power = EighteenDigits(value, digits);
            RoundToPrecision(digits, precision, power);
            break;
    }

    char text[32];
    char* out = text;
    if (negative) *out++ = '-';
    *out++ = digits[0];
    *out++ = separator;
    out = std::copy(digits + 1, digits + precision, out);
    *out++ = 'E';
    *out++ = power < 0 ? '-' : '+';
    const int magnitude = power < 0 ? -power : power;
    char exponent[8];
    char* e = std::end(exponent);
    for (int rest = magnitude; rest > 0 || e == std::end(exponent); rest /= 10) *--e = char('0' + rest % 10);
    while (std::end(exponent) - e < exponentDigits) *--e = '0';
    out = std::copy(e, std::end(exponent), out);
    return std::string(text, out);
}

std::string FormatExponent(Extended value, int precision, int exponentDigits) {
    return FormatExponent(value, precision, exponentDigits, DecimalSeparator());
}

}  // namespace numtext
