#include "Fits.h"

#include "Arguments.h"
#include "Docs.h"
#include "FitArguments.h"
#include "PackageObjects.h"
#include "PointColumns.h"

#include <analysis/Fit.h>
#include <analysis/FitText.h>
#include <analysis/ReportText.h>
#include <analysis/InputError.h>
#include <analysis/Units.h>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {

py::object Optional(std::optional<double> value) { return value ? py::object(py::float_(*value)) : py::none(); }

py::object IntervalOf(const std::optional<analysis::Interval>& interval) {
    return interval ? py::object(py::make_tuple(interval->low, interval->high)) : py::none();
}

py::object EstimateOf(const analysis::Estimate& estimate) {
    static const py::handle type = PackageObject("ardelvik._types", "Estimate");
    return type(estimate.value, Optional(estimate.se), IntervalOf(estimate.ci95));
}

namespace {

// A fit, the points it was made from (which the plot draws), and the units the
// measurements were given in.
struct FitOfPoints {
    analysis::FitResult fit;
    std::vector<analysis::Point> points;
    analysis::TemperatureUnit temperatureUnit;
    analysis::RateUnit rateUnit;
};

// Every parameter as fitted: ln A for A in seconds and mol/L, as the
// command-line program, the window and the report state it.
analysis::Estimate ShownParameter(const FitOfPoints& self, std::size_t index) { return self.fit.parameters[index]; }

analysis::Interval ShownMonteCarlo(const FitOfPoints& self, std::size_t index) { return self.fit.monteCarlo[index]; }

std::span<const analysis::ParameterInfo> ParametersOf(const FitOfPoints& self) {
    return analysis::InfoOf(self.fit.method).parameters;
}

py::handle TypeNamed(const char* name) { return PackageObject("ardelvik._types", name); }

// dG.T in T_unit, as `at` is given.
py::object GibbsEnergyOf(const FitOfPoints& self, const analysis::GibbsEnergy& dG) {
    static const py::handle type = TypeNamed("GibbsEnergy");
    return type(analysis::FromCelsius(dG.celsius, self.temperatureUnit), dG.estimate.value, Optional(dG.estimate.se),
                IntervalOf(dG.estimate.ci95));
}

// The parameter of that name, or AttributeError naming the ones the method has.
py::object Parameter(const FitOfPoints& self, const std::string& name) {
    const auto parameters = ParametersOf(self);
    std::string names;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].id == name) return EstimateOf(ShownParameter(self, index));
        names += (index == 0 ? "" : index + 1 == parameters.size() ? " und " : ", ") + std::string(parameters[index].id);
    }
    throw py::attribute_error("'" + std::string(analysis::MethodName(self.fit.method)) + "' hat " + names + ", nicht " +
                              name);
}

