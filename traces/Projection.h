// Variable projection: least squares in which most parameters enter linearly.
// Given the nonlinear ones θ, the linear ones are solved exactly, so the
// nonlinear solver sees only θ and the residual left after that solution.
#pragma once

#include <Eigen/Core>

#include <functional>
#include <optional>

namespace traces {

// The linear least-squares solution c of basis·c ≈ target, by the normal
// equations for one or two well-conditioned columns and otherwise by
// column-pivoting QR (a basis that is nearly singular still gives a solution),
// and target − basis·c into residual.
Eigen::VectorXd SolveLinearPart(const Eigen::MatrixXd& basis, const Eigen::VectorXd& target,
                                Eigen::VectorXd& residual);

// r(θ) of `count` entries into residuals and, where jacobian is not null, ∂r/∂θ
// into it: variable projection's Jacobian in Kaufman's form, −P⊥·(∂ŷ/∂θ) at the
// solved linear parameters, whose gradient Jᵀr is the exact one.
using ProjectedResiduals =
    std::function<void(const Eigen::VectorXd& theta, Eigen::VectorXd& residuals, Eigen::MatrixXd* jacobian)>;

// The θ minimising |r(θ)|² for r with `count` entries, reached from start by
// Eigen's Levenberg-Marquardt on that Jacobian; empty when it does not converge.
std::optional<Eigen::VectorXd> MinimiseProjected(const ProjectedResiduals& residuals, int count,
                                                 const Eigen::VectorXd& start);

// (JᵀJ)⁻¹ of a Jacobian of full column rank, from its QR decomposition; empty
// when a column is a combination of the others.
std::optional<Eigen::MatrixXd> UnscaledCovariance(const Eigen::MatrixXd& jacobian);

}  // namespace traces
