// Input quoted for a message: what a file, a field or an argument holds, shown
// as plain text that says what it is, however hostile the bytes.
//
//   - printable UTF-8 stands as it is, spaces included;
//   - control characters and NUL (U+0000 to U+001F, U+007F) become \xNN, the C1
//     controls, the line and paragraph separators and the marks that turn the
//     direction of text (U+0080 to U+009F, U+2028, U+2029, U+202A to U+202E,
//     U+2066 to U+2069) \u{NNNN}, so nothing in a message breaks its line or
//     reorders what a reader sees;
//   - a byte that is no part of valid UTF-8 (a lone continuation byte, a
//     truncated or overlong sequence, a surrogate) becomes \xNN;
//   - a backslash stays a backslash: a message is read, not parsed back;
//   - beyond QuotedLength characters, the first and last QuotedLength / 2 are
//     shown with "…" between, so a megabyte cell makes a message of one line.
//
//   Quoted("abc")          → "'abc'"
//   Quoted("1\0" "5")      → "'1\x005'"        Quoted("a\tb")  → "'a\x09b'"
//   Quoted("\xFF" "5")     → "'\xFF5'"         Quoted("5\u202E") → "'5\u{202E}'"
//   Quoted("Fähre µs")     → "'Fähre µs'"
//   Quoted(200 × "7")      → "'7777…7777'" (40, "…", 40)
//
// A path (a file or folder a message names) is quoted by the same rules but
// three: between „ and “, its backslashes doubled, so that a name holding the
// four characters \x0A is told from one holding a line break, and never
// shortened, so that the file can be found by what the message shows:
//
//   Quoted("/tmp/m\n.csv", Quoting::Path) → "„/tmp/m\x0A.csv“"  (a line break in it)
//   Quoted("a\\b", Quoting::Path)        → "„a\\b“"      (one backslash in the name)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// Characters (escapes count as one) a quote shows whole.
inline constexpr std::size_t QuotedLength = 80;

enum class Quoting { Entry, Path };

// The text between its quotes, as above.
std::string Quoted(std::string_view text, Quoting quoting = Quoting::Entry);

}  // namespace numtext
