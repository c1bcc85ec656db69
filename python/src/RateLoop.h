// A panel's formula over arrays of Numbers, outside Python: the loop that rate
// runs with the interpreter released, and the benchmarks time on their own.
#pragma once

#include "Faults.h"

#include <calc/Panels.h>

#include <cstddef>
#include <optional>
#include <span>

namespace pyardelvik {

// One input: element i is data[i * stride] (stride 0 for one value broadcast).
struct InputColumn {
    const double* data;
    std::size_t stride;
};

struct ElementFailure {
    std::size_t element;
    Fault fault;
    std::size_t input;  // for Fault::Conversion: which input is not finite
};

// Computes `count` results of `panel` into `out`, in element order, inputs in
// the panel's reading order. A NaN or infinite input is a Conversion fault (the
// program never reads one from a field). On a fault, `stopAtFault` ends the loop
// with it; otherwise the element becomes NaN and the loop goes on, and the first
// fault is returned. Runs under the program's floating-point settings and
// leaves the caller's as they were.
std::optional<ElementFailure> ComputeRates(const calc::Panel& panel, std::span<const InputColumn> inputs,
                                           double* out, std::size_t count, bool stopAtFault);

}  // namespace pyardelvik