// An uncertainty column of the points, None where no point has one.
template <typename Of>
py::object UncertaintyColumn(const std::vector<analysis::Point>& points, Of of) {
    if (std::none_of(points.begin(), points.end(), [&](const analysis::Point& p) { return of(p) > 0; }))
        return py::none();
    return Column(points, of);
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

py::object MonteCarloOf(const FitOfPoints& self) {
    if (self.fit.monteCarlo.empty()) return py::none();
    py::dict intervals;
    const auto parameters = ParametersOf(self);
    for (std::size_t index = 0; index < self.fit.monteCarlo.size(); ++index)
        intervals[py::str(std::string(parameters[index].id))] = IntervalOf(ShownMonteCarlo(self, index));
    return intervals;
}

// The sections repr() and HTML show, in the core's texts; temperatures in T_unit.
std::vector<analysis::ReportSection> SectionsOf(const FitOfPoints& self, char separator) {
    return analysis::FitSections(self.fit, self.rateUnit.order, self.temperatureUnit, separator);
}

// The sections as Python holds them for HTML: (heading, [paragraph or rows]).
py::list SectionsAsPython(const FitOfPoints& self, const py::object& decimalSeparator) {
    py::list sections;
    for (const analysis::ReportSection& section : SectionsOf(self, SeparatorArgument(decimalSeparator))) {
        py::list blocks;
        for (const analysis::ReportBlock& block : section.blocks) {
            if (const auto* paragraph = std::get_if<std::string>(&block)) blocks.append(*paragraph);
            else blocks.append(py::cast(std::get<analysis::TextRows>(block)));
        }
        sections.append(py::make_tuple(section.heading, blocks));
    }
    return sections;
}

py::object FTestOf(const FitOfPoints& self) {
    static const py::handle type = TypeNamed("FTest");
    if (!self.fit.curvature) return py::none();
    return type(self.fit.curvature->F, self.fit.curvature->p);
}

// The entry of one fit in the command-line program's JSON, value for value and
// key for key, in its order.
py::dict AsDict(const FitOfPoints& self) {
    const analysis::FitResult& fit = self.fit;
    const auto number = [](std::optional<double> value) {
        return value && std::isfinite(*value) ? py::object(py::float_(*value)) : py::none();
    };
    const auto pair = [&](const analysis::Interval& interval) {
        return py::list(py::make_tuple(number(interval.low), number(interval.high)));
    };
    py::dict entry;
    entry["method"] = std::string(analysis::MethodName(fit.method));
    const auto parameters = ParametersOf(self);
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const analysis::Estimate estimate = ShownParameter(self, index);
        py::dict parameter;
        parameter["value"] = number(estimate.value);
        parameter["se"] = number(estimate.se);
        parameter["ci95"] = estimate.ci95 ? py::object(pair(*estimate.ci95)) : py::none();
        entry[py::str(std::string(parameters[index].id))] = parameter;
    }
    if (fit.referenceCelsius) entry["T0"] = number(fit.referenceCelsius);
    if (fit.chiSquare) {
        entry["chi2"] = number(fit.chiSquare->value);
        entry["chi2Reduced"] = number(fit.chiSquare->reduced);
        entry["chi2P"] = number(fit.chiSquare->p);
    }
    if (fit.curvature) {
        py::dict fTest;
        fTest["F"] = number(fit.curvature->F);
        fTest["p"] = number(fit.curvature->p);
        entry["fTest"] = fTest;
        entry["aicc"] = number(fit.curvature->aicc);
        entry["aiccStraight"] = number(fit.curvature->aiccStraight);
    }
    if (!fit.monteCarlo.empty()) {
        py::dict intervals;
        for (std::size_t index = 0; index < fit.monteCarlo.size(); ++index)
            intervals[py::str(std::string(parameters[index].id))] = pair(ShownMonteCarlo(self, index));
        entry["monteCarlo"] = intervals;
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

// The fit by `method`, or by each compared method (as the command-line program
// fits them side by side: the first failure ends the call), with the
// interpreter released.
std::vector<FitOfPoints> FitsOf(const FitKeywords& keywords, std::optional<analysis::Method> method) {
    const FitRequest request = RequestOf(keywords);
    const SeparatorScope scope(request.options.decimalSeparator);
    std::vector<analysis::FitResult> fits;
    {
        py::gil_scoped_release released;
        if (method) {
            fits.push_back(analysis::Fit(request.points, *method, request.options));
        } else {
            for (analysis::MethodFit& each : analysis::FitEach(request.points, analysis::ComparedMethods, request.options)) {
                if (!each.result) throw analysis::InputError(0, 0, each.failure);
                fits.push_back(std::move(*each.result));
            }
        }
    }
    std::vector<FitOfPoints> results;
    for (analysis::FitResult& fit : fits)
        results.push_back({std::move(fit), request.points, request.temperatureUnit, request.rateUnit});
    return results;
}

FitOfPoints FitPoints(py::handle T, py::handle k, py::str method, py::object uK, bool uKRelative, py::object uT,
                      py::str TUnit, py::object kUnit, py::str constants, py::object at, py::object T0,
                      py::object monteCarlo, py::object seed) {
    const analysis::Method chosen = MethodArgument(method);
    if (!T0.is_none() && chosen != analysis::Method::HeatCapacity)
        throw py::value_error("T0 ist die Bezugstemperatur von heat-capacity; '" +
                              std::string(analysis::MethodName(chosen)) + "' hat keine");
    return FitsOf({T, k, uK, uKRelative, uT, TUnit, kUnit, constants, at, T0, monteCarlo, seed}, chosen).front();
}

std::vector<FitOfPoints> FitAllPoints(py::handle T, py::handle k, py::object uK, bool uKRelative, py::object uT,
                                      py::str TUnit, py::object kUnit, py::str constants, py::object at,
                                      py::object monteCarlo, py::object seed) {
    return FitsOf({T, k, uK, uKRelative, uT, TUnit, kUnit, constants, at, py::none(), monteCarlo, seed}, std::nullopt);
}

}  // namespace

void BindFits(py::module_& module) {
    py::class_<FitOfPoints>(module, "FitResult", docs::FitResultClass)
        .def_property_readonly("method", [](const FitOfPoints& self) { return std::string(analysis::MethodName(self.fit.method)); })
        .def_property_readonly("constants", [](const FitOfPoints& self) { return std::string(self.fit.constants.name); })
        .def_property_readonly("n", [](const FitOfPoints& self) { return self.fit.n; })
        .def_property_readonly("parameter_names", [](const FitOfPoints& self) {
            py::list names;
            for (const analysis::ParameterInfo& p : ParametersOf(self)) names.append(std::string(p.id));
            return py::tuple(names);
        })
        .def_property_readonly("parameter_units", [](const FitOfPoints& self) {
            py::list units;
            for (const analysis::ParameterInfo& p : ParametersOf(self)) units.append(std::string(p.unit));
            return py::tuple(units);
        })
        .def_property_readonly("dH", [](const FitOfPoints& self) { return Parameter(self, "dH"); })
        .def_property_readonly("dS", [](const FitOfPoints& self) { return Parameter(self, "dS"); })
        .def_property_readonly("dCp", [](const FitOfPoints& self) { return Parameter(self, "dCp"); })
        .def_property_readonly("Ea", [](const FitOfPoints& self) { return Parameter(self, "Ea"); })
        .def_property_readonly("lnA", [](const FitOfPoints& self) { return Parameter(self, "lnA"); })
        .def_property_readonly("T0", [](const FitOfPoints& self) {
            if (!self.fit.referenceCelsius) return py::object(py::none());
            return py::object(py::float_(analysis::FromCelsius(*self.fit.referenceCelsius, self.temperatureUnit)));
        })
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
        .def_property_readonly("dG", [](const FitOfPoints& self) { return GibbsEnergyOf(self, self.fit.dG); })
        .def_property_readonly("r2", [](const FitOfPoints& self) { return self.fit.r2; })
        .def_property_readonly("residuals", [](const FitOfPoints& self) { return ArrayOf(self.fit.residuals); })
        .def_property_readonly("residual_unit", [](const FitOfPoints& self) {
            return analysis::ResidualUnitText(self.fit.method, self.rateUnit.order);
        })
        .def_property_readonly("t95", [](const FitOfPoints& self) { return self.fit.t95; })
        .def_property_readonly("weighted", [](const FitOfPoints& self) { return self.fit.weighted; })
        .def_property_readonly("chi2", [](const FitOfPoints& self) {
            return self.fit.chiSquare ? Optional(self.fit.chiSquare->value) : py::none();
        })
        .def_property_readonly("chi2_reduced", [](const FitOfPoints& self) {
            return self.fit.chiSquare ? Optional(self.fit.chiSquare->reduced) : py::none();
        })
        .def_property_readonly("chi2_p", [](const FitOfPoints& self) {
            return self.fit.chiSquare ? Optional(self.fit.chiSquare->p) : py::none();
        })
        .def_property_readonly("f_test", &FTestOf)
        .def_property_readonly("aicc", [](const FitOfPoints& self) {
            return self.fit.curvature ? Optional(self.fit.curvature->aicc) : py::none();
        })
        .def_property_readonly("aicc_straight", [](const FitOfPoints& self) {
            return self.fit.curvature ? Optional(self.fit.curvature->aiccStraight) : py::none();
        })
        .def_property_readonly("monte_carlo", &MonteCarloOf)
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
        .def_property_readonly("u_k", [](const FitOfPoints& self) {
            return UncertaintyColumn(self.points, [](const analysis::Point& p) { return p.uK; });
        })
        .def_property_readonly("u_T", [](const FitOfPoints& self) {
            return UncertaintyColumn(self.points, [](const analysis::Point& p) { return p.uT; });
        })
        .def("dG_at", [](const FitOfPoints& self, py::handle T) {
            const char separator = SeparatorArgument(py::none());
            const SeparatorScope scope(separator);
            return GibbsEnergyOf(self, self.fit.GibbsEnergyAt(TemperatureArgument(T, "T", separator, self.temperatureUnit)));
        }, py::arg("T"), docs::GibbsEnergyAt)
        .def("line", [](const FitOfPoints& self, py::handle x) {
            return AtEach(x, [&](double inverseKelvin) { return self.fit.EyringLine(inverseKelvin); });
        }, py::arg("inverse_kelvin"), docs::Line)
        .def("band", [](const FitOfPoints& self, py::handle x) {
            return AtEach(x, [&](double inverseKelvin) { return self.fit.EyringBand(inverseKelvin).value_or(NAN); });
        }, py::arg("inverse_kelvin"), docs::Band)
        .def("to_dict", &AsDict, docs::ToDict)
        .def("text", [](const FitOfPoints& self, const py::object& decimalSeparator) {
            return analysis::SectionsText(SectionsOf(self, SeparatorArgument(decimalSeparator)));
        }, py::arg("decimal_separator") = py::none(), docs::FitResultText)
        .def("_sections", &SectionsAsPython, py::arg("decimal_separator"));

    module.def("_estimate_text", [](double value, std::optional<double> se, const py::object& decimalSeparator) {
        return analysis::EstimateText({value, se, std::nullopt}, SeparatorArgument(decimalSeparator));
    }, py::arg("value"), py::arg("se"), py::arg("decimal_separator"));

    module.def("fit", &FitPoints, py::arg("T"), py::arg("k"), py::arg("method") = "relative", py::kw_only(),
               py::arg("u_k") = py::none(), py::arg("u_k_relative") = false, py::arg("u_T") = py::none(),
               py::arg("T_unit") = "C", py::arg("k_unit") = py::none(), py::arg("constants") = "ardelvik",
               py::arg("at") = py::none(), py::arg("T0") = py::none(), py::arg("monte_carlo") = 0,
               py::arg("seed") = 1, docs::Fit);
    module.def("fit_all", &FitAllPoints, py::arg("T"), py::arg("k"), py::kw_only(), py::arg("u_k") = py::none(),
               py::arg("u_k_relative") = false, py::arg("u_T") = py::none(), py::arg("T_unit") = "C",
               py::arg("k_unit") = py::none(), py::arg("constants") = "ardelvik", py::arg("at") = py::none(),
               py::arg("monte_carlo") = 0, py::arg("seed") = 1, docs::FitAll);
}

}  // namespace pyardelvik
