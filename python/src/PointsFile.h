// read_points: a file of measurements as ardelvik-cli fit and the analysis
// window read it.
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

void BindReadPoints(pybind11::module_& module);

}  // namespace pyardelvik
