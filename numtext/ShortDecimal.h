// Exact conversion of short decimals in 128-bit integers.
//
// Most entries have few digits and a small power of ten. Their correctly rounded
// binary value comes from one 128-bit product or quotient.
#pragma once

#include "BinaryFloat.h"

#include <cstdint>
#include <optional>

namespace numtext {

// digits × 10^power, where digits < 10^19.
struct ShortDecimal {
    bool negative;
    std::uint64_t digits;
    long long power;
};

// The correctly rounded value of `d` (digits not 0) for -18 <= power <= 19,
// where it is always a normal value of either format; nullopt outside.
std::optional<Binary> ShortDecimalToBinary(const ShortDecimal& d, const BinaryFormat& format);

}  // namespace numtext
