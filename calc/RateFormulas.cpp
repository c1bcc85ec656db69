#include <calc/RateFormulas.h>

namespace calc {
namespace {

using numtext::CheckedStep;
using numtext::CheckedStore;

// Held as extended values so that every product and quotient is an extended one
// (a Number times a float would be computed as a Number).
constexpr Extended Kilojoule = 1000;  // kJ to J
constexpr Extended One = 1;
constexpr Extended Log2E = 1.44269504088896340735992468100189214L;

// ln x = ln 2 · log2 x in one x87 operation, rounded once. x < 0 is an invalid
// operation, x = ±0 a division by zero.
Extended Ln(Extended x) {
    Extended result;
    asm("fldln2\n\tfxch\n\tfyl2x" : "=t"(result) : "0"(x) : "st(1)");
    return CheckedStep(result);
}

Extended RoundToInteger(Extended y) {
    asm("frndint" : "+t"(y));  // to nearest, ties to even, under the control word
    return y;
}

Extended TwoToPowerMinusOne(Extended f) {  // 2^f - 1 for |f| <= 1
    asm("f2xm1" : "+t"(f));
    return f;
}

Extended ScaleByPowerOfTwo(Extended z, Extended i) {  // z · 2^i, exact unless out of range
    asm("fscale" : "+t"(z) : "u"(i));
    return z;
}

// exp x = 2^(x · log2 e), split into an integer power i and a fraction f with
// |f| <= 1/2. Overflows above the extended range; below it, becomes a
// subnormal or zero silently.
Extended Exp(Extended x) {
    const Extended y = CheckedStep(x * Log2E);
    const Extended i = CheckedStep(RoundToInteger(y));
    const Extended f = CheckedStep(y - i);
    Extended z = CheckedStep(TwoToPowerMinusOne(f));
    z = CheckedStep(z + One);
    return CheckedStep(ScaleByPowerOfTwo(z, i));
}

Extended Kelvin(Number celsius) { return CheckedStep(CelsiusOffset + celsius); }

}  // namespace

Number RateFromEnthalpyEntropy(Number dH, Number dS, Number T) {
    numtext::ClearFloatFlags();
    const Extended TK = Kelvin(T);
    const Extended RT = CheckedStep(TK * GasConstant);
    Extended a = CheckedStep(dH * Kilojoule);
    a = -a;
    a = CheckedStep(a / RT);
    const Extended b = CheckedStep(dS / GasConstant);
    Extended x = CheckedStep(a + b);
    x = CheckedStep(x + LnBoltzmannOverPlanck);
    const Extended e = Exp(x);
    const Extended k = CheckedStep(e * TK);
    return CheckedStore(k);
}

Number RateFromEntropy(Number k1, Number T1, Number dS, Number T2) {
    numtext::ClearFloatFlags();
    const Extended T2K = Kelvin(T2);
    Extended A = Ln(T2K);
    A = CheckedStep(A + LnBoltzmannOverPlanck);
    A = CheckedStep(A + CheckedStep(dS / GasConstant));
    const Extended T1K = Kelvin(T1);
    const Extended q = CheckedStep(T1K / k1);
    Extended B = Ln(q);
    B = CheckedStep(B + LnBoltzmannOverPlanck);
    B = CheckedStep(B + CheckedStep(dS / GasConstant));
    const Extended r = CheckedStep(T1K / T2K);
    const Extended P = CheckedStep(B * r);  // dH/R over T2K
    const Extended x = CheckedStep(A - P);
    return CheckedStore(Exp(x));
}

Number RateFromEnthalpy(Number k1, Number T1, Number dH, Number T2) {
    numtext::ClearFloatFlags();
    const Extended T2K = Kelvin(T2);
    const Extended p = CheckedStep(T2K * k1);
    const Extended T1K = Kelvin(T1);
    const Extended q = CheckedStep(p / T1K);
    const Extended L = Ln(q);
    const Extended u = CheckedStep(One / T1K);
    const Extended v = CheckedStep(One / T2K);
    const Extended d = CheckedStep(u - v);
    Extended h = CheckedStep(dH * Kilojoule);
    h = CheckedStep(h / GasConstant);
    const Extended P = CheckedStep(h * d);
    const Extended x = CheckedStep(L + P);
    return CheckedStore(Exp(x));
}

}  // namespace calc
