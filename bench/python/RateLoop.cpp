// The C++ side of rate_bench.py: panel 1's formula over the rows of a file of
// doubles (dH, dS, T per row, native byte order) in a plain loop, as a program
// calling the core would run it. Prints the best time of a pass in seconds and
// a hash of the results' bits, by which the script checks that the module
// computed the same numbers.
//
//   rate_loop ROWS.f64 REPETITIONS  →  "0.0612 1f3a…"
#include <calc/RateFormulas.h>
#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rate_loop ROWS.f64 REPETITIONS\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<double> rows(bytes.size() / sizeof(double));
    std::memcpy(rows.data(), bytes.data(), rows.size() * sizeof(double));
    const std::size_t count = rows.size() / 3;
    std::vector<double> k(count);
    numtext::ResetFloatUnit();

    double best = std::numeric_limits<double>::infinity();
    for (int repetition = 0; repetition < std::atoi(argv[2]); ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < count; ++i) {
            try {
                k[i] = calc::RateFromEnthalpyEntropy(rows[3 * i], rows[3 * i + 1], rows[3 * i + 2]);
            } catch (const numtext::EMathError&) {
                k[i] = std::numeric_limits<double>::quiet_NaN();
            }
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the results' bits
    for (const double value : k) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    std::printf("%.6f %016llx\n", best, static_cast<unsigned long long>(hash));
    return 0;
}
