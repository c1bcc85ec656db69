#include <numtext/QuotedText.h>

#include <boost/locale/utf.hpp>

#include <array>
#include <cstdio>
#include <deque>

namespace numtext {
namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;
using boost::locale::utf::code_point;

bool ShownAsEscape(code_point c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(const char* format, unsigned value) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// One character as it is shown, from `at`, which it moves past the character
// or past the one byte that is no part of valid UTF-8.
std::string ShownCharacter(std::string_view::const_iterator& at, std::string_view::const_iterator end, Quoting quoting) {
    const auto start = at;
    const code_point c = Utf8::decode(at, end);
    if (c == boost::locale::utf::illegal || c == boost::locale::utf::incomplete) {
        at = start + 1;  // what follows the bad byte may still be good text
        return Escape("\\x%02X", static_cast<unsigned char>(*start));
    }
    if (c == '\\' && quoting == Quoting::Path) return "\\\\";
    if (!ShownAsEscape(c)) return std::string(start, at);
    return c < 0x80 ? Escape("\\x%02X", c) : Escape("\\u{%04X}", c);
}

}  // namespace

std::string Quoted(std::string_view text, Quoting quoting) {
    const bool whole = quoting == Quoting::Path;
    // One pass that keeps the last half in a window: a megabyte costs no more memory than a line.
    std::string head = whole ? "„" : "'";
    std::deque<std::string> tail;
    std::size_t count = 0;
    for (auto at = text.begin(); at != text.end(); ++count) {
        std::string shown = ShownCharacter(at, text.end(), quoting);
        if (whole || count < QuotedLength / 2) {
            head += shown;
            continue;
        }
        tail.push_back(std::move(shown));
        if (tail.size() > QuotedLength - QuotedLength / 2) tail.pop_front();
    }
    if (!whole && count > QuotedLength) head += "…";
    for (const std::string& shown : tail) head += shown;
    return head + (whole ? "“" : "'");
}

}  // namespace numtext
