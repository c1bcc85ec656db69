#include "Arguments.h"

#include "Faults.h"

#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <cstdio>

namespace py = pybind11;

namespace pyardelvik {

namespace {

std::string TypeName(py::handle value) { return py::str(py::type::of(value).attr("__name__")).cast<std::string>(); }

}  // namespace

std::string TextArgument(py::handle value, const std::string& name) {
    if (!py::isinstance<py::str>(value)) throw py::type_error(name + ": ein Text, nicht " + TypeName(value));
    Py_ssize_t size = 0;
    if (const char* utf8 = PyUnicode_AsUTF8AndSize(value.ptr(), &size)) return std::string(utf8, static_cast<std::size_t>(size));
    PyErr_Clear();
    // Only a surrogate stops the encoding; the message shows it as the bytes it
    // would be, which the quoting escapes.
    const py::bytes passed = value.attr("encode")("utf-8", "surrogatepass");
    Py_UCS4 surrogate = 0;
    for (Py_ssize_t i = 0; i < PyUnicode_GetLength(value.ptr()) && !surrogate; ++i)
        if (const Py_UCS4 c = PyUnicode_ReadChar(value.ptr(), i); c >= 0xD800 && c < 0xE000) surrogate = c;
    char code[8];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(surrogate));
    RaiseInputError(name + ": " + numtext::Quoted(std::string(passed)) + " enthält ein einzelnes Surrogat (U+" + code +
                        ") und ist so kein Text",
                    0, 0);
}

char SeparatorArgument(const py::object& separator) {
    if (separator.is_none()) {
        numtext::ReadDecimalSeparator();
        return numtext::DecimalSeparator();
    }
    if (!py::isinstance<py::str>(separator))
        throw py::type_error("decimal_separator: ',' oder '.' oder None, nicht " + TypeName(separator));
    const std::string text = TextArgument(separator, "decimal_separator");
    if (text != "," && text != ".")
        RaiseInputError("decimal_separator: ',' oder '.', nicht " + numtext::Quoted(text), 0, 0);
    return text[0];
}

SeparatorScope::SeparatorScope(char separator) : previous_(numtext::DecimalSeparator()) {
    numtext::SetDecimalSeparator(separator);
}

SeparatorScope::~SeparatorScope() { numtext::SetDecimalSeparator(previous_); }

py::array_t<double> NumbersArgument(py::handle value, const std::string& name) {
    const py::module_ numpy = py::module_::import("numpy");
    if (numpy.attr("ma").attr("is_masked")(value).cast<bool>())
        throw py::type_error(name + ": ein maskiertes Array (numpy.ma), dessen Maske hier verloren ginge; "
                                    "übergeben Sie nur die gültigen Werte (etwa mit compressed()) oder "
                                    "füllen Sie die maskierten (filled())");
    const py::array array = numpy.attr("asarray")(value);
    const char kind = array.dtype().kind();
    if (kind != 'i' && kind != 'u' && kind != 'f')
        throw py::type_error(name + ": Zahlen erwartet, nicht " + py::str(array.dtype()).cast<std::string>() +
                             (kind == 'U' || kind == 'S' ? " (Texte rechnet rate_text)" : ""));
    return numpy.attr("require")(array, "float64", "A");
}

}  // namespace pyardelvik
