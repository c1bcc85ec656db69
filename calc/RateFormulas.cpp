#include <calc/RateFormulas.h>

#include <numtext/ExtendedFunctions.h>

namespace calc {
namespace {

constexpr Extended Kilojoule = 1000;  // kJ to J
constexpr Extended One = 1;

// How a formula takes its steps. Checked ends it at the first step that raises
// a fault flag, with that step's fault; Unchecked runs it to the end, its flags
// gathering, which spares the test of the flags after every step.
constexpr auto Checked = [](Extended value) { return numtext::CheckedStep(value); };
constexpr auto Unchecked = [](Extended value) { return value; };

// The integer power as the exponent field takes it: any magnitude beyond the
// range of the format scales to ±∞ or 0 alike. A NaN reaches here only in an
// unchecked run after an invalid operation, which the run's verdict repeats
// checked.
int ClampedPower(Extended i) {
    constexpr Extended limit = 1 << 20;
    if (i.IsNaN()) return 0;
    if (i > limit) return 1 << 20;
    if (i < -limit) return -(1 << 20);
    return static_cast<int>(numtext::RoundToNumber(i));
}

// exp x = 2^(x · log2 e), split into an integer power i and a fraction f with
// |f| <= 1/2. Overflows above the extended range; below it, becomes a
// subnormal or zero silently.
template <class Step>
Extended Exp(Step step, Extended x) {
    const Extended y = step(x * numtext::constants::Log2E);
    const Extended i = step(numtext::RoundToInteger(y));
    const Extended f = step(y - i);
    Extended z = step(numtext::TwoToPowerMinusOne(f));
    z = step(z + One);
    return step(numtext::ScaleByPowerOfTwo(z, ClampedPower(i)));
}

template <class Step>
Extended Kelvin(Step step, Number celsius) {
    return step(CelsiusOffset + Extended(celsius));
}

template <class Step>
Extended EnthalpyEntropy(Step step, Number dH, Number dS, Number T) {
    const Extended TK = Kelvin(step, T);
    const Extended RT = step(TK * GasConstant);
    Extended a = step(Extended(dH) * Kilojoule);
    a = -a;
    a = step(a / RT);
    const Extended b = step(Extended(dS) / GasConstant);
    Extended x = step(a + b);
    x = step(x + LnBoltzmannOverPlanck);
    const Extended e = Exp(step, x);
    return step(e * TK);
}

template <class Step>
Extended Entropy(Step step, Number k1, Number T1, Number dS, Number T2) {
    const Extended T2K = Kelvin(step, T2);
    Extended A = step(numtext::Ln(T2K));
    A = step(A + LnBoltzmannOverPlanck);
    A = step(A + step(Extended(dS) / GasConstant));
    const Extended T1K = Kelvin(step, T1);
    const Extended q = step(T1K / Extended(k1));
    Extended B = step(numtext::Ln(q));
    B = step(B + LnBoltzmannOverPlanck);
    B = step(B + step(Extended(dS) / GasConstant));
    const Extended r = step(T1K / T2K);
    const Extended P = step(B * r);  // dH/R over T2K
    const Extended x = step(A - P);
    return Exp(step, x);
}

template <class Step>
Extended Enthalpy(Step step, Number k1, Number T1, Number dH, Number T2) {
    const Extended T2K = Kelvin(step, T2);
    const Extended p = step(T2K * Extended(k1));
    const Extended T1K = Kelvin(step, T1);
    const Extended q = step(p / T1K);
    const Extended L = step(numtext::Ln(q));
    const Extended u = step(One / T1K);
    const Extended v = step(One / T2K);
    const Extended d = step(u - v);
    Extended h = step(Extended(dH) * Kilojoule);
    h = step(h / GasConstant);
    const Extended P = step(h * d);
    const Extended x = step(L + P);
    return Exp(step, x);
}

// The flags are sticky: when a formula's unchecked run ends with no fault flag,
// none of its steps raised one, so the checked run would have given the same
// value. Only a run that faulted runs again checked, to end at its first fault,
// since a later step may raise another (∞ − ∞ after a division by zero).
template <class Formula>
Number Evaluate(const Formula& formula) {
    numtext::ClearFaultFlags();
    const Number k = numtext::RoundToNumber(formula(Unchecked));
    if (!(numtext::FloatFlags() & numtext::FaultFlags)) return k;
    numtext::ClearFloatFlags();
    return numtext::CheckedStore(formula(Checked));
}

}  // namespace

Number RateFromEnthalpyEntropy(Number dH, Number dS, Number T) {
    return Evaluate([=](auto step) { return EnthalpyEntropy(step, dH, dS, T); });
}

Number RateFromEntropy(Number k1, Number T1, Number dS, Number T2) {
    return Evaluate([=](auto step) { return Entropy(step, k1, T1, dS, T2); });
}

Number RateFromEnthalpy(Number k1, Number T1, Number dH, Number T2) {
    return Evaluate([=](auto step) { return Enthalpy(step, k1, T1, dH, T2); });
}

}  // namespace calc
