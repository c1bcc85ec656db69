// Least-squares solutions of a Model's fit, by Eigen: Householder QR for the
// linear methods, Levenberg-Marquardt for the others; P is the number of
// parameters (2, or 3 for heat-capacity).
#pragma once

#include "Models.h"

#include <analysis/Point.h>

#include <Eigen/Core>

#include <optional>
#include <span>
#include <vector>

namespace analysis {

template <int P>
using Jacobian = Eigen::Matrix<double, Eigen::Dynamic, P>;
template <int P>
using SquareMatrix = Eigen::Matrix<double, P, P>;

struct WeightedData {
    // Weighted by the method's own weights.
    WeightedData(const Model& model, std::span<const Point> points);

    std::vector<Kelvin> T;
    Eigen::VectorXd y;                 // the fitted quantity, observed
    Eigen::VectorXd rootWeight;        // √w the fit runs with
    Eigen::VectorXd methodRootWeight;  // √w of the method itself, for the residuals it reports
};

// rootWeight = 1/u(y) from the points' uncertainties, u(T)'s share taken with
// the slope of the fit p (see Fit.h).
template <int P>
void WeighByUncertainties(WeightedData& data, const Model& model, std::span<const Point> points,
                          const ParameterVector<P>& p);

// Rows √wᵢ ∂ŷᵢ/∂p at p.
template <int P>
Jacobian<P> WeightedJacobian(const Model& model, const WeightedData& data, const ParameterVector<P>& p);

// √wᵢ (yᵢ - ŷᵢ) at p, with the given root weights.
template <int P>
Eigen::VectorXd WeightedResiduals(const Model& model, const WeightedData& data, const ParameterVector<P>& p,
                                  const Eigen::VectorXd& rootWeight);

// The exact minimum for a linear model.
template <int P>
ParameterVector<P> SolveLinear(const Model& model, const WeightedData& data);

// The minimum reached from start; empty when the solver does not converge.
template <int P>
std::optional<ParameterVector<P>> SolveNonlinear(const Model& model, const WeightedData& data,
                                                 const ParameterVector<P>& start);

// The minimum, weighted by the method's weights, or with uncertainties by them
// (refitted until the weights settle where u(T) is given); empty when the solver
// does not converge. start: where the nonlinear solver starts, and the slope of
// the first weights.
template <int P>
std::optional<ParameterVector<P>> SolveWeighted(const Model& model, WeightedData& data, std::span<const Point> points,
                                                bool weighted, const ParameterVector<P>& start);

// (AᵀA)⁻¹ from A's QR decomposition.
template <int P>
SquareMatrix<P> UnscaledCovariance(const Jacobian<P>& A);

}  // namespace analysis
