// The points of a trace that a fit uses, for the per-trace and the global fits.
#pragma once

#include <traces/TraceFit.h>

#include <Eigen/Core>

#include <string>
#include <vector>

namespace traces {

// Throws InputError(0, 0, "Kurve '<name>': <text>").
[[noreturn]] void Fail(const Trace& trace, const std::string& text);

struct Points {
    Eigen::VectorXd t, y, w;  // w: root weights
    std::vector<bool> inFit;  // by point of the trace

    // What the projections work in, kept from one to the next: a fit evaluates
    // hundreds of them, and a fresh allocation of a long trace's columns each
    // time would cost more than the arithmetic.
    mutable Eigen::MatrixXd basis;
    mutable Eigen::VectorXd offset, target, residual, slope, jacobian;

    // Every `step`-th point, for a quick search of starting values.
    Points Every(Eigen::Index step) const;
};

// The points after the dead time and not left out (for initial-rate, within
// its first part), checked: equal lengths, finite numbers, σ above 0.
Points Select(const Trace& trace, const TraceOptions& options);

}  // namespace traces
