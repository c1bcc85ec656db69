// The software extended arithmetic against MPFR: chosen edge cases with the
// reason each is there, then a seeded random run per operation.
#include "ExtendedOracle.h"

#include <gtest/gtest.h>

namespace {

using numtext::Extended;
using oracle::Op;

using oracle::Top;
using oracle::X;

void ExpectAsMpfr(Op op, Extended a, Extended b, const char* why) {
    const oracle::Result expected = oracle::Reference(op, a, b);
    const oracle::Result ours = oracle::Ours(op, a, b);
    EXPECT_TRUE(ours == expected) << oracle::Hex(a) << ' ' << oracle::OpNames[int(op)] << ' ' << oracle::Hex(b)
                                  << ": " << oracle::Describe(ours) << ", MPFR " << oracle::Describe(expected)
                                  << " (" << why << ')';
}

struct Case {
    Op op;
    Extended a, b;
    const char* why;
};

const Case edgeCases[] = {
    {Op::Add, X(0x3FFF, Top), X(0x3FBF, Top), "1 + 2^-64: a tie, to even (down)"},
    {Op::Add, X(0x3FFF, Top | 1), X(0x3FBF, Top), "odd + half an ulp: a tie, to even (up)"},
    {Op::Add, X(0x3FFF, Top), X(0x3FBF, Top | 1), "a hair above the tie: up"},
    {Op::Add, X(0x3FFF, ~0ull), X(0x3FBF, Top), "carry out of the significand: next binade"},
    {Op::Add, X(0x3FFF, Top), X(0x0000, 1), "the least subnormal is far below: inexact only"},
    {Op::Subtract, X(0x3FFF, Top), X(0x3FBE, Top | 1), "borrow across the binade with a sticky bit"},
    {Op::Subtract, X(0x3FFF, Top), X(0x3FFF, Top), "x - x is +0"},
    {Op::Add, X(0x8000, 0), X(0x8000, 0), "-0 + -0 is -0"},
    {Op::Add, X(0x8000, 0), X(0x0000, 0), "-0 + +0 is +0"},
    {Op::Subtract, X(0x8000, 0), X(0x0000, 0), "-0 - +0 is -0"},
    {Op::Add, X(0x0000, 0x7FFFFFFFFFFFFFFF), X(0x0000, 1), "subnormals summing to the least normal"},
    {Op::Subtract, X(0x0001, Top), X(0x0000, 1), "the least normal less a subnormal: exact subnormal"},
    {Op::Add, X(0x7FFE, ~0ull), X(0x7FBE, Top), "the largest plus half an ulp: to even, overflow"},
    {Op::Add, X(0x7FFE, ~0ull), X(0x7FBD, ~0ull), "the largest plus less than half an ulp: stays"},
    {Op::Add, X(0x7FFF, Top), X(0xFFFF, Top), "inf - inf is invalid"},
    {Op::Add, X(0x7FFF, Top), X(0xBFFF, Top), "inf + finite is inf, exact"},
    {Op::Multiply, X(0x3FFF, Top | 1), X(0x3FFF, Top | 1), "(1 + u)^2: 2u exact, u^2 sticky"},
    {Op::Multiply, X(0x3FFF, 0xC000000000000001), X(0x4000, 0xAAAAAAAAAAAAAAAB), "rounding of a long product"},
    {Op::Multiply, X(0x0001, Top), X(0x3FFE, Top), "least normal / 2: exact subnormal, no underflow"},
    {Op::Multiply, X(0x0001, Top | 1), X(0x3FFE, Top), "an odd least normal / 2: tiny and inexact"},
    {Op::Multiply, X(0x0001, ~0ull), X(0x3FFE, ~0ull), "rounds up to the least normal: not tiny after rounding"},
    {Op::Multiply, X(0x0001, Top), X(0x3FFE, ~0ull), "just below the least normal after rounding: tiny"},
    {Op::Multiply, X(0x0001, Top), X(0x3FBE, Top), "exactly half the least subnormal: to even, zero"},
    {Op::Multiply, X(0x0001, Top), X(0x3FBE, Top | 1), "a hair above half the least subnormal: it"},
    {Op::Multiply, X(0x0001, Top), X(0x0001, Top), "far below the range: zero, underflow"},
    {Op::Multiply, X(0x7FFE, Top), X(0x4000, Top), "2^16383 * 2: overflow"},
    {Op::Multiply, X(0xC000, Top), X(0x0000, 0), "-2 * +0 is -0"},
    {Op::Multiply, X(0x7FFF, Top), X(0x8000, 0), "inf * 0 is invalid"},
    {Op::Divide, X(0x3FFF, Top), X(0x4000, 0xC000000000000000), "1/3"},
    {Op::Divide, X(0x3FFF, Top), X(0x3FFF, ~0ull), "quotient of 64 bits: the extra bit by long division"},
    {Op::Divide, X(0x3FFF, ~0ull), X(0x3FFF, Top | 1), "quotient of 65 bits"},
    {Op::Divide, X(0x0001, Top), X(0x4000, 0xC000000000000000), "a subnormal quotient, inexact"},
    {Op::Divide, X(0x0000, 0x3), X(0x4000, Top), "an exact subnormal quotient: no underflow"},
    {Op::Divide, X(0x7FFE, ~0ull), X(0x3FFE, ~0ull), "overflow of a quotient"},
    {Op::Divide, X(0x3FFF, Top), X(0x0000, 0), "1 / +0: zero divide, +inf"},
    {Op::Divide, X(0xBFFF, Top), X(0x0000, 0), "-1 / +0: zero divide, -inf"},
    {Op::Divide, X(0x0000, 0), X(0x8000, 0), "0 / 0 is invalid"},
    {Op::Divide, X(0x7FFF, Top), X(0x7FFF, Top), "inf / inf is invalid"},
    {Op::Divide, X(0x7FFF, Top), X(0x0000, 0), "inf / 0 is inf, no zero divide"},
    {Op::Divide, X(0x3FFF, Top), X(0xFFFF, Top), "1 / -inf is -0"},
    {Op::Divide, X(0x0000, 1), X(0x7FFE, Top), "the least subnormal / huge: zero, underflow"},
};

TEST(ExtendedArithmetic, EdgeCasesAsMpfr) {
    for (const Case& c : edgeCases) ExpectAsMpfr(c.op, c.a, c.b, c.why);
}

TEST(ExtendedArithmetic, KnownResults) {
    const struct {
        Extended value, expected;
        const char* why;
    } cases[] = {
        {Extended(1) / Extended(3), X(0x3FFD, 0xAAAAAAAAAAAAAAAB), "1/3 rounds up"},
        {Extended(0.5) + Extended(0.25), Extended(0.75), "exact"},
        {-Extended(0.0), X(0x8000, 0), "negation is exact, zero included"},
        {X(0x0001, Top) * Extended(0.5), X(0x0000, 0x4000000000000000), "a subnormal result"},
        {Extended(5e-324), X(0x3BCD, Top), "a subnormal Number is a normal extended value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oracle::Hex(c.value), oracle::Hex(c.expected)) << c.why;
    }
    numtext::ClearFloatFlags();
    (void)(Extended(1) / Extended(3));
    EXPECT_EQ(numtext::FloatFlags(), numtext::InexactFlag);
    numtext::ClearFloatFlags();
    (void)(X(0x0001, Top) * Extended(0.5));
    EXPECT_EQ(numtext::FloatFlags(), 0) << "an exact subnormal result raises nothing";
    (void)(X(0x0001, Top | 1) * Extended(0.5));
    EXPECT_EQ(numtext::FloatFlags(), numtext::UnderflowFlag | numtext::InexactFlag);
    numtext::ClearFloatFlags();
}

TEST(ExtendedArithmetic, ComparisonsAreQuietAndNaNIsUnordered) {
    const Extended nan = X(0xFFFF, 0xC000000000000000), one = Extended(1), negativeZero = X(0x8000, 0);
    numtext::ClearFloatFlags();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < one || one < nan || nan <= nan);
    EXPECT_TRUE(negativeZero == Extended(0.0) && !(negativeZero < Extended(0.0)));
    EXPECT_TRUE(X(0x0000, 1) < X(0x0001, Top) && X(0x8001, Top) < X(0x8000, 1)) << "subnormals order";
    EXPECT_TRUE(X(0xFFFF, Top) < X(0xFFFE, ~0ull) && X(0x7FFE, ~0ull) < X(0x7FFF, Top)) << "infinities";
    EXPECT_EQ(numtext::FloatFlags(), 0);
}

TEST(ExtendedArithmetic, RandomOperandsAsMpfr) {
    constexpr int casesPerOperation = 1'000'000;
    for (const Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide}) {
        oracle::Operands operands(20261217 + int(op));
        int failures = 0;
        for (int i = 0; i < casesPerOperation && failures < 10; ++i) {
            const Extended a = operands.Next();
            const Extended b = operands.Near(a);
            const oracle::Result expected = oracle::Reference(op, a, b);
            const oracle::Result ours = oracle::Ours(op, a, b);
            if (!(ours == expected)) {
                ++failures;
                ADD_FAILURE() << oracle::Hex(a) << ' ' << oracle::OpNames[int(op)] << ' ' << oracle::Hex(b) << ": "
                              << oracle::Describe(ours) << ", MPFR " << oracle::Describe(expected);
            }
        }
    }
}

}  // namespace
