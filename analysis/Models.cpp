#include "Models.h"

#include <cmath>

namespace analysis {

bool Model::IsLinear() const noexcept {
    return method_ == Method::Eyring || method_ == Method::Gibbs || method_ == Method::Arrhenius;
}

double Model::Base(const Kelvin& T) const {
    return method_ == Method::Arrhenius ? 0 : constants_.lnBoltzmannOverPlanck + T.log;
}

template <>
GradientRow<2> Model::Gradient<2>(const Kelvin& T) const {
    const double R = constants_.gasConstant;
    return {-1000 / (R * T.value), method_ == Method::Arrhenius ? 1 : 1 / R};
}

// -dG(T)/(R T) with dG(T) = dH(T) - T dS(T), dH(T) and dS(T) as in Fit.h.
template <>
GradientRow<3> Model::Gradient<3>(const Kelvin& T) const {
    const double R = constants_.gasConstant;
    const GradientRow<2> straight = Gradient<2>(T);
    return {straight[0], straight[1], (T.log - reference_.log - (T.value - reference_.value) / T.value) / R};
}

template <int P>
double Model::LnRateSlope(const ParameterVector<P>& p, const Kelvin& T) const {
    const double R = constants_.gasConstant;
    const double base = method_ == Method::Arrhenius ? 0 : 1 / T.value;
    double slope = base + 1000 * p[0] / (R * T.value * T.value);
    if constexpr (P == 3) slope += p[2] * (T.value - reference_.value) / (R * T.value * T.value);
    return slope;
}

template double Model::LnRateSlope<2>(const ParameterVector<2>&, const Kelvin&) const;
template double Model::LnRateSlope<3>(const ParameterVector<3>&, const Kelvin&) const;

double Model::Quantity(double lnK, const Kelvin& T) const {
    switch (method_) {
    case Method::Eyring: return lnK - T.log;
    case Method::Gibbs: return constants_.gasConstant * T.value * (lnK - T.log - constants_.lnBoltzmannOverPlanck);
    case Method::Nonlinear:
    case Method::Relative:
    case Method::HeatCapacity: return std::exp(lnK);
    case Method::Arrhenius: return lnK;
    }
    return lnK;
}

double Model::QuantitySlope(double lnK, const Kelvin& T) const {
    switch (method_) {
    case Method::Gibbs: return constants_.gasConstant * T.value;
    case Method::Nonlinear:
    case Method::Relative:
    case Method::HeatCapacity: return std::exp(lnK);
    default: return 1;
    }
}

double Model::Observed(double k, const Kelvin& T) const {
    return IsLinear() ? Quantity(std::log(k), T) : k;
}

double Model::RootWeight(double k) const {
    return method_ == Method::Relative || method_ == Method::HeatCapacity ? 1 / k : 1;
}

}  // namespace analysis
