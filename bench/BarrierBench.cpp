// One Eckart κ in doubles (the quadrature's tables built beforehand, as after
// the first call), one where only 50 digits reach 1e-10, a κ(T) curve of 100
// temperatures, and the whole chain of the help's example from its texts.
//   build/bench/barrier_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <barrier/BarrierEntries.h>
#include <barrier/Tunnelling.h>

#include <HelpExample.h>

#include <benchmark/benchmark.h>

namespace {

constexpr double Kcal = 4184;

const barrier::EckartShape& ExampleShape() {
    static const barrier::EckartShape shape = barrier::EckartShapeOf(986.79, 0, 3.3 * Kcal, -13.1 * Kcal, {});
    return shape;
}

void EckartInDoubles(benchmark::State& state) {
    barrier::Eckart(986.79, ExampleShape(), 298.15);
    for (auto _ : state) benchmark::DoNotOptimize(barrier::Eckart(986.79, ExampleShape(), 298.15));
}
BENCHMARK(EckartInDoubles)->Unit(benchmark::kMicrosecond);

// β·ΔV1 ≈ 1600: beyond what doubles carry to 1e-10.
void EckartInFiftyDigits(benchmark::State& state) {
    barrier::EckartKappa({.alpha1 = 20000, .alpha2 = 20000}, 0.5);
    for (auto _ : state) benchmark::DoNotOptimize(barrier::EckartKappa({.alpha1 = 20000, .alpha2 = 20000}, 0.5));
}
BENCHMARK(EckartInFiftyDigits)->Unit(benchmark::kMillisecond);

void EckartCurveOf100(benchmark::State& state) {
    barrier::Eckart(986.79, ExampleShape(), 298.15);
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(barrier::Eckart(986.79, ExampleShape(), 200.0 + 3 * i));
}
BENCHMARK(EckartCurveOf100)->Unit(benchmark::kMillisecond);

void HelpExampleFromTexts(benchmark::State& state) {
    const barrier::BarrierEntries entries = barrier::HelpExample('.');
    for (auto _ : state) benchmark::DoNotOptimize(barrier::ComputeEntries(entries, '.'));
}
BENCHMARK(HelpExampleFromTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
