#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <gtest/gtest.h>

#include <cfenv>

using namespace numtext;

namespace {

std::uint16_t StatusWord() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}

TEST(FloatEnvironment, ResetLoadsTheControlWordWithFaultsFoundByFlags) {
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
    ResetFloatUnit();
    EXPECT_EQ(CurrentControlWord(), FloatControlWord | FaultFlags);
    EXPECT_EQ(StatusWord() & AllConditions, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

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
        std::fesetround(FE_DOWNWARD);
        try {
            RaiseFloatFault(c.status);
            FAIL();
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(CurrentControlWord(), FloatControlWord | FaultFlags);
            EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        }
    }
}

TEST(FloatEnvironment, CheckedStepIgnoresMaskedConditions) {
    ResetFloatUnit();
    volatile long double tiny = 0x1p-16000L;
    long double v = CheckedStep(tiny * tiny);  // underflow, inexact: silent
    EXPECT_EQ(v, 0.0L);
    volatile long double huge = 0x1p16000L;
    EXPECT_THROW(CheckedStep(huge * huge), EOverflow);
    volatile long double zero = 0.0L;
    EXPECT_THROW(CheckedStep(1.0L / zero), EZeroDivide);
    EXPECT_THROW(CheckedStep(zero / zero), EInvalidOp);
    EXPECT_EQ(StatusWord() & AllConditions, 0) << "the unit is clean after a fault";
}

TEST(FloatEnvironment, CheckedStoreOverflowsBeyondTheLargestNumber) {
    ResetFloatUnit();
    EXPECT_THROW(CheckedStore(1e309L), EOverflow);
    EXPECT_EQ(CheckedStore(1e-400L), 0.0);
    EXPECT_EQ(CheckedStore(1.7976931348623158e308L), 1.7976931348623157e308);
}

TEST(FloatEnvironment, MaskedScopeRestoresTheCallersSettings) {
    std::fesetround(FE_TOWARDZERO);
    const std::uint16_t before = CurrentControlWord();
    {
        MaskedFloatScope scope;
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        std::feraiseexcept(FE_INVALID | FE_DIVBYZERO);
    }
    EXPECT_EQ(CurrentControlWord(), before);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    ResetFloatUnit();
}

}  // namespace
