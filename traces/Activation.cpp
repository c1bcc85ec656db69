#include <traces/Activation.h>

#include <analysis/InputError.h>

#include "OneRate.h"
#include "Projection.h"
#include "Statistics.h"
#include "TracePoints.h"

#include <Eigen/Core>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace traces {
namespace {

using analysis::InputError;

// One trace of the global fit: its points and its T in K.
struct GlobalBlock {
    std::size_t index;
    Points points;
    double kelvin;
};

// ln k at TK and its gradient in (dH, dS[, dCp]).
struct EyringRate {
    const analysis::Constants& constants;
    double referenceKelvin;
    bool heatCapacity;

    double LnK(const Eigen::VectorXd& theta, double TK) const {
        double dH = theta[0], dS = theta[1];
        if (heatCapacity) dH += theta[2] * (TK - referenceKelvin) / 1000, dS += theta[2] * std::log(TK / referenceKelvin);
        const double R = constants.gasConstant;
        return constants.lnBoltzmannOverPlanck + std::log(TK) + dS / R - 1000 * dH / (R * TK);
    }
    Eigen::RowVectorXd Gradient(double TK) const {
        const double R = constants.gasConstant;
        Eigen::RowVectorXd g(heatCapacity ? 3 : 2);
        g[0] = -1000 / (R * TK);
        g[1] = 1 / R;
        if (heatCapacity) g[2] = std::log(TK / referenceKelvin) / R - (TK - referenceKelvin) / (R * TK);
        return g;
    }
};

// exp1's weighted basis [e^(−kt), 1 − e^(−kt)] of a block.
Eigen::MatrixXd BasisOf(const Points& points, double k) {
    Eigen::MatrixXd basis(points.t.size(), 2);
    for (Eigen::Index i = 0; i < basis.rows(); ++i) {
        const double e = std::exp(-k * points.t[i]);
        basis(i, 0) = points.w[i] * e;
        basis(i, 1) = points.w[i] * (1 - e);
    }
    return basis;
}

}  // namespace

std::vector<analysis::Point> EyringPoints(std::span<const Condition> conditions,
                                          std::span<const PseudoFirstOrder> lines) {
    std::vector<analysis::Point> points;
    if (!lines.empty()) {
        for (const PseudoFirstOrder& line : lines) points.push_back({line.celsius, line.k2.value, *line.k2.se});
        return points;
    }
    for (const Condition& condition : conditions)
        if (condition.k.se && *condition.k.se > 0) points.push_back({condition.celsius, condition.k.value, *condition.k.se});
    return points;
}

