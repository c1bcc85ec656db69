// Passing values between the software extended format and the C library's
// x87 long double, for the text conversions that still use the C library.
#pragma once

#include <numtext/Extended.h>

#include <cstdint>
#include <cstring>

namespace numtext {

inline Extended FromX87(long double value) noexcept {
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Extended::FromBits(signAndExponent, significand);
}

inline long double ToX87(Extended value) noexcept {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

}  // namespace numtext
