// Least-squares solutions of a Model's fit, by Eigen: Householder QR for the
// linear methods, Levenberg-Marquardt for the others.
#pragma once

#include "Models.h"

#include <analysis/Point.h>

#include <Eigen/Core>

#include <optional>
#include <span>
#include <vector>

namespace analysis {

struct WeightedData {
    WeightedData(const Model& model, std::span<const Point> points);

    std::vector<Kelvin> T;
    Eigen::VectorXd y;           // the fitted quantity, observed
    Eigen::VectorXd rootWeight;  // √w
};

// Rows √wᵢ ∂ŷᵢ/∂p at p.
Eigen::MatrixX2d WeightedJacobian(const Model& model, const WeightedData& data, const Eigen::Vector2d& p);

// √wᵢ (yᵢ - ŷᵢ) at p.
Eigen::VectorXd WeightedResiduals(const Model& model, const WeightedData& data, const Eigen::Vector2d& p);

// The exact minimum for a linear model.
Eigen::Vector2d SolveLinear(const Model& model, const WeightedData& data);

// The minimum reached from start; empty when the solver does not converge.
std::optional<Eigen::Vector2d> SolveNonlinear(const Model& model, const WeightedData& data,
                                              const Eigen::Vector2d& start);

// (AᵀA)⁻¹ from A's QR decomposition.
Eigen::Matrix2d UnscaledCovariance(const Eigen::MatrixX2d& A);

}  // namespace analysis
