#include "FitArguments.h"

#include "Arguments.h"
#include "Faults.h"

#include <analysis/DoubleText.h>
#include <analysis/FitInput.h>
#include <analysis/InputError.h>

#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace py = pybind11;

namespace pyardelvik {
namespace {

std::string ShapeText(const py::array& array) { return py::str(array.attr("shape")).cast<std::string>(); }

// A number as a field would hold it: the shortest text that reads back as it,
// with the decimal separator the messages use.
std::string FieldText(double number, char separator) {
    std::string text = analysis::ShortestText(number);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// T or k: one value a point.
py::array_t<double> SeriesArgument(py::handle value, const std::string& name) {
    py::array_t<double> series = NumbersArgument(value, name);
    if (series.ndim() != 1)
        throw py::value_error(name + ": eine Reihe von Werten erwartet, nicht die Form " + ShapeText(series));
    return series;
}

// An uncertainty: one value for every point, or one a point; empty for None.
std::vector<double> PerPointArgument(const py::object& value, const std::string& name, std::size_t count) {
    if (value.is_none()) return {};
    const py::array_t<double> given = NumbersArgument(value, name);
    if (given.ndim() == 0) return std::vector<double>(count, given.cast<double>());
    if (given.ndim() != 1 || static_cast<std::size_t>(given.size()) != count)
        throw py::value_error(name + ": eine Zahl oder so viele Werte wie k (" + std::to_string(count) +
                              "), nicht die Form " + ShapeText(given));
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = given.at(static_cast<py::ssize_t>(i));
    return values;
}

// The points in °C and in seconds and mol/L, T and k in their units. u(k) is
// read as the file reader reads a u(k) cell (absolute in k's unit, or in % of
// k), so that the same numbers give the same bits either way.
std::vector<analysis::Point> PointsArgument(const FitKeywords& keywords, analysis::TemperatureUnit temperatureUnit,
                                            const analysis::RateUnit& rateUnit, char separator) {
    const py::array_t<double> temperatures = SeriesArgument(keywords.T, "T");
    const py::array_t<double> rates = SeriesArgument(keywords.k, "k");
    if (temperatures.size() != rates.size())
        throw py::value_error("T und k: gleich viele Werte erwartet, nicht " + std::to_string(temperatures.size()) +
                              " und " + std::to_string(rates.size()));
    const std::size_t count = static_cast<std::size_t>(rates.size());
    const std::vector<double> uK = PerPointArgument(keywords.uK, "u_k", count);
    if (keywords.uKRelative && uK.empty()) throw py::value_error("u_k_relative=True sagt, wie u_k gemeint ist; u_k fehlt");
    const std::vector<double> uT = PerPointArgument(keywords.uT, "u_T", count);
    std::vector<analysis::Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string which = "Punkt " + std::to_string(i + 1);
        const double T = temperatures.at(static_cast<py::ssize_t>(i));
        const double k = rates.at(static_cast<py::ssize_t>(i));
        for (const auto& [value, name] : {std::pair{T, "T"}, std::pair{k, "k"}})
            if (!std::isfinite(value))
                RaiseInputError(which + ": " + name + " = " + py::repr(py::float_(value)).cast<std::string>() +
                                    " ist keine endliche Zahl",
                                0, 0);
        analysis::Point point{analysis::ToCelsius(T, temperatureUnit), rateUnit.factor * k};
        // A k the fit refuses is named as such, not as the u(k) it makes invalid.
        if (!uK.empty() && point.k > 0) {
            const analysis::CellValue read = analysis::ReadRateUncertainty(
                FieldText(uK[i], separator), separator, point.k, rateUnit, keywords.uKRelative);
            if (!read.value) RaiseInputError(which + ", u_k: " + read.error, 0, 0);
            point.uK = *read.value;
        }
        if (!uT.empty()) point.uT = uT[i];
        points.push_back(point);
    }
    return points;
}

std::uint64_t SeedArgument(const py::object& seed) {
    const auto refused = [&] {
        return py::value_error("seed: eine ganze Zahl von 0 bis 2**64 - 1, nicht " + py::repr(seed).cast<std::string>());
    };
    // Any integer (numpy's too, by __index__); neither a float nor a bool.
    if (py::isinstance<py::bool_>(seed) || !py::hasattr(seed, "__index__")) throw refused();
    const py::int_ number = py::module_::import("operator").attr("index")(seed);
    if (number < py::int_(0) || number > py::int_(std::numeric_limits<std::uint64_t>::max())) throw refused();
    return number.cast<std::uint64_t>();
}

}  // namespace

// The core's lookup; its failure the program's InputError under the keyword's name.
template <typename Lookup>
decltype(auto) Named(const std::string& keyword, Lookup lookup) {
    try {
        return lookup();
    } catch (const analysis::InputError& error) {
        RaiseInputError(keyword + ": " + error.Message(), 0, 0);
    }
}

analysis::Method MethodArgument(const std::string& name) {
    return Named("method", [&] { return analysis::MethodNamed(name); });
}

const analysis::Constants& ConstantsArgument(const std::string& name) {
    return Named("constants", [&]() -> const analysis::Constants& { return analysis::ConstantsNamed(name); });
}

analysis::TemperatureUnit TemperatureUnitArgument(const std::string& text) {
    return Named("T_unit", [&] { return analysis::TemperatureUnitNamed(text); });
}

analysis::RateUnit RateUnitArgument(const py::object& text) {
    if (text.is_none()) return analysis::DefaultRateUnit();
    if (!py::isinstance<py::str>(text)) throw py::type_error("k_unit: ein Text wie \"1/min\" oder None");
    return Named("k_unit", [&] { return analysis::RateUnitNamed(text.cast<std::string>()); });
}

double TemperatureArgument(const py::handle value, const std::string& name, char separator,
                           analysis::TemperatureUnit unit) {
    const std::string text = py::isinstance<py::str>(value) ? value.cast<std::string>()
                                                            : FieldText(NumbersArgument(value, name).cast<double>(), separator);
    const analysis::CellValue read = analysis::ReadTemperature(text, separator, unit);
    if (!read.value) RaiseInputError(name + ": " + read.error, 0, 0);
    return *read.value;
}

FitRequest RequestOf(const FitKeywords& keywords) {
    const char separator = SeparatorArgument(py::none());
    const SeparatorScope scope(separator);
    FitRequest request{.points = {},
                       .options = {},
                       .temperatureUnit = TemperatureUnitArgument(keywords.TUnit),
                       .rateUnit = RateUnitArgument(keywords.kUnit)};
    analysis::FitOptions& options = request.options;
    options.constants = ConstantsArgument(keywords.constants);
    options.decimalSeparator = separator;
    if (!keywords.at.is_none())
        options.gibbsCelsius = TemperatureArgument(keywords.at, "at", separator, request.temperatureUnit);
    if (!keywords.T0.is_none())
        options.referenceCelsius = TemperatureArgument(keywords.T0, "T0", separator, request.temperatureUnit);
    options.monteCarloSamples = keywords.monteCarlo;
    options.monteCarloSeed = SeedArgument(keywords.seed);
    request.points = PointsArgument(keywords, request.temperatureUnit, request.rateUnit, separator);
    return request;
}

}  // namespace pyardelvik
