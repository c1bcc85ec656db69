// Any 10-byte extended value, the encodings the x87 refuses included, with a
// precision and an exponent digit count from two more bytes. Checks: at most 26
// characters, the layout, a first digit that is no 0 unless the value shows as
// zero, and the caller's control word kept.
#include <numtext/NumberText.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

bool Digits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    return std::all_of(s.begin() + from, s.begin() + from + count, [](char c) { return c >= '0' && c <= '9'; });
}

void CheckLayout(const std::string& s, int precision, int exponentDigits, char separator) {
    if (s == "INF" || s == "-INF" || s == "NAN") return;
    std::size_t i = s[0] == '-' ? 1 : 0;
    const int p = std::clamp(precision, 2, 18);
    const int d = (exponentDigits >= 0 && exponentDigits <= 3) ? exponentDigits : 0;
    if (!Digits(s, i, 1) || s[i + 1] != separator || !Digits(s, i + 2, p - 1)) Fail("mantissa layout", s);
    const bool zero = s[i] == '0';
    if (zero && (i == 1 || s.find_first_not_of("0", i + 2) != i + 1 + p)) Fail("signed or odd zero", s);
    i += 1 + p;
    if (s[i] != 'E' || (s[i + 1] != '+' && s[i + 1] != '-')) Fail("exponent layout", s);
    const std::size_t exponentLength = s.size() - i - 2;
    if (exponentLength < std::size_t(std::max(d, 1)) || !Digits(s, i + 2, exponentLength)) Fail("exponent digits", s);
    if (zero && s.substr(i) != "E+" + std::string(std::max(d, 1), '0')) Fail("zero exponent", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, data, sizeof significand);
    std::memcpy(&signAndExponent, data + 8, sizeof signAndExponent);
    const auto value = numtext::Extended::FromBits(signAndExponent, significand);
    const int precision = size > 10 ? static_cast<std::int8_t>(data[10]) : 4;
    const int exponentDigits = size > 11 ? static_cast<std::int8_t>(data[11]) : 2;
    const char separator = size > 12 && (data[12] & 1) ? '.' : ',';

    std::uint16_t before, after;
    asm volatile("fnstcw %0" : "=m"(before));
    const std::string text = numtext::FormatExponent(value, precision, exponentDigits, separator);
    asm volatile("fnstcw %0" : "=m"(after));
    if (after != before) Fail("control word changed", text);
    if (text.size() > 26) Fail("longer than 26 characters", text);
    CheckLayout(text, precision, exponentDigits, separator);
    return 0;
}
