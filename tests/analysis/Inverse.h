// The tests' exact reference for the fits, which the program itself does not
// offer: activation parameters from measured rate constants, solved exactly from
// the rate equation ln(k/T) = ln(kB/h) + dS/R - 1000 dH/(R T), T = celsius + 273.15.
//
// Units: k in L/(mol s), temperatures in °C, dG and dH in kJ/mol, dS in J/(mol K).
//
//   GibbsEnergyFromRate(1.4658153e-4, 25)            → 94.9074  (= 80 + 298.15·50/1000)
//   ActivationFromTwoRates({25, 1.4658153e-4}, {35, 4.3175088e-4})
//                                                   → {dH 80.000, dS -50.000}
//
// Invalid values throw InputError(0, 0, …): k ≤ 0, a temperature at or below
// -273.15 °C (written with "."), two equal temperatures. Computed in double precision.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Point.h>

namespace analysis {

// dG = R T (ln(kB/h) + ln T - ln k) / 1000.
double GibbsEnergyFromRate(double k, double celsius,
                           const Constants& constants = ArdelvikConstants);

struct Activation {
    double dH;  // kJ/mol
    double dS;  // J/(mol K)
};

// The line of ln(k/T) against 1/T through both points.
Activation ActivationFromTwoRates(const Point& first, const Point& second,
                                  const Constants& constants = ArdelvikConstants);

}  // namespace analysis
