#include "Statistics.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace traces {

double StudentT95(int degreesOfFreedom) {
    const boost::math::students_t distribution(degreesOfFreedom);
    return boost::math::quantile(boost::math::complement(distribution, 0.025));
}

double Normal95() { return boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025)); }

analysis::Interval Around(double value, double half) { return {value - half, value + half}; }

RunsTest RunsOf(std::span<const double> residuals) {
    RunsTest test;
    int previous = 0;
    for (double r : residuals) {
        const int sign = r > 0 ? 1 : r < 0 ? -1 : 0;
        if (sign == 0) continue;
        (sign > 0 ? test.positive : test.negative)++;
        if (sign != previous) ++test.runs;
        previous = sign;
    }
    const double n1 = test.positive, n2 = test.negative, n = n1 + n2;
    if (n1 == 0 || n2 == 0 || n < 3) return test;
    const double expected = 2 * n1 * n2 / n + 1;
    const double variance = 2 * n1 * n2 * (2 * n1 * n2 - n) / (n * n * (n - 1));
    if (variance <= 0) return test;
    test.z = (test.runs - expected) / std::sqrt(variance);
    test.p = 2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::abs(test.z)));
    return test;
}

std::optional<double> Aicc(double sumOfSquares, int n, int parameters) {
    if (n <= parameters + 1 || !(sumOfSquares > 0)) return std::nullopt;
    const double K = parameters;
    return n * std::log(sumOfSquares / n) + 2 * K + 2 * K * (K + 1) / (n - K - 1);
}

}  // namespace traces
