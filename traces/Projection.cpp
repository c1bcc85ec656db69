#include "Projection.h"

#include <analysis/LevenbergMarquardt.h>

#include <Eigen/Cholesky>
#include <Eigen/QR>

#include <algorithm>

namespace traces {
namespace {

// The residuals and, from the same evaluation, their Jacobian: the solver asks
// for the Jacobian at the point it has just evaluated, so each step costs one
// pass over the points rather than one per parameter and side.
struct ProjectedFunctor : Eigen::DenseFunctor<double> {
    ProjectedFunctor(const ProjectedResiduals& residuals, int size, int count)
        : DenseFunctor(size, count), residuals(residuals) {}

    int operator()(const InputType& theta, ValueType& f) const {
        residuals(theta, f, &jacobian);
        at = theta;
        return 0;
    }
    int df(const InputType& theta, JacobianType& J) const {
        if (at.size() != theta.size() || at != theta) {
            ValueType f(values());
            (*this)(theta, f);
        }
        J = jacobian;
        return 0;
    }

    const ProjectedResiduals& residuals;
    mutable JacobianType jacobian;
    mutable InputType at;
};

}  // namespace

Eigen::VectorXd SolveLinearPart(const Eigen::MatrixXd& basis, const Eigen::VectorXd& target,
                                Eigen::VectorXd& residual) {
    if (basis.cols() == 0) {
        residual = target;
        return Eigen::VectorXd();
    }
    // Two columns (initial-rate's line, the global fit's traces at the end),
    // well conditioned: their normal equations are a tenth of QR's work. Three
    // (exp2's two exponentials, which may nearly coincide) take the QR
    // decomposition.
    if (basis.cols() <= 2) {
        // Fixed-size normal equations from dot products: a general matrix
        // product would cost more in setting up than in the sums.
        const auto column = [&](Eigen::Index j) { return basis.col(std::min<Eigen::Index>(j, basis.cols() - 1)); };
        Eigen::Matrix2d gram = Eigen::Matrix2d::Identity();
        Eigen::Vector2d right = Eigen::Vector2d::Zero();
        for (Eigen::Index i = 0; i < basis.cols(); ++i) {
            right[i] = column(i).dot(target);
            for (Eigen::Index j = 0; j <= i; ++j) gram(i, j) = gram(j, i) = column(i).dot(column(j));
        }
        const Eigen::LDLT<Eigen::Matrix2d> normal(gram);
        if (normal.info() == Eigen::Success && normal.isPositive() && normal.rcond() > 1e-10) {
            const Eigen::VectorXd c = normal.solve(right).head(basis.cols());
            residual = target;
            residual.noalias() -= basis * c;
            return c;
        }
    }
    const Eigen::VectorXd c = basis.colPivHouseholderQr().solve(target);
    residual = target - basis * c;
    return c;
}

std::optional<Eigen::VectorXd> MinimiseProjected(const ProjectedResiduals& residuals, int count,
                                                 const Eigen::VectorXd& start) {
    ProjectedFunctor functor(residuals, static_cast<int>(start.size()), count);
    Eigen::LevenbergMarquardt<ProjectedFunctor> solver(functor);
    solver.setXtol(1e-12);
    solver.setFtol(1e-14);
    // Also done where the residuals are orthogonal to the Jacobian to a cosine of
    // 1e-8: θ is then within some 1e-8·√n standard errors of the minimum, and the
    // steps the other tests would still take change nothing a fit reports.
    solver.setGtol(1e-8);
    solver.setMaxfev(2000);
    Eigen::VectorXd theta = start;
    if (!analysis::ReachedMinimum(solver.minimize(theta)) || !theta.allFinite()) return std::nullopt;
    return theta;
}

std::optional<Eigen::MatrixXd> UnscaledCovariance(const Eigen::MatrixXd& jacobian) {
    const Eigen::Index p = jacobian.cols();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(jacobian);
    if (qr.rank() < p) return std::nullopt;
    const Eigen::MatrixXd R = qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
    const Eigen::MatrixXd Rinverse = R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
    // J P = Q R, so (JᵀJ)⁻¹ = P R⁻¹ R⁻ᵀ Pᵀ.
    const Eigen::MatrixXd inner = Rinverse * Rinverse.transpose();
    return qr.colsPermutation() * inner * qr.colsPermutation().transpose();
}

}  // namespace traces
