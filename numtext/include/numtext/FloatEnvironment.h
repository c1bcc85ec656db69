// The x87 floating-point environment that all arithmetic of the program runs in.
//
// The program's control setting is FloatControlWord: 64-bit significand, rounding
// to nearest with ties to even, and three conditions treated as faults: invalid
// operation, division by zero and overflow. Denormal operands, underflow and
// inexact results are silent.
//
// Letting the processor trap on the three faults would deliver them as SIGFPE,
// from anywhere (the C library included), instead of as exceptions of our own. So
// the hardware runs with every condition masked, and the code that computes looks
// at the unit's sticky flags after each step (CheckedStep): the first step that
// raises a fault flag throws EInvalidOp, EZeroDivide or EOverflow, after the unit
// has been reset, so the next computation starts as on a fresh start.
#pragma once

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

namespace numtext {

using Extended = long double;  // 80-bit x87 extended value
using Number = double;         // 64-bit binary floating-point value

// x87 control word: precision control 64 bits (0x300), round to nearest (0),
// infinity control (0x1000), denormal, underflow and precision masked (0x32).
inline constexpr std::uint16_t FloatControlWord = 0x1332;

// x87 status and mask bits of the conditions.
inline constexpr std::uint16_t InvalidFlag = 0x01;
inline constexpr std::uint16_t ZeroDivideFlag = 0x04;
inline constexpr std::uint16_t OverflowFlag = 0x08;
inline constexpr std::uint16_t AllConditions = 0x3F;

// The conditions FloatControlWord leaves unmasked: those that are faults.
inline constexpr std::uint16_t FaultFlags = ~FloatControlWord & AllConditions;
static_assert(FaultFlags == (InvalidFlag | ZeroDivideFlag | OverflowFlag));

// Empties the register stack, clears every flag and loads FloatControlWord (with
// the fault conditions detected by flag tests instead of traps); clears the SSE
// unit's flags too. Run first at start-up and after every arithmetic fault.
void ResetFloatUnit() noexcept;

// The control word the hardware runs with (see above), reserved bits cleared.
std::uint16_t CurrentControlWord() noexcept;

// Clears the x87 flags; a computation starts with this so that a condition left
// by unrelated code is not taken for its own.
inline void ClearFloatFlags() noexcept { asm volatile("fnclex"); }

// Resets the unit and throws the fault class of the first fault flag in `status`
// (invalid operation before division by zero before overflow).
[[noreturn]] void RaiseFloatFault(std::uint16_t status);

// One step of a computation: `value` is fully computed before the unit's status
// is read, and every later step starts from the value returned here, so the
// compiler can move no arithmetic across the test.
inline Extended CheckedStep(Extended value) {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status), "+t"(value));
    if (status & FaultFlags) RaiseFloatFault(status);
    return value;
}

// The rounding of an extended value to a Number, as a checked step: a value
// beyond the largest Number raises EOverflow; one below the range becomes a
// subnormal or zero silently.
inline Number CheckedStore(Extended value) {
    Number stored;
    std::uint16_t status;
    asm volatile("fstl %0\n\tfnstsw %1" : "=m"(stored), "=a"(status) : "t"(value));
    if (status & FaultFlags) RaiseFloatFault(status);
    return stored;
}

// Holds the caller's control settings (x87 and SSE) for the lifetime of the
// object and runs with every condition masked, 64-bit precision and rounding to
// nearest. At the end the caller's settings are back, with all flags cleared.
class MaskedFloatScope {
public:
    MaskedFloatScope() noexcept;
    ~MaskedFloatScope();
    MaskedFloatScope(const MaskedFloatScope&) = delete;
    MaskedFloatScope& operator=(const MaskedFloatScope&) = delete;

private:
    std::uint16_t controlWord_;
    std::uint32_t mxcsr_;
};

// Rounds to nearest for the lifetime of the object, whatever the caller set;
// touches nothing else and costs one read where the caller rounds to nearest.
class NearestRoundingScope {
public:
    NearestRoundingScope() noexcept;
    ~NearestRoundingScope();
    NearestRoundingScope(const NearestRoundingScope&) = delete;
    NearestRoundingScope& operator=(const NearestRoundingScope&) = delete;

private:
    std::uint16_t controlWord_;
};

}  // namespace numtext
