// The exact first stage of the formatter: a binary value rounded to 18
// significant decimal digits, to nearest with ties to even.
#pragma once

#include <cstdint>

namespace numtext {

inline constexpr int StageOneDigits = 18;

// The 18 digits as one integer d (10^17 <= d < 10^18) and the power of ten of
// the first: significand × 2^exponent ≈ d × 10^(power − 17).
struct DecimalDigits {
    std::uint64_t digits;
    int power;
};

// significand must not be 0.
//   (1, 0) → {100000000000000000, 0}     (3, -1) → {150000000000000000, 0}
//   (0x8000000000000000, -16445) → {336210314311209351, -4932}
DecimalDigits EighteenDigits(std::uint64_t significand, int exponent);

}  // namespace numtext
