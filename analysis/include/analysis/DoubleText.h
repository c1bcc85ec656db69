#pragma once

#include <string>

// Text of a double, the same on every target. std::to_chars writes it where
// the C++ library has the floating-point overloads; where it does not
// (emscripten's libc++), the C library's printf, which is exact, gives the
// same characters. Always '.' as the decimal point, no locale.
namespace analysis {

// The shortest text that reads back as `value`, as std::to_chars(first, last,
// value) writes it: fixed or scientific, whichever is shorter, fixed on a tie.
//   0.1 → "0.1", 100 → "100", 1e5 → "1e+05", 1.5e-07 → "1.5e-07", -0.0 → "-0"
std::string ShortestText(double value);

// `significant` digits (≥ 1) in printf's "%.*g" form, as
// std::to_chars(…, std::chars_format::general, significant) writes it.
//   (0.000123456, 3) → "0.000123", (1234567, 3) → "1.23e+06"
std::string GeneralText(double value, int significant);

// `decimals` places (≥ 0) in printf's "%.*f" form, rounded on the exact value,
// as std::to_chars(…, std::chars_format::fixed, decimals) writes it.
//   (2.5, 0) → "2", (0.125, 2) → "0.12", (1e22, 1) → "10000000000000000000000.0"
std::string FixedText(double value, int decimals);

// The same three from the C library's printf and strtod alone: what the ones
// above use where std::to_chars is missing, here to be checked against it.
namespace printed {
std::string ShortestText(double value);
std::string GeneralText(double value, int significant);
std::string FixedText(double value, int decimals);
}  // namespace printed

}  // namespace analysis
