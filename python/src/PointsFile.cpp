#include "PointsFile.h"

#include "Arguments.h"
#include "Docs.h"
#include "FitArguments.h"
#include "Faults.h"
#include "PackageObjects.h"
#include "PointColumns.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>

#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {
namespace {

py::object ReadPointsOf(const py::object& path, const py::object& separator, const std::optional<std::string>& TUnit,
                        const py::object& kUnit) {
    const char decimalSeparator = SeparatorArgument(separator);
    // As the numbers say unless the caller chose; the locale's where they say nothing.
    analysis::ReadingChoices choices{.usualDecimalSeparator = decimalSeparator};
    if (!separator.is_none()) choices.decimalSeparator = decimalSeparator;
    if (TUnit) choices.temperatureUnit = TemperatureUnitArgument(*TUnit);
    if (!kUnit.is_none()) choices.rateUnit = RateUnitArgument(kUnit);
    const py::object file = py::module_::import("io").attr("open")(path, "rb");
    const py::bytes content = file.attr("read")();
    file.attr("close")();
    const SeparatorScope scope(decimalSeparator);
    analysis::Measurements read;
    try {
        read = analysis::ReadMeasurementsAsWritten(std::string(content), choices);
    } catch (const analysis::InputError& error) {
        RaiseInputError(py::str(py::module_::import("os").attr("fspath")(path)).cast<std::string>() + ": " +
                            error.Message(),
                        error.Line(), error.Column());
    }
    const std::vector<analysis::Point>& points = read.points;
    py::dict units;
    units["T"] = std::string(analysis::TemperatureUnitName(read.temperatureUnit));
    units["k"] = read.rateUnit.name;
    static const py::handle type = PackageObject("ardelvik._types", "Points");
    return type(Column(points, [](const analysis::Point& p) { return p.celsius; }),
                Column(points, [](const analysis::Point& p) { return p.k; }),
                read.rateUncertainties ? py::object(Column(points, [](const analysis::Point& p) { return p.uK; }))
                                       : py::none(),
                read.temperatureUncertainties ? py::object(Column(points, [](const analysis::Point& p) { return p.uT; }))
                                              : py::none(),
                units, read.leftOut, py::tuple(py::cast(read.notes)));
}

}  // namespace

void BindReadPoints(py::module_& module) {
    module.def("read_points", &ReadPointsOf, py::arg("path"), py::arg("decimal_separator") = py::none(), py::kw_only(),
               py::arg("T_unit") = py::none(), py::arg("k_unit") = py::none(), docs::ReadPoints);
}

}  // namespace pyardelvik
