// The floating-point environment that all arithmetic of the program runs in.
//
// The program's control setting is FloatControlWord: 64-bit significand, rounding
// to nearest with ties to even, and three conditions treated as faults: invalid
// operation, division by zero and overflow. Denormal operands, underflow and
// inexact results are silent.
//
// The arithmetic is the extended format (Extended.h), which records its
// conditions in sticky flags and never traps. The first step of a computation
// that raises a fault flag ends it (CheckedStep, the flags' test after a step):
// it throws EInvalidOp, EZeroDivide or EOverflow, after the environment has
// been reset, so the next computation starts as on a fresh start. A computation
// may test the sticky flags once at its end instead, and run again step by step
// only when they hold a fault (calc's rate formulas do). On x86, whose
// x87 computes + − × ÷, the unit is loaded with the program's control word at
// start-up, after every fault and in every thread that computes: its precision
// and rounding decide those results.
#pragma once

#include <numtext/Extended.h>

#include <cstdint>

namespace numtext {

// x87 control word: precision control 64 bits (0x300), round to nearest (0),
// infinity control (0x1000), denormal, underflow and precision masked (0x32).
inline constexpr std::uint16_t FloatControlWord = 0x1332;

// The conditions FloatControlWord leaves unmasked: those that are faults.
inline constexpr std::uint16_t FaultFlags = ~FloatControlWord & AllConditions;
static_assert(FaultFlags == (InvalidFlag | ZeroDivideFlag | OverflowFlag));

// Clears the thread's flags; on x86 also empties the x87 register stack, clears
// its flags and loads FloatControlWord (with the fault conditions masked, since
// faults are found by flag tests, never by traps) and clears the SSE unit's
// flags. Run first at start-up and after every arithmetic fault.
void ResetFloatUnit() noexcept;

#if defined(__x86_64__) || defined(__i386__)
// The control word the x87 runs with (see above), reserved bits cleared.
std::uint16_t CurrentControlWord() noexcept;
#endif

// Clears the thread's flags when a fault flag is among them, for a computation
// whose verdict looks at the fault flags only: after one without a fault (nearly
// every one) only inexact and underflow are set, and on x86 reading the x87's
// flags costs a fraction of clearing them.
inline void ClearFaultFlags() noexcept {
    if (FloatFlags() & FaultFlags) ClearFloatFlags();
}

// Resets the environment and throws the fault class of the first fault flag in
// `flags` (invalid operation before division by zero before overflow).
[[noreturn]] void RaiseFloatFault(std::uint16_t flags);

// One step of a computation: the flags the step raised decide whether it ends
// the computation.
inline Extended CheckedStep(Extended value) {
    if (const std::uint16_t flags = FloatFlags(); flags & FaultFlags) RaiseFloatFault(flags);
    return value;
}

// The rounding of an extended value to a Number, as a checked step: a value
// beyond the largest Number raises EOverflow; one below the range becomes a
// subnormal or zero silently.
inline Number CheckedStore(Extended value) {
    const Number stored = RoundToNumber(value);
    if (const std::uint16_t flags = FloatFlags(); flags & FaultFlags) RaiseFloatFault(flags);
    return stored;
}

}  // namespace numtext
