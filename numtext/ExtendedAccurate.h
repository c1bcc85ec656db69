// The multiple-precision path of Ln and TwoToPowerMinusOne, for the arguments
// whose quick approximation leaves the rounding open. The argument is finite,
// not zero, and (for the logarithm) positive and not a power of two, so the
// value is never exact and never halfway between two extended values.
#pragma once

#include "ExtendedRounding.h"

namespace numtext::detail {

Extended AccurateLn(const Unpacked& x) noexcept;
Extended AccurateTwoToPowerMinusOne(const Unpacked& f) noexcept;

}  // namespace numtext::detail
