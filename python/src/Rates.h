// The three panels' computations: rate on Numbers and arrays, rate_text on field
// texts, parse_number, format_result and table.
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

void BindRates(pybind11::module_& module);

}  // namespace pyardelvik
