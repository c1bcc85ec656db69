// Kinetic traces: fit_trace, fit_traces and their result objects
// (traces/TraceAnalysis.h).
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

void BindTraces(pybind11::module_& module);

}  // namespace pyardelvik
