// Standard normal numbers that are the same bits on every processor: uniform
// 53-bit fractions from std::mt19937_64 (whose output the standard fixes),
// turned normal by Marsaglia's polar method with a logarithm of additions,
// multiplications and divisions only (the standard library's log and
// normal_distribution differ between libraries). This file is compiled without
// fused multiply-add contraction, which would round differently.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace analysis {

class NormalVariate {
public:
    explicit NormalVariate(std::uint64_t seed) : engine_(seed) {}

    double operator()();

private:
    double Uniform();  // in (-1, 1)

    std::mt19937_64 engine_;
    std::optional<double> spare_;  // the polar method yields two at a time
};

// ln x for x > 0 and finite, to about one unit in the last place.
double PortableLog(double x);

}  // namespace analysis
