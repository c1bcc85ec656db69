// Percentile intervals of a weighted fit's parameters by resampling: each
// sample draws every k (and T where uT > 0) from a normal of its uncertainty,
// k again until above 0, and refits with the measured uncertainties as weights.
// Samples whose fit does not converge are left out.
#pragma once

#include "Models.h"

#include <analysis/Fit.h>
#include <analysis/Point.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace analysis {

// The 2.5 % and 97.5 % points (linearly interpolated between order statistics)
// of each parameter over `samples` refits from p; empty when none converged.
// `checkCancelled` (where set) is called before every draw.
template <int P>
std::vector<Interval> MonteCarloIntervals(std::span<const Point> points, const Model& model,
                                          const ParameterVector<P>& p, int samples, std::uint64_t seed,
                                          const std::function<void()>& checkCancelled);

// The q quantile (0 ≤ q ≤ 1) of sorted values, interpolated as NumPy's default.
double Quantile(const std::vector<double>& sorted, double q);

}  // namespace analysis
