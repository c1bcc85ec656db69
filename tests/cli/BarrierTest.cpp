// ardelvik-cli barrier from a time: the failure of the k a half-life or a time
// gives names the option that was typed, as Python names its keyword.
#include "RunCli.h"

#include <gtest/gtest.h>

namespace {

TEST(BarrierCommand, AFailureOfTheGivenRateNamesTheOptionTyped) {
    const struct {
        std::vector<std::string> given;
        std::string message;
        const char* why;
    } cases[] = {
        {{"--half-life", "1e-15s"}, "--half-life: k = 6,931e+14 ergäbe ΔG‡ ≤ 0", "a half-life too short for a barrier"},
        {{"--time", "1e-15s", "--conversion", "0,5"}, "--time: k = 6,931e+14 ergäbe ΔG‡ ≤ 0", "a time to a conversion"},
        {{"--half-life", "1x"}, "--half-life: '1x' ist keine Zeit", "a time without a known unit"},
        {{"--k", "1e14"}, "--k: k = 1e+14 ergäbe ΔG‡ ≤ 0", "k given as it is"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"barrier", "--T", "25"};
        arguments.insert(arguments.end(), c.given.begin(), c.given.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.why;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.why << ": " << run.err;
    }
}

TEST(BarrierCommand, AHalfLifeGivesTheBarrierBehindItsRate) {
    // ln 2/3600 s at 25 °C: the value of Python's barrier_from_time("1h", 25), to the last digit.
    const CliRun run = RunCli({"barrier", "--half-life", "1h", "--T", "25", "--format", "json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"dG\": 94.2320396956313, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"k\": 0.00019254088348887423, "), std::string::npos) << run.out;
}

}  // namespace
