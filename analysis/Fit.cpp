#include <analysis/Fit.h>

#include <analysis/InputError.h>

#include "Checks.h"
#include "LeastSquares.h"
#include "MonteCarlo.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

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

double Normal95() { return boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025)); }

// Calls body with the fit's parameter count as a compile-time constant.
template <typename Body>
decltype(auto) WithParameterCount(std::size_t count, Body&& body) {
    if (count == 3) return body(std::integral_constant<int, 3>{});
    return body(std::integral_constant<int, 2>{});
}

template <int P>
SquareMatrix<P> MatrixOf(const ParameterMatrix& matrix) {
    SquareMatrix<P> result;
    for (int i = 0; i < P; ++i)
        for (int j = 0; j < P; ++j) result(i, j) = matrix(i, j);
    return result;
}

template <int P>
ParameterMatrix ParameterMatrixOf(const SquareMatrix<P>& matrix) {
    ParameterMatrix result(P);
    for (int i = 0; i < P; ++i)
        for (int j = 0; j < P; ++j) result(i, j) = matrix(i, j);
    return result;
}

template <int P>
ParameterVector<P> ValuesOf(const FitResult& fit) {
    ParameterVector<P> p;
    for (int i = 0; i < P; ++i) p[i] = fit.parameters[i].value;
    return p;
}

Model ModelOf(const FitResult& fit) {
    return Model(fit.method, fit.constants, Kelvin(fit.referenceCelsius.value_or(0) + CelsiusOffset));
}

// The value, and with a covariance its se and interval from gᵀ C g.
template <int P>
Estimate EstimateOf(double value, const GradientRow<P>& gradient, const FitResult& fit) {
    if (!fit.covariance) return {value, std::nullopt, std::nullopt};
    const double se = std::sqrt(gradient * MatrixOf<P>(*fit.covariance) * gradient.transpose());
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

Interval CelsiusRange(std::span<const Point> points) {
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.celsius < b.celsius; });
    return {lowest->celsius, highest->celsius};
}

double MiddleCelsius(std::span<const Point> points) {
    const Interval range = CelsiusRange(points);
    return (range.low + range.high) / 2;
}

bool AllFinite(const FitResult& fit) {
    auto finite = [](const Estimate& e) {
        return std::isfinite(e.value) && (!e.se || std::isfinite(*e.se));
    };
    return std::all_of(fit.parameters.begin(), fit.parameters.end(), finite) && finite(fit.dG.estimate) &&
           std::isfinite(fit.r2) && (!fit.correlation || std::isfinite(*fit.correlation)) &&
           std::all_of(fit.residuals.begin(), fit.residuals.end(), [](double r) { return std::isfinite(r); });
}

// The weighted sum of squares the fit minimised, and its parameters.
template <int P>
struct Minimised {
    ParameterVector<P> p;
    double sumOfSquares;
};


// The nonlinear methods start from the unweighted eyring solution.
ParameterVector<2> EyringStart(std::span<const Point> points, const Constants& constants) {
    const Model eyring(Method::Eyring, constants);
    return SolveLinear<2>(eyring, WeightedData(eyring, points));
}

template <int P>
ParameterVector<P> Solve(const Model& model, WeightedData& data, std::span<const Point> points, bool weighted,
                         const ParameterVector<P>& start) {
    const auto solution = SolveWeighted<P>(model, data, points, weighted, start);
    if (!solution) ThrowNoConvergence(model.method());
    return *solution;
}

template <int P>
Minimised<P> MinimiseWithSums(const Model& model, std::span<const Point> points, bool weighted,
                              const ParameterVector<P>& start) {
    WeightedData data(model, points);
    const ParameterVector<P> p = Solve<P>(model, data, points, weighted, start);
    return {p, WeightedResiduals<P>(model, data, p, data.rootWeight).squaredNorm()};
}

