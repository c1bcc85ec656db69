// Arguments as the bound functions take them, checked with a German message
// that names the argument.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace pyardelvik {

// A text argument as UTF-8. TypeError for what is no str; InputError for a str
// with a lone surrogate, which UTF-8 cannot hold ("\ud800", as os.fsdecode
// leaves undecodable bytes):
//   "k_unit: '1/s\xED\xA0\x80' enthält ein einzelnes Surrogat (U+D800) und ist so kein Text"
std::string TextArgument(pybind11::handle value, const std::string& name);

// A decimal separator argument: None for the locale's (LC_ALL, LC_NUMERIC, LANG,
// read afresh), or "," or ".", the two the program writes numbers with;
// InputError otherwise:
//   ","  → ','     None under de_DE.UTF-8 → ','     "e" → "decimal_separator: ',' oder '.', nicht 'e'"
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

// Numbers of any array-like (a scalar, list, numpy array, pandas Series) as an
// aligned float64 array: a view into a buffer at an odd offset is copied, so
// that its values are read as doubles may be. Integers and floats only; anything
// else, texts and complex numbers included, is a TypeError naming `name`, and
// so is a masked array (numpy.ma) with masked values, whose mask would be lost
// unseen.
pybind11::array_t<double> NumbersArgument(pybind11::handle value, const std::string& name);

}  // namespace pyardelvik
