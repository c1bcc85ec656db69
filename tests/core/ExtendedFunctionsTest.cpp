// Ln and TwoToPowerMinusOne against MPFR, where their rounding is hardest or
// their definition has exact cases, then on seeded random arguments.
#include "ExtendedOracle.h"

#include <numtext/FloatEnvironment.h>

#include <gtest/gtest.h>

namespace {

using numtext::Extended;
using oracle::Op;

using oracle::Top;
using oracle::X;

// Counts and reports the first few differences from MPFR over many arguments.
class Differences {
public:
    explicit Differences(Op op) : op_(op) {}
    void Check(Extended x, const char* why = "") {
        const oracle::Result expected = oracle::Reference(op_, x);
        const oracle::Result ours = oracle::Ours(op_, x);
        if (ours == expected || ++count_ > 10) return;
        ADD_FAILURE() << oracle::OpNames[int(op_)] << '(' << oracle::Hex(x) << "): " << oracle::Describe(ours)
                      << ", MPFR " << oracle::Describe(expected) << ' ' << why;
    }

private:
    Op op_;
    int count_ = 0;
};

TEST(Ln, EveryPowerOfTwoIsTheRoundedProductOfLn2AndItsExponent) {
    Differences ln(Op::Ln);
    for (int biased = 1; biased <= 0x7FFE; ++biased) ln.Check(X(static_cast<std::uint16_t>(biased), Top));
    for (int bit = 0; bit < 63; ++bit) ln.Check(X(0, std::uint64_t{1} << bit), "subnormal power of two");
}

TEST(Ln, NearOne) {
    Differences ln(Op::Ln);
    for (std::uint64_t k = 1; k <= 2000; ++k) {
        ln.Check(X(0x3FFF, Top + k), "above 1");
        ln.Check(X(0x3FFE, ~std::uint64_t{0} - (k - 1)), "below 1");
    }
    for (int bit = 0; bit < 63; ++bit) {
        ln.Check(X(0x3FFF, Top | (std::uint64_t{1} << bit)), "1 + 2^-k");
        ln.Check(X(0x3FFE, ~(std::uint64_t{1} << bit)), "1 - 2^-k");
    }
}

TEST(TwoToPowerMinusOne, NearZeroHalfAndMinusHalf) {
    Differences f(Op::TwoToPowerMinusOne);
    f.Check(X(0x3FFE, 0xB8AA3B295C17F0BC), "where processors differ in the last bit");
    f.Check(X(0x3FFE, Top), "1/2");
    f.Check(X(0xBFFE, Top), "-1/2");
    for (std::uint64_t k = 0; k < 2000; ++k) {
        f.Check(X(0x3FFD, ~std::uint64_t{0} - k), "below 1/2");
        f.Check(X(0xBFFD, ~std::uint64_t{0} - k), "above -1/2");
    }
    for (int biased = 1; biased < 0x3FFE; biased += 7) {
        f.Check(X(static_cast<std::uint16_t>(biased), Top), "tiny powers of two");
        f.Check(X(static_cast<std::uint16_t>(0x8000 | biased), 0xC90FDAA22168C235), "tiny negatives");
    }
    for (int bit = 0; bit < 64; ++bit) f.Check(X(0, std::uint64_t{1} << bit >> 1 | 1), "subnormal f");
}

// The arguments each function defines exactly, with the flags they raise.
TEST(ExtendedFunctions, SpecialArguments) {
    const struct {
        Op op;
        Extended argument, expected;
        std::uint16_t flags;
        const char* why;
    } cases[] = {
        {Op::Ln, Extended(1), X(0, 0), 0, "ln 1 is +0, exact"},
        {Op::Ln, Extended(2), numtext::constants::Ln2, 0, "ln 2 is the extended ln 2, exactly so defined"},
        {Op::Ln, Extended(0.0), X(0xFFFF, Top), numtext::ZeroDivideFlag, "+0: zero divide, -inf"},
        {Op::Ln, X(0x8000, 0), X(0xFFFF, Top), numtext::ZeroDivideFlag, "-0 alike"},
        {Op::Ln, Extended(-1), X(0xFFFF, 0xC000000000000000), numtext::InvalidFlag, "negative: invalid"},
        {Op::Ln, X(0xFFFF, Top), X(0xFFFF, 0xC000000000000000), numtext::InvalidFlag, "-inf: invalid"},
        {Op::Ln, X(0x7FFF, Top), X(0x7FFF, Top), 0, "+inf stays"},
        {Op::TwoToPowerMinusOne, X(0, 0), X(0, 0), 0, "+0 stays, exact"},
        {Op::TwoToPowerMinusOne, X(0x8000, 0), X(0x8000, 0), 0, "-0 stays"},
        {Op::TwoToPowerMinusOne, X(0x7FFF, Top), X(0x7FFF, Top), 0, "+inf stays"},
        {Op::TwoToPowerMinusOne, X(0xFFFF, Top), Extended(-1), 0, "-inf gives -1"},
        {Op::TwoToPowerMinusOne, X(0x3FFE, 0xB8AA3B295C17F0BC), X(0x3FFE, 0xA61298E1E069BC97), numtext::InexactFlag,
         "where processors differ in the last bit: the correctly rounded value"},
        {Op::TwoToPowerMinusOne, X(0x0000, 1), X(0x0000, 1), numtext::UnderflowFlag | numtext::InexactFlag,
         "the least subnormal: ln 2 of it rounds back to it, tiny and inexact"},
    };
    for (const auto& c : cases) {
        const oracle::Result r = oracle::Ours(c.op, c.argument);
        EXPECT_EQ(oracle::Describe(r), oracle::Describe({c.expected, c.flags}))
            << oracle::OpNames[int(c.op)] << ": " << c.why;
    }
}

TEST(ExtendedFunctions, RandomArgumentsAsMpfr) {
    constexpr int casesPerFunction = 1'000'000;
    oracle::Operands operands(20261218);
    Differences ln(Op::Ln), f(Op::TwoToPowerMinusOne);
    for (int i = 0; i < casesPerFunction; ++i) {
        ln.Check(operands.LnArgument());
        f.Check(operands.Fraction());
    }
}

}  // namespace
