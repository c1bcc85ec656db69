// What each fit method fits. Every method's fitted ln k is linear in its P
// parameters p (dH and dS in kJ/mol and J/(mol K), or Ea and lnA; heat-capacity
// adds dCp in J/(mol K)):
//
//   ln k̂(TK) = Base(TK) + Gradient(TK)·p
//
// and it fits a quantity y = Quantity(ln k, TK) with weights RootWeight(k)². The
// methods whose quantity is linear in ln k are solved by linear least squares.
// The two-parameter methods run on fixed 2-vectors, so their arithmetic is the
// same operation for operation whatever the larger methods need.
#pragma once

#include <analysis/Constants.h>
#include <analysis/Fit.h>

#include <Eigen/Core>

#include <cmath>

namespace analysis {

// A temperature in kelvin with its logarithm, taken once.
struct Kelvin {
    explicit Kelvin(double kelvin) : value(kelvin), log(std::log(kelvin)) {}
    double value;
    double log;
};

template <int P>
using ParameterVector = Eigen::Matrix<double, P, 1>;
template <int P>
using GradientRow = Eigen::Matrix<double, 1, P>;

class Model {
public:
    // reference: heat-capacity's T0, unused by the others.
    Model(Method method, const Constants& constants, Kelvin reference = Kelvin(1))
        : method_(method), constants_(constants), reference_(reference) {}

    Method method() const noexcept { return method_; }
    const Constants& constants() const noexcept { return constants_; }
    const Kelvin& reference() const noexcept { return reference_; }
    int ParameterCount() const noexcept { return method_ == Method::HeatCapacity ? 3 : 2; }
    bool IsLinear() const noexcept;

    double Base(const Kelvin& T) const;
    template <int P>
    GradientRow<P> Gradient(const Kelvin& T) const;
    template <int P>
    double LnRate(const ParameterVector<P>& p, const Kelvin& T) const {
        return Base(T) + Gradient<P>(T) * p;
    }
    // d ln k̂/dTK at p.
    template <int P>
    double LnRateSlope(const ParameterVector<P>& p, const Kelvin& T) const;

    double Quantity(double lnK, const Kelvin& T) const;
    double QuantitySlope(double lnK, const Kelvin& T) const;  // dQuantity/d ln k
    double Observed(double k, const Kelvin& T) const;         // Quantity(ln k, T), k itself when that is it
    double RootWeight(double k) const;                        // 1/k for relative and heat-capacity, else 1

private:
    Method method_;
    Constants constants_;
    Kelvin reference_;
};

template <>
GradientRow<2> Model::Gradient<2>(const Kelvin& T) const;
template <>
GradientRow<3> Model::Gradient<3>(const Kelvin& T) const;

}  // namespace analysis
