// Exact conversion of any decimal by big-integer arithmetic.
//
// The path for what the short one cannot take: many digits, or a large power of
// ten. One exact quotient, then one rounding, so the result is correctly rounded
// whatever the length of the text.
#pragma once

#include "BinaryFloat.h"

#include <optional>
#include <string_view>

namespace numtext {

// digits × 10^power correctly rounded to `format`, where `digits` holds only the
// ASCII digits 0..9 (any number, leading zeros allowed); nullopt beyond the
// format's largest value; a value below half the smallest subnormal is zero.
//   ("1", 4932) → 1e4932 in ExtendedFormat      ("1", 4933) → nullopt
//   ("25", -1) → 2.5                             ("1", -5000) → 0
std::optional<Binary> LongDecimalToBinary(std::string_view digits, long long power, const BinaryFormat& format);

}  // namespace numtext
