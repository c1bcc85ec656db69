// The distributions' quantiles and the tests every fit of this library reports.
#pragma once

#include <traces/TraceFit.h>

#include <span>

namespace traces {

// The 97.5 % quantile of Student's t for `degreesOfFreedom` ≥ 1.
double StudentT95(int degreesOfFreedom);
// The normal's 97.5 % point, 1.959964.
double Normal95();

// value ± half.
analysis::Interval Around(double value, double half);

// The Wald-Wolfowitz runs test of the residuals' signs (zeros skipped).
RunsTest RunsOf(std::span<const double> residuals);

// n·ln(S/n) + 2K + 2K(K+1)/(n − K − 1); empty for n ≤ K + 1 or S = 0.
std::optional<double> Aicc(double sumOfSquares, int n, int parameters);

}  // namespace traces
