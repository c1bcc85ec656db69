// What each fit method fits. Every method's fitted ln k is linear in its two
// parameters p (dH and dS in kJ/mol and J/(mol K), or Ea and lnA):
//
//   ln k̂(TK) = Base(TK) + Gradient(TK)·p
//
// and it fits a quantity y = Quantity(ln k, TK) with weights RootWeight(k)². The
// methods whose quantity is linear in ln k are solved by linear least squares.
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

class Model {
public:
    Model(Method method, const Constants& constants) : method_(method), constants_(constants) {}

    Method method() const noexcept { return method_; }
    const Constants& constants() const noexcept { return constants_; }
    bool IsLinear() const noexcept;

    double Base(const Kelvin& T) const;
    Eigen::RowVector2d Gradient(const Kelvin& T) const;
    double LnRate(const Eigen::Vector2d& p, const Kelvin& T) const { return Base(T) + Gradient(T) * p; }

    double Quantity(double lnK, const Kelvin& T) const;
    double QuantitySlope(double lnK, const Kelvin& T) const;  // dQuantity/d ln k
    double Observed(double k, const Kelvin& T) const;         // Quantity(ln k, T), k itself when that is it
    double RootWeight(double k) const;                  // 1/k for relative, else 1

private:
    Method method_;
    Constants constants_;
};

}  // namespace analysis
