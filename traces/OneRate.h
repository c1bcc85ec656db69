// The projection of the one-rate curves, exp1 and second-order, in closed form:
//
//   ŷ = y∞ + (y₀ − y∞)·f,  f = e^(−k·t) (exp1) or 1/(1 + k·t) (second-order)
//
// with y₀ and y∞ each fitted or given. At one ln k the fitted ones are the
// solution of their 2×2 (or 1×1) normal equations, summed in the same pass over
// the points that computes f, so a whole evaluation is one exponential a point.
// The per-trace fits, their profile intervals and every trace of the global fit
// run on it.
#pragma once

#include "TracePoints.h"

#include <Eigen/Core>

#include <optional>

namespace traces {

struct OneRateCurve {
    bool secondOrder = false;
    std::optional<double> y0 = {};    // given; empty: fitted
    std::optional<double> yinf = {};  // likewise

    int Linear() const { return (y0 ? 0 : 1) + (yinf ? 0 : 1); }
};

struct OneRateFit {
    Eigen::VectorXd linear;  // the fitted ones of y₀, y∞, in that order
    double y0 = 0;           // fitted or given
    double yinf = 0;
    double sumOfSquares = 0;
    double slope = 0;        // dS/d ln k, exact (the residual is orthogonal to the basis)
};

// The linear parameters at k = e^lnK, the weighted residuals √wᵢ(yᵢ − ŷᵢ) into
// residual (as long as the points), and where jacobian is not null the residual's
// derivative in ln k, −P⊥·√w·∂ŷ/∂ln k, into it.
OneRateFit ProjectOneRate(const OneRateCurve& curve, const Points& points, double lnK,
                          Eigen::Ref<Eigen::VectorXd> residual, Eigen::VectorXd* jacobian = nullptr);

}  // namespace traces
