// Arguments as the bound functions take them, checked with a German message
// that names the argument.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace pyardelvik {

// A decimal separator argument: None for the locale's (LC_ALL, LC_NUMERIC, LANG,
// read afresh), or a text of one ASCII character. ValueError otherwise:
//   ","  → ','     None under de_DE.UTF-8 → ','     ".," → "decimal_separator: ein Zeichen, nicht '.,'"
char SeparatorArgument(const pybind11::object& separator);

// Runs the program's process-wide separator as `separator` for its lifetime (the
// panel operations and the analysis messages read that one), then restores it.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator);
    ~SeparatorScope();
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char previous_;
};

// Numbers of any array-like (a scalar, list, numpy array, pandas Series) as a
// float64 array. Integers and floats only; anything else, texts and complex
// numbers included, is a TypeError naming `name`.
pybind11::array_t<double> NumbersArgument(pybind11::handle value, const std::string& name);

}  // namespace pyardelvik
