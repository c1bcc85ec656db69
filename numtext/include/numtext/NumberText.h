// Number text: entries to numbers, results to text, and the decimal separator.
//
// Texts are UTF-8. Both conversions use one decimal separator, a single byte;
// the overloads without a separator argument use the process-wide one that
// ReadDecimalSeparator sets.
//
// Accepted entries, read left to right; the whole text must have this form:
//   spaces*  [+|-]  digits* [SEP digits*]  [(E|e) [+|-] digits*]  spaces*
//   - only the space (32) is blank: a tab or a no-break space rejects the text;
//   - the mantissa holds at least one digit or the separator, so a lone
//     separator is 0 and "-," is negative zero;
//   - exponent digits are read into a running value (value * 10 + digit) that
//     stops right after the digit bringing it to 500 or more; a digit left over
//     rejects the text. No exponent digits at all ("1e", "1e-") is exponent 0;
//   - nothing may stand between sign, mantissa and exponent, spaces included;
//     words (inf, nan), other digit characters, thousands separators: rejected.
//   Every digit counts. The value is correctly rounded.
//
// Examples with SEP ",":
//   "1,5" → 1.5      "␣␣-1,5␣␣" → -1.5    ",5" → 0.5      "5," → 5
//   "," → 0          "-," → -0            "1e" → 1        "1e0000000000005" → 1e5
//   "1e500" → 1e500 as an extended value; ParseAndRound raises EOverflow
//   "1e-4999" → 0    rejected: "", "␣", "+", "e5", "1␣e3", "--5", "1,5,3", "1.5",
//   "\t5", "1e4933", "1e4999" (beyond the extended range), "1e5000" (digit left over)
//
// A rejected text raises EConvertError("'<text>' ist kein gültiger Gleitkommawert")
// with the text quoted by Quoted (QuotedText.h): blanks included, control
// characters and bytes that are not UTF-8 escaped, a long one shortened in the middle.
#pragma once

#include <numtext/FloatEnvironment.h>

#include <string>
#include <string_view>

namespace numtext {

// The value of an accepted entry as an extended value, correctly rounded.
// Throws EConvertError for a rejected text, also for a value (or an integer of
// all its mantissa digits) beyond the extended range; a value below the range
// becomes a subnormal or zero. Raises no arithmetic fault and leaves the caller's
// floating-point settings as they were, with the flags clear.
Extended ParseNumber(std::string_view text, char separator);
Extended ParseNumber(std::string_view text);

// The Number an entry field yields: the same acceptance as ParseNumber, and the
// correctly rounded Number of the decimal text (converted straight, without a
// rounding to extended on the way). A value beyond the Number range that
// ParseNumber would accept raises EOverflow; below the range: subnormal or zero.
Number ParseAndRound(std::string_view text, char separator);
Number ParseAndRound(std::string_view text);

// Scientific notation with `precision` significant digits (clamped to 2..18) and
// at least `exponentDigits` exponent digits (0..3, otherwise 0). The value is
// first rounded to 18 digits (ties to even), then the next digit decides the
// shown ones: 5..9 round up, 0..4 cut off. Never fails; at most 26 characters.
//   (1, 4, 2) → "1,000E+00"     (-0.00123) → "-1,230E-03"   (1234.5) → "1,235E+03"
//   (9.99951) → "1,000E+01"     (1.0585) → "1,059E+00"      (1e100) → "1,000E+100"
//   (-0), subnormals → "0,000E+00"     +inf → "INF"   -inf → "-INF"   NaN → "NAN"
std::string FormatExponent(Extended value, int precision, int exponentDigits, char separator);
std::string FormatExponent(Extended value, int precision, int exponentDigits);

// The process-wide decimal separator; "." until ReadDecimalSeparator runs.
char DecimalSeparator() noexcept;

// Sets the decimal separator from the numeric locale of the environment
// (LC_ALL, LC_NUMERIC, LANG), read afresh at each call: its radix character when
// that is exactly one byte, "." otherwise.
void ReadDecimalSeparator();

// Sets the decimal separator to `separator`, for a program whose user names it
// instead of the locale (ardelvik-cli --decimal-separator).
void SetDecimalSeparator(char separator) noexcept;

}  // namespace numtext
