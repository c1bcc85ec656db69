// Conversions against the C library on the same texts, and a whole panel compute.
//   build/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <calc/Panels.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

const long double results[] = {1.4658153e-4L, -5.5945941e11L, 1.7976931348623157e308L};

void BM_FormatExponent(benchmark::State& state) {
    const long double value = results[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(numtext::FormatExponent(value, 4, 2, ','));
}

void BM_snprintf_17Le(benchmark::State& state) {
    const long double value = results[state.range(0)];
    char text[48];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.17Le", value);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_FormatExponent)->DenseRange(0, 2);
BENCHMARK(BM_snprintf_17Le)->DenseRange(0, 2);

// From the field texts to the result text, as a click on "Rechnen" of panel 1 runs it.
void BM_PanelCompute(benchmark::State& state) {
    calc::FieldTexts fields;
    fields.SetText(calc::Field::Edit1, "80");
    fields.SetText(calc::Field::Edit2, "-50");
    fields.SetText(calc::Field::Edit3, "25");
    for (auto _ : state) {
        calc::Button2Click(fields);
        benchmark::DoNotOptimize(fields);
    }
    state.SetLabel(fields.Text(calc::Field::Edit4));
}

BENCHMARK(BM_PanelCompute);

}  // namespace

int main(int argc, char** argv) {
    numtext::ResetFloatUnit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
