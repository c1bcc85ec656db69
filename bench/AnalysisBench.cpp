// Fits of 1,000 points, each method and the five side by side, without and with
// uncertainties; Monte Carlo intervals of 10,000 resamplings on 9 points; the
// reading of the points' text.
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

// The same points with 2 % uncertainties of k and 0.1 K of T.
std::vector<analysis::Point> WithUncertainties(std::vector<analysis::Point> points) {
    for (analysis::Point& point : points) {
        point.uK = 0.02 * point.k;
        point.uT = 0.1;
    }
    return points;
}

const std::vector<analysis::Point> weighted = WithUncertainties(points);

void BM_FitWeighted(benchmark::State& state) {
    const auto method = static_cast<analysis::Method>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(analysis::Fit(weighted, method));
    state.SetLabel(std::string(analysis::MethodName(method)));
}

// Nine points from 50 to 90 °C, 3 % uncertainty of k.
void BM_MonteCarlo(benchmark::State& state) {
    const auto method = static_cast<analysis::Method>(state.range(0));
    std::vector<analysis::Point> nine;
    for (int i = 0; i < 9; ++i) {
        const double celsius = 50.0 + 5 * i, k = calc::RateFromEnthalpyEntropy(120, 11, celsius);
        nine.push_back({celsius, k, 0.03 * k});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::Fit(nine, method, {.monteCarloSamples = 10000, .monteCarloSeed = 5}));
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
BENCHMARK(BM_FitWeighted)->DenseRange(0, static_cast<int>(analysis::AllMethods.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonteCarlo)->DenseRange(0, static_cast<int>(analysis::AllMethods.size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPoints)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
