// The program's failures as the module's exception classes (ardelvik/_errors.py),
// each raised with the program's German message.
//
//   numtext::EConvertError  → ardelvik.ConversionError        (also a ValueError)
//   numtext::EInvalidOp     → ardelvik.InvalidOperationError  (an ArithmeticError)
//   numtext::EZeroDivide    → ardelvik.ZeroDivideError        (also a ZeroDivisionError)
//   numtext::EOverflow      → ardelvik.OverflowError          (also the built-in one)
//   analysis::InputError    → ardelvik.InputError             (with line and column)
//   numtext::EOutOfMemory   → MemoryError
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace pyardelvik {

// What went wrong with one element of an array computation.
enum class Fault { Conversion, InvalidOp, ZeroDivide, Overflow };

// Translates the program's exceptions wherever a bound function lets one out.
void RegisterFaultTranslator();

// Raises the class of `fault` for one element: `message` as its text, `index`
// (empty for scalars) and `entry` (the input's name, or empty) as attributes,
// and a note naming both for the traceback.
[[noreturn]] void RaiseElementFault(Fault fault, const std::string& message, const std::vector<long>& index,
                                    const std::string& entry);

// Raises ardelvik.InputError with a complete message and its place (0: none).
[[noreturn]] void RaiseInputError(const std::string& message, int line, int column);

}  // namespace pyardelvik
