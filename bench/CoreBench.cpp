// Conversions against the C library on the same texts, whole panel computes,
// and the extended arithmetic with its two transcendental functions.
//   build/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <calc/Panels.h>
#include <numtext/ExtendedFunctions.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include "ExtendedQuick.h"  // the quick path alone, to count where it falls back

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Typical entries with "," as the separator, and the same texts with ".".
const char* const entries[] = {"1,466E-4", "-273,15", "80", "1,234567890123456789012345678901234567891"};

std::string WithPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

void BM_ParseNumber(benchmark::State& state) {
    const std::string text = entries[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(numtext::ParseNumber(text, ','));
    state.SetLabel(text);
}

void BM_strtold(benchmark::State& state) {
    const std::string text = WithPoint(entries[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetLabel(text);
}

void BM_ParseAndRound(benchmark::State& state) {
    const std::string text = entries[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(numtext::ParseAndRound(text, ','));
    state.SetLabel(text);
}

BENCHMARK(BM_ParseNumber)->DenseRange(0, 3);
BENCHMARK(BM_strtold)->DenseRange(0, 3);
BENCHMARK(BM_ParseAndRound)->DenseRange(0, 3);

const double results[] = {1.4658153e-4, -5.5945941e11, 1.7976931348623157e308};

void BM_FormatExponent(benchmark::State& state) {
    const numtext::Extended value = results[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(numtext::FormatExponent(value, 4, 2, ','));
}

void BM_snprintf_17Le(benchmark::State& state) {
    const long double value = results[state.range(0)];  // the C library's own format
    char text[48];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.17Le", value);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_FormatExponent)->DenseRange(0, 2);
BENCHMARK(BM_snprintf_17Le)->DenseRange(0, 2);

// From the field texts to the result text, as a click on "Rechnen" runs it:
// panel 1 takes an exponential, panel 3 a logarithm as well.
void BM_PanelCompute(benchmark::State& state, const calc::Panel& panel, std::vector<const char*> inputs) {
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < inputs.size(); ++i) fields.SetText(panel.inputs[i].field, inputs[i]);
    for (auto _ : state) {
        panel.compute.run(fields);
        benchmark::DoNotOptimize(fields);
    }
    state.SetLabel(fields.Text(panel.result.field));
}

BENCHMARK_CAPTURE(BM_PanelCompute, panel1, calc::Panels[0], {"80", "-50", "25"});
// "." as the separator, the one in force until one is read.
BENCHMARK_CAPTURE(BM_PanelCompute, panel3, calc::Panels[2], {"1.466E-4", "25", "80", "35"});

// Ln and TwoToPowerMinusOne over arguments spread as the formulas meet them
// (kelvin temperatures and rate ratios; fractions in [-1/2, 1/2]), and on an
// argument whose quick approximation cannot decide the rounding.
std::vector<numtext::Extended> Spread(double from, double to) {
    std::vector<numtext::Extended> values;
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> uniform(from, to);
    for (int i = 0; i < 1024; ++i) values.push_back(numtext::Extended(uniform(random)) / numtext::Extended(3));
    return values;
}

// Whether the quick approximation leaves the rounding open, so that the
// function computes again on its multiple-precision path (for the finite
// arguments here, not zero, for Ln positive and no power of two).
using Quick = std::optional<numtext::Extended> (*)(const numtext::detail::Unpacked&);
bool TakesAccuratePath(Quick quick, numtext::Extended argument) {
    return !quick(numtext::detail::Normalised(numtext::detail::Unpack(argument)));
}

void Run(benchmark::State& state, numtext::Extended (*function)(numtext::Extended), Quick quick,
         const std::vector<numtext::Extended>& arguments) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(arguments[i++ % arguments.size()]));
    }
    numtext::ClearFloatFlags();
    const auto accurate = std::count_if(arguments.begin(), arguments.end(),
                                        [&](numtext::Extended x) { return TakesAccuratePath(quick, x); });
    state.counters["accurate path share"] = static_cast<double>(accurate) / static_cast<double>(arguments.size());
}

void BM_Ln(benchmark::State& state, std::vector<numtext::Extended> arguments) {
    Run(state, numtext::Ln, numtext::detail::QuickLn, arguments);
}
void BM_TwoToPowerMinusOne(benchmark::State& state, std::vector<numtext::Extended> arguments) {
    Run(state, numtext::TwoToPowerMinusOne, numtext::detail::QuickTwoToPowerMinusOne, arguments);
}

BENCHMARK_CAPTURE(BM_Ln, quick, Spread(1e-6, 1e3));
BENCHMARK_CAPTURE(BM_TwoToPowerMinusOne, quick, Spread(-1.5, 1.5));
// ln(4 - 2^-62): 2 ln2 less half a unit, within 2^-130 of a rounding boundary.
BENCHMARK_CAPTURE(BM_Ln, slow, std::vector{numtext::Extended::FromBits(0x4000, ~std::uint64_t{0})});

// One extended operation, for the cost of the software format itself.
void BM_ExtendedDivide(benchmark::State& state) {
    const std::vector<numtext::Extended> values = Spread(1, 1000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i % 1024] / values[(i + 1) % 1024]);
        ++i;
    }
    numtext::ClearFloatFlags();
}

BENCHMARK(BM_ExtendedDivide);

}  // namespace

int main(int argc, char** argv) {
    numtext::ResetFloatUnit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
