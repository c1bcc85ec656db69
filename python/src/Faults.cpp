#include "Faults.h"

#include "PackageObjects.h"

#include <analysis/InputError.h>
#include <numtext/Faults.h>

namespace py = pybind11;

namespace pyardelvik {
namespace {

py::handle ErrorClass(const char* name) { return PackageObject("ardelvik._errors", name); }

py::handle ClassOf(Fault fault) {
    static const py::handle classes[] = {ErrorClass("ConversionError"), ErrorClass("InvalidOperationError"),
                                         ErrorClass("ZeroDivideError"), ErrorClass("OverflowError")};
    return classes[static_cast<int>(fault)];
}

[[noreturn]] void Raise(py::handle errorClass, py::object error) {
    PyErr_SetObject(errorClass.ptr(), error.ptr());
    throw py::error_already_set();
}

void SetInputErrorOf(int line, int column, const std::string& message) {
    static const py::handle inputError = ErrorClass("InputError");
    py::object error = inputError(message, line, column);
    PyErr_SetObject(inputError.ptr(), error.ptr());
}

void SetFaultOf(Fault fault, const char* message) { PyErr_SetString(ClassOf(fault).ptr(), message); }

}  // namespace

void RegisterFaultTranslator() {
    py::register_exception_translator([](std::exception_ptr failure) {
        static const py::handle baseError = ErrorClass("Error");
        try {
            std::rethrow_exception(failure);
        } catch (const analysis::InputError& error) {
            SetInputErrorOf(error.Line(), error.Column(), error.Message());
        } catch (const numtext::EConvertError& error) {
            SetFaultOf(Fault::Conversion, error.what());
        } catch (const numtext::EInvalidOp& error) {
            SetFaultOf(Fault::InvalidOp, error.what());
        } catch (const numtext::EZeroDivide& error) {
            SetFaultOf(Fault::ZeroDivide, error.what());
        } catch (const numtext::EOverflow& error) {
            SetFaultOf(Fault::Overflow, error.what());
        } catch (const numtext::EOutOfMemory& error) {
            PyErr_SetString(PyExc_MemoryError, error.what());
        } catch (const numtext::Exception& error) {
            PyErr_SetString(baseError.ptr(), error.what());
        }
    });
}

void RaiseElementFault(Fault fault, const std::string& message, const std::vector<long>& index,
                       const std::string& entry) {
    const py::handle errorClass = ClassOf(fault);
    py::object error = errorClass(message);
    py::tuple place(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) place[i] = index[i];
    error.attr("index") = place;
    error.attr("entry") = entry.empty() ? py::none() : py::object(py::str(entry));
    std::string note = entry;
    if (!index.empty()) note += (note.empty() ? "Element " : ", Element ") + py::str(place).cast<std::string>();
    if (!note.empty()) error.attr("add_note")("bei " + note);
    Raise(errorClass, error);
}

void RaiseInputError(const std::string& message, int line, int column) {
    SetInputErrorOf(line, column, message);
    throw py::error_already_set();
}

}  // namespace pyardelvik
