#include "TracePoints.h"

#include <analysis/InputError.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace traces {

[[noreturn]] void Fail(const Trace& trace, const std::string& text) {
    throw analysis::InputError(0, 0, "Kurve '" + trace.name + "': " + text);
}

Points Select(const Trace& trace, const TraceOptions& options) {
    const std::size_t size = trace.t.size();
    if (trace.y.size() != size) Fail(trace, "t und Signal sind verschieden lang");
    if (!trace.sigma.empty() && trace.sigma.size() != size) Fail(trace, "σ und Signal sind verschieden lang");
    if (!trace.left.empty() && trace.left.size() != size) Fail(trace, "die Auswahl und das Signal sind verschieden lang");
    std::vector<bool> inFit(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (!std::isfinite(trace.t[i]) || !std::isfinite(trace.y[i])) Fail(trace, "Punkt " + std::to_string(i + 1) + " ist keine endliche Zahl");
        if (!trace.sigma.empty() && !(trace.sigma[i] > 0 && std::isfinite(trace.sigma[i])))
            Fail(trace, "Punkt " + std::to_string(i + 1) + ": σ muss größer als 0 sein");
        inFit[i] = trace.t[i] >= options.deadTime && (trace.left.empty() || !trace.left[i]);
    }
    if (options.model == Model::InitialRate) {
        if (!(options.initialFraction > 0 && options.initialFraction <= 1))
            Fail(trace, "der Anteil für initial-rate muss über 0 und höchstens 1 sein");
        double first = std::numeric_limits<double>::infinity(), last = -first;
        for (std::size_t i = 0; i < size; ++i)
            if (inFit[i]) first = std::min(first, trace.t[i]), last = std::max(last, trace.t[i]);
        const double end = first + options.initialFraction * (last - first);
        for (std::size_t i = 0; i < size; ++i) inFit[i] = inFit[i] && trace.t[i] <= end;
    }
    const auto n = static_cast<Eigen::Index>(std::count(inFit.begin(), inFit.end(), true));
    Points points{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::VectorXd(n), inFit, {}, {}, {}, {}, {}, {}};
    Eigen::Index row = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (!inFit[i]) continue;
        points.t[row] = trace.t[i];
        points.y[row] = trace.y[i];
        points.w[row] = trace.sigma.empty() ? 1 : 1 / trace.sigma[i];
        ++row;
    }
    return points;
}

Points Points::Every(Eigen::Index step) const {
    const Eigen::Index n = (t.size() + step - 1) / step;
    Points some{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::VectorXd(n), {}, {}, {}, {}, {}, {}, {}};
    for (Eigen::Index i = 0; i < n; ++i) some.t[i] = t[i * step], some.y[i] = y[i * step], some.w[i] = w[i * step];
    return some;
}

}  // namespace traces
