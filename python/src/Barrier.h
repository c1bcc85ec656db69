// From a computed barrier to a rate constant and back (barrier/Barrier.h):
// rate_from_barrier, barrier_from_rate, kappa_eckart and kappa_wigner on arrays.
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

void BindBarrier(pybind11::module_& module);

}  // namespace pyardelvik
