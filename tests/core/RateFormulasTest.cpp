#include "Bits.h"

#include <calc/RateFormulas.h>
#include <numtext/Faults.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

using namespace calc;

namespace {

// The value rounded to eight significant digits, or the fault's class name.
std::string EightDigitsOrFault(const std::function<Number()>& call) {
    try {
        char text[32];
        std::snprintf(text, sizeof text, "%.7e", call());
        return text;
    } catch (const numtext::EMathError& e) {
        return e.ClassName();
    }
}

const struct {
    const char* call;
    std::function<Number()> run;
    const char* expected;
} calls[] = {
    {"H/S(80, -50, 25)", [] { return RateFromEnthalpyEntropy(80, -50, 25); }, "1.4658153e-04"},
    {"H/S(80, -50, 35)", [] { return RateFromEnthalpyEntropy(80, -50, 35); }, "4.3175088e-04"},
    {"H/S(0, 0, 25)", [] { return RateFromEnthalpyEntropy(0, 0, 25); }, "6.2123957e+12"},
    {"H/S(0, 0, 0)", [] { return RateFromEnthalpyEntropy(0, 0, 0); }, "5.6914838e+12"},
    {"H/S(100, 0, 100)", [] { return RateFromEnthalpyEntropy(100, 0, 100); }, "7.8090262e-02"},
    {"S(1.466e-4, 25, -50, 35)", [] { return RateFromEntropy(1.466e-4, 25, -50, 35); }, "4.3180352e-04"},
    {"H(1.466e-4, 25, 80, 35)", [] { return RateFromEnthalpy(1.466e-4, 25, 80, 35); }, "4.3180528e-04"},
    {"H/S(-1686, 0, 25)", [] { return RateFromEnthalpyEntropy(-1686, 0, 25); }, "1.4775734e+308"},
    {"H/S(-1687, 0, 25)", [] { return RateFromEnthalpyEntropy(-1687, 0, 25); }, "EOverflow"},
    {"H/S(1700, 0, 25)", [] { return RateFromEnthalpyEntropy(1700, 0, 25); }, "9.2100023e-286"},
    {"H/S(2000, 0, 25)", [] { return RateFromEnthalpyEntropy(2000, 0, 25); }, "0.0000000e+00"},
    {"H/S(0, 0, -273.15)", [] { return RateFromEnthalpyEntropy(0, 0, -273.15); }, "4.7365098e-04"},
    {"H/S(80, 0, -273.15)", [] { return RateFromEnthalpyEntropy(80, 0, -273.15); }, "0.0000000e+00"},
    {"H/S(-1, 0, -273.15)", [] { return RateFromEnthalpyEntropy(-1, 0, -273.15); }, "EOverflow"},
    {"H/S(0, 0, -300)", [] { return RateFromEnthalpyEntropy(0, 0, -300); }, "-5.5945941e+11"},
    {"H/S(80, -50, -300)", [] { return RateFromEnthalpyEntropy(80, -50, -300); }, "-5.8607596e+164"},
    {"S(0.001, 25, -50, -300)", [] { return RateFromEntropy(0.001, 25, -50, -300); }, "EInvalidOp"},
    {"S(0, 25, -50, 35)", [] { return RateFromEntropy(0, 25, -50, 35); }, "EZeroDivide"},
    {"S(0, 25, -50, -300): T2 before k1", [] { return RateFromEntropy(0, 25, -50, -300); }, "EInvalidOp"},
    {"S(-0.001, 25, -50, 35)", [] { return RateFromEntropy(-0.001, 25, -50, 35); }, "EInvalidOp"},
    {"S(-0.001, -300, -50, 35)", [] { return RateFromEntropy(-0.001, -300, -50, 35); }, "1.7920077e+11"},
    {"S(0.001, 25, -50, -273.15)", [] { return RateFromEntropy(0.001, 25, -50, -273.15); }, "0.0000000e+00"},
    {"H(0, 25, 80, 35)", [] { return RateFromEnthalpy(0, 25, 80, 35); }, "EZeroDivide"},
    {"H(-0.001, 25, 80, 35)", [] { return RateFromEnthalpy(-0.001, 25, 80, 35); }, "EInvalidOp"},
    {"H(0.001, -300, 80, 35)", [] { return RateFromEnthalpy(0.001, -300, 80, 35); }, "EInvalidOp"},
    {"H(0.001, -300, 80, -300)", [] { return RateFromEnthalpy(0.001, -300, 80, -300); }, "1.0000000e-03"},
    {"H(0.001, -273.15, 80, 25)", [] { return RateFromEnthalpy(0.001, -273.15, 80, 25); }, "EOverflow"},
    {"H(0.001, -273.15, -80, 25)", [] { return RateFromEnthalpy(0.001, -273.15, -80, 25); }, "0.0000000e+00"},
    {"S(-0, 25, -50, 35): negative zero k1", [] { return RateFromEntropy(-0.0, 25, -50, 35); }, "EZeroDivide"},
    {"H(-0, 25, 80, 35): negative zero k1", [] { return RateFromEnthalpy(-0.0, 25, 80, 35); }, "EZeroDivide"},
};

TEST(RateFormulas, EdgeCasesToEightDigitsOrTheirFault) {
    for (const auto& c : calls) EXPECT_EQ(EightDigitsOrFault(c.run), c.expected) << c.call;
}

TEST(RateFormulas, SameTemperatureGivesExactlyK1Again) {
    EXPECT_EQ(Bits(RateFromEntropy(1.468e-4, 25, -50, 25)), Bits(1.468e-4));
    EXPECT_EQ(Bits(RateFromEnthalpy(1.468e-4, 25, 80, 25)), Bits(1.468e-4));
    EXPECT_EQ(Bits(RateFromEnthalpy(1e-320, 25, 80, 25)), Bits(1e-320)) << "subnormal k1 used as it is";
}

TEST(RateFormulas, NegativeZeroTemperatureIsTheCelsiusOffset) {
    EXPECT_EQ(Bits(RateFromEnthalpyEntropy(80, -50, -0.0)), Bits(RateFromEnthalpyEntropy(80, -50, 0.0)));
}

TEST(RateFormulas, BelowAbsoluteZeroAZeroRateCarriesTheNegativeSign) {
    EXPECT_EQ(Bits(RateFromEnthalpyEntropy(-2000, 0, -300)), Bits(-0.0));
}

std::int64_t UnitsApart(double a, double b) {
    std::int64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x > y ? x - y : y - x;  // both positive here
}

TEST(RateFormulas, TheThreeFormulasAgree) {
    // k1 carries its own rounding, scaled by T1K/T2K in the entropy route: two
    // units where T1 is well above T2.
    for (double dH : {20.0, 55.5, 80.0, 115.25, 150.0})
        for (double dS : {-150.0, -72.5, -50.0, 0.0, 50.0})
            for (double T1 : {0.0, 25.0, 110.0, 200.0})
                for (double T2 : {0.0, 37.5, 100.0, 200.0}) {
                    const Number k1 = RateFromEnthalpyEntropy(dH, dS, T1);
                    const Number k2 = RateFromEnthalpyEntropy(dH, dS, T2);
                    const Number viaEntropy = RateFromEntropy(k1, T1, dS, T2);
                    const Number viaEnthalpy = RateFromEnthalpy(k1, T1, dH, T2);
                    EXPECT_LE(UnitsApart(viaEntropy, k2), 2)
                        << dH << ' ' << dS << ' ' << T1 << ' ' << T2 << ": " << Bits(viaEntropy)
                        << " vs " << Bits(k2);
                    EXPECT_LE(UnitsApart(viaEnthalpy, k2), 1)
                        << dH << ' ' << dS << ' ' << T1 << ' ' << T2 << ": " << Bits(viaEnthalpy)
                        << " vs " << Bits(k2);
                }
}

// dH x 1000 must be an extended product: as a Number it would overflow to
// infinity unseen and end in an invalid operation inside exp.
TEST(RateFormulas, KilojouleProductBeyondTheNumberRangeStaysExtended) {
    EXPECT_EQ(RateFromEnthalpyEntropy(1e306, 0, 25), 0.0);
    EXPECT_EQ(RateFromEnthalpy(1.466e-4, 25, 1e306, 25), 1.466e-4) << "d = 0: P = 0";
    EXPECT_EQ(EightDigitsOrFault([] { return RateFromEnthalpyEntropy(-1e306, 0, 25); }), "EOverflow");
}

TEST(RateFormulas, AfterAFaultTheNextCallComputesAsOnAFreshStart) {
    const Number fresh1 = RateFromEnthalpyEntropy(80, -50, 25);
    const Number fresh2 = RateFromEntropy(1.466e-4, 25, -50, 35);
    const Number fresh3 = RateFromEnthalpy(1.466e-4, 25, 80, 35);
    const std::function<void()> faults[] = {
        [] { RateFromEnthalpyEntropy(-1687, 0, 25); },
        [] { RateFromEntropy(0, 25, -50, 35); },
        [] { RateFromEntropy(0.001, 25, -50, -300); },
        [] { RateFromEnthalpy(0.001, -273.15, 80, 25); },
    };
    for (const auto& fault : faults) {
        EXPECT_THROW(fault(), numtext::EMathError);
        EXPECT_EQ(Bits(RateFromEnthalpyEntropy(80, -50, 25)), Bits(fresh1));
        EXPECT_EQ(Bits(RateFromEntropy(1.466e-4, 25, -50, 35)), Bits(fresh2));
        EXPECT_EQ(Bits(RateFromEnthalpy(1.466e-4, 25, 80, 35)), Bits(fresh3));
    }
}

TEST(RateFormulas, AStaleFlagFromOtherCodeIsNotTakenForAFault) {
    const numtext::Extended zero;
    (void)(zero / zero);  // leaves the invalid flag set
    ASSERT_TRUE(numtext::FloatFlags() & numtext::InvalidFlag);
    EXPECT_NO_THROW(RateFromEnthalpyEntropy(80, -50, 25));
}

}  // namespace
