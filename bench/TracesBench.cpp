// Kinetic traces: an exp1 fit of 10,000 points (starting values, the fit, its
// covariance, the profile interval and the runs test; with and without the F
// test against exp2), and the global fit of 140 traces of 324 points.
//   build/bench/traces_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <traces/Activation.h>
#include <traces/TraceFit.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

double EyringK(double dH, double dS, double celsius) {
    const double TK = celsius + 273.15, R = 8.31441;
    return std::exp(23.759971 + std::log(TK) + dS / R - 1000 * dH / (R * TK));
}

traces::Trace Simulated(double k, int points, double celsius, std::mt19937& random) {
    std::normal_distribution<double> noise(0, 0.005);
    traces::Trace trace{.name = "simuliert", .celsius = celsius};
    const double end = 7 * std::log(2.0) / k;
    for (int i = 0; i < points; ++i) {
        const double t = end * i / (points - 1);
        trace.t.push_back(t);
        trace.y.push_back(0.1 + 0.9 * std::exp(-k * t) + noise(random));
    }
    return trace;
}

void BM_Exp1(benchmark::State& state) {
    std::mt19937 random(3);
    const traces::Trace trace = Simulated(0.5, static_cast<int>(state.range(0)), 25, random);
    const traces::TraceOptions options{.compareWithExp2 = state.range(1) != 0};
    for (auto _ : state) benchmark::DoNotOptimize(traces::FitTrace(trace, options));
    state.SetLabel(state.range(1) ? "with the F test against exp2" : "exp1 alone");
}
BENCHMARK(BM_Exp1)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

void BM_Global(benchmark::State& state) {
    std::mt19937 random(5);
    std::vector<traces::Trace> traces;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const double celsius = 10 + 40.0 * (i % 5) / 4;
        traces.push_back(Simulated(EyringK(65, -40, celsius), 324, celsius, random));
    }
    for (auto _ : state) benchmark::DoNotOptimize(traces::FitGlobal(traces));
    state.SetLabel(std::to_string(count) + " traces of 324 points");
}
BENCHMARK(BM_Global)->Arg(140)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
