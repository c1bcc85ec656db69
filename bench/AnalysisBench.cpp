// Fits of 1,000 points, each method and all five, and the reading of their text.
//   build/bench/analysis_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <analysis/Fit.h>
#include <analysis/FitInput.h>

#include <calc/RateFormulas.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// dH 80 kJ/mol, dS -50 J/(mol K) from 0 to 99.9 °C, with 2 % scatter in k.
std::vector<analysis::Point> Measurements(int count) {
    std::mt19937 random(11);
    std::normal_distribution<double> scatter(0, 0.02);
    std::vector<analysis::Point> points;
    for (int i = 0; i < count; ++i) {
        const double celsius = 0.1 * i;
        points.push_back({celsius, calc::RateFromEnthalpyEntropy(80, -50, celsius) * (1 + scatter(random))});
    }
    return points;
}

const std::vector<analysis::Point> points = Measurements(1000);

void BM_Fit(benchmark::State& state) {
    const auto method = static_cast<analysis::Method>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(analysis::Fit(points, method));
    state.SetLabel(std::string(analysis::MethodName(method)));
}

void BM_FitAll(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(analysis::FitEach(points, analysis::ComparedMethods));
}

void BM_ReadPoints(benchmark::State& state) {
    std::string text = "T;k\n";
    for (const analysis::Point& p : points) {
        char line[64];
        std::snprintf(line, sizeof line, "%.1f;%.6e\n", p.celsius, p.k);
        text += line;
    }
    for (auto _ : state) benchmark::DoNotOptimize(analysis::ReadPoints(text, '.'));
}

}  // namespace

BENCHMARK(BM_Fit)->DenseRange(0, static_cast<int>(analysis::AllMethods.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPoints)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
