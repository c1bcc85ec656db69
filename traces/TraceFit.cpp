#include <traces/TraceFit.h>

#include <analysis/InputError.h>

#include "OneRate.h"
#include "Projection.h"
#include "TracePoints.h"
#include "Statistics.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <functional>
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
    OneRateCurve Curve() const { return {model == Model::SecondOrder, y0, yinf}; }
};

// exp2's and initial-rate's basis at the given rate constants, unweighted, its
// columns in the order of the model's linear parameters (exp1 and second-order
// have theirs in OneRate.h).
void Build(const Layout& layout, const Eigen::VectorXd& rates, const Eigen::VectorXd& t, Eigen::MatrixXd& basis) {
    const Eigen::Index n = t.size();
    basis.resize(n, layout.Linear());
    for (Eigen::Index i = 0; i < n; ++i) {
        if (layout.model == Model::Exp2) {
            basis(i, 0) = std::exp(-rates[0] * t[i]);
            basis(i, 1) = std::exp(-rates[1] * t[i]);
            basis(i, 2) = 1;
        } else {
            basis(i, 0) = t[i];
            basis(i, 1) = 1;
        }
    }
}

// The weighted residual left once the linear parameters are solved at the rate
// constants e^lnRates, and those parameters; with a Jacobian, the residual's
// derivative in each ln k (Projection.h). exp1 and second-order in closed form.
Eigen::VectorXd Project(const Layout& layout, const Points& points, const Eigen::VectorXd& lnRates,
                        Eigen::VectorXd& residual, Eigen::MatrixXd* jacobian = nullptr) {
    if (layout.Rates() == 1) {
        residual.resize(points.t.size());
        const OneRateFit fit = ProjectOneRate(layout.Curve(), points, lnRates[0], residual,
                                              jacobian ? &points.jacobian : nullptr);
        if (jacobian) *jacobian = points.jacobian;
        return fit.linear;
    }
    const Eigen::VectorXd rates = lnRates.array().exp();
    Build(layout, rates, points.t, points.basis);
    points.basis.array().colwise() *= points.w.array();
    points.target = points.w.cwiseProduct(points.y);
    const Eigen::VectorXd linear = SolveLinearPart(points.basis, points.target, residual);
    if (jacobian) {
        // exp2: ∂ŷ/∂ln kⱼ = −aⱼ·kⱼ·t·e^(−kⱼ·t), the basis's column j times −aⱼ·kⱼ·t.
        jacobian->resize(points.t.size(), layout.Rates());
        for (int j = 0; j < layout.Rates(); ++j) {
            points.slope = -linear[j] * rates[j] * points.t.cwiseProduct(points.basis.col(j));
            SolveLinearPart(points.basis, points.slope, points.jacobian);
            jacobian->col(j) = -points.jacobian;
        }
    }
    return linear;
}

