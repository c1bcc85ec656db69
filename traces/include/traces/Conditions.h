// The fitted traces combined: the replicates of one condition (one T, and one
// concentration where given) into one k, and where concentrations are given
// the pseudo-first-order line k_obs = k₋₁ + k₂·[S] at each T.
//
// Per condition, m replicates kᵢ ± uᵢ (each fit's standard error):
//
//   k           the weighted mean Σwᵢkᵢ/Σwᵢ, wᵢ = 1/uᵢ²
//   internal    1/√Σwᵢ: the fits' own errors
//   χ²/(m − 1)  Σwᵢ(kᵢ − k)²/(m − 1), the Birge ratio squared
//   u(k)        internal·√(χ²/(m − 1)) where that exceeds 1 (scatterExceeds: the
//               replicates scatter beyond their fits' errors, and say so), else
//               internal
//   ci95        k ± t₀.₉₇₅(m − 1)·u(k) when scattered, else k ± 1.96·u(k)
//   outlier     a replicate whose kᵢ lies further from the mean of the others than
//               z = Φ⁻¹(1 − 0.025/m) times √(uᵢ² + u(mean of others)²) (a
//               two-sided 5 % test, Bonferroni over the m replicates), m ≥ 3;
//               flagged and kept in the mean: nothing is dropped silently
//
// Pseudo-first order, at each T with two or more concentrations: the weighted
// straight line through (cⱼ, kⱼ ± uⱼ), cⱼ in mol/L, giving k₂ (slope, L/(mol·s))
// and k₋₁ (intercept, 1/s) with covariance (XᵀWX)⁻¹, scaled by χ²/(m − 2) where
// that exceeds 1 (three or more concentrations), as above.
//
//   CombineReplicates({{…25 °C, k 0.10 ± 0.01}, {…25 °C, k 0.12 ± 0.01}}) → one
//   condition at 25 °C, k = 0.11 ± 0.01 (χ²/(m − 1) = 2: u(k) = 0.0071·√2)
#pragma once

#include <traces/TraceFit.h>

#include <span>
#include <vector>

namespace traces {

// A fitted trace as the combination sees it.
struct FittedTrace {
    std::string name;
    double celsius;
    std::optional<double> concentration;
    analysis::Estimate k;  // with its se
};

struct Condition {
    double celsius;
    std::optional<double> concentration;
    std::vector<std::size_t> members;  // indices into the traces given
    std::vector<bool> outliers;        // by member
    analysis::Estimate k;
    double internal = 0;               // the fits' own error of the mean
    std::optional<double> reducedChiSquare;  // m ≥ 2
    bool scatterExceeds = false;
};

// The conditions in order of first appearance; traces of equal T and
// concentration (to 10⁻⁹ relative) are one condition.
std::vector<Condition> CombineReplicates(std::span<const FittedTrace> traces);

struct PseudoFirstOrder {
    double celsius;
    int concentrations = 0;
    analysis::Estimate k2;       // L/(mol·s)
    analysis::Estimate kReverse; // k₋₁, 1/s
    std::optional<double> reducedChiSquare;  // three or more concentrations
    bool scatterExceeds = false;
};

// Per temperature of the conditions with a concentration, in order of first
// appearance; temperatures with a single concentration are left out.
std::vector<PseudoFirstOrder> FitPseudoFirstOrder(std::span<const Condition> conditions);

}  // namespace traces
