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

inline std::string Bits(long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string text;
    char hex[4];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
        if (i == 8) text += ':';
    }
    char decimal[64];
    std::snprintf(decimal, sizeof decimal, " (%.21Lg)", value);
    return text + decimal;
}

inline long double ExtendedFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline long double ToLongDouble(numtext::Extended value) {
    return ExtendedFromBits(value.SignAndExponent(), value.Significand());
}

inline std::string Bits(numtext::Extended value) { return Bits(ToLongDouble(value)); }

inline numtext::Extended FromLongDouble(long double value) {
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return numtext::Extended::FromBits(signAndExponent, significand);
}
