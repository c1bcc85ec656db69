// Exact conversion of short decimals with integer arithmetic only.
//
// Most entries have few digits and a small power of ten. Their correctly rounded
// binary value comes from one 128-bit product or quotient; no floating-point
// instruction runs, so no flag is raised that would then have to be cleared.
#pragma once

#include <numtext/FloatEnvironment.h>

#include <cstdint>
#include <optional>

namespace numtext {

// digits × 10^power, where digits < 10^19.
struct ShortDecimal {
    bool negative;
    std::uint64_t digits;
    long long power;
};

// Exactly the C library's value of `d`, for -18 <= power <= 19; nullopt outside.
std::optional<Extended> ShortDecimalToExtended(const ShortDecimal& d);
std::optional<Number> ShortDecimalToNumber(const ShortDecimal& d);

}  // namespace numtext
