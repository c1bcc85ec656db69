#include "Inverse.h"

#include <analysis/InputError.h>

#include <calc/RateFormulas.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace analysis;

namespace {

// The inverse of the window's formula: k from (80, -50) at 25 and 35 °C gives the
// parameters back, to the rounding of k to a Number.
TEST(Inverse, UndoesTheWindowsFormula) {
    const double k25 = calc::RateFromEnthalpyEntropy(80, -50, 25);
    const double k35 = calc::RateFromEnthalpyEntropy(80, -50, 35);
    EXPECT_NEAR(GibbsEnergyFromRate(k25, 25), 80 + 298.15 * 50 / 1000, 1e-12);
    const Activation activation = ActivationFromTwoRates({25, k25}, {35, k35});
    EXPECT_NEAR(activation.dH, 80, 1e-10);
    EXPECT_NEAR(activation.dS, -50, 1e-9);
    const Activation swapped = ActivationFromTwoRates({35, k35}, {25, k25});
    EXPECT_NEAR(swapped.dH, 80, 1e-10);
}

TEST(Inverse, UsesTheConstantsGiven) {
    // k for dG = 90 kJ/mol at 25 °C by the rate equation with the 2018 constants.
    const Constants& c = Codata2018;
    const double TK = 298.15;
    const double k = TK * std::exp(c.lnBoltzmannOverPlanck - 90000 / (c.gasConstant * TK));
    EXPECT_NEAR(GibbsEnergyFromRate(k, 25, c), 90, 1e-11);
    EXPECT_GT(std::fabs(GibbsEnergyFromRate(k, 25) - 90), 1e-4);
}

TEST(Inverse, RejectsImpossibleValues) {
    const struct {
        void (*call)();
        const char* message;
    } cases[] = {
        {[] { GibbsEnergyFromRate(0, 25); }, "k muss größer als 0 sein"},
        {[] { GibbsEnergyFromRate(1e-3, -273.15); }, "T muss über -273.15 °C liegen"},
        {[] { ActivationFromTwoRates({25, 1e-3}, {35, -1}); }, "Punkt 2: k muss größer als 0 sein"},
        {[] { ActivationFromTwoRates({25, 1e-3}, {25, 2e-3}); }, "Beide Temperaturen sind gleich"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no InputError for " << c.message;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