double SumOfSquaresAt(const Layout& layout, const Points& points, const Eigen::VectorXd& lnRates) {
    Project(layout, points, lnRates, points.residual);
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

// The ln k of the least sum of squares reached from start, or empty.
std::optional<Eigen::VectorXd> Minimise(const Layout& layout, const Points& points, const Eigen::VectorXd& start) {
    const ProjectedResiduals residuals = [&](const Eigen::VectorXd& lnRates, Eigen::VectorXd& r, Eigen::MatrixXd* J) {
        Project(layout, points, lnRates, r, J);
    };
    return MinimiseProjected(residuals, static_cast<int>(points.t.size()), start);
}

// The best point of a grid of ln k (pairs with k₁ > k₂ for exp2) over the time
// scales of some 250 of the points, judged on some 100 and polished on the 250:
// a start needs the curve's shape, not every point, and the full fit then takes
// few steps.
Eigen::VectorXd Start(const Layout& layout, const Points& all) {
    const auto every = [&](Eigen::Index count) { return all.Every(std::max<Eigen::Index>(1, all.t.size() / count)); };
    const Points points = every(250), coarse = every(100);
    Eigen::VectorXd best(layout.Rates()), candidate(layout.Rates());
    double least = std::numeric_limits<double>::infinity();
    auto consider = [&] {
        const double s = SumOfSquaresAt(layout, coarse, candidate);
        if (s < least) least = s, best = candidate;
    };
    if (layout.Rates() == 1) {
        for (double lnK : RateGrid(points, 40)) candidate[0] = lnK, consider();
    } else {
        const std::vector<double> grid = RateGrid(points, 24);
        for (std::size_t i = 0; i < grid.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) candidate << grid[i], grid[j], consider();
    }
    if (points.t.size() == all.t.size()) return best;
    return Minimise(layout, points, best).value_or(best);
}

// The ln k of the least sum of squares (k₁ > k₂ for exp2).
Eigen::VectorXd SolveRates(const Layout& layout, const Points& points, const Trace& trace) {
    if (layout.Rates() == 0) return Eigen::VectorXd();
    std::optional<Eigen::VectorXd> lnRates = Minimise(layout, points, Start(layout, points));
    if (!lnRates) Fail(trace, "die Anpassung " + std::string(RowOf(layout.model).id) + " konvergiert nicht");
    if (layout.model == Model::Exp2 && (*lnRates)[1] > (*lnRates)[0]) std::swap((*lnRates)[0], (*lnRates)[1]);
    return *lnRates;
}

// √wᵢ ∂ŷᵢ/∂p in every fitted parameter, in the order of the parameters.
// For exp1 and second-order it reads f and ∂f/∂ln k from the workspace of the
// projection just made at these rates (Finish's), saving a pass of exponentials.
Eigen::MatrixXd JacobianAt(const Layout& layout, const Points& points, const Eigen::VectorXd& rates,
                           const Eigen::VectorXd& linear) {
    Eigen::MatrixXd J(points.t.size(), layout.Fitted());
    if (layout.Rates() == 1) {
        int column = 0;
        const double y0 = layout.y0 ? *layout.y0 : linear[column++];
        const double yinf = layout.yinf ? *layout.yinf : linear[column];
        const Eigen::VectorXd& f = points.offset;
        J.col(0) = (y0 - yinf) / rates[0] * points.slope;
        column = 1;
        if (!layout.y0) J.col(column++) = f;
        if (!layout.yinf) J.col(column).array() = 1 - f.array();
    } else {
        Build(layout, rates, points.t, points.basis);
        J.rightCols(layout.Linear()) = points.basis;
        if (layout.model == Model::Exp2) {
            J.col(0) = -linear[0] * points.t.cwiseProduct(points.basis.col(0));
            J.col(1) = -linear[1] * points.t.cwiseProduct(points.basis.col(1));
        }
    }
    J.array().colwise() *= points.w.array();
    return J;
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

// S(k) with k held and every other parameter at its least sum of squares, and
// its derivative in ln k: at that least sum the other parameters' own
// derivatives vanish, so it is the partial one.
std::pair<double, double> ProfileAt(const Layout& layout, const Points& points, const Eigen::VectorXd& lnRates,
                                    double lnK) {
    if (layout.Rates() == 1) {
        points.residual.resize(points.t.size());
        const OneRateFit fit = ProjectOneRate(layout.Curve(), points, lnK, points.residual);
        return {fit.sumOfSquares, fit.slope};
    }
    const double low = lnRates[1] - 5, high = std::min(lnRates[1] + 5, lnK - 1e-9);
    if (!(high > low)) return {std::numeric_limits<double>::infinity(), 0};
    const auto atK2 = [&](double lnK2) { return SumOfSquaresAt(layout, points, Eigen::Vector2d(lnK, lnK2)); };
    const double lnK2 = boost::math::tools::brent_find_minima(atK2, low, high, 40).first;
    Eigen::MatrixXd jacobian;
    Project(layout, points, Eigen::Vector2d(lnK, lnK2), points.residual, &jacobian);
    return {points.residual.squaredNorm(), 2 * jacobian.col(0).dot(points.residual)};
}

// The profile interval of the first rate constant, empty where S does not reach
// the threshold. Each bound is found by Newton's method on the signed root
// h(δ) = √(S(ln k + δ) − S_min) − √(threshold − S_min), which is nearly linear in
// δ where S is nearly quadratic, from the symmetric interval's bound, where h is
// then nearly 0: two or three evaluations a side.
std::optional<analysis::Interval> ProfileInterval(const Layout& layout, const Points& points,
                                                  const Eigen::VectorXd& lnRates, double least, double threshold,
                                                  double halfWidth) {
    if (!(least < threshold)) return std::nullopt;
    const double lnK = lnRates[0], rise = std::sqrt(threshold - least);
    double lastH = 0;
    const auto signedRoot = [&](double delta) {
        const auto [S, slope] = ProfileAt(layout, points, lnRates, lnK + delta);
        const double above = std::sqrt(std::max(S - least, 0.0));
        lastH = above - rise;
        return std::pair<double, double>(lastH, above > 0 ? slope / (2 * above) : 0.0);
    };
    std::array<double, 2> bounds{};
    for (int side = 0; side < 2; ++side) {
        const double direction = side == 0 ? -1 : 1, start = std::max(halfWidth, 1e-6);
        std::uintmax_t iterations = 100;
        double root = 0;
        try {
            // Within 2⁴⁰ times the symmetric half-width; beyond, S stays below the threshold.
            root = boost::math::tools::newton_raphson_iterate(signedRoot, direction * start,
                                                             std::min(0.0, direction * start * 0x1p40),
                                                             std::max(0.0, direction * start * 0x1p40), 20, iterations);
        } catch (const boost::math::evaluation_error&) {
            return std::nullopt;  // h has no root: S flattens out below the threshold
        }
        // Newton's last evaluation was one tiny step from the root it returns:
        // h there is nearly 0 where S reaches the threshold, else S never does.
        if (!(std::abs(lastH) <= 1e-3 * rise)) return std::nullopt;
        bounds[static_cast<std::size_t>(side)] = std::exp(lnK + root);
    }
    return analysis::Interval{bounds[0], bounds[1]};
}

// ŷ(t) of a fit, its parameters looked up once for every point drawn.
std::function<double(double)> CurveOf(const TraceFit& fit) {
    const auto value = [&](std::string_view id) {
        for (const Parameter& parameter : fit.parameters)
            if (parameter.id == id) return parameter.estimate.value;
        return 0.0;
    };
    switch (fit.model) {
    case Model::Exp1:
        return [k = value("k"), y0 = value("y0"), yinf = value("yinf")](double t) { return yinf + (y0 - yinf) * std::exp(-k * t); };
    case Model::Exp2:
        return [k1 = value("k1"), k2 = value("k2"), a1 = value("a1"), a2 = value("a2"), yinf = value("yinf")](double t) {
            return yinf + a1 * std::exp(-k1 * t) + a2 * std::exp(-k2 * t);
        };
    case Model::SecondOrder:
        return [k = value("k'"), y0 = value("y0"), yinf = value("yinf")](double t) { return yinf + (y0 - yinf) / (1 + k * t); };
    case Model::InitialRate: return [v = value("v"), y0 = value("y0")](double t) { return y0 + v * t; };
    }
    return [](double) { return 0.0; };
}

// The fit at given rates, with everything a TraceFit reports except the comparison.
TraceFit Finish(const Layout& layout, const Points& points, const Eigen::VectorXd& lnRates, const Trace& trace,
                const TraceOptions& options) {
    Eigen::VectorXd residual;
    const Eigen::VectorXd linear = Project(layout, points, lnRates, residual);
    const Eigen::VectorXd rates = lnRates.array().exp();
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
        fit.kProfile = ProfileInterval(layout, points, lnRates, fit.sumOfSquares, threshold,
                                       fit.t95 * *first.estimate.se / rates[0]);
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

    const auto curve = CurveOf(fit);
    fit.fitted.reserve(trace.t.size());
    fit.residuals.reserve(trace.t.size());
    for (std::size_t i = 0; i < trace.t.size(); ++i) {
        fit.fitted.push_back(curve(trace.t[i]));
        fit.residuals.push_back(trace.y[i] - fit.fitted.back());
    }
    std::vector<double> fittedResiduals;
    fittedResiduals.reserve(points.t.size());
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

double FittedAt(const TraceFit& fit, double t) { return CurveOf(fit)(t); }

}  // namespace traces
