// The big integers of the exact conversions: Boost's header-only cpp_int, which
// builds on every target.
#pragma once

#include "BinaryFloat.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <string_view>

namespace numtext {

using BigInteger = boost::multiprecision::cpp_int;

// The integer the ASCII digits 0..9 spell.
BigInteger DecimalInteger(std::string_view digits);

BigInteger PowerOfFive(unsigned power);

// x, known to be below 2^128.
U128 ToU128(const BigInteger& x);

}  // namespace numtext
