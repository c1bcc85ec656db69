// Rate constants from activation parameters by the transition-state-theory rate
// equation in its logarithmic form:
//
//   ln k = ln TK + ln(kB/h) + dS/R - 1000 dH / (R TK),   TK = T + 273.15
//
// Arguments and results are Numbers; dH in kJ/mol, dS in J/(mol K), temperatures
// in °C, k in L/(mol s). Each function computes in the extended format, one
// rounded step at a time in a fixed order, and rounds only its result to a
// Number. The first fault in step order ends the call with EInvalidOp,
// EZeroDivide or EOverflow; underflow is silent (a result below the Number range
// is a subnormal or 0). After a fault the floating-point flags have been reset,
// so the next call computes as on a fresh start. The same arguments give the
// same bits on every processor.
//
//   RateFromEnthalpyEntropy(80, -50, 25)          → 1.4658153e-4
//   RateFromEnthalpyEntropy(-1687, 0, 25)         → EOverflow
//   RateFromEntropy(0, 25, -50, 35)               → EZeroDivide (k1 = 0)
//   RateFromEntropy(0.001, 25, -50, -300)         → EInvalidOp (ln of T2K < 0)
//   RateFromEnthalpy(1.466e-4, 25, 80, 35)        → 4.3180528e-4
//   RateFromEnthalpy(-0.001, 25, 80, 35)          → EInvalidOp (ln of a negative)
#pragma once

#include <numtext/FloatEnvironment.h>

namespace calc {

using numtext::Extended;
using numtext::Number;

// The nearest extended values of the decimal constants.
inline constexpr Extended CelsiusOffset = Extended::FromBits(0x4007, 0x8893333333333333);  // 273.15, °C to K
inline constexpr Extended GasConstant = Extended::FromBits(0x4002, 0x8507D2C7B890D5A6);    // 8.31441, J/(mol K)
// 23.759971 = ln(kB/h), kB/h in 1/(s K)
inline constexpr Extended LnBoltzmannOverPlanck = Extended::FromBits(0x4003, 0xBE146BACF7446F9C);

// k at T from dH and dS. Faults: EOverflow only.
Number RateFromEnthalpyEntropy(Number dH, Number dS, Number T);

// k2 at T2 from k1 at T1 and dS. Faults: EInvalidOp (T2 below -273.15 °C, or k1
// and T1K of opposite signs), EZeroDivide (k1 = ±0), EOverflow.
Number RateFromEntropy(Number k1, Number T1, Number dS, Number T2);

// k2 at T2 from k1 at T1 and dH. Faults: EZeroDivide (k1 = ±0), EInvalidOp (an
// odd number of k1, T1K and T2K negative), EOverflow.
Number RateFromEnthalpy(Number k1, Number T1, Number dH, Number T2);

}  // namespace calc
