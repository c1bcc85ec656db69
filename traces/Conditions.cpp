#include <traces/Conditions.h>

#include "Statistics.h"

#include <boost/math/distributions/normal.hpp>

#include <Eigen/Core>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace traces {
namespace {

bool Same(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)); }

bool SameConcentration(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

struct Mean {
    double value;
    double internal;
    double chiSquare;
};

Mean WeightedMean(std::span<const double> k, std::span<const double> u) {
    double sumW = 0, sumWk = 0;
    for (std::size_t i = 0; i < k.size(); ++i) sumW += 1 / (u[i] * u[i]), sumWk += k[i] / (u[i] * u[i]);
    const double mean = sumWk / sumW;
    double chi = 0;
    for (std::size_t i = 0; i < k.size(); ++i) chi += (k[i] - mean) * (k[i] - mean) / (u[i] * u[i]);
    return {mean, 1 / std::sqrt(sumW), chi};
}

void Combine(Condition& condition, std::span<const FittedTrace> traces) {
    std::vector<double> k, u;
    for (std::size_t member : condition.members) {
        k.push_back(traces[member].k.value);
        u.push_back(traces[member].k.se.value_or(0));
    }
    const auto m = static_cast<int>(k.size());
    condition.outliers.assign(k.size(), false);
    if (std::any_of(u.begin(), u.end(), [](double e) { return !(e > 0); })) {
        // A fit without an error (an exact one) weighs nothing against the others.
        condition.k = {k.front(), std::nullopt, std::nullopt};
        return;
    }
    const Mean mean = WeightedMean(k, u);
    condition.internal = mean.internal;
    double uk = mean.internal;
    double quantile = Normal95();
    if (m >= 2) {
        condition.reducedChiSquare = mean.chiSquare / (m - 1);
        if (*condition.reducedChiSquare > 1) {
            condition.scatterExceeds = true;
            uk *= std::sqrt(*condition.reducedChiSquare);
            quantile = StudentT95(m - 1);
        }
    }
    condition.k = {mean.value, uk, Around(mean.value, quantile * uk)};
    if (m < 3) return;
    const double z = boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025 / m));
    for (int i = 0; i < m; ++i) {
        std::vector<double> otherK, otherU;
        for (int j = 0; j < m; ++j)
            if (j != i) otherK.push_back(k[j]), otherU.push_back(u[j]);
        const Mean others = WeightedMean(otherK, otherU);
        const double spread = std::max(1.0, others.chiSquare / (m - 2));
        const double scale = std::sqrt(u[i] * u[i] + others.internal * others.internal * spread);
        condition.outliers[i] = std::abs(k[i] - others.value) > z * scale;
    }
}

}  // namespace

std::vector<Condition> CombineReplicates(std::span<const FittedTrace> traces) {
    std::vector<Condition> conditions;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const FittedTrace& trace = traces[i];
        auto found = std::find_if(conditions.begin(), conditions.end(), [&](const Condition& c) {
            return Same(c.celsius, trace.celsius) && SameConcentration(c.concentration, trace.concentration);
        });
        if (found == conditions.end()) {
            conditions.push_back({trace.celsius, trace.concentration, {}, {}, {}, 0, std::nullopt, false});
            found = conditions.end() - 1;
        }
        found->members.push_back(i);
    }
    for (Condition& condition : conditions) Combine(condition, traces);
    return conditions;
}

std::vector<PseudoFirstOrder> FitPseudoFirstOrder(std::span<const Condition> conditions) {
    std::vector<PseudoFirstOrder> lines;
    std::vector<double> temperatures;
    for (const Condition& condition : conditions)
        if (condition.concentration && condition.k.se &&
            std::none_of(temperatures.begin(), temperatures.end(), [&](double T) { return Same(T, condition.celsius); }))
            temperatures.push_back(condition.celsius);
    for (double T : temperatures) {
        std::vector<const Condition*> at;
        for (const Condition& condition : conditions)
            if (condition.concentration && condition.k.se && Same(condition.celsius, T)) at.push_back(&condition);
        if (at.size() < 2) continue;
        const auto m = static_cast<Eigen::Index>(at.size());
        Eigen::MatrixXd X(m, 2);
        Eigen::VectorXd y(m), w(m);
        for (Eigen::Index i = 0; i < m; ++i) {
            const Condition& c = *at[static_cast<std::size_t>(i)];
            X(i, 0) = *c.concentration;
            X(i, 1) = 1;
            y[i] = c.k.value;
            w[i] = 1 / (*c.k.se * *c.k.se);
        }
        const Eigen::Matrix2d normal = X.transpose() * w.asDiagonal() * X;
        if (std::abs(normal.determinant()) == 0) continue;  // one concentration repeated
        Eigen::Matrix2d C = normal.inverse();
        const Eigen::Vector2d beta = C * (X.transpose() * w.asDiagonal() * y);
        PseudoFirstOrder line{T, static_cast<int>(m), {}, {}, std::nullopt, false};
        double quantile = Normal95();
        if (m > 2) {
            const Eigen::VectorXd r = y - X * beta;
            line.reducedChiSquare = r.cwiseProduct(r).dot(w) / static_cast<double>(m - 2);
            if (*line.reducedChiSquare > 1) {
                line.scatterExceeds = true;
                C *= *line.reducedChiSquare;
                quantile = StudentT95(static_cast<int>(m) - 2);
            }
        }
        const double se2 = std::sqrt(C(0, 0)), se1 = std::sqrt(C(1, 1));
        line.k2 = {beta[0], se2, Around(beta[0], quantile * se2)};
        line.kReverse = {beta[1], se1, Around(beta[1], quantile * se1)};
        lines.push_back(line);
    }
    return lines;
}

}  // namespace traces
