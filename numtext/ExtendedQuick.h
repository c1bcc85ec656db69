// The quick path of Ln and TwoToPowerMinusOne: an approximation in 128-bit
// integer arithmetic with a known error bound, rounded only where that bound
// cannot change the rounding (nullopt otherwise). The argument is normalised,
// finite and not zero; for the logarithm positive and not a power of two.
#pragma once

#include "ExtendedRounding.h"

namespace numtext::detail {

std::optional<Extended> QuickLn(const Unpacked& x) noexcept;
std::optional<Extended> QuickTwoToPowerMinusOne(const Unpacked& f) noexcept;

}  // namespace numtext::detail
