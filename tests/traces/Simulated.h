// Simulated traces for the statistical tests: exp1 curves with normal noise of
// the same bits on every processor (the analysis library's normal variates).
#pragma once

#include <traces/TraceFit.h>

#include <NormalVariate.h>

#include <cmath>

namespace traces::testing {

struct Curve {
    double k;
    double y0 = 1;
    double yinf = 0.1;
    double sigma = 0.01;
    int points = 100;
    double halfLives = 7;  // the trace runs this long
};

inline Trace Simulate(const Curve& curve, double celsius, analysis::NormalVariate& noise) {
    Trace trace{.name = "simuliert", .celsius = celsius};
    const double end = curve.halfLives * std::log(2.0) / curve.k;
    for (int i = 0; i < curve.points; ++i) {
        const double t = end * i / (curve.points - 1);
        trace.t.push_back(t);
        trace.y.push_back(curve.yinf + (curve.y0 - curve.yinf) * std::exp(-curve.k * t) + curve.sigma * noise());
    }
    return trace;
}

// k from the Eyring equation with the analysis library's constants.
inline double EyringK(double dH, double dS, double celsius) {
    const double TK = celsius + 273.15, R = 8.31441;
    return std::exp(23.759971 + std::log(TK) + dS / R - 1000 * dH / (R * TK));
}

}  // namespace traces::testing
