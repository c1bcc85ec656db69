// Any bytes as an entry, with "," or "." as the separator (first byte). Checks,
// beyond "no crash": an accepted text has the C library's value of its plain
// form, and the field's Number too; a rejected one raises only the conversion
// error, quoting the text by numtext::Quoted as one line of valid UTF-8; the
// caller's float settings stay, flags clear.
#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <boost/locale/utf.hpp>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The accepted form written for strtold in the C locale: [-]int.frac e exp;
// nullopt for a text to reject. Written apart from the program's own reader.
std::optional<std::string> PlainForm(const std::string& s, char separator, std::size_t& mantissaDigits) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::nullopt;
    const std::size_t e = s.find_last_not_of(' ') + 1;
    const std::string t = s.substr(b, e - b);
    std::size_t i = 0;
    std::string out;
    if (t[i] == '+' || t[i] == '-') out += t[i++] == '-' ? "-" : "";
    std::string whole, fraction;
    while (i < t.size() && Digit(t[i])) whole += t[i++];
    bool separatorSeen = i < t.size() && t[i] == separator;
    if (separatorSeen)
        for (++i; i < t.size() && Digit(t[i]);) fraction += t[i++];
    if (whole.empty() && !separatorSeen) return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        int sign = 1;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) sign = t[i++] == '-' ? -1 : 1;
        for (; i < t.size() && Digit(t[i]) && exponent < 500; ++i) exponent = exponent * 10 + (t[i] - '0');
        exponent *= sign;
    }
    if (i != t.size()) return std::nullopt;
    const std::string all = whole + fraction;
    const std::size_t first = all.find_first_not_of('0');
    mantissaDigits = first == std::string::npos ? 0 : all.size() - first;
    return out + "0" + whole + "." + fraction + "0e" + std::to_string(exponent);
}

std::uint16_t ControlWord() {
    std::uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w));
    return w;
}

void CheckSettingsKept(std::uint16_t before, const std::string& text) {
    if (ControlWord() != before) Fail("control word changed", text);
    if (std::fetestexcept(FE_ALL_EXCEPT) || numtext::FloatFlags()) Fail("flags left set", text);
}

// The C library's long double is the x87 extended format: the same bits.
bool SameBits(numtext::Extended got, long double expected) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &expected, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&expected) + 8, sizeof signAndExponent);
    return got.Significand() == significand && got.SignAndExponent() == signAndExponent;
}

// No control character, nothing that is not UTF-8: what a terminal or a box shows as it is.
bool OneLineOfUtf8(const std::string& text) {
    using Utf8 = boost::locale::utf::utf_traits<char>;
    for (auto at = text.begin(); at != text.end();) {
        const boost::locale::utf::code_point c = Utf8::decode(at, text.end());
        if (c == boost::locale::utf::illegal || c == boost::locale::utf::incomplete || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t mantissaDigits = 0;
    const auto plain = PlainForm(text, separator, mantissaDigits);
    const long double extended = plain ? std::strtold(plain->c_str(), nullptr) : 0;
    const double number = std::strtod(plain ? plain->c_str() : "0", nullptr);
    const bool inRange = plain && mantissaDigits < 4933 && !std::isinf(extended);
    const std::string message = numtext::Quoted(text) + " ist kein gültiger Gleitkommawert";
    if (!OneLineOfUtf8(message)) Fail("the quote is not one line of valid UTF-8", text);

    std::feclearexcept(FE_ALL_EXCEPT);
    const std::uint16_t before = ControlWord();
    try {
        const numtext::Extended got = numtext::ParseNumber(text, separator);
        if (!plain) Fail("accepted a text to reject", text);
        if (!SameBits(got, extended)) Fail("extended value differs", text);
    } catch (const numtext::EConvertError& e) {
        if (inRange) Fail("rejected an accepted text", text);
        if (e.Message() != message) Fail("message does not quote the text", text);
    }
    CheckSettingsKept(before, text);

    try {
        const double got = numtext::ParseAndRound(text, separator);
        if (!inRange || std::isinf(number)) Fail("stored an entry beyond range", text);
        if (std::memcmp(&got, &number, 8) != 0) Fail("Number differs", text);
    } catch (const numtext::EConvertError& e) {
        if (inRange) Fail("rejected an accepted text", text);
        if (e.Message() != message) Fail("message does not quote the text", text);
    } catch (const numtext::EOverflow&) {
        if (!inRange || !std::isinf(number)) Fail("overflow in range", text);
    }
    CheckSettingsKept(before, text);
    return 0;
}
