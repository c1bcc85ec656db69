#include "MonteCarlo.h"

#include "LeastSquares.h"
#include "NormalVariate.h"

#include <algorithm>
#include <cmath>

namespace analysis {

double Quantile(const std::vector<double>& sorted, double q) {
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    if (below + 1 >= sorted.size()) return sorted.back();
    return sorted[below] + (position - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

template <int P>
std::vector<Interval> MonteCarloIntervals(std::span<const Point> points, const Model& model,
                                          const ParameterVector<P>& p, int samples, std::uint64_t seed,
                                          const std::function<void()>& checkCancelled) {
    NormalVariate normal(seed);
    std::vector<std::vector<double>> values(P);
    std::vector<Point> drawn(points.begin(), points.end());
    for (int sample = 0; sample < samples; ++sample) {
        if (checkCancelled) checkCancelled();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].uT > 0) drawn[i].celsius = points[i].celsius + points[i].uT * normal();
            do drawn[i].k = points[i].k + points[i].uK * normal();
            while (!(drawn[i].k > 0));
        }
        WeightedData data(model, drawn);
        if (const auto fitted = SolveWeighted<P>(model, data, drawn, true, p); fitted && fitted->allFinite())
            for (int j = 0; j < P; ++j) values[j].push_back((*fitted)[j]);
    }
    std::vector<Interval> intervals;
    if (values[0].empty()) return intervals;
    for (std::vector<double>& parameter : values) {
        std::sort(parameter.begin(), parameter.end());
        intervals.push_back({Quantile(parameter, 0.025), Quantile(parameter, 0.975)});
    }
    return intervals;
}

template std::vector<Interval> MonteCarloIntervals<2>(std::span<const Point>, const Model&, const ParameterVector<2>&,
                                                      int, std::uint64_t, const std::function<void()>&);
template std::vector<Interval> MonteCarloIntervals<3>(std::span<const Point>, const Model&, const ParameterVector<3>&,
                                                      int, std::uint64_t, const std::function<void()>&);

}  // namespace analysis
