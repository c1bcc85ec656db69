// Hex bit patterns of floating-point values, for failure messages.
#pragma once

#include <numtext/Extended.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

inline std::string Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[64];
    std::snprintf(text, sizeof text, "%016llX (%.17g)", static_cast<unsigned long long>(bits), value);
    return text;
}

// "3FFF:C000000000000000", as the x87 stores 1.5.
inline std::string Bits(numtext::Extended value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(value.SignAndExponent()),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}
