// The software extended arithmetic against the x87 itself (built on x86-64
// only): the same bits and the same flags on random and edge operands, for
// + - * /, the rounding to a Number, the rounding to an integer and scaling;
// and Extended's operators and negation, which are the x87's instructions here,
// against both, their flags as FloatFlags reports them.
#include "ExtendedOracle.h"

#include <numtext/FloatEnvironment.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using numtext::Extended;

struct Raw {  // an x87 register image in memory
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

Raw ToRaw(Extended x) { return {x.Significand(), x.SignAndExponent()}; }
Extended FromRaw(const Raw& r) { return Extended::FromBits(r.signAndExponent, r.significand); }

constexpr std::uint16_t ComparedFlags = 0x3D;  // all but the denormal-operand flag

enum class X87Op { Add, Subtract, Multiply, Divide };

// a op b on the x87 under the program's control word, with its status flags.
oracle::Result OnX87(X87Op op, Extended a, Extended b) {
    const Raw x = ToRaw(a), y = ToRaw(b);
    Raw r{};
    std::uint16_t status = 0;
    numtext::ResetFloatUnit();
// st(0) = a, st(1) = b; st(0) = st(0) op st(1), stored; both popped.
#define X87_BINARY(instruction)                                                                      \
    asm volatile("fldt %3\n\tfldt %2\n\t" instruction " %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)\n\t" \
                 "fnstsw %%ax"                                                                       \
                 : "=m"(r), "=a"(status)                                                             \
                 : "m"(x), "m"(y))
    switch (op) {
    case X87Op::Add: X87_BINARY("fadd"); break;
    case X87Op::Subtract: X87_BINARY("fsub"); break;
    case X87Op::Multiply: X87_BINARY("fmul"); break;
    case X87Op::Divide: X87_BINARY("fdiv"); break;
    }
#undef X87_BINARY
    numtext::ResetFloatUnit();
    return {FromRaw(r), static_cast<std::uint16_t>(status & ComparedFlags)};
}

struct Unary {
    Extended value;
    std::uint64_t numberBits;
    std::uint16_t numberFlags, integerFlags;
    Extended integer;
};

// The rounding to a Number (fstpl) and to an integer (frndint) on the x87.
Unary UnaryOnX87(Extended a) {
    const Raw x = ToRaw(a);
    Unary u{a, 0, 0, 0, Extended()};
    Raw integer{};
    std::uint16_t status = 0;
    numtext::ResetFloatUnit();
    asm volatile("fldt %2\n\tfstpl %0\n\tfnstsw %%ax" : "=m"(u.numberBits), "=a"(status) : "m"(x));
    u.numberFlags = status & ComparedFlags;
    numtext::ResetFloatUnit();
    asm volatile("fldt %2\n\tfrndint\n\tfstpt %0\n\tfnstsw %%ax" : "=m"(integer), "=a"(status) : "m"(x));
    u.integerFlags = status & ComparedFlags;
    u.integer = FromRaw(integer);
    numtext::ResetFloatUnit();
    return u;
}

oracle::Result ScaleOnX87(Extended a, int power) {
    const Raw x = ToRaw(a);
    Raw r{};
    std::uint16_t status = 0;
    numtext::ResetFloatUnit();
    asm volatile("fildl %3\n\tfldt %2\n\tfscale\n\tfstpt %0\n\tfstp %%st(0)\n\tfnstsw %%ax"
                 : "=m"(r), "=a"(status)
                 : "m"(x), "m"(power));
    numtext::ResetFloatUnit();
    return {FromRaw(r), static_cast<std::uint16_t>(status & ComparedFlags)};
}

template <class F>
oracle::Result Software(F operation) {
    numtext::ClearFloatFlags();
    const Extended r = operation();
    const oracle::Result result{r, static_cast<std::uint16_t>(numtext::FloatFlags() & ComparedFlags)};
    numtext::ClearFloatFlags();
    return result;
}

oracle::Result Software(X87Op op, Extended a, Extended b) {
    return Software([&] {
        switch (op) {
        case X87Op::Add: return numtext::software::Add(a, b);
        case X87Op::Subtract: return numtext::software::Subtract(a, b);
        case X87Op::Multiply: return numtext::software::Multiply(a, b);
        default: return numtext::software::Divide(a, b);
        }
    });
}

// The operators the program computes with, their flags read as the program
// reads them.
oracle::Result Operator(X87Op op, Extended a, Extended b) {
    return Software([&] {
        switch (op) {
        case X87Op::Add: return a + b;
        case X87Op::Subtract: return a - b;
        case X87Op::Multiply: return a * b;
        default: return a / b;
        }
    });
}

// NaNs and the encodings the x87 refuses, which the random operands leave out.
const Extended specialOperands[] = {
    Extended::FromBits(0x7FFF, 0xC000000000000001),  // quiet NaN
    Extended::FromBits(0xFFFF, 0xE000000000000000),  // quiet NaN, larger significand
    Extended::FromBits(0x7FFF, 0x8000000000000001),  // signalling NaN
    Extended::FromBits(0x3FFF, 0x4000000000000000),  // unnormal
    Extended::FromBits(0x7FFF, 0),                   // pseudo-infinity
    Extended::FromBits(0x0000, 0x8000000000000000),  // pseudo-denormal
    Extended::FromBits(0x3FFF, 0x8000000000000000),  // 1
    Extended::FromBits(0x0000, 0),                   // +0
    Extended::FromBits(0xFFFF, 0x8000000000000000),  // -inf
};

TEST(X87Differential, ArithmeticOnRandomAndSpecialOperands) {
    constexpr int casesPerOperation = 250'000;
    oracle::Operands operands(4711);
    int failures = 0;
    for (const X87Op op : {X87Op::Add, X87Op::Subtract, X87Op::Multiply, X87Op::Divide}) {
        const auto check = [&](Extended a, Extended b) {
            const oracle::Result hardware = OnX87(op, a, b), software = Software(op, a, b);
            const oracle::Result computed = Operator(op, a, b);
            if ((hardware == software && computed == software) || ++failures > 10) return;
            ADD_FAILURE() << "op " << int(op) << ' ' << oracle::Hex(a) << ", " << oracle::Hex(b)
                          << ": x87 " << oracle::Describe(hardware) << ", software " << oracle::Describe(software)
                          << ", operator " << oracle::Describe(computed);
        };
        for (const Extended a : specialOperands)
            for (const Extended b : specialOperands) check(a, b);
        for (int i = 0; i < casesPerOperation; ++i) {
            const Extended a = operands.Next();
            check(a, operands.Near(a));
        }
    }
}

// Negation is the x87's fchs here: only the sign bit turns, NaNs and the
// refused encodings included, with no flag, as in the software.
TEST(X87Differential, NegationTurnsOnlyTheSign) {
    oracle::Operands operands(2612);
    const auto check = [](Extended a) {
        const oracle::Result negated = Software([&] { return -a; });
        const oracle::Result expected{Extended::FromBits(a.SignAndExponent() ^ 0x8000, a.Significand()), 0};
        EXPECT_TRUE(negated == expected) << oracle::Hex(a) << ": " << oracle::Describe(negated);
    };
    for (const Extended a : specialOperands) check(a);
    for (int i = 0; i < 1000; ++i) check(operands.Next());
}

// A Number becomes an extended value by the x87's load here (a NaN by the
// software's bits): exact, so the rounding back gives the same bits, with no
// flag; a NaN keeps its sign and payload, quieted.
TEST(X87Differential, ANumberLoadsExactlyWithNoFlag) {
    oracle::Operands operands(1812);
    int failures = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::uint64_t bits = operands.Bits();
        if (i % 4 == 1) bits &= 0x800FFFFFFFFFFFFF;   // zeros and subnormals
        if (i % 4 == 2) bits |= 0x7FF0000000000000;   // infinities and NaNs
        volatile numtext::Number stored = numtext::detail::BitCast<numtext::Number>(bits);
        const numtext::Number number = stored;
        numtext::ClearFloatFlags();
        const Extended loaded(number);
        const numtext::Number back = numtext::RoundToNumber(loaded);
        const std::uint16_t flags = numtext::FloatFlags() & ComparedFlags;
        const bool nan = (bits & 0x7FFFFFFFFFFFFFFF) > 0x7FF0000000000000;
        const std::uint64_t expected = nan ? bits | 0x0008000000000000 : bits;
        if ((numtext::detail::BitCast<std::uint64_t>(back) == expected && flags == 0) || ++failures > 10) continue;
        ADD_FAILURE() << std::hex << bits << " loads as " << oracle::Hex(loaded) << ", flags " << flags;
    }
    const numtext::Number subnormal = 5e-324;
    EXPECT_EQ(oracle::Hex(Extended(subnormal)), oracle::Hex(Extended::FromBits(0x3BCD, std::uint64_t{1} << 63)));
}

