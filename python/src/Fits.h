// The Eyring analysis: fit, fit_all, read_points and the result object.
#pragma once

#include <analysis/Fit.h>

#include <pybind11/pybind11.h>

#include <optional>

namespace pyardelvik {

void BindFits(pybind11::module_& module);

// None or a float; None or the tuple (low, high); an ardelvik.Estimate.
pybind11::object Optional(std::optional<double> value);
pybind11::object IntervalOf(const std::optional<analysis::Interval>& interval);
pybind11::object EstimateOf(const analysis::Estimate& estimate);

}  // namespace pyardelvik
