// Objects of the package's pure-Python modules (ardelvik._errors, ardelvik._types)
// that the extension raises or builds.
#pragma once

#include <pybind11/pybind11.h>

namespace pyardelvik {

// `module.name`, held as long as the interpreter lives and never released, so
// that no destructor runs after Python has finalised. Callers keep it in a
// function-local static: looked up once.
inline pybind11::handle PackageObject(const char* module, const char* name) {
    return pybind11::object(pybind11::module_::import(module).attr(name)).release();
}

}  // namespace pyardelvik
