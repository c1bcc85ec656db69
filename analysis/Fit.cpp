#include <analysis/Fit.h>

#include <analysis/InputError.h>

#include "Checks.h"
#include "LeastSquares.h"

#include <boost/math/distributions/students_t.hpp>

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <string>

namespace analysis {
namespace {

[[noreturn]] void ThrowNoConvergence(Method method) {
    throw InputError(0, 0, "Die Anpassung '" + std::string(MethodName(method)) + "' konvergiert nicht");
}

[[noreturn]] void ThrowNotFinite(Method method) {
    throw InputError(0, 0, "Die Anpassung '" + std::string(MethodName(method)) + "' überschreitet den Zahlenbereich");
}

double StudentT95(int degreesOfFreedom) {
    const boost::math::students_t distribution(degreesOfFreedom);
    return boost::math::quantile(boost::math::complement(distribution, 0.025));
}

Eigen::Matrix2d ToMatrix(const Covariance& covariance) {
    Eigen::Matrix2d matrix;
    matrix << covariance[0][0], covariance[0][1], covariance[1][0], covariance[1][1];
    return matrix;
}

// The value, and with a covariance its se and interval from gᵀ C g.
Estimate EstimateOf(double value, const Eigen::RowVector2d& gradient, const FitResult& fit) {
    if (!fit.covariance) return {value, std::nullopt, std::nullopt};
    const double se = std::sqrt(gradient * ToMatrix(*fit.covariance) * gradient.transpose());
    return {value, se, Interval{value - fit.t95 * se, value + fit.t95 * se}};
}

double RSquared(const WeightedData& data, const Eigen::VectorXd& residuals) {
    // Weights scaled by the largest, which leaves the ratio alone and keeps 1/k² finite.
    const Eigen::ArrayXd w = (data.rootWeight / data.rootWeight.maxCoeff()).array().square();
    const double mean = (w * data.y.array()).sum() / w.sum();
    const double total = (w * (data.y.array() - mean).square()).sum();
    const double unexplained = (residuals.array() / data.rootWeight.maxCoeff()).square().sum();
    return total == 0 ? 1 : 1 - unexplained / total;
}

double MiddleCelsius(std::span<const Point> points) {
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.celsius < b.celsius; });
    return (lowest->celsius + highest->celsius) / 2;
}

// The nonlinear methods start from the eyring solution.
Eigen::Vector2d Solve(const Model& model, const WeightedData& data, std::span<const Point> points) {
    if (model.IsLinear()) return SolveLinear(model, data);
    const Model eyring(Method::Eyring, model.constants());
    const auto solution = SolveNonlinear(model, data, SolveLinear(eyring, WeightedData(eyring, points)));
    if (!solution) ThrowNoConvergence(model.method());
    return *solution;
}

bool AllFinite(const FitResult& fit) {
    auto finite = [](const Estimate& e) {
        return std::isfinite(e.value) && (!e.se || std::isfinite(*e.se));
    };
    return finite(fit.parameters[0]) && finite(fit.parameters[1]) && finite(fit.dG.estimate) &&
           std::isfinite(fit.r2) && (!fit.correlation || std::isfinite(*fit.correlation)) &&
           std::all_of(fit.residuals.begin(), fit.residuals.end(), [](double r) { return std::isfinite(r); });
}

}  // namespace

double FitResult::LnRateAt(double celsius) const {
    return Model(method, constants).LnRate({parameters[0].value, parameters[1].value}, Kelvin(celsius + CelsiusOffset));
}

std::array<double, 2> FitResult::LnRateGradientAt(double celsius) const {
    const Eigen::RowVector2d gradient = Model(method, constants).Gradient(Kelvin(celsius + CelsiusOffset));
    return {gradient[0], gradient[1]};
}

GibbsEnergy FitResult::GibbsEnergyAt(double celsius) const {
    const Kelvin T(celsius + CelsiusOffset);
    const double RT = constants.gasConstant * T.value / 1000;  // kJ/mol
    const double value = RT * (constants.lnBoltzmannOverPlanck + T.log - LnRateAt(celsius));
    const Eigen::RowVector2d gradient = -RT * Model(method, constants).Gradient(T);
    return {celsius, EstimateOf(value, gradient, *this)};
}

double FitResult::EyringLine(double inverseKelvin) const {
    const Kelvin T(1 / inverseKelvin);
    return Model(method, constants).LnRate({parameters[0].value, parameters[1].value}, T) - T.log;
}

std::optional<double> FitResult::EyringBand(double inverseKelvin) const {
    const Eigen::RowVector2d gradient = Model(method, constants).Gradient(Kelvin(1 / inverseKelvin));
    const Estimate line = EstimateOf(EyringLine(inverseKelvin), gradient, *this);
    if (!line.se) return std::nullopt;
    return t95 * *line.se;
}

FitResult Fit(std::span<const Point> points, Method method, const FitOptions& options) {
    for (std::size_t i = 0; i < points.size(); ++i)
        CheckPoint(points[i], options.decimalSeparator, "Punkt " + std::to_string(i + 1) + ": ");
    CheckEnoughPoints(points);

    const Model model(method, options.constants);
    const WeightedData data(model, points);
    const Eigen::Vector2d p = Solve(model, data, points);
    const Eigen::VectorXd residuals = WeightedResiduals(model, data, p);

    FitResult fit{method, options.constants, static_cast<int>(points.size()),
                  {}, std::nullopt, std::nullopt, {}, RSquared(data, residuals),
                  std::vector<double>(residuals.begin(), residuals.end()), 0};
    const int degreesOfFreedom = fit.n - 2;
    if (degreesOfFreedom > 0) {
        const Eigen::Matrix2d unscaled = UnscaledCovariance(WeightedJacobian(model, data, p));
        const Eigen::Matrix2d C = residuals.squaredNorm() / degreesOfFreedom * unscaled;
        fit.covariance = Covariance{{{C(0, 0), C(0, 1)}, {C(1, 0), C(1, 1)}}};
        fit.correlation = unscaled(0, 1) / std::sqrt(unscaled(0, 0) * unscaled(1, 1));
        fit.t95 = StudentT95(degreesOfFreedom);
    }
    fit.parameters = {EstimateOf(p[0], {1, 0}, fit), EstimateOf(p[1], {0, 1}, fit)};
    fit.dG = fit.GibbsEnergyAt(options.gibbsCelsius.value_or(MiddleCelsius(points)));
    if (!AllFinite(fit)) ThrowNotFinite(method);
    return fit;
}

std::vector<FitResult> FitAll(std::span<const Point> points, const FitOptions& options) {
    std::vector<FitResult> fits;
    for (Method method : AllMethods) fits.push_back(Fit(points, method, options));
    return fits;
}

}  // namespace analysis
