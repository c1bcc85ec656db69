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

inline constexpr long long MaxThreads = 1024;

// Below this many elements a thread of its own costs more than it saves.
inline constexpr std::size_t ElementsWorthAThread = 20'000;

// The threads for `count` elements: `threads` where given, otherwise one for
// every ElementsWorthAThread elements, at most the machine's cores.
unsigned ThreadsFor(std::size_t count, std::optional<unsigned> threads);

// Computes `count` results of `panel` into `out`, inputs in the panel's reading
// order, on `threads` threads, each a consecutive part of the elements (1: in
// the calling thread, as always before). A NaN or infinite input is a
// Conversion fault (the program never reads one from a field). On a fault,
// `stopAtFault` ends a part's loop with it; otherwise the element becomes NaN
// and the loop goes on. Returned is the fault of the lowest element, the same
// for any number of threads, as are the results. Runs under the program's
// floating-point settings and leaves the caller's as they were.
std::optional<ElementFailure> ComputeRates(const calc::Panel& panel, std::span<const InputColumn> inputs,
                                           double* out, std::size_t count, bool stopAtFault, unsigned threads = 1);

}  // namespace pyardelvik
