#include <numtext/QuotedText.h>

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

const struct {
    std::string text;
    std::string quoted;
    const char* why;
} quotes[] = {
    {"1,5e-3 x", "'1,5e-3 x'", "printable ASCII stands as it is, blanks included"},
    {"Fähre µs ΔH‡ 😀", "'Fähre µs ΔH‡ 😀'", "printable UTF-8 of two, three and four bytes too"},
    {"", "''", "nothing"},
    {"1\0" "5"s, "'1\\x005'", "a NUL byte would end the message where C strings are read"},
    {"a\tb\r\nc\x7F", "'a\\x09b\\x0D\\x0Ac\\x7F'", "controls would break or overwrite the line"},
    {"\x1B[2J", "'\\x1B[2J'", "a terminal's escape sequence is shown, not obeyed"},
    {"5\u202E3\u2066", "'5\\u{202E}3\\u{2066}'", "marks that turn the text's direction"},
    {"\u0085\u2028", "'\\u{0085}\\u{2028}'", "a C1 control and the line separator"},
    {"\xFF" "5\x80", "'\\xFF5\\x80'", "bytes that are no UTF-8, and the text after them kept"},
    {"\xC3", "'\\xC3'", "a sequence broken off at the end"},
    {"\xC3" "5", "'\\xC35'", "a sequence broken off by a character, which stays"},
    {"\xC0\xAF", "'\\xC0\\xAF'", "an overlong '/'"},
    {"\xED\xA0\x80", "'\\xED\\xA0\\x80'", "a surrogate encoded as UTF-8"},
    {"a\\x41", "'a\\x41'", "a backslash stays a backslash"},
    {std::string(80, '7'), "'" + std::string(80, '7') + "'", "at the length shown whole"},
    {std::string(81, '7'), "'" + std::string(40, '7') + "…" + std::string(40, '7') + "'", "beyond it shortened"},
    {std::string(1 << 20, '5') + "x", "'" + std::string(40, '5') + "…" + std::string(39, '5') + "x'",
     "a megabyte: its start and end"},
    {std::string(50, '\0') + std::string(50, 'a'), "'" + [] {
         std::string escaped;
         for (int i = 0; i < 40; ++i) escaped += "\\x00";
         return escaped;
     }() + "…" + std::string(40, 'a') + "'",
     "an escape counts as one character, never cut"},
    {std::string(45, 'a') + "ä" + std::string(35, 'b'), "'" + std::string(40, 'a') + "…" + std::string(4, 'a') +
     "ä" + std::string(35, 'b') + "'", "a character of two bytes is never cut"},
};

TEST(Quoted, ShowsInputAsPlainTextOfOneLine) {
    for (const auto& c : quotes) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(numtext::Quoted(c.text), c.quoted);
    }
}

const struct {
    std::string path;
    std::string quoted;
    const char* why;
} paths[] = {
    {"/tmp/Ölbad 25 °C.csv", "„/tmp/Ölbad 25 °C.csv“", "UTF-8 as it stands"},
    {"a\0b.pdf"s, "„a\\x00b.pdf“", "a NUL never echoed raw"},
    {"m\n.csv\r", "„m\\x0A.csv\\x0D“", "no line of its own in a message"},
    {"\x1b[31mrot", "„\\x1B[31mrot“", "no terminal escape"},
    {"\xFF\xFE.csv", "„\\xFF\\xFE.csv“", "invalid bytes"},
    {"\xC3", "„\\xC3“", "a sequence cut short"},
    {"\xC0\xAF", "„\\xC0\\xAF“", "an overlong slash"},
    {"\xED\xA0\x80", "„\\xED\\xA0\\x80“", "a surrogate"},
    {"\xC2\x85\u202E", "„\\u{0085}\\u{202E}“", "a C1 control (NEL) and a mark that turns the text's direction"},
    {"a\\b", "„a\\\\b“", "a backslash doubled, so that an escape is never ambiguous"},
    {"m\\x0A.csv", "„m\\\\x0A.csv“", "a name holding an escape's characters, told from one with a line break"},
    {"/" + std::string(300, 'd') + "/m.csv", "„/" + std::string(300, 'd') + "/m.csv“", "never shortened"},
};

TEST(Quoted, ShowsAPathWholeWithItsBackslashesDoubled) {
    for (const auto& c : paths) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(numtext::Quoted(c.path, numtext::Quoting::Path), c.quoted);
    }
}

}  // namespace
