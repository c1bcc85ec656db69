#include "LeastSquares.h"

#include <Eigen/QR>
#include <unsupported/Eigen/LevenbergMarquardt>

namespace analysis {
namespace {

struct ResidualFunctor : Eigen::DenseFunctor<double> {
    ResidualFunctor(const Model& model, const WeightedData& data)
        : DenseFunctor(2, static_cast<int>(data.y.size())), model(model), data(data) {}

    // The solver minimises |f|² with f = ŷ - y, weighted.
    int operator()(const InputType& p, ValueType& f) const {
        f = -WeightedResiduals(model, data, p);
        return 0;
    }
    int df(const InputType& p, JacobianType& jacobian) const {
        jacobian = WeightedJacobian(model, data, p);
        return 0;
    }

    const Model& model;
    const WeightedData& data;
};

}  // namespace

WeightedData::WeightedData(const Model& model, std::span<const Point> points)
    : y(points.size()), rootWeight(points.size()) {
    T.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        T.emplace_back(points[i].celsius + CelsiusOffset);
        y[i] = model.Observed(points[i].k, T[i]);
        rootWeight[i] = model.RootWeight(points[i].k);
    }
}

Eigen::MatrixX2d WeightedJacobian(const Model& model, const WeightedData& data, const Eigen::Vector2d& p) {
    Eigen::MatrixX2d A(data.y.size(), 2);
    for (Eigen::Index i = 0; i < A.rows(); ++i) {
        const double lnK = model.LnRate(p, data.T[i]);
        A.row(i) = data.rootWeight[i] * model.QuantitySlope(lnK, data.T[i]) * model.Gradient(data.T[i]);
    }
    return A;
}

Eigen::VectorXd WeightedResiduals(const Model& model, const WeightedData& data, const Eigen::Vector2d& p) {
    Eigen::VectorXd r(data.y.size());
    for (Eigen::Index i = 0; i < r.size(); ++i)
        r[i] = data.rootWeight[i] * (data.y[i] - model.Quantity(model.LnRate(p, data.T[i]), data.T[i]));
    return r;
}

Eigen::Vector2d SolveLinear(const Model& model, const WeightedData& data) {
    // ŷ = Quantity(Base) + A·p exactly, so the minimum solves A·p ≈ √w (y - Quantity(Base)).
    const Eigen::Vector2d origin = Eigen::Vector2d::Zero();
    const Eigen::MatrixX2d A = WeightedJacobian(model, data, origin);
    return A.householderQr().solve(WeightedResiduals(model, data, origin));
}

std::optional<Eigen::Vector2d> SolveNonlinear(const Model& model, const WeightedData& data,
                                              const Eigen::Vector2d& start) {
    ResidualFunctor functor(model, data);
    Eigen::LevenbergMarquardt<ResidualFunctor> solver(functor);
    solver.setXtol(1e-12);
    solver.setFtol(1e-12);
    Eigen::VectorXd p = start;
    using namespace Eigen::LevenbergMarquardtSpace;
    switch (solver.minimize(p)) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
    // The tolerances are below what the arithmetic can resolve: as close as it gets.
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall: return Eigen::Vector2d(p);
    default: return std::nullopt;
    }
}

Eigen::Matrix2d UnscaledCovariance(const Eigen::MatrixX2d& A) {
    const Eigen::HouseholderQR<Eigen::MatrixX2d> qr(A);
    const Eigen::Matrix2d R = qr.matrixQR().topRows<2>().triangularView<Eigen::Upper>();
    const Eigen::Matrix2d Rinverse = R.triangularView<Eigen::Upper>().solve(Eigen::Matrix2d::Identity());
    return Rinverse * Rinverse.transpose();
}

}  // namespace analysis
