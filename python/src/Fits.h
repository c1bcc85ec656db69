// The Eyring analysis: fit, fit_all, read_points and the result object.
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

void BindFits(pybind11::module_& module);

}  // namespace pyardelvik
