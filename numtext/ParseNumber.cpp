#include "LongDecimal.h"
#include "ShortDecimal.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <algorithm>
#include <string>

namespace numtext {
namespace {

// An integer of this many digits is at least 10^4933, beyond the extended range;
// one of one digit fewer may or may not be.
constexpr std::size_t MantissaDigitLimit = 4933;
// Reading exponent digits stops once the running value reaches this.
constexpr int ExponentStop = 500;
// The most digits a ShortDecimal holds.
constexpr std::size_t ShortDigits = 19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An accepted entry: its mantissa digits from the first non-zero one, split by
// the separator, and the power of ten of the last of them.
struct Decimal {
    bool negative = false;
    std::string_view whole, fraction;
    long long power = 0;  // the exponent less the number of fraction digits

    std::size_t SignificantDigits() const { return whole.size() + fraction.size(); }
};

[[noreturn]] void RejectText(std::string_view text) {
    throw EConvertError(Quoted(text) + " ist kein gültiger Gleitkommawert");
}

// The grammar of the header; false where the text departs from it.
bool Read(std::string_view s, char separator, Decimal& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    const std::size_t mantissaBegin = i;
    while (i < n && IsDigit(s[i])) ++i;
    std::string_view whole = s.substr(mantissaBegin, i - mantissaBegin), fraction;
    const bool hasSeparator = i < n && s[i] == separator;
    if (hasSeparator) {
        const std::size_t fractionBegin = ++i;
        while (i < n && IsDigit(s[i])) ++i;
        fraction = s.substr(fractionBegin, i - fractionBegin);
    }
    if (whole.empty() && !hasSeparator) return false;  // neither a digit nor the separator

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

    out.negative = negative;
    out.power = exponent - static_cast<long long>(fraction.size());
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) fraction.remove_prefix(std::min(fraction.find_first_not_of('0'), fraction.size()));
    out.whole = whole;
    out.fraction = fraction;
    return true;
}

// The value of `d` in `format`; nullopt beyond its largest value. Short entries,
// nearly all of them, stay in 64- and 128-bit integers.
std::optional<Binary> ToBinary(const Decimal& d, const BinaryFormat& format) {
    if (d.SignificantDigits() <= ShortDigits) {
        std::uint64_t digits = 0;
        for (std::string_view part : {d.whole, d.fraction})
            for (char c : part) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (digits == 0) return Binary{0, format.minExponent};
        if (const auto b = ShortDecimalToBinary({d.negative, digits, d.power}, format)) return b;
    }
    std::string digits;
    digits.reserve(d.SignificantDigits());
    digits.append(d.whole).append(d.fraction);
    return LongDecimalToBinary(digits, d.power, format);
}

// Whether the integer of all mantissa digits lies beyond the extended range.
bool MantissaOutOfRange(const Decimal& d) {
    if (d.SignificantDigits() < MantissaDigitLimit) return false;
    if (d.SignificantDigits() > MantissaDigitLimit) return true;
    return !ToBinary({false, d.whole, d.fraction, 0}, ExtendedFormat);
}

// The entry read by the grammar; rejects a text that departs from it or whose
// mantissa integer lies beyond the extended range.
Decimal Accept(std::string_view text, char separator) {
    Decimal d;
    if (!Read(text, separator, d) || MantissaOutOfRange(d)) RejectText(text);
    return d;
}

}  // namespace

// Integers only: no floating-point flag is raised, and those of the caller are
// cleared first, as the contract says.
Extended ParseNumber(std::string_view text, char separator) {
    ClearFloatFlags();
    const Decimal d = Accept(text, separator);
    const auto b = ToBinary(d, ExtendedFormat);
    if (!b) RejectText(text);
    return EncodeExtended(d.negative, *b);
}

Extended ParseNumber(std::string_view text) { return ParseNumber(text, DecimalSeparator()); }

Number ParseAndRound(std::string_view text, char separator) {
    ClearFloatFlags();
    const Decimal d = Accept(text, separator);
    if (const auto b = ToBinary(d, NumberFormat)) return EncodeNumber(d.negative, *b);
    // Beyond the Number range: a conversion error where it lies beyond the
    // extended range as well, an overflow at the store otherwise.
    if (!ToBinary(d, ExtendedFormat)) RejectText(text);
    throw EOverflow();
}

Number ParseAndRound(std::string_view text) { return ParseAndRound(text, DecimalSeparator()); }

}  // namespace numtext
