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

namespace analysis {

class Model {
public:
    Model(Method method, const Constants& constants) : method_(method), constants_(constants) {}

    bool IsLinear() const noexcept;

    double Base(double TK) const;
    Eigen::RowVector2d Gradient(double TK) const;
    double LnRate(const Eigen::Vector2d& p, double TK) const { return Base(TK) + Gradient(TK) * p; }

    double Quantity(double lnK, double TK) const;
    double QuantitySlope(double lnK, double TK) const;  // dQuantity/d ln k
    double Observed(double k, double TK) const;         // Quantity(ln k, TK), k itself when that is it
    double RootWeight(double k) const;                  // 1/k for relative, else 1

private:
    Method method_;
    Constants constants_;
};

}  // namespace analysis