template <int P>
FitResult FitWith(std::span<const Point> points, const Model& model, bool weighted, const ParameterVector<P>& start,
                  const FitOptions& options) {
    WeightedData data(model, points);
    const ParameterVector<P> p = Solve<P>(model, data, points, weighted, start);
    const Eigen::VectorXd residuals = WeightedResiduals<P>(model, data, p, data.rootWeight);
    const Eigen::VectorXd reported =
        weighted ? WeightedResiduals<P>(model, data, p, data.methodRootWeight) : residuals;

    FitResult fit;
    fit.method = model.method();
    fit.constants = options.constants;
    fit.n = static_cast<int>(points.size());
    fit.r2 = RSquared(data, residuals);
    fit.residuals.assign(reported.begin(), reported.end());
    fit.weighted = weighted;
    fit.measuredCelsius = CelsiusRange(points);
    if (P == 3) fit.referenceCelsius = model.reference().value - CelsiusOffset;
    const int degreesOfFreedom = fit.n - P;
    if (degreesOfFreedom > 0 || weighted) {
        const SquareMatrix<P> unscaled = UnscaledCovariance<P>(WeightedJacobian<P>(model, data, p));
        const SquareMatrix<P> C = weighted ? unscaled : residuals.squaredNorm() / degreesOfFreedom * unscaled;
        fit.covariance = ParameterMatrixOf<P>(C);
        ParameterMatrix correlations(P);
        for (int i = 0; i < P; ++i)
            for (int j = 0; j < P; ++j)
                correlations(i, j) = i == j ? 1 : unscaled(i, j) / std::sqrt(unscaled(i, i) * unscaled(j, j));
        fit.correlation = correlations(0, 1);
        fit.correlations = std::move(correlations);
        fit.t95 = weighted ? Normal95() : StudentT95(degreesOfFreedom);
    }
    if (weighted && degreesOfFreedom > 0) {
        const double chi2 = residuals.squaredNorm();
        if (!std::isfinite(chi2)) ThrowNotFinite(model.method());  // Boost's distributions refuse it
        const boost::math::chi_squared distribution(degreesOfFreedom);
        fit.chiSquare = ChiSquare{chi2, degreesOfFreedom, chi2 / degreesOfFreedom,
                                  boost::math::cdf(boost::math::complement(distribution, chi2))};
    }
    for (int i = 0; i < P; ++i)
        fit.parameters.push_back(EstimateOf<P>(p[i], GradientRow<P>::Unit(i), fit));
    fit.dG = fit.GibbsEnergyAt(options.gibbsCelsius.value_or(MiddleCelsius(points)));
    if (options.monteCarloSamples > 0)
        fit.monteCarlo = MonteCarloIntervals<P>(points, model, p, options.monteCarloSamples, options.monteCarloSeed,
                                                options.checkCancelled);
    return fit;
}

std::optional<double> Aicc(double sumOfSquares, int n, int parameters, bool weighted) {
    if (n <= parameters + 1) return std::nullopt;
    const double penalty = 2.0 * parameters + 2.0 * parameters * (parameters + 1) / (n - parameters - 1);
    return (weighted ? sumOfSquares : n * std::log(sumOfSquares / n)) + penalty;
}

// heat-capacity against the straight fit with the same weights, which is also its start.
FitResult FitHeatCapacity(std::span<const Point> points, bool weighted, const FitOptions& options) {
    const double reference = options.referenceCelsius.value_or(MiddleCelsius(points));
    if (!IsValidTemperature(reference))
        throw InputError(0, 0, "T0: " + TemperatureTooLowMessage(options.decimalSeparator));
    const Model model(Method::HeatCapacity, options.constants, Kelvin(reference + CelsiusOffset));
    const Model straight(weighted ? Method::Nonlinear : Method::Relative, options.constants);
    const Minimised<2> line = MinimiseWithSums<2>(straight, points, weighted, EyringStart(points, options.constants));
    const ParameterVector<3> start(line.p[0], line.p[1], 0);
    FitResult fit = FitWith<3>(points, model, weighted, start, options);

    const Kelvin T(fit.dG.celsius + CelsiusOffset);
    const double dT = T.value - model.reference().value;
    const double lnRatio = T.log - model.reference().log;
    fit.activation = ActivationAt{
        fit.dG.celsius,
        EstimateOf<3>(fit.parameters[0].value + fit.parameters[2].value * dT / 1000, {1, 0, dT / 1000}, fit),
        EstimateOf<3>(fit.parameters[1].value + fit.parameters[2].value * lnRatio, {0, 1, lnRatio}, fit)};

    // Without uncertainties the reported residuals are the weighted ones the fit minimised.
    const double curved = weighted ? fit.chiSquare->value
                                   : Eigen::Map<const Eigen::VectorXd>(fit.residuals.data(), fit.n).squaredNorm();
    if (fit.n > 3 && curved > 0 && std::isfinite(curved) && std::isfinite(line.sumOfSquares)) {
        const double F = std::max(0.0, (line.sumOfSquares - curved) / (curved / (fit.n - 3)));
        const boost::math::fisher_f distribution(1, fit.n - 3);
        fit.curvature = CurvatureTest{F, boost::math::cdf(boost::math::complement(distribution, F)),
                                      Aicc(curved, fit.n, 3, weighted), Aicc(line.sumOfSquares, fit.n, 2, weighted)};
    }
    return fit;
}

}  // namespace

