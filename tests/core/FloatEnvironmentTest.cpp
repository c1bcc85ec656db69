#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <gtest/gtest.h>

#include <cfenv>

using namespace numtext;

namespace {

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t StatusWord() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}
#endif

TEST(FloatEnvironment, ResetClearsTheFlags) {
    RaiseFloatFlags(AllConditions);
    ResetFloatUnit();
    EXPECT_EQ(FloatFlags(), 0);
}

#if defined(__x86_64__) || defined(__i386__)
TEST(FloatEnvironment, ResetLoadsTheControlWordWithFaultsFoundByFlags) {
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
    ResetFloatUnit();
    EXPECT_EQ(CurrentControlWord(), FloatControlWord | FaultFlags);
    EXPECT_EQ(StatusWord() & AllConditions, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
#endif

TEST(FloatEnvironment, FirstFaultFlagDecidesTheClassAndTheUnitIsResetBeforeTheThrow) {
    const struct {
        std::uint16_t status;
        const char* className;
        const char* message;
    } cases[] = {
        {InvalidFlag, "EInvalidOp", "Ungültige Gleitkommaoperation"},
        {ZeroDivideFlag, "EZeroDivide", "Gleitkommadivision durch Null"},
        {OverflowFlag, "EOverflow", "Gleitkommaüberlauf"},
        {InvalidFlag | ZeroDivideFlag | OverflowFlag, "EInvalidOp", "Ungültige Gleitkommaoperation"},
        {ZeroDivideFlag | OverflowFlag | 0x20, "EZeroDivide", "Gleitkommadivision durch Null"},
    };
    for (const auto& c : cases) {
        RaiseFloatFlags(c.status);
        try {
            RaiseFloatFault(c.status);
            FAIL();
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(FloatFlags(), 0);
        }
    }
}

TEST(FloatEnvironment, CheckedStepIgnoresMaskedConditions) {
    ResetFloatUnit();
    const Extended tiny = Extended::FromBits(0x0001, 0x8000000000000000);  // 2^-16382
    const Extended huge = Extended::FromBits(0x7FFE, 0x8000000000000000);  // 2^16383
    const Extended zero;
    EXPECT_TRUE(CheckedStep(tiny * tiny) == zero) << "underflow, inexact: silent";
    EXPECT_EQ(FloatFlags(), UnderflowFlag | InexactFlag);
    EXPECT_THROW(CheckedStep(huge * huge), EOverflow);
    EXPECT_EQ(FloatFlags(), 0) << "the flags are clear after a fault";
    EXPECT_THROW(CheckedStep(Extended(1) / zero), EZeroDivide);
    EXPECT_THROW(CheckedStep(zero / zero), EInvalidOp);
    EXPECT_EQ(FloatFlags(), 0);
}

TEST(FloatEnvironment, CheckedStoreOverflowsBeyondTheLargestNumber) {
    const struct {
        Extended value;
        bool overflows;
        Number stored;
        const char* why;
    } cases[] = {
        {Extended::FromBits(0x43FF, 0x8000000000000000), true, 0, "2^1024"},
        {Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00), true, 0, "halfway above the largest: to even, beyond"},
        {Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFBFF), false, 1.7976931348623157e308, "just below halfway"},
        {Extended::FromBits(0xC3FE, 0xFFFFFFFFFFFFFC00), true, 0, "negative side alike"},
        {Extended::FromBits(0x3A7D, 0x8000000000000000), false, 0.0, "2^-1410: zero, silently"},
        {Extended::FromBits(0x3BCD, 0x8000000000000000), false, 0x1p-1074, "2^-1074, the least subnormal"},
        {Extended::FromBits(0x3BCC, 0x8000000000000000), false, 0.0, "2^-1075, halfway to it: to even, zero"},
        {Extended::FromBits(0x3BCC, 0x8000000000000001), false, 0x1p-1074, "a hair above halfway"},
    };
    for (const auto& c : cases) {
        ResetFloatUnit();
        if (c.overflows) {
            EXPECT_THROW(CheckedStore(c.value), EOverflow) << c.why;
        } else {
            EXPECT_EQ(CheckedStore(c.value), c.stored) << c.why;
        }
    }
}

}  // namespace
