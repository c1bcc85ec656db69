#include "Fits.h"

#include "Arguments.h"
#include "Docs.h"
#include "Faults.h"
#include "PackageObjects.h"

#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <analysis/Units.h>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {
namespace {

// A fit, the points it was made from (which the plot draws), and the units the
// measurements were given in.
struct FitOfPoints {
    analysis::FitResult fit;
    std::vector<analysis::Point> points;
    analysis::TemperatureUnit temperatureUnit;
    analysis::RateUnit rateUnit;
};

// A parameter as outputs give it: ln A in the unit k was given in, as the
// command-line program states it; the fit itself runs in seconds and mol/L.
analysis::Estimate ShownParameter(const FitOfPoints& self, int index) {
    analysis::Estimate estimate = self.fit.parameters[index];
    const double shift = std::log(self.rateUnit.factor);
    if (self.fit.method != analysis::Method::Arrhenius || index != 1 || shift == 0) return estimate;
    estimate.value -= shift;
    if (estimate.ci95) estimate.ci95 = analysis::Interval{estimate.ci95->low - shift, estimate.ci95->high - shift};
    return estimate;
}

py::handle TypeNamed(const char* name) { return PackageObject("ardelvik._types", name); }

py::object Optional(std::optional<double> value) { return value ? py::object(py::float_(*value)) : py::none(); }

py::object IntervalOf(const std::optional<analysis::Interval>& interval) {
    return interval ? py::object(py::make_tuple(interval->low, interval->high)) : py::none();
}

py::object EstimateOf(const analysis::Estimate& estimate) {
    static const py::handle type = TypeNamed("Estimate");
    return type(estimate.value, Optional(estimate.se), IntervalOf(estimate.ci95));
}

py::object GibbsEnergyOf(const analysis::GibbsEnergy& dG) {
    static const py::handle type = TypeNamed("GibbsEnergy");
    return type(dG.celsius, dG.estimate.value, Optional(dG.estimate.se), IntervalOf(dG.estimate.ci95));
}

// The parameter of that name, or AttributeError naming the ones the method has.
py::object Parameter(const FitOfPoints& self, const std::string& name) {
    const analysis::Method method = self.fit.method;
    const auto& parameters = analysis::InfoOf(method).parameters;
    std::string names;
    for (int index = 0; index < static_cast<int>(parameters.size()); ++index) {
        if (parameters[index].id == name) return EstimateOf(ShownParameter(self, index));
        names += (index == 0 ? "" : index + 1 == static_cast<int>(parameters.size()) ? " und " : ", ") +
                 std::string(parameters[index].id);
    }
    throw py::attribute_error("'" + std::string(analysis::MethodName(method)) + "' hat " + names + ", nicht " + name);
}

py::array_t<double> ArrayOf(const std::vector<double>& values) { return py::array_t<double>(values.size(), values.data()); }

template <typename Of>
py::array_t<double> Column(const std::vector<analysis::Point>& points, Of of) {
    std::vector<double> values;
    for (const analysis::Point& point : points) values.push_back(of(point));
    return ArrayOf(values);
}

// What a point-wise function of the fit gives at every element of `x`.
template <typename At>
py::array_t<double> AtEach(py::handle x, At at) {
    const py::array_t<double> in = NumbersArgument(x, "x");
    py::array_t<double> out(std::vector<py::ssize_t>(in.shape(), in.shape() + in.ndim()));
    const py::array_t<double> contiguous = py::module_::import("numpy").attr("ascontiguousarray")(in);
    for (py::ssize_t i = 0; i < in.size(); ++i) out.mutable_data()[i] = at(contiguous.data()[i]);
    return out;
}

// The entry of one fit in the command-line program's JSON, value for value.
py::dict AsDict(const FitOfPoints& self) {
    const analysis::FitResult& fit = self.fit;
    const auto number = [](std::optional<double> value) {
        return value && std::isfinite(*value) ? py::object(py::float_(*value)) : py::none();
    };
    py::dict entry;
    entry["method"] = std::string(analysis::MethodName(fit.method));
    const auto& parameters = analysis::InfoOf(fit.method).parameters;
    for (int index = 0; index < static_cast<int>(parameters.size()); ++index) {
        const analysis::Estimate estimate = ShownParameter(self, index);
        py::dict parameter;
        parameter["value"] = number(estimate.value);
        parameter["se"] = number(estimate.se);
        parameter["ci95"] = py::none();
        if (estimate.ci95) parameter["ci95"] = py::list(py::make_tuple(number(estimate.ci95->low), number(estimate.ci95->high)));
        entry[py::str(std::string(parameters[index].id))] = parameter;
    }
    entry["correlation"] = number(fit.correlation);
    py::dict dG;
    dG["T"] = number(fit.dG.celsius);
    dG["value"] = number(fit.dG.estimate.value);
    dG["se"] = number(fit.dG.estimate.se);
    entry["dG"] = dG;
    entry["r2"] = number(fit.r2);
    py::list residuals;
    for (double residual : fit.residuals) residuals.append(number(residual));
    entry["residuals"] = residuals;
    return entry;
}

std::string MethodNames() {
    std::string names;
    for (analysis::Method method : analysis::AllMethods)
        names += (names.empty() ? "" : ", ") + std::string(analysis::MethodName(method));
    return names;
}

analysis::Method MethodArgument(const std::string& name) {
    if (const auto method = analysis::MethodByName(name)) return *method;
    throw py::value_error("method: '" + name + "' gibt es nicht; möglich: " + MethodNames());
}

const analysis::Constants& ConstantsArgument(const std::string& name) {
    if (const analysis::Constants* constants = analysis::ConstantsByName(name)) return *constants;
    std::string names;
    for (const analysis::Constants* known : analysis::AllConstants)
        names += (names.empty() ? "" : ", ") + std::string(known->name);
    throw py::value_error("constants: '" + name + "' gibt es nicht; möglich: " + names);
}

// A temperature given as a number or as the text a field would hold, read as
// the command-line program reads --at.
double TemperatureArgument(const py::handle value, const std::string& name, char separator) {
    std::string text;
    if (py::isinstance<py::str>(value)) {
        text = value.cast<std::string>();
    } else {
        const double number = NumbersArgument(value, name).cast<double>();
        char digits[32];
        text.assign(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        if (const auto point = text.find('.'); point != std::string::npos) text[point] = separator;
    }
    const analysis::CellValue read = analysis::ReadTemperature(text, separator);
    if (!read.value) throw py::value_error(name + ": " + read.error);
    return *read.value;
}

analysis::TemperatureUnit TemperatureUnitArgument(const std::string& text) {
    if (const auto unit = analysis::TemperatureUnitByText(text)) return *unit;
    throw py::value_error("T_unit: '" + text + "' kennt das Programm nicht; möglich: " +
                          std::string(analysis::KnownTemperatureUnits()));
}

analysis::RateUnit RateUnitArgument(const py::object& text) {
    if (text.is_none()) return analysis::DefaultRateUnit();
    if (!py::isinstance<py::str>(text)) throw py::type_error("k_unit: ein Text wie \"1/min\" oder None");
    if (auto unit = analysis::RateUnitByText(text.cast<std::string>())) return *unit;
    throw py::value_error("k_unit: '" + text.cast<std::string>() + "' kennt das Programm nicht; möglich: " +
                          std::string(analysis::KnownRateUnits()));
}

// The points in °C and in seconds and mol/L, from T and k in their units.
std::vector<analysis::Point> PointsArgument(py::handle T, py::handle k, analysis::TemperatureUnit temperatureUnit,
                                            const analysis::RateUnit& rateUnit) {
    const py::array_t<double> celsius = NumbersArgument(T, "T");
    const py::array_t<double> rates = NumbersArgument(k, "k");
    for (const auto& [array, name] : {std::pair{&celsius, "T"}, std::pair{&rates, "k"}})
        if (array->ndim() != 1)
            throw py::value_error(std::string(name) + ": eine Reihe von Werten erwartet, nicht die Form " +
                                  py::str(array->attr("shape")).cast<std::string>());
    if (celsius.size() != rates.size())
        throw py::value_error("T und k: gleich viele Werte erwartet, nicht " + std::to_string(celsius.size()) +
                              " und " + std::to_string(rates.size()));
    std::vector<analysis::Point> points;
    for (py::ssize_t i = 0; i < celsius.size(); ++i) {
        for (const auto& [value, name] : {std::pair{celsius.at(i), "T"}, std::pair{rates.at(i), "k"}})
            if (!std::isfinite(value))
                RaiseInputError("Punkt " + std::to_string(i + 1) + ": " + name + " = " +
                                    py::repr(py::float_(value)).cast<std::string>() + " ist keine endliche Zahl",
                                0, 0);
        points.push_back({analysis::ToCelsius(celsius.at(i), temperatureUnit), rateUnit.factor * rates.at(i)});
    }
    return points;
}

analysis::FitOptions OptionsArgument(const std::string& constants, const py::object& at) {
    analysis::FitOptions options{.constants = ConstantsArgument(constants)};
    if (!at.is_none()) {
        const char separator = SeparatorArgument(py::none());
        const SeparatorScope scope(separator);
        options.gibbsCelsius = TemperatureArgument(at, "at", separator);
    }
    return options;
}

// The fits of `methods` (all when empty), with the interpreter released.
std::vector<FitOfPoints> FitsOf(py::handle T, py::handle k, std::optional<analysis::Method> method,
                                const std::string& TUnit, const py::object& kUnit, const std::string& constants,
                                const py::object& at) {
    const analysis::TemperatureUnit temperatureUnit = TemperatureUnitArgument(TUnit);
    const analysis::RateUnit rateUnit = RateUnitArgument(kUnit);
    const analysis::FitOptions options = OptionsArgument(constants, at);
    const std::vector<analysis::Point> points = PointsArgument(T, k, temperatureUnit, rateUnit);
    const SeparatorScope scope(SeparatorArgument(py::none()));
    std::vector<analysis::FitResult> fits;
    {
        py::gil_scoped_release released;
        if (method) {
            fits.push_back(analysis::Fit(points, *method, options));
        } else {
            // As the command-line program fits them side by side: the first failure ends the call.
            for (analysis::MethodFit& each : analysis::FitEach(points, analysis::ComparedMethods, options)) {
                if (!each.result) throw analysis::InputError(0, 0, each.failure);
                fits.push_back(std::move(*each.result));
            }
        }
    }
    std::vector<FitOfPoints> results;
    for (analysis::FitResult& fit : fits) results.push_back({std::move(fit), points, temperatureUnit, rateUnit});
    return results;
}

FitOfPoints FitPoints(py::handle T, py::handle k, const std::string& method, const std::string& TUnit,
                      const py::object& kUnit, const std::string& constants, const py::object& at) {
    return FitsOf(T, k, MethodArgument(method), TUnit, kUnit, constants, at).front();
}

std::vector<FitOfPoints> FitAllPoints(py::handle T, py::handle k, const std::string& TUnit, const py::object& kUnit,
                                      const std::string& constants, const py::object& at) {
    return FitsOf(T, k, std::nullopt, TUnit, kUnit, constants, at);
}

py::tuple ReadPointsOf(const py::object& path, const py::object& separator) {
    const py::object file = py::module_::import("io").attr("open")(path, "rb");
    const py::bytes content = file.attr("read")();
    file.attr("close")();
    const char decimalSeparator = SeparatorArgument(separator);
    const SeparatorScope scope(decimalSeparator);
    std::vector<analysis::Point> points;
    try {
        points = analysis::ReadPoints(std::string(content), decimalSeparator);
    } catch (const analysis::InputError& error) {
        RaiseInputError(py::str(py::module_::import("os").attr("fspath")(path)).cast<std::string>() + ": " +
                            error.Message(),
                        error.Line(), error.Column());
    }
    return py::make_tuple(Column(points, [](const analysis::Point& p) { return p.celsius; }),
                          Column(points, [](const analysis::Point& p) { return p.k; }));
}

}  // namespace

void BindFits(py::module_& module) {
    py::class_<FitOfPoints>(module, "FitResult", docs::FitResultClass)
        .def_property_readonly("method", [](const FitOfPoints& self) { return std::string(analysis::MethodName(self.fit.method)); })
        .def_property_readonly("constants", [](const FitOfPoints& self) { return std::string(self.fit.constants.name); })
        .def_property_readonly("n", [](const FitOfPoints& self) { return self.fit.n; })
        .def_property_readonly("parameter_names", [](const FitOfPoints& self) {
            py::list names;
            for (const analysis::ParameterInfo& p : analysis::InfoOf(self.fit.method).parameters) names.append(std::string(p.id));
            return py::tuple(names);
        })
        .def_property_readonly("parameter_units", [](const FitOfPoints& self) {
            py::list units;
            for (const analysis::ParameterInfo& p : analysis::InfoOf(self.fit.method).parameters) units.append(std::string(p.unit));
            return py::tuple(units);
        })
        .def_property_readonly("dH", [](const FitOfPoints& self) { return Parameter(self, "dH"); })
        .def_property_readonly("dS", [](const FitOfPoints& self) { return Parameter(self, "dS"); })
        .def_property_readonly("Ea", [](const FitOfPoints& self) { return Parameter(self, "Ea"); })
        .def_property_readonly("lnA", [](const FitOfPoints& self) { return Parameter(self, "lnA"); })
        .def_property_readonly("correlation", [](const FitOfPoints& self) { return Optional(self.fit.correlation); })
        .def_property_readonly("covariance", [](const FitOfPoints& self) -> py::object {
            if (!self.fit.covariance) return py::none();
            const analysis::ParameterMatrix& c = *self.fit.covariance;
            py::array_t<double> matrix({c.size(), c.size()});
            auto m = matrix.mutable_unchecked<2>();
            for (int i = 0; i < c.size(); ++i)
                for (int j = 0; j < c.size(); ++j) m(i, j) = c(i, j);
            return matrix;
        })
        .def_property_readonly("dG", [](const FitOfPoints& self) { return GibbsEnergyOf(self.fit.dG); })
        .def_property_readonly("r2", [](const FitOfPoints& self) { return self.fit.r2; })
        .def_property_readonly("residuals", [](const FitOfPoints& self) { return ArrayOf(self.fit.residuals); })
        .def_property_readonly("residual_unit", [](const FitOfPoints& self) { return std::string(analysis::InfoOf(self.fit.method).residualUnit); })
        .def_property_readonly("t95", [](const FitOfPoints& self) { return self.fit.t95; })
        .def_property_readonly("units", [](const FitOfPoints& self) {
            py::dict units;
            units["T"] = std::string(analysis::TemperatureUnitName(self.temperatureUnit));
            units["k"] = self.rateUnit.name;
            return units;
        })
        .def_property_readonly("T", [](const FitOfPoints& self) {
            return Column(self.points, [](const analysis::Point& p) { return p.celsius; });
        })
        .def_property_readonly("k", [](const FitOfPoints& self) {
            return Column(self.points, [](const analysis::Point& p) { return p.k; });
        })
        .def("dG_at", [](const FitOfPoints& self, py::handle T) {
            const char separator = SeparatorArgument(py::none());
            const SeparatorScope scope(separator);
            return GibbsEnergyOf(self.fit.GibbsEnergyAt(TemperatureArgument(T, "T", separator)));
        }, py::arg("T"), docs::GibbsEnergyAt)
        .def("line", [](const FitOfPoints& self, py::handle x) {
            return AtEach(x, [&](double inverseKelvin) { return self.fit.EyringLine(inverseKelvin); });
        }, py::arg("inverse_kelvin"), docs::Line)
        .def("band", [](const FitOfPoints& self, py::handle x) {
            return AtEach(x, [&](double inverseKelvin) { return self.fit.EyringBand(inverseKelvin).value_or(NAN); });
        }, py::arg("inverse_kelvin"), docs::Band)
        .def("to_dict", &AsDict, docs::ToDict);

    module.def("fit", &FitPoints, py::arg("T"), py::arg("k"), py::arg("method") = "relative", py::kw_only(),
               py::arg("T_unit") = "C", py::arg("k_unit") = py::none(), py::arg("constants") = "ardelvik",
               py::arg("at") = py::none(), docs::Fit);
    module.def("fit_all", &FitAllPoints, py::arg("T"), py::arg("k"), py::kw_only(), py::arg("T_unit") = "C",
               py::arg("k_unit") = py::none(), py::arg("constants") = "ardelvik", py::arg("at") = py::none(),
               docs::FitAll);
    module.def("read_points", &ReadPointsOf, py::arg("path"), py::arg("decimal_separator") = py::none(),
               docs::ReadPoints);
}

}  // namespace pyardelvik
