#include "OneRate.h"

#include <Eigen/Cholesky>
#include <Eigen/QR>

#include <cmath>
#include <limits>

namespace traces {

OneRateFit ProjectOneRate(const OneRateCurve& curve, const Points& points, double lnK,
                          Eigen::Ref<Eigen::VectorXd> residual, Eigen::VectorXd* jacobian) {
    const double k = std::exp(lnK);
    const Eigen::Index n = points.t.size();
    Eigen::VectorXd& decay = points.offset;  // f at each point
    Eigen::VectorXd& slope = points.slope;   // ∂f/∂ln k
    decay.resize(n);
    slope.resize(n);
    if (jacobian) jacobian->resize(n);

    // One pass for f and the sums of the full basis √w·[f, 1 − f]; a given y₀ or
    // y∞ takes its column out of the basis and its share off the target below.
    // Sums: [f·f, f·g, g·g] (g = 1 − f), [f·y, g·y], [f·f', g·f'], each weighted by w.
    double ff = 0, fg = 0, gg = 0, fy = 0, gy = 0, fs = 0, gs = 0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const double kt = k * points.t[i], w2 = points.w[i] * points.w[i];
        const double f = curve.secondOrder ? 1 / (1 + kt) : std::exp(-kt);
        const double df = curve.secondOrder ? -kt * f * f : -kt * f;
        const double g = 1 - f, y = points.y[i];
        decay[i] = f;
        slope[i] = df;
        ff += w2 * f * f, fg += w2 * f * g, gg += w2 * g * g;
        fy += w2 * f * y, gy += w2 * g * y;
        fs += w2 * f * df, gs += w2 * g * df;
    }

    // The fitted ones' normal equations G·c = Bᵀz, and G·d = Bᵀ·√w·f' for the
    // slope's share in the basis (the Jacobian's projection).
    const bool fitY0 = !curve.y0, fitYinf = !curve.yinf;
    const int m = curve.Linear();
    // (The unused corner of G is the identity, so every case is one 2×2 solve.)
    Eigen::Matrix2d G = Eigen::Matrix2d::Identity();
    Eigen::Vector2d right = Eigen::Vector2d::Zero(), slopeRight = Eigen::Vector2d::Zero();
    if (fitY0 && fitYinf) {
        G << ff, fg, fg, gg;
        right << fy, gy;
        slopeRight << fs, gs;
    } else if (fitY0) {
        G(0, 0) = ff, right[0] = fy - *curve.yinf * fg, slopeRight[0] = fs;
    } else if (fitYinf) {
        G(0, 0) = gg, right[0] = gy - *curve.y0 * fg, slopeRight[0] = gs;
    }
    OneRateFit fit{Eigen::VectorXd::Zero(m)};
    Eigen::Vector2d d = Eigen::Vector2d::Zero();
    if (m > 0) {
        const Eigen::LDLT<Eigen::Matrix2d> normal(G);
        if (normal.info() == Eigen::Success && normal.isPositive() && normal.rcond() > 1e-10) {
            fit.linear = normal.solve(right).head(m);
            d = normal.solve(slopeRight);
        } else {
            // A basis near singular (k far off the trace's time scale, as the
            // search of starting values visits): QR still gives a least-squares solution.
            Eigen::MatrixXd basis(n, m);
            Eigen::VectorXd target(n), weightedSlope(n);
            for (Eigen::Index i = 0; i < n; ++i) {
                const double w = points.w[i], f = decay[i];
                int column = 0;
                if (fitY0) basis(i, column++) = w * f;
                if (fitYinf) basis(i, column) = w * (1 - f);
                target[i] = w * (points.y[i] - (fitY0 ? 0 : *curve.y0 * f) - (fitYinf ? 0 : *curve.yinf * (1 - f)));
                weightedSlope[i] = w * slope[i];
            }
            const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(basis);
            fit.linear = qr.solve(target);
            d.head(m) = qr.solve(weightedSlope);
        }
    }
    fit.y0 = fitY0 ? fit.linear[0] : *curve.y0;
    fit.yinf = fitYinf ? fit.linear[m - 1] : *curve.yinf;
    const double amplitude = fit.y0 - fit.yinf;
    const double dF = fitY0 ? d[0] : 0, dG = fitYinf ? d[m - 1] : 0;

    double along = 0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const double w = points.w[i], f = decay[i];
        const double r = w * (points.y[i] - fit.yinf - amplitude * f);
        residual[i] = r;
        fit.sumOfSquares += r * r;
        along += r * w * slope[i];
        if (jacobian) (*jacobian)[i] = -amplitude * w * (slope[i] - dF * f - dG * (1 - f));
    }
    fit.slope = -2 * amplitude * along;
    if (!std::isfinite(fit.sumOfSquares)) fit.sumOfSquares = std::numeric_limits<double>::infinity();
    return fit;
}

}  // namespace traces