TEST(X87Differential, RoundingToANumberAndToAnIntegerAndScaling) {
    constexpr int cases = 250'000;
    oracle::Operands operands(815);
    int failures = 0;
    const auto fail = [&](const std::string& what) {
        if (++failures <= 10) ADD_FAILURE() << what;
    };
    for (int i = 0; i < cases; ++i) {
        // Values around the Number range and around the integers, as well as anywhere.
        Extended a = operands.Next();
        const int around = static_cast<int>(operands.Bits() % 3);
        if (around == 0) a = Extended::FromBits((a.SignAndExponent() & 0x8000) | (0x3C00 + operands.Bits() % 0x800), a.Significand() | (std::uint64_t{1} << 63));
        if (around == 1) a = Extended::FromBits((a.SignAndExponent() & 0x8000) | (0x3FF0 + operands.Bits() % 0x50), a.Significand() | (std::uint64_t{1} << 63));
        const Unary hardware = UnaryOnX87(a);
        numtext::ClearFloatFlags();
        const numtext::Number number = numtext::RoundToNumber(a);
        const std::uint16_t numberFlags = numtext::FloatFlags() & ComparedFlags;
        std::uint64_t bits;
        std::memcpy(&bits, &number, sizeof bits);
        const bool nan = ((bits >> 52) & 0x7FF) == 0x7FF && (bits << 12);
        if ((bits != hardware.numberBits && !nan) || numberFlags != hardware.numberFlags)
            fail("to Number " + oracle::Hex(a));
        const oracle::Result integer = Software([&] { return numtext::RoundToInteger(a); });
        if (!(integer == oracle::Result{hardware.integer, hardware.integerFlags}))
            fail("to integer " + oracle::Hex(a) + ": x87 " + oracle::Describe({hardware.integer, hardware.integerFlags}) +
                 ", software " + oracle::Describe(integer));
        const int power = static_cast<int>(operands.Bits() % 70000) - 35000;
        const oracle::Result scaled = Software([&] { return numtext::ScaleByPowerOfTwo(a, power); });
        const oracle::Result scaledOnX87 = ScaleOnX87(a, power);
        if (!(scaled == scaledOnX87))
            fail("scale " + oracle::Hex(a) + " by " + std::to_string(power) + ": x87 " + oracle::Describe(scaledOnX87) +
                 ", software " + oracle::Describe(scaled));
    }
}

}  // namespace