double FitResult::LnRateAt(double celsius) const {
    return WithParameterCount(parameters.size(), [&](auto P) {
        return ModelOf(*this).LnRate<P>(ValuesOf<P>(*this), Kelvin(celsius + CelsiusOffset));
    });
}

GibbsEnergy FitResult::GibbsEnergyAt(double celsius) const {
    const Kelvin T(celsius + CelsiusOffset);
    const double RT = constants.gasConstant * T.value / 1000;  // kJ/mol
    const double value = RT * (constants.lnBoltzmannOverPlanck + T.log - LnRateAt(celsius));
    return WithParameterCount(parameters.size(), [&](auto P) {
        const GradientRow<P> gradient = -RT * ModelOf(*this).Gradient<P>(T);
        return GibbsEnergy{celsius, EstimateOf<P>(value, gradient, *this)};
    });
}

double FitResult::EyringLine(double inverseKelvin) const {
    const Kelvin T(1 / inverseKelvin);
    return WithParameterCount(parameters.size(),
                              [&](auto P) { return ModelOf(*this).LnRate<P>(ValuesOf<P>(*this), T) - T.log; });
}

std::optional<double> FitResult::EyringBand(double inverseKelvin) const {
    return WithParameterCount(parameters.size(), [&](auto P) -> std::optional<double> {
        const GradientRow<P> gradient = ModelOf(*this).Gradient<P>(Kelvin(1 / inverseKelvin));
        const Estimate line = EstimateOf<P>(EyringLine(inverseKelvin), gradient, *this);
        if (!line.se) return std::nullopt;
        return t95 * *line.se;
    });
}

std::string MonteCarloSamplesProblem(std::int64_t samples) {
    if (samples < 0) return "die Zahl der Ziehungen muss 0 oder mehr sein";
    if (samples > MaxMonteCarloSamples)
        return "die Zahl der Ziehungen darf höchstens " + std::to_string(MaxMonteCarloSamples) + " sein";
    return {};
}

void CheckMonteCarloSamples(std::int64_t samples) {
    if (const std::string problem = MonteCarloSamplesProblem(samples); !problem.empty())
        throw InputError(0, 0, "Monte Carlo: " + problem);
}

FitResult Fit(std::span<const Point> points, Method method, const FitOptions& options) {
    for (std::size_t i = 0; i < points.size(); ++i)
        CheckPoint(points[i], options.decimalSeparator, "Punkt " + std::to_string(i + 1) + ": ");
    const bool curved = method == Method::HeatCapacity;
    CheckEnoughPoints(points, curved ? 4 : 2, curved ? 3 : 2);
    const bool weighted = CheckUncertainties(points);
    CheckMonteCarloSamples(options.monteCarloSamples);
    if (options.monteCarloSamples > 0 && !weighted)
        throw InputError(0, 0, std::string(MonteCarloNeedsUncertainties));

    FitResult fit = curved ? FitHeatCapacity(points, weighted, options) : [&] {
        const Model model(method, options.constants);
        const bool needsStart = !model.IsLinear() || std::any_of(points.begin(), points.end(), [](const Point& point) {
            return point.uT > 0;
        });
        return FitWith<2>(points, model, weighted,
                          needsStart ? EyringStart(points, options.constants) : ParameterVector<2>::Zero(), options);
    }();
    if (!AllFinite(fit)) ThrowNotFinite(method);
    return fit;
}

std::vector<MethodFit> FitEach(std::span<const Point> points, std::span<const Method> methods,
                               const FitOptions& options) {
    std::vector<MethodFit> fits;
    for (Method method : methods) {
        MethodFit fit{method, std::nullopt, {}};
        try {
            fit.result = Fit(points, method, options);
        } catch (const numtext::Exception& failure) {  // data that admit no fit by this method
            fit.failure = failure.Message();
        }
        fits.push_back(std::move(fit));
    }
    return fits;
}

}  // namespace analysis
