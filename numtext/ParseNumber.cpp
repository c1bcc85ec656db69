#include "CLocale.h"
#include "X87Bridge.h"
#include "ShortDecimal.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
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
// <power> is the exponent less the number of fraction digits. Short entries,
// nearly all of them, stay on the stack.
class CText {
public:
    explicit CText(std::size_t entryLength)
        : capacity_(entryLength + Reserve),
          text_(capacity_ <= sizeof local_ ? local_ : AllocateFor(capacity_)) {}

    void Append(char c) { text_[size_++] = c; }
    void Append(std::string_view digits) {
        if (digits.empty()) return;  // its data() may be null
        std::memcpy(text_ + size_, digits.data(), digits.size());
        size_ += digits.size();
    }
    void AppendPower(long long power) {
        text_[size_++] = 'e';
        size_ = std::to_chars(text_ + size_, text_ + capacity_ - 1, power).ptr - text_;
        text_[size_] = '\0';
    }
    std::size_t Size() const { return size_; }
    const char* CString() const { return text_; }

    bool negative = false;
    std::size_t significantDigits = 0;
    std::size_t digitsBegin = 0;  // where <digits> start
    long long power = 0;

private:
    static constexpr std::size_t Reserve = 24;  // sign, "0", "e", the power, NUL
    char* AllocateFor(std::size_t capacity) {
        heap_ = std::make_unique<char[]>(capacity);
        return heap_.get();
    }

    std::size_t capacity_;
    char local_[96];
    std::unique_ptr<char[]> heap_;
    char* text_;
    std::size_t size_ = 0;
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
    if (negative) out.Append('-');
    out.digitsBegin = out.Size();
    const std::size_t fractionDigits = fraction.size();
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) fraction.remove_prefix(std::min(fraction.find_first_not_of('0'), fraction.size()));
    out.Append(whole);
    out.Append(fraction);
    out.significantDigits = out.Size() - out.digitsBegin;
    if (out.significantDigits == 0) out.Append('0');
    out.power = exponent - static_cast<long long>(fractionDigits);
    out.AppendPower(out.power);
    return true;
}

// The entry as a short decimal, where its digits allow one.
std::optional<ShortDecimal> Short(const CText& c) {
    constexpr std::size_t maxDigits = 19;
    if (c.significantDigits > maxDigits) return std::nullopt;
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i < c.significantDigits; ++i)
        digits = digits * 10 + (c.CString()[c.digitsBegin + i] - '0');
    return ShortDecimal{c.negative, digits, c.power};
}

// Whether the integer of all mantissa digits lies beyond the extended range.
bool MantissaOutOfRange(const CText& c) {
    if (c.significantDigits < MantissaDigitLimit) return false;
    if (c.significantDigits > MantissaDigitLimit) return true;
    const std::string integer(c.CString() + c.digitsBegin, c.significantDigits);
    return std::isinf(strtold_l(integer.c_str(), nullptr, CLocale()));
}

// The extended value of a rewritten entry; rejects one beyond the extended range.
Extended ExtendedValue(const CText& c, std::string_view text) {
    const long double value = strtold_l(c.CString(), nullptr, CLocale());
    if (std::isinf(value)) RejectText(text);
    return FromX87(value);
}

// Rewrites an accepted entry into `c` and gives its short form where it has one;
// rejects a text that departs from the grammar or whose mantissa integer lies
// beyond the extended range.
std::optional<ShortDecimal> Accept(std::string_view text, char separator, CText& c) {
    if (!Rewrite(text, separator, c) || MantissaOutOfRange(c)) RejectText(text);
    return Short(c);
}

}  // namespace

Extended ParseNumber(std::string_view text, char separator) {
    MaskedFloatScope masked;
    CText c(text.size());
    if (const auto d = Accept(text, separator, c))
        if (const auto value = ShortDecimalToExtended(*d)) return *value;
    return ExtendedValue(c, text);
}

Extended ParseNumber(std::string_view text) { return ParseNumber(text, DecimalSeparator()); }

Number ParseAndRound(std::string_view text, char separator) {
    MaskedFloatScope masked;
    CText c(text.size());
    if (const auto d = Accept(text, separator, c))
        if (const auto value = ShortDecimalToNumber(*d)) return *value;
    const Number value = strtod_l(c.CString(), nullptr, CLocale());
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
