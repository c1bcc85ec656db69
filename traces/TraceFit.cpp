#include <traces/TraceFit.h>

#include <analysis/InputError.h>

#include "Projection.h"
#include "TracePoints.h"
#include "Statistics.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <limits>

namespace traces {
namespace {

struct ModelRow {
    Model model;
    std::string_view id;
    int rates;  // nonlinear parameters
};

constexpr std::array<ModelRow, 4> ModelRows{{
    {Model::Exp1, "exp1", 1},
    {Model::Exp2, "exp2", 2},
    {Model::SecondOrder, "second-order", 1},
    {Model::InitialRate, "initial-rate", 0},
}};

const ModelRow& RowOf(Model model) { return ModelRows[static_cast<std::size_t>(model)]; }

// What is fitted and what is held: the model, and exp1's or second-order's
// given y₀ and y∞.
struct Layout {
    Model model;
    std::optional<double> y0;
    std::optional<double> yinf;

    int Rates() const { return RowOf(model).rates; }
    int Linear() const {
        switch (model) {
        case Model::Exp2: return 3;
        case Model::InitialRate: return 2;
        default: return (y0 ? 0 : 1) + (yinf ? 0 : 1);
        }
    }
    int Fitted() const { return Rates() + Linear(); }
};

// exp1's e^(−k·t) or second-order's 1/(1 + k'·t), and its slope in k.
double Decay(Model model, double k, double t) {
    return model == Model::SecondOrder ? 1 / (1 + k * t) : std::exp(-k * t);
}
double DecaySlope(Model model, double k, double t) {
    if (model == Model::SecondOrder) {
        const double d = 1 / (1 + k * t);
        return -t * d * d;
    }
    return -t * std::exp(-k * t);
}

// ŷ = offset + basis·c at the given rate constants, unweighted; the basis's
// columns in the order of the model's linear parameters.
void Build(const Layout& layout, const Eigen::VectorXd& rates, const Eigen::VectorXd& t, Eigen::MatrixXd& basis,
           Eigen::VectorXd& offset) {
    const Eigen::Index n = t.size();
    basis.resize(n, layout.Linear());
    offset.setZero(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        switch (layout.model) {
        case Model::Exp2:
            basis(i, 0) = std::exp(-rates[0] * t[i]);
            basis(i, 1) = std::exp(-rates[1] * t[i]);
            basis(i, 2) = 1;
            break;
        case Model::InitialRate:
            basis(i, 0) = t[i];
            basis(i, 1) = 1;
            break;
        default: {
            const double f = Decay(layout.model, rates[0], t[i]);
            int column = 0;
            if (layout.y0) offset[i] += *layout.y0 * f; else basis(i, column++) = f;
            if (layout.yinf) offset[i] += *layout.yinf * (1 - f); else basis(i, column++) = 1 - f;
        }
        }
    }
}

// The weighted residual left once the linear parameters are solved at `rates`,
// and those parameters.
Eigen::VectorXd Project(const Layout& layout, const Points& points, const Eigen::VectorXd& rates,
                        Eigen::VectorXd& residual) {
    Build(layout, rates, points.t, points.basis, points.offset);
    points.basis.array().colwise() *= points.w.array();
    points.target.resize(points.y.size());
    points.target.array() = points.w.array() * (points.y.array() - points.offset.array());
    return SolveLinearPart(points.basis, points.target, residual);
}

double SumOfSquaresAt(const Layout& layout, const Points& points, const Eigen::VectorXd& rates) {
    Project(layout, points, rates, points.residual);
    const double s = points.residual.squaredNorm();
    return std::isfinite(s) ? s : std::numeric_limits<double>::infinity();
}

// ln k over the trace's time scales: from a hundredth of its span to three
// times its mean point spacing.
std::vector<double> RateGrid(const Points& points, int count) {
    const double span = points.t.maxCoeff() - std::min(points.t.minCoeff(), 0.0);
    const double low = std::log(0.01 / span), high = std::log(3.0 * static_cast<double>(points.t.size() - 1) / span);
    std::vector<double> grid(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) grid[static_cast<std::size_t>(i)] = low + (high - low) * i / (count - 1);
    return grid;
}

// The best point of the grid of ln k (pairs with k₁ > k₂ for exp2), on at most
// some 250 of the points: a start needs the curve's shape, not every point.
Eigen::VectorXd Start(const Layout& layout, const Points& all) {
    const Points points = all.Every(std::max<Eigen::Index>(1, all.t.size() / 250));
    Eigen::VectorXd best(layout.Rates()), candidate(layout.Rates());
    double least = std::numeric_limits<double>::infinity();
    auto consider = [&] {
        const double s = SumOfSquaresAt(layout, points, candidate.array().exp());
        if (s < least) least = s, best = candidate;
    };
    if (layout.Rates() == 1) {
        for (double lnK : RateGrid(points, 80)) candidate[0] = lnK, consider();
    } else {
        const std::vector<double> grid = RateGrid(points, 24);
        for (std::size_t i = 0; i < grid.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) candidate << grid[i], grid[j], consider();
    }
    return best;
}

// The rate constants of the least sum of squares.
Eigen::VectorXd SolveRates(const Layout& layout, const Points& points, const Trace& trace) {
    if (layout.Rates() == 0) return Eigen::VectorXd();
    const auto count = static_cast<int>(points.t.size());
    const ProjectedResiduals residuals = [&](const Eigen::VectorXd& lnRates, Eigen::VectorXd& r) {
        Project(layout, points, lnRates.array().exp(), r);
    };
    const std::optional<Eigen::VectorXd> lnRates = MinimiseProjected(residuals, count, Start(layout, points));
    if (!lnRates) Fail(trace, "die Anpassung " + std::string(RowOf(layout.model).id) + " konvergiert nicht");
    Eigen::VectorXd rates = lnRates->array().exp();
    if (layout.model == Model::Exp2 && rates[1] > rates[0]) std::swap(rates[0], rates[1]);
    return rates;
}

// √wᵢ ∂ŷᵢ/∂p in every fitted parameter, in the order of the parameters.
Eigen::MatrixXd JacobianAt(const Layout& layout, const Points& points, const Eigen::VectorXd& rates,
                           const Eigen::VectorXd& linear) {
    Eigen::MatrixXd basis;
    Eigen::VectorXd offset;
    Build(layout, rates, points.t, basis, offset);
    Eigen::MatrixXd J(points.t.size(), layout.Fitted());
    J.rightCols(layout.Linear()) = basis;
    for (Eigen::Index i = 0; i < J.rows(); ++i) {
        const double t = points.t[i];
        if (layout.model == Model::Exp2) {
            J(i, 0) = -t * linear[0] * std::exp(-rates[0] * t);
            J(i, 1) = -t * linear[1] * std::exp(-rates[1] * t);
        } else if (layout.Rates() == 1) {
            int column = 0;
            const double y0 = layout.y0 ? *layout.y0 : linear[column++];
            const double yinf = layout.yinf ? *layout.yinf : linear[column];
            J(i, 0) = (y0 - yinf) * DecaySlope(layout.model, rates[0], t);
        }
    }
    return points.w.asDiagonal() * J;
}

struct NamedValue {
    std::string_view id;
    std::string_view symbol;
    double value;
    bool given;
};

// Every parameter in the model's order, fitted ones first in the order of the Jacobian.
std::vector<NamedValue> ValuesOf(const Layout& layout, const Eigen::VectorXd& rates, const Eigen::VectorXd& linear) {
    switch (layout.model) {
    case Model::Exp2:
        return {{"k1", "k₁", rates[0], false}, {"k2", "k₂", rates[1], false}, {"a1", "a₁", linear[0], false},
                {"a2", "a₂", linear[1], false}, {"yinf", "y∞", linear[2], false}};
    case Model::InitialRate: return {{"v", "v", linear[0], false}, {"y0", "y₀", linear[1], false}};
    default: {
        int column = 0;
        const std::string_view rate = layout.model == Model::SecondOrder ? "k'" : "k";
        std::vector<NamedValue> values{{rate, rate, rates[0], false}};
        values.push_back(layout.y0 ? NamedValue{"y0", "y₀", *layout.y0, true}
                                   : NamedValue{"y0", "y₀", linear[column++], false});
        values.push_back(layout.yinf ? NamedValue{"yinf", "y∞", *layout.yinf, true}
                                     : NamedValue{"yinf", "y∞", linear[column], false});
        return values;
    }
    }
}

// S(k) with k held and every other parameter at its least sum of squares.
double ProfileAt(const Layout& layout, const Points& points, const Eigen::VectorXd& rates, double lnK) {
    if (layout.model != Model::Exp2) return SumOfSquaresAt(layout, points, Eigen::VectorXd::Constant(1, std::exp(lnK)));
    const double low = std::log(rates[1]) - 5, high = std::min(std::log(rates[1]) + 5, lnK - 1e-9);
    if (!(high > low)) return std::numeric_limits<double>::infinity();
    const auto atK2 = [&](double lnK2) {
        return SumOfSquaresAt(layout, points, (Eigen::VectorXd(2) << std::exp(lnK), std::exp(lnK2)).finished());
    };
    return boost::math::tools::brent_find_minima(atK2, low, high, 40).second;
}

// The profile interval of the first rate constant, empty where S does not reach
// the threshold within 2⁴⁰ steps either side.
std::optional<analysis::Interval> ProfileInterval(const Layout& layout, const Points& points,
                                                  const Eigen::VectorXd& rates, double least, double threshold,
                                                  double relativeSe) {
    const double lnK = std::log(rates[0]);
    const auto excess = [&](double x) { return ProfileAt(layout, points, rates, x) - threshold; };
    std::array<double, 2> bounds{};
    for (int side = 0; side < 2; ++side) {
        const double direction = side == 0 ? -1 : 1;
        double inner = lnK, step = std::max(relativeSe, 1e-6) * 0.5;
        std::optional<double> outer;
        for (int j = 0; j < 40 && !outer; ++j, step *= 2) {
            const double x = lnK + direction * step;
            if (excess(x) > 0) outer = x; else inner = x;
        }
        if (!outer || !(least < threshold)) return std::nullopt;
        std::uintmax_t iterations = 100;
        const auto root = boost::math::tools::toms748_solve(excess, std::min(inner, *outer), std::max(inner, *outer),
                                                            boost::math::tools::eps_tolerance<double>(40), iterations);
        bounds[static_cast<std::size_t>(side)] = std::exp((root.first + root.second) / 2);
    }
    return analysis::Interval{bounds[0], bounds[1]};
}

// The fit at given rates, with everything a TraceFit reports except the comparison.
TraceFit Finish(const Layout& layout, const Points& points, const Eigen::VectorXd& rates, const Trace& trace,
                const TraceOptions& options) {
    Eigen::VectorXd residual;
    const Eigen::VectorXd linear = Project(layout, points, rates, residual);
    TraceFit fit;
    fit.model = layout.model;
    fit.n = static_cast<int>(points.t.size());
    fit.leftOut = static_cast<int>(trace.t.size()) - fit.n;
    fit.inFit = points.inFit;
    fit.sumOfSquares = residual.squaredNorm();
    fit.degreesOfFreedom = fit.n - layout.Fitted();
    fit.residualSd = std::sqrt(fit.sumOfSquares / fit.degreesOfFreedom);
    fit.t95 = StudentT95(fit.degreesOfFreedom);

    const std::optional<Eigen::MatrixXd> unscaled = UnscaledCovariance(JacobianAt(layout, points, rates, linear));
    if (!unscaled || !std::isfinite(fit.sumOfSquares))
        Fail(trace, "die Parameter von " + std::string(RowOf(layout.model).id) + " sind aus diesen Punkten nicht zu bestimmen");
    const Eigen::MatrixXd C = fit.sumOfSquares / fit.degreesOfFreedom * *unscaled;
    fit.covariance.emplace(static_cast<int>(C.rows()));
    for (int i = 0; i < C.rows(); ++i)
        for (int j = 0; j < C.cols(); ++j) (*fit.covariance)(i, j) = C(i, j);

    int index = 0;
    for (const NamedValue& value : ValuesOf(layout, rates, linear)) {
        Parameter parameter{value.id, value.symbol, "", {value.value, std::nullopt, std::nullopt}, value.given};
        if (value.id.starts_with('k')) parameter.unit = "1/s";
        if (value.id == "v") parameter.unit = "Signal/s";
        if (!value.given) {
            const double se = std::sqrt(C(index, index));
            parameter.estimate = {value.value, se, Around(value.value, fit.t95 * se)};
            ++index;
        }
        fit.parameters.push_back(parameter);
    }

    const Parameter& first = fit.parameters.front();
    fit.k = first.estimate;
    fit.kUnit = first.unit;
    if (layout.Rates() > 0) {
        const double threshold = fit.sumOfSquares * (1 + fit.t95 * fit.t95 / fit.degreesOfFreedom);
        fit.kProfile = ProfileInterval(layout, points, rates, fit.sumOfSquares, threshold, *first.estimate.se / rates[0]);
    } else {
        fit.kProfile = first.estimate.ci95;  // S is quadratic in a linear model's v
    }
    if (layout.model == Model::InitialRate && fit.k.value < 0) {
        fit.k = {-fit.k.value, fit.k.se, analysis::Interval{-fit.k.ci95->high, -fit.k.ci95->low}};
        fit.kProfile = fit.k.ci95;
    }
    if (layout.model == Model::SecondOrder && options.initialConcentration) {
        const double c0 = *options.initialConcentration;
        const auto scaled = [c0](analysis::Interval i) { return analysis::Interval{i.low / c0, i.high / c0}; };
        fit.k = {first.estimate.value / c0, *first.estimate.se / c0, scaled(*first.estimate.ci95)};
        if (fit.kProfile) fit.kProfile = scaled(*fit.kProfile);
        fit.kUnit = "L/(mol·s)";
        fit.parameters.push_back({"k", "k", fit.kUnit, fit.k, false});
    }

    for (std::size_t i = 0; i < trace.t.size(); ++i) {
        fit.fitted.push_back(FittedAt(fit, trace.t[i]));
        fit.residuals.push_back(trace.y[i] - fit.fitted.back());
    }
    std::vector<double> fittedResiduals;
    for (std::size_t i = 0; i < trace.t.size(); ++i)
        if (fit.inFit[i]) fittedResiduals.push_back(fit.residuals[i]);
    fit.runs = RunsOf(fittedResiduals);
    return fit;
}

}  // namespace

std::string_view ModelName(Model model) noexcept { return RowOf(model).id; }

std::optional<Model> ModelByName(std::string_view name) noexcept {
    for (const ModelRow& row : ModelRows)
        if (row.id == name) return row.model;
    return std::nullopt;
}

std::string_view KnownModels() noexcept { return "exp1, exp2, second-order, initial-rate"; }

TraceFit FitTrace(const Trace& trace, const TraceOptions& options) {
    Layout layout{options.model, std::nullopt, std::nullopt};
    if (options.model == Model::Exp1 || options.model == Model::SecondOrder) {
        layout.y0 = options.yStart;
        layout.yinf = options.yInfinity;
    }
    if (options.model == Model::SecondOrder && options.initialConcentration && !(*options.initialConcentration > 0))
        Fail(trace, "c₀ muss größer als 0 sein");
    const Points points = Select(trace, options);
    const int needed = layout.Fitted() + 1;
    if (points.t.size() < needed)
        Fail(trace, "zu wenige Punkte für " + std::string(ModelName(options.model)) + ": " +
                        std::to_string(points.t.size()) + ", gebraucht werden mindestens " + std::to_string(needed));
    if (points.t.maxCoeff() == points.t.minCoeff()) Fail(trace, "alle Zeiten sind gleich");

    TraceFit fit = Finish(layout, points, SolveRates(layout, points, trace), trace, options);
    if (options.compareWithExp2 && layout.model == Model::Exp1 && !layout.y0 && !layout.yinf && fit.n > 6) {
        try {
            const Layout two{Model::Exp2, std::nullopt, std::nullopt};
            const double s2 = SumOfSquaresAt(two, points, SolveRates(two, points, trace));
            const double F = ((fit.sumOfSquares - s2) / 2) / (s2 / (fit.n - 5));
            if (std::isfinite(F) && F >= 0) {
                const boost::math::fisher_f distribution(2, fit.n - 5);
                fit.exp1VsExp2 = ModelComparison{F, boost::math::cdf(boost::math::complement(distribution, F)),
                                                 Aicc(fit.sumOfSquares, fit.n, 3).value_or(0),
                                                 Aicc(s2, fit.n, 5).value_or(0)};
            }
        } catch (const analysis::InputError&) {
            // exp2 found no minimum of its own: nothing to compare.
        }
    }
    return fit;
}

double FittedAt(const TraceFit& fit, double t) {
    const auto value = [&](std::string_view id) {
        for (const Parameter& parameter : fit.parameters)
            if (parameter.id == id) return parameter.estimate.value;
        return 0.0;
    };
    switch (fit.model) {
    case Model::Exp1: return value("yinf") + (value("y0") - value("yinf")) * std::exp(-value("k") * t);
    case Model::Exp2:
        return value("yinf") + value("a1") * std::exp(-value("k1") * t) + value("a2") * std::exp(-value("k2") * t);
    case Model::SecondOrder: return value("yinf") + (value("y0") - value("yinf")) / (1 + value("k'") * t);
    case Model::InitialRate: return value("y0") + value("v") * t;
    }
    return 0;
}

}  // namespace traces
