#include "Inverse.h"

#include <analysis/InputError.h>

#include "Checks.h"

#include <cmath>

namespace analysis {

double GibbsEnergyFromRate(double k, double celsius, const Constants& constants) {
    CheckPoint({celsius, k}, '.');
    const double TK = celsius + CelsiusOffset;
    return constants.gasConstant * TK *
           (constants.lnBoltzmannOverPlanck + std::log(TK) - std::log(k)) / 1000;
}

Activation ActivationFromTwoRates(const Point& first, const Point& second,
                                  const Constants& constants) {
    CheckPoint(first, '.', "Punkt 1: ");
    CheckPoint(second, '.', "Punkt 2: ");
    if (first.celsius == second.celsius)
        throw InputError(0, 0, "Beide Temperaturen sind gleich");
    const double x1 = InverseKelvin(first.celsius);
    const double x2 = InverseKelvin(second.celsius);
    const double y1 = EyringOrdinate(first);
    const double slope = (EyringOrdinate(second) - y1) / (x2 - x1);  // -1000 dH / R
    const double R = constants.gasConstant;
    return {-slope * R / 1000, (y1 - slope * x1 - constants.lnBoltzmannOverPlanck) * R};
}

}  // namespace analysis