GlobalFit FitGlobal(std::span<const Trace> traces, const GlobalOptions& options) {
    GlobalFit fit;
    std::vector<GlobalBlock> blocks;
    std::vector<analysis::Point> starts;
    const TraceOptions each{.model = Model::Exp1, .deadTime = options.deadTime, .compareWithExp2 = false};
    for (std::size_t i = 0; i < traces.size(); ++i) {
        try {
            const TraceFit own = FitTrace(traces[i], each);
            blocks.push_back({i, Select(traces[i], each), traces[i].celsius + analysis::CelsiusOffset});
            starts.push_back({traces[i].celsius, own.k.value});
        } catch (const InputError& error) {
            fit.leftOut.emplace_back(i, error.Message());
        }
    }
    const auto [coolest, warmest] = std::minmax_element(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
        return a.kelvin < b.kelvin;
    });
    if (blocks.size() < 2 || coolest->kelvin == warmest->kelvin)
        throw InputError(0, 0, "Die globale Anpassung braucht Kurven bei mindestens zwei Temperaturen");
    fit.referenceCelsius =
        options.referenceCelsius.value_or((coolest->kelvin + warmest->kelvin) / 2 - analysis::CelsiusOffset);
    const EyringRate rate{options.constants, fit.referenceCelsius + analysis::CelsiusOffset, options.heatCapacity};

    const analysis::FitResult start =
        analysis::Fit(starts, analysis::Method::Eyring, {.constants = options.constants});
    Eigen::VectorXd theta = Eigen::VectorXd::Zero(options.heatCapacity ? 3 : 2);
    theta[0] = start.parameters[0].value;
    theta[1] = start.parameters[1].value;

    int count = 0;
    for (const GlobalBlock& block : blocks) count += static_cast<int>(block.points.t.size());
    // Each trace's residuals by exp1's closed form at its k, and their derivative
    // in the activation parameters through ln k: ∂r/∂θ = ∂r/∂ln k · ∂ln k/∂θ.
    const OneRateCurve exp1;
    const ProjectedResiduals residuals = [&](const Eigen::VectorXd& at, Eigen::VectorXd& r, Eigen::MatrixXd* J) {
        r.resize(count);
        if (J) J->resize(count, at.size());
        Eigen::Index offset = 0;
        for (const GlobalBlock& block : blocks) {
            const Eigen::Index n = block.points.t.size();
            ProjectOneRate(exp1, block.points, rate.LnK(at, block.kelvin), r.segment(offset, n),
                           J ? &block.points.jacobian : nullptr);
            if (J) J->middleRows(offset, n).noalias() = block.points.jacobian * rate.Gradient(block.kelvin);
            offset += n;
        }
    };
    const std::optional<Eigen::VectorXd> solved = MinimiseProjected(residuals, count, theta);
    if (!solved) throw InputError(0, 0, "Die globale Anpassung konvergiert nicht");
    theta = *solved;

    // M = Σ J_θᵀJ_θ − J_θᵀJ_L (J_LᵀJ_L)⁻¹ J_LᵀJ_θ over the traces.
    const Eigen::Index p = theta.size();
    Eigen::MatrixXd M = Eigen::MatrixXd::Zero(p, p);
    for (const GlobalBlock& block : blocks) {
        const double lnK = rate.LnK(theta, block.kelvin), k = std::exp(lnK);
        const Eigen::MatrixXd basis = BasisOf(block.points, k);
        Eigen::VectorXd part;
        const Eigen::VectorXd c = SolveLinearPart(basis, block.points.w.cwiseProduct(block.points.y), part);
        fit.sumOfSquares += part.squaredNorm();
        // ∂ŷ/∂ln k = −t·k·(y₀ − y∞)·e^(−kt), times ∂ln k/∂θ.
        Eigen::VectorXd slope(block.points.t.size());
        for (Eigen::Index i = 0; i < slope.size(); ++i)
            slope[i] = -block.points.t[i] * k * (c[0] - c[1]) * basis(i, 0);
        const Eigen::MatrixXd Jtheta = slope * rate.Gradient(block.kelvin);
        const Eigen::MatrixXd cross = basis.transpose() * Jtheta;
        M += Jtheta.transpose() * Jtheta - cross.transpose() * (basis.transpose() * basis).inverse() * cross;
        fit.traces.push_back({block.index, {k, std::nullopt, std::nullopt}, c[0], c[1]});
        fit.n += static_cast<int>(block.points.t.size());
    }
    fit.degreesOfFreedom = fit.n - static_cast<int>(p) - 2 * static_cast<int>(blocks.size());
    if (fit.degreesOfFreedom < 1) throw InputError(0, 0, "Die globale Anpassung hat zu wenige Punkte");
    fit.residualSd = std::sqrt(fit.sumOfSquares / fit.degreesOfFreedom);
    fit.t95 = StudentT95(fit.degreesOfFreedom);
    const Eigen::MatrixXd C = fit.sumOfSquares / fit.degreesOfFreedom * M.inverse();
    if (!C.allFinite()) throw InputError(0, 0, "Die globale Anpassung überschreitet den Zahlenbereich");
    fit.covariance = analysis::ParameterMatrix(static_cast<int>(p));
    for (Eigen::Index i = 0; i < p; ++i) {
        const double se = std::sqrt(C(i, i));
        fit.parameters.push_back({theta[i], se, Around(theta[i], fit.t95 * se)});
        for (Eigen::Index j = 0; j < p; ++j) fit.covariance(static_cast<int>(i), static_cast<int>(j)) = C(i, j);
    }
    fit.correlation = C(0, 1) / std::sqrt(C(0, 0) * C(1, 1));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Eigen::RowVectorXd g = rate.Gradient(blocks[b].kelvin);
        const double k = fit.traces[b].k.value, se = k * std::sqrt((g * C * g.transpose())(0, 0));
        fit.traces[b].k = {k, se, Around(k, fit.t95 * se)};
    }
    return fit;
}

std::vector<Agreement> Compare(const GlobalFit& global, const analysis::FitResult& twoStep) {
    std::vector<Agreement> agreements;
    const std::array<std::string_view, 2> ids{"dH", "dS"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const analysis::Estimate& a = global.parameters[i];
        const analysis::Estimate& b = twoStep.parameters[i];
        const double allowed = Normal95() * std::hypot(a.se.value_or(0), b.se.value_or(0));
        const double difference = a.value - b.value;
        agreements.push_back({ids[i], difference, allowed, std::abs(difference) <= allowed});
    }
    return agreements;
}

}  // namespace traces
