#include "CLocale.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace numtext {
namespace {

// An integer of this many digits is at least 10^4933, beyond the extended range;
// one of one digit fewer may or may not be.
constexpr std::size_t MantissaDigitLimit = 4933;
// Reading exponent digits stops once the running value reaches this.
constexpr int ExponentStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An accepted entry rewritten for the C library: "[-]<digits>e<power>", where
// <digits> are all mantissa digits from the first non-zero one (or "0") and
// <power> is the exponent less the number of fraction digits.
struct CText {
    std::string text;
    std::size_t significantDigits = 0;
    std::size_t digitsBegin = 0;  // where <digits> start in text
};

[[noreturn]] void RejectText(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

// The grammar of the header; false where the text departs from it.
bool Rewrite(std::string_view s, char separator, CText& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    const std::size_t intBegin = i;
    while (i < n && IsDigit(s[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i, fracEnd = i;
    bool hasSeparator = false;
    if (i < n && s[i] == separator) {
        hasSeparator = true;
        fracBegin = ++i;
        while (i < n && IsDigit(s[i])) ++i;
        fracEnd = i;
    }
    if (intBegin == intEnd && !hasSeparator) return false;

    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        while (i < n && IsDigit(s[i])) {
            exponent = exponent * 10 + (s[i++] - '0');
            if (exponent >= ExponentStop) break;
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (i < n && s[i] == ' ') ++i;
    if (i != n) return false;

    std::string& t = out.text;
    t.clear();
    t.reserve(intEnd - intBegin + fracEnd - fracBegin + 24);
    if (negative) t += '-';
    out.digitsBegin = t.size();
    for (std::size_t k = intBegin; k < fracEnd; ++k) {
        const bool leadingZero = t.size() == out.digitsBegin && s[k] == '0';
        if (IsDigit(s[k]) && !leadingZero) t += s[k];  // the separator is skipped
    }
    out.significantDigits = t.size() - out.digitsBegin;
    if (out.significantDigits == 0) t += '0';

    const long long power = exponent - static_cast<long long>(fracEnd - fracBegin);
    char buffer[24] = {'e'};
    const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, power).ptr;
    t.append(buffer, end);
    return true;
}

// Whether the integer of all mantissa digits lies beyond the extended range.
bool MantissaOutOfRange(const CText& c) {
    if (c.significantDigits < MantissaDigitLimit) return false;
    if (c.significantDigits > MantissaDigitLimit) return true;
    const std::string integer = c.text.substr(c.digitsBegin, c.significantDigits);
    return std::isinf(strtold_l(integer.c_str(), nullptr, CLocale()));
}

// The rewritten form of an accepted entry; rejects a text that departs from the
// grammar or whose mantissa integer lies beyond the extended range.
CText Rewritten(std::string_view text, char separator) {
    CText c;
    if (!Rewrite(text, separator, c) || MantissaOutOfRange(c)) RejectText(text);
    return c;
}

// The extended value of a rewritten entry; rejects one beyond the extended range.
Extended ExtendedValue(const CText& c, std::string_view text) {
    const Extended value = strtold_l(c.text.c_str(), nullptr, CLocale());
    if (std::isinf(value)) RejectText(text);
    return value;
}

}  // namespace

Extended ParseNumber(std::string_view text, char separator) {
    MaskedFloatScope masked;
    return ExtendedValue(Rewritten(text, separator), text);
}

Extended ParseNumber(std::string_view text) { return ParseNumber(text, DecimalSeparator()); }

Number ParseAndRound(std::string_view text, char separator) {
    MaskedFloatScope masked;
    const CText c = Rewritten(text, separator);
    const Number value = strtod_l(c.text.c_str(), nullptr, CLocale());
    if (std::isinf(value)) {
        // Beyond the Number range: a conversion error where it lies beyond the
        // extended range as well, an overflow at the store otherwise.
        ExtendedValue(c, text);
        throw EOverflow();
    }
    return value;
}

Number ParseAndRound(std::string_view text) { return ParseAndRound(text, DecimalSeparator()); }

}  // namespace numtext
