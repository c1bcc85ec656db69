#include <analysis/Table.h>

#include <calc/RateFormulas.h>

#include <numtext/Faults.h>

namespace analysis {
namespace {

template <typename Formula>
std::vector<TableRow> TableOf(const TemperatureRange& range, Formula formula) {
    std::vector<TableRow> rows;
    rows.reserve(range.Count());
    for (std::size_t i = 0; i < range.Count(); ++i) {
        const double celsius = range.Celsius(i);
        try {
            rows.push_back({celsius, formula(celsius), {}});
        } catch (const numtext::EMathError& fault) {
            rows.push_back({celsius, std::nullopt, fault.Message()});
        }
    }
    return rows;
}

}  // namespace

std::vector<TableRow> TableFromEnthalpyEntropy(double dH, double dS, const TemperatureRange& T) {
    return TableOf(T, [&](double celsius) { return calc::RateFromEnthalpyEntropy(dH, dS, celsius); });
}

std::vector<TableRow> TableFromEntropy(double k1, double T1, double dS, const TemperatureRange& T2) {
    return TableOf(T2, [&](double celsius) { return calc::RateFromEntropy(k1, T1, dS, celsius); });
}

std::vector<TableRow> TableFromEnthalpy(double k1, double T1, double dH, const TemperatureRange& T2) {
    return TableOf(T2, [&](double celsius) { return calc::RateFromEnthalpy(k1, T1, dH, celsius); });
}

}  // namespace analysis
