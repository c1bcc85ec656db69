#include "LeastSquares.h"

#include <analysis/LevenbergMarquardt.h>

#include <Eigen/QR>

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

template <int P>
struct ResidualFunctor : Eigen::DenseFunctor<double> {
    ResidualFunctor(const Model& model, const WeightedData& data)
        : DenseFunctor(P, static_cast<int>(data.y.size())), model(model), data(data) {}

    // The solver minimises |f|² with f = ŷ - y, weighted.
    int operator()(const InputType& p, ValueType& f) const {
        f = -WeightedResiduals<P>(model, data, p, data.rootWeight);
        return 0;
    }
    int df(const InputType& p, JacobianType& jacobian) const {
        jacobian = WeightedJacobian<P>(model, data, p);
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
    methodRootWeight = rootWeight;
}

template <int P>
void WeighByUncertainties(WeightedData& data, const Model& model, std::span<const Point> points,
                          const ParameterVector<P>& p) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const Kelvin& T = data.T[i];
        const double fromK = model.QuantitySlope(std::log(point.k), T) * point.uK / point.k;
        const double lnK = model.LnRate<P>(p, T);
        const double fromT = model.QuantitySlope(lnK, T) * model.LnRateSlope<P>(p, T) * point.uT;
        data.rootWeight[i] = 1 / std::sqrt(fromK * fromK + fromT * fromT);
    }
}

template <int P>
Jacobian<P> WeightedJacobian(const Model& model, const WeightedData& data, const ParameterVector<P>& p) {
    Jacobian<P> A(data.y.size(), P);
    for (Eigen::Index i = 0; i < A.rows(); ++i) {
        const double lnK = model.LnRate<P>(p, data.T[i]);
        A.row(i) = data.rootWeight[i] * model.QuantitySlope(lnK, data.T[i]) * model.Gradient<P>(data.T[i]);
    }
    return A;
}

template <int P>
Eigen::VectorXd WeightedResiduals(const Model& model, const WeightedData& data, const ParameterVector<P>& p,
                                  const Eigen::VectorXd& rootWeight) {
    Eigen::VectorXd r(data.y.size());
    for (Eigen::Index i = 0; i < r.size(); ++i)
        r[i] = rootWeight[i] * (data.y[i] - model.Quantity(model.LnRate<P>(p, data.T[i]), data.T[i]));
    return r;
}

template <int P>
ParameterVector<P> SolveLinear(const Model& model, const WeightedData& data) {
    // ŷ = Quantity(Base) + A·p exactly, so the minimum solves A·p ≈ √w (y - Quantity(Base)).
    const ParameterVector<P> origin = ParameterVector<P>::Zero();
    const Jacobian<P> A = WeightedJacobian<P>(model, data, origin);
    return A.householderQr().solve(WeightedResiduals<P>(model, data, origin, data.rootWeight));
}

template <int P>
std::optional<ParameterVector<P>> SolveNonlinear(const Model& model, const WeightedData& data,
                                                 const ParameterVector<P>& start) {
    ResidualFunctor<P> functor(model, data);
    Eigen::LevenbergMarquardt<ResidualFunctor<P>> solver(functor);
    solver.setXtol(1e-12);
    solver.setFtol(1e-12);
    Eigen::VectorXd p = start;
    if (!ReachedMinimum(solver.minimize(p))) return std::nullopt;
    return ParameterVector<P>(p);
}

template <int P>
std::optional<ParameterVector<P>> SolveWeighted(const Model& model, WeightedData& data, std::span<const Point> points,
                                                bool weighted, const ParameterVector<P>& start) {
    auto minimum = [&](const ParameterVector<P>& from) -> std::optional<ParameterVector<P>> {
        if (model.IsLinear()) return SolveLinear<P>(model, data);
        return SolveNonlinear<P>(model, data, from);
    };
    if (!weighted) return minimum(start);
    WeighByUncertainties<P>(data, model, points, start);
    std::optional<ParameterVector<P>> p = minimum(start);
    if (!p || std::none_of(points.begin(), points.end(), [](const Point& point) { return point.uT > 0; })) return p;
    // u(T) counts through the fit's slope, which the weights change in turn.
    for (int round = 0; round < 100; ++round) {
        WeighByUncertainties<P>(data, model, points, *p);
        const std::optional<ParameterVector<P>> next = minimum(*p);
        if (!next) return next;
        const bool settled = ((*next - *p).array().abs() <= 1e-10 * (p->array().abs() + 1)).all();
        p = next;
        if (settled) return p;
    }
    return std::nullopt;
}

template <int P>
SquareMatrix<P> UnscaledCovariance(const Jacobian<P>& A) {
    const Eigen::HouseholderQR<Jacobian<P>> qr(A);
    const SquareMatrix<P> R = qr.matrixQR().template topRows<P>().template triangularView<Eigen::Upper>();
    const SquareMatrix<P> Rinverse = R.template triangularView<Eigen::Upper>().solve(SquareMatrix<P>::Identity());
    return Rinverse * Rinverse.transpose();
}

#define ANALYSIS_LEAST_SQUARES(P)                                                                              \
    template void WeighByUncertainties<P>(WeightedData&, const Model&, std::span<const Point>,                 \
                                          const ParameterVector<P>&);                                          \
    template Jacobian<P> WeightedJacobian<P>(const Model&, const WeightedData&, const ParameterVector<P>&);    \
    template Eigen::VectorXd WeightedResiduals<P>(const Model&, const WeightedData&, const ParameterVector<P>&, \
                                                  const Eigen::VectorXd&);                                     \
    template ParameterVector<P> SolveLinear<P>(const Model&, const WeightedData&);                             \
    template std::optional<ParameterVector<P>> SolveNonlinear<P>(const Model&, const WeightedData&,            \
                                                                 const ParameterVector<P>&);                   \
    template std::optional<ParameterVector<P>> SolveWeighted<P>(const Model&, WeightedData&, std::span<const Point>, \
                                                                bool, const ParameterVector<P>&);              \
    template SquareMatrix<P> UnscaledCovariance<P>(const Jacobian<P>&);

ANALYSIS_LEAST_SQUARES(2)
ANALYSIS_LEAST_SQUARES(3)

}  // namespace analysis
