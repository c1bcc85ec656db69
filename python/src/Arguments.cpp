#include "Arguments.h"

#include <numtext/NumberText.h>

namespace py = pybind11;

namespace pyardelvik {

char SeparatorArgument(const py::object& separator) {
    if (separator.is_none()) {
        numtext::ReadDecimalSeparator();
        return numtext::DecimalSeparator();
    }
    if (!py::isinstance<py::str>(separator))
        throw py::type_error("decimal_separator: ein Zeichen oder None, nicht " +
                             py::str(py::type::of(separator).attr("__name__")).cast<std::string>());
    const std::string text = separator.cast<std::string>();
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) > 127)
        throw py::value_error("decimal_separator: ein Zeichen, nicht '" + text + "'");
    return text[0];
}

SeparatorScope::SeparatorScope(char separator) : previous_(numtext::DecimalSeparator()) {
    numtext::SetDecimalSeparator(separator);
}

SeparatorScope::~SeparatorScope() { numtext::SetDecimalSeparator(previous_); }

py::array_t<double> NumbersArgument(py::handle value, const std::string& name) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::array array = numpy.attr("asarray")(value);
    const char kind = array.dtype().kind();
    if (kind != 'i' && kind != 'u' && kind != 'f')
        throw py::type_error(name + ": Zahlen erwartet, nicht " + py::str(array.dtype()).cast<std::string>() +
                             (kind == 'U' || kind == 'S' ? " (Texte rechnet rate_text)" : ""));
    return numpy.attr("asarray")(array, "float64");
}

}  // namespace pyardelvik
