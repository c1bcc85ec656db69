#include <calc/RateFormulas.h>

#include <numtext/ExtendedFunctions.h>

namespace calc {
namespace {

using numtext::CheckedStep;
using numtext::CheckedStore;

constexpr Extended Kilojoule = 1000;  // kJ to J
constexpr Extended One = 1;

// ln x = ln 2 · log2 x rounded once. x < 0 is an invalid operation, x = ±0 a
// division by zero.
Extended CheckedLn(Extended x) { return CheckedStep(numtext::Ln(x)); }

// The integer power as the exponent field takes it: any magnitude beyond the
// range of the format scales to ±∞ or 0 alike.
int ClampedPower(Extended i) {
    constexpr Extended limit = 1 << 20;
    if (i > limit) return 1 << 20;
    if (i < -limit) return -(1 << 20);
    return static_cast<int>(numtext::RoundToNumber(i));
}

// exp x = 2^(x · log2 e), split into an integer power i and a fraction f with
// |f| <= 1/2. Overflows above the extended range; below it, becomes a
// subnormal or zero silently.
Extended Exp(Extended x) {
    const Extended y = CheckedStep(x * numtext::constants::Log2E);
    const Extended i = CheckedStep(numtext::RoundToInteger(y));
    const Extended f = CheckedStep(y - i);
    Extended z = CheckedStep(numtext::TwoToPowerMinusOne(f));
    z = CheckedStep(z + One);
    return CheckedStep(numtext::ScaleByPowerOfTwo(z, ClampedPower(i)));
}

Extended Kelvin(Number celsius) { return CheckedStep(CelsiusOffset + Extended(celsius)); }

}  // namespace

Number RateFromEnthalpyEntropy(Number dH, Number dS, Number T) {
    numtext::ClearFloatFlags();
    const Extended TK = Kelvin(T);
    const Extended RT = CheckedStep(TK * GasConstant);
    Extended a = CheckedStep(Extended(dH) * Kilojoule);
    a = -a;
    a = CheckedStep(a / RT);
    const Extended b = CheckedStep(Extended(dS) / GasConstant);
    Extended x = CheckedStep(a + b);
    x = CheckedStep(x + LnBoltzmannOverPlanck);
    const Extended e = Exp(x);
    const Extended k = CheckedStep(e * TK);
    return CheckedStore(k);
}

Number RateFromEntropy(Number k1, Number T1, Number dS, Number T2) {
    numtext::ClearFloatFlags();
    const Extended T2K = Kelvin(T2);
    Extended A = CheckedLn(T2K);
    A = CheckedStep(A + LnBoltzmannOverPlanck);
    A = CheckedStep(A + CheckedStep(Extended(dS) / GasConstant));
    const Extended T1K = Kelvin(T1);
    const Extended q = CheckedStep(T1K / Extended(k1));
    Extended B = CheckedLn(q);
    B = CheckedStep(B + LnBoltzmannOverPlanck);
    B = CheckedStep(B + CheckedStep(Extended(dS) / GasConstant));
    const Extended r = CheckedStep(T1K / T2K);
    const Extended P = CheckedStep(B * r);  // dH/R over T2K
    const Extended x = CheckedStep(A - P);
    return CheckedStore(Exp(x));
}

Number RateFromEnthalpy(Number k1, Number T1, Number dH, Number T2) {
    numtext::ClearFloatFlags();
    const Extended T2K = Kelvin(T2);
    const Extended p = CheckedStep(T2K * Extended(k1));
    const Extended T1K = Kelvin(T1);
    const Extended q = CheckedStep(p / T1K);
    const Extended L = CheckedLn(q);
    const Extended u = CheckedStep(One / T1K);
    const Extended v = CheckedStep(One / T2K);
    const Extended d = CheckedStep(u - v);
    Extended h = CheckedStep(Extended(dH) * Kilojoule);
    h = CheckedStep(h / GasConstant);
    const Extended P = CheckedStep(h * d);
    const Extended x = CheckedStep(L + P);
    return CheckedStore(Exp(x));
}

}  // namespace calc
