// Published tables read as their authors wrote them, units in the header, and
// fitted: the units must be converted, never guessed.
//
//   - Ethanal (acetaldehyde), CH3CHO → CH4 + CO, second order, 700 to 1000 K,
//     k in dm³/(mol·s) over four decades: the exercise on its decomposition in
//     P. W. Atkins, J. de Paula, "Physical Chemistry" (Oxford University Press),
//     chapter on reaction rates and the Arrhenius equation.
//   - Dinitrogen pentoxide, 2 N2O5 → 4 NO2 + O2, first order, 25 to 65 °C, k in
//     1/s: F. Daniels, E. H. Johnston, J. Am. Chem. Soc. 43 (1921) 53-71, as the
//     kinetics textbooks reprint it.
//   - Dithionate, H+ + S2O6^2- at 50 to 90 °C, from G. Lente, I. Fábián, A. J. Poë,
//     New J. Chem. 29 (2005) 759-760 (see PublishedFitTest.cpp), with k turned
//     into 1/min by hand: the published ΔH‡ and ΔS‡ must come out unchanged.
//
// Expected values from an independent regression of ln k on 1/T (R = 8.31441):
//   import numpy as np
//   T = np.array([700, 730, 760, 790, 810, 840, 910, 1000.])
//   k = np.array([0.011, 0.035, 0.105, 0.343, 0.789, 2.17, 20.0, 145.])
//   s, i = np.polyfit(1/T, np.log(k), 1); -s*8.31441/1000, i   # 188.3276, 27.7071
//   np.polyfit(1/(T + 273.15), np.log(k), 1)                    # as if °C: Ea 333.27
//   T = np.array([25, 35, 45, 55, 65.]) + 273.15
//   k = np.array([3.46e-5, 1.35e-4, 4.98e-4, 1.50e-3, 4.87e-3])  # Ea 103.1913, lnA 31.3649
#include <analysis/Fit.h>
#include <analysis/FitInput.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace analysis;

namespace {

std::string Printed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

const char* const Ethanal =
    "T/K\tk in dm³/(mol·s)\n700\t0.011\n730\t0.035\n760\t0.105\n790\t0.343\n810\t0.789\n840\t2.17\n"
    "910\t20.0\n1000\t145\n";

TEST(PublishedUnits, SecondOrderTableInKelvin) {
    const Measurements measured = ReadMeasurements(Ethanal, ReadOptions('.'));
    EXPECT_EQ(measured.temperatureUnit, TemperatureUnit::Kelvin);
    EXPECT_EQ(measured.rateUnit.order, 2);
    const FitResult fit = Fit(measured.points, Method::Arrhenius);
    EXPECT_NEAR(fit.parameters[0].value, 188.3276, 5e-4) << "Ea in kJ/mol";
    EXPECT_NEAR(fit.parameters[1].value, std::log(1.0790630e12), 1e-6) << "ln A, A in L/(mol·s)";

    // The trap the header closes: the same numbers taken as °C.
    std::string asCelsius = Ethanal;
    asCelsius.replace(0, 3, "T/C");
    const FitResult wrong = Fit(ReadMeasurements(asCelsius, ReadOptions('.')).points, Method::Arrhenius);
    EXPECT_NEAR(wrong.parameters[0].value, 333.27, 0.01);
}

TEST(PublishedUnits, FirstOrderTableInCelsius) {
    const Measurements measured = ReadMeasurements(
        "T (°C);k (s^-1)\n25;3,46e-5\n35;1,35e-4\n45;4,98e-4\n55;1,50e-3\n65;4,87e-3\n", ReadOptions(','));
    EXPECT_EQ(measured.rateUnit.name, "1/s");
    const FitResult fit = Fit(measured.points, Method::Arrhenius);
    EXPECT_NEAR(fit.parameters[0].value, 103.1913, 5e-4) << "Ea in kJ/mol";
    EXPECT_NEAR(fit.parameters[1].value, 31.3649, 5e-4) << "ln A, A in 1/s";
}

TEST(PublishedUnits, DithionatePerMinuteGivesThePublishedParameters) {
    const Measurements measured = ReadMeasurements(
        "T in °C;k in 1/min\n50;5,724e-5\n55;1,146e-4\n60;2,256e-4\n65;4,398e-4\n70;8,28e-4\n75;1,536e-3\n"
        "80;2,826e-3\n85;5,058e-3\n90;8,82e-3\n",
        ReadOptions(','));
    const FitResult fit = Fit(measured.points, Method::Eyring);
    EXPECT_EQ(Printed(fit.parameters[0].value, 2), "120.27");
    EXPECT_EQ(Printed(*fit.parameters[0].se, 2), "0.15");
    EXPECT_EQ(Printed(fit.parameters[1].value, 2), "11.33");
    EXPECT_EQ(Printed(*fit.parameters[1].se, 2), "0.45");
}

}  // namespace
