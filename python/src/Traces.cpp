#include "Traces.h"

#include "Arguments.h"
#include "Fits.h"
#include "PointColumns.h"

#include <analysis/InputError.h>
#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {
namespace {

// A fitted trace and the trace it was fitted to, which residuals and plots need.
struct TraceOfPoints {
    traces::Trace trace;
    traces::TraceFit fit;
};

struct TracesOfTable {
    traces::TraceTable table;
    traces::TraceAnalysis analysis;
};

std::vector<double> VectorOf(py::handle values, const std::string& name) {
    const py::array_t<double> array = NumbersArgument(values, name);
    const py::array_t<double> flat = py::module_::import("numpy").attr("ravel")(array);
    return {flat.data(), flat.data() + flat.size()};
}

traces::Model ModelArgument(const std::string& name) {
    if (const auto model = traces::ModelByName(name)) return *model;
    throw py::value_error("model: '" + name + "' gibt es nicht; möglich: " + std::string(traces::KnownModels()));
}

double TimeFactor(const std::string& unit) {
    if (const auto factor = traces::TimeUnitFactor(unit)) return *factor;
    throw py::value_error("t_unit: '" + unit + "' kennt das Programm nicht; möglich: " + std::string(traces::KnownTimeUnits));
}

py::dict ParametersOf(const traces::TraceFit& fit) {
    py::dict parameters;
    for (const traces::Parameter& parameter : fit.parameters)
        parameters[py::str(std::string(parameter.id))] = EstimateOf(parameter.estimate);
    return parameters;
}

py::object RunsOf(const traces::RunsTest& runs) {
    py::dict test;
    test["runs"] = runs.runs;
    test["z"] = runs.z;
    test["p"] = runs.p;
    return test;
}

py::object ComparisonOf(const std::optional<traces::ModelComparison>& comparison) {
    if (!comparison) return py::none();
    py::dict test;
    test["F"] = comparison->F;
    test["p"] = comparison->p;
    test["aicc1"] = comparison->aicc1;
    test["aicc2"] = comparison->aicc2;
    return test;
}

py::array_t<bool> BoolArray(const std::vector<bool>& values) {
    py::array_t<bool> array(static_cast<py::ssize_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) array.mutable_data()[i] = values[i];
    return array;
}

TraceOfPoints FitOne(py::handle t, py::handle y, const std::string& model, const std::string& tUnit, double celsius,
                     const std::string& name, double deadTime, std::optional<double> yInfinity,
                     std::optional<double> yStart, double fraction, std::optional<double> c0, py::object sigma) {
    const double factor = TimeFactor(tUnit);
    traces::Trace trace{.name = name, .celsius = celsius, .concentration = c0, .t = VectorOf(t, "t"), .y = VectorOf(y, "y")};
    for (double& time : trace.t) time *= factor;
    if (!sigma.is_none()) trace.sigma = VectorOf(sigma, "sigma");
    const traces::TraceOptions options{.model = ModelArgument(model), .yInfinity = yInfinity, .yStart = yStart,
                                       .deadTime = deadTime * factor, .initialFraction = fraction,
                                       .initialConcentration = c0};
    traces::TraceFit fit = traces::FitTrace(trace, options);
    return {std::move(trace), std::move(fit)};
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw py::value_error("'" + path + "' kann nicht gelesen werden");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A path (str or os.PathLike), a list of them, or a table's text (one with a line break).
std::vector<traces::TraceFile> FilesOf(py::handle source) {
    std::vector<traces::TraceFile> files;
    const py::module_ os = py::module_::import("os");
    const auto one = [&](py::handle item) {
        const std::string text = py::str(os.attr("fspath")(item));
        if (py::isinstance<py::str>(item) && text.find('\n') != std::string::npos) files.push_back({"Tabelle", text});
        else files.push_back({text, FileText(text)});
    };
    if (py::isinstance<py::list>(source) || py::isinstance<py::tuple>(source)) {
        for (py::handle item : source) one(item);
    } else {
        one(source);
    }
    return files;
}

TracesOfTable FitMany(py::handle source, const std::string& model, py::object timeUnit, double deadTime,
                      double fraction, bool global, bool heatCapacity, const std::string& constantsName,
                      py::object separatorArgument) {
    const char separator = SeparatorArgument(separatorArgument);
    const analysis::Constants* constants = analysis::ConstantsByName(constantsName);
    if (!constants) throw py::value_error("constants: '" + constantsName + "' gibt es nicht; möglich: ardelvik, codata2018");
    traces::TraceReadOptions read{.decimalSeparator = separator};
    if (!timeUnit.is_none()) {
        read.timeUnit = py::str(timeUnit);
        TimeFactor(*read.timeUnit);
    }
    TracesOfTable result;
    result.table = traces::ReadTraceFiles(FilesOf(source), read);
    traces::AnalysisOptions options;
    options.trace.model = ModelArgument(model);
    options.trace.deadTime = deadTime;
    options.trace.initialFraction = fraction;
    options.global = global;
    options.globalOptions.heatCapacity = heatCapacity;
    options.eyring.constants = *constants;
    options.eyring.decimalSeparator = separator;
    result.analysis = traces::AnalyseTraces(result.table.traces, options);
    return result;
}

template <typename Of>
py::array_t<double> TraceColumn(const TracesOfTable& self, Of of) {
    std::vector<double> values;
    for (std::size_t i = 0; i < self.analysis.traces.size(); ++i) values.push_back(of(self.analysis.traces[i], self.analysis.results[i]));
    return ArrayOf(values);
}

template <typename Of>
py::array_t<double> ConditionColumn(const TracesOfTable& self, Of of) {
    std::vector<double> values;
    for (const traces::Condition& condition : self.analysis.conditions) values.push_back(of(condition));
    return ArrayOf(values);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

py::object GlobalOf(const TracesOfTable& self) {
    if (!self.analysis.global) return py::none();
    const traces::GlobalFit& global = *self.analysis.global;
    py::dict result;
    const char* ids[] = {"dH", "dS", "dCp"};
    for (std::size_t i = 0; i < global.parameters.size(); ++i) result[ids[i]] = EstimateOf(global.parameters[i]);
    result["correlation"] = Optional(global.correlation);
    result["n"] = global.n;
    result["s"] = global.residualSd;
    result["T0"] = global.referenceCelsius;
    py::list agreement;
    for (const traces::Agreement& a : self.analysis.agreement) {
        py::dict entry;
        entry["parameter"] = std::string(a.id);
        entry["difference"] = a.difference;
        entry["allowed"] = a.allowed;
        entry["agrees"] = a.agrees;
        agreement.append(entry);
    }
    result["agreement"] = agreement;
    result["text"] = self.analysis.agreement.empty()
                         ? py::object(py::none())
                         : py::object(py::str(traces::AgreementText(self.analysis.agreement, '.')));
    return result;
}

}  // namespace

void BindTraces(py::module_& module) {
    py::class_<TraceOfPoints>(module, "TraceFit", "One trace fitted: k with its errors, every parameter, residuals.")
        .def_property_readonly("name", [](const TraceOfPoints& self) { return self.trace.name; })
        .def_property_readonly("T", [](const TraceOfPoints& self) { return self.trace.celsius; })
        .def_property_readonly("model", [](const TraceOfPoints& self) { return std::string(traces::ModelName(self.fit.model)); })
        .def_property_readonly("k", [](const TraceOfPoints& self) { return EstimateOf(self.fit.k); })
        .def_property_readonly("k_unit", [](const TraceOfPoints& self) { return self.fit.kUnit; })
        .def_property_readonly("k_profile", [](const TraceOfPoints& self) { return IntervalOf(self.fit.kProfile); })
        .def_property_readonly("parameters", [](const TraceOfPoints& self) { return ParametersOf(self.fit); })
        .def_property_readonly("t", [](const TraceOfPoints& self) { return ArrayOf(self.trace.t); })
        .def_property_readonly("y", [](const TraceOfPoints& self) { return ArrayOf(self.trace.y); })
        .def_property_readonly("fitted", [](const TraceOfPoints& self) { return ArrayOf(self.fit.fitted); })
        .def_property_readonly("residuals", [](const TraceOfPoints& self) { return ArrayOf(self.fit.residuals); })
        .def_property_readonly("in_fit", [](const TraceOfPoints& self) { return BoolArray(self.fit.inFit); })
        .def_property_readonly("n", [](const TraceOfPoints& self) { return self.fit.n; })
        .def_property_readonly("s", [](const TraceOfPoints& self) { return self.fit.residualSd; })
        .def_property_readonly("runs", [](const TraceOfPoints& self) { return RunsOf(self.fit.runs); })
        .def_property_readonly("exp1_vs_exp2", [](const TraceOfPoints& self) { return ComparisonOf(self.fit.exp1VsExp2); })
        .def("curve", [](const TraceOfPoints& self, py::handle t) {
            std::vector<double> values = VectorOf(t, "t");
            for (double& value : values) value = traces::FittedAt(self.fit, value);
            return ArrayOf(values);
        }, py::arg("t"), "The fitted curve at the times t (s).");

    module.def("fit_trace", &FitOne, py::arg("t"), py::arg("y"), py::arg("model") = "exp1", py::kw_only(),
               py::arg("t_unit") = "s", py::arg("T") = 25.0, py::arg("name") = "Kurve", py::arg("dead_time") = 0.0,
               py::arg("y_inf") = py::none(), py::arg("y0") = py::none(), py::arg("fraction") = 0.1,
               py::arg("c0") = py::none(), py::arg("sigma") = py::none(),
               "One trace fitted by exp1, exp2, second-order or initial-rate (t and dead_time in t_unit).");

    py::class_<TracesOfTable>(module, "TracesResult", "Every trace of a table fitted, per condition, and globally.")
        .def_property_readonly("names", [](const TracesOfTable& self) {
            std::vector<std::string> names;
            for (const traces::Trace& trace : self.analysis.traces) names.push_back(trace.name);
            return names;
        })
        .def_property_readonly("T", [](const TracesOfTable& self) {
            return TraceColumn(self, [](const traces::Trace& trace, const traces::TraceResult&) { return trace.celsius; });
        })
        .def_property_readonly("c", [](const TracesOfTable& self) {
            return TraceColumn(self, [](const traces::Trace& trace, const traces::TraceResult&) { return trace.concentration.value_or(NaN); });
        })
        .def_property_readonly("k", [](const TracesOfTable& self) {
            return TraceColumn(self, [](const traces::Trace&, const traces::TraceResult& r) { return r.fit ? r.fit->k.value : NaN; });
        })
        .def_property_readonly("u_k", [](const TracesOfTable& self) {
            return TraceColumn(self, [](const traces::Trace&, const traces::TraceResult& r) { return r.fit ? r.fit->k.se.value_or(NaN) : NaN; });
        })
        .def_property_readonly("errors", [](const TracesOfTable& self) {
            std::vector<std::optional<std::string>> errors;
            for (const traces::TraceResult& result : self.analysis.results)
                errors.push_back(result.fit ? std::nullopt : std::optional(result.failure));
            return errors;
        })
        .def_property_readonly("traces", [](const TracesOfTable& self) {
            py::list fits;
            for (std::size_t i = 0; i < self.analysis.traces.size(); ++i) {
                const traces::TraceResult& result = self.analysis.results[i];
                if (result.fit) fits.append(py::cast(TraceOfPoints{self.analysis.traces[i], *result.fit}));
                else fits.append(py::none());
            }
            return fits;
        })
        .def_property_readonly("condition_T", [](const TracesOfTable& self) {
            return ConditionColumn(self, [](const traces::Condition& c) { return c.celsius; });
        })
        .def_property_readonly("condition_c", [](const TracesOfTable& self) {
            return ConditionColumn(self, [](const traces::Condition& c) { return c.concentration.value_or(NaN); });
        })
        .def_property_readonly("condition_k", [](const TracesOfTable& self) {
            return ConditionColumn(self, [](const traces::Condition& c) { return c.k.value; });
        })
        .def_property_readonly("condition_u_k", [](const TracesOfTable& self) {
            return ConditionColumn(self, [](const traces::Condition& c) { return c.k.se.value_or(NaN); });
        })
        .def_property_readonly("eyring_T", [](const TracesOfTable& self) {
            return Column(self.analysis.eyringPoints, [](const analysis::Point& p) { return p.celsius; });
        })
        .def_property_readonly("eyring_k", [](const TracesOfTable& self) {
            return Column(self.analysis.eyringPoints, [](const analysis::Point& p) { return p.k; });
        })
        .def_property_readonly("eyring_u_k", [](const TracesOfTable& self) {
            return Column(self.analysis.eyringPoints, [](const analysis::Point& p) { return p.uK; });
        })
        .def_property_readonly("k_unit", [](const TracesOfTable& self) {
            for (const traces::TraceResult& result : self.analysis.results)
                if (result.fit) return result.fit->kUnit;
            return std::string("1/s");
        })
        .def_property_readonly("eyring_k_unit", [](const TracesOfTable& self) { return self.analysis.eyringRateUnit; })
        .def_property_readonly("global_fit", &GlobalOf)
        .def_property_readonly("global_error", [](const TracesOfTable& self) {
            return self.analysis.globalFailure.empty() ? py::object(py::none()) : py::object(py::str(self.analysis.globalFailure));
        })
        .def_property_readonly("notes", [](const TracesOfTable& self) {
            std::vector<std::string> notes = self.table.notes;
            notes.insert(notes.end(), self.analysis.notes.begin(), self.analysis.notes.end());
            return notes;
        });

    module.def("fit_traces", &FitMany, py::arg("source"), py::arg("model") = "exp1", py::kw_only(),
               py::arg("time_unit") = py::none(), py::arg("dead_time") = 0.0, py::arg("fraction") = 0.1,
               py::arg("global_fit") = false, py::arg("heat_capacity") = false, py::arg("constants") = "ardelvik",
               py::arg("decimal_separator") = py::none(),
               "The traces of a table (a path, several paths, or the table's text) fitted as ardelvik-cli traces does.");
}

}  // namespace pyardelvik
