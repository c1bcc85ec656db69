#include "Rates.h"

#include "Arguments.h"
#include "Docs.h"
#include "Faults.h"
#include "KeptFloatSettings.h"
#include "PackageObjects.h"
#include "RateLoop.h"

#include <analysis/TemperatureRange.h>
#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <pybind11/numpy.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pyardelvik {
namespace {

std::string Keywords(const calc::Panel& panel) {
    std::string text;
    // Appended, not ", " + std::string: GCC 12 warns falsely of an overflowing copy there (its bug 105651).
    for (const calc::PanelField& input : panel.inputs) text.append(text.empty() ? "" : ", ").append(input.key).append("=");
    return text;
}

// The panel whose inputs are exactly these keywords.
const calc::Panel& PanelOfKeywords(const py::kwargs& entries, const char* function) {
    for (const calc::Panel& panel : calc::Panels) {
        const bool exactlyItsInputs =
            entries.size() == panel.inputs.size() &&
            std::all_of(entries.begin(), entries.end(), [&](const auto& entry) {
                return calc::InputNamed(panel, TextArgument(entry.first, function)) != nullptr;
            });
        if (exactlyItsInputs) return panel;
    }
    std::string choices;
    for (const calc::Panel& panel : calc::Panels)
        choices += "\n  " + std::string(function) + "(" + Keywords(panel) + ")  " + std::string(panel.title);
    throw py::type_error("Die Angaben passen zu keiner Rechnung. Anzugeben ist eine von:" + choices);
}

const calc::Panel& PanelNumbered(int number) {
    if (number < 1 || number > static_cast<int>(calc::Panels.size()))
        throw py::value_error("panel: 1, 2 oder 3, nicht " + std::to_string(number));
    return calc::Panels[number - 1];
}

bool RaisesOnFault(const py::handle& given) {
    const std::string errors = TextArgument(given, "errors");
    if (errors == "raise") return true;
    if (errors == "nan") return false;
    throw py::value_error("errors: 'raise' oder 'nan', nicht '" + errors + "'");
}

std::vector<long> UnravelledIndex(std::size_t element, const std::vector<py::ssize_t>& shape) {
    std::vector<long> index(shape.size());
    for (std::size_t d = shape.size(); d-- > 0;) {
        index[d] = static_cast<long>(element % shape[d]);
        element /= shape[d];
    }
    return index;
}

std::string FaultMessage(const ElementFailure& failure, double value) {
    switch (failure.fault) {
    case Fault::Conversion:
        return "'" + py::repr(py::float_(value)).cast<std::string>() + "' ist kein gültiger Gleitkommawert";
    case Fault::InvalidOp: return numtext::EInvalidOp::DefaultMessage;
    case Fault::ZeroDivide: return numtext::EZeroDivide::DefaultMessage;
    case Fault::Overflow: return numtext::EOverflow::DefaultMessage;
    }
    return {};
}

// threads=: None for the machine's cores on large arrays, else a count from 1.
std::optional<unsigned> ThreadsArgument(const py::object& threads) {
    if (threads.is_none()) return std::nullopt;
    if (!py::isinstance<py::int_>(threads) || py::isinstance<py::bool_>(threads))
        throw py::type_error("threads: eine ganze Zahl ab 1 oder None, nicht " +
                             py::str(py::type::of(threads).attr("__name__")).cast<std::string>());
    const auto count = threads.cast<long long>();
    if (count < 1 || count > MaxThreads)
        throw py::value_error("threads: eine Anzahl von 1 bis " + std::to_string(MaxThreads) + ", nicht " +
                              py::str(threads).cast<std::string>());
    return static_cast<unsigned>(count);
}

py::object Rate(const py::str& errors, const py::object& threadsChosen, const py::kwargs& entries) {
    const bool stopAtFault = RaisesOnFault(errors);
    const std::optional<unsigned> threads = ThreadsArgument(threadsChosen);
    const calc::Panel& panel = PanelOfKeywords(entries, "rate");
    py::list arrays;
    for (const calc::PanelField& input : panel.inputs)
        arrays.append(NumbersArgument(entries[py::str(std::string(input.key))], std::string(input.key)));
    const py::module_ numpy = py::module_::import("numpy");
    const py::tuple broadcast = numpy.attr("broadcast_arrays")(*arrays);

    // Same-shaped inputs are read in place, a broadcast value by a stride of 0.
    std::vector<py::array_t<double>> held;
    std::vector<InputColumn> columns;
    for (const py::handle item : broadcast) {
        py::array_t<double> array = py::reinterpret_borrow<py::array_t<double>>(item);
        const bool oneValue = std::all_of(array.strides(), array.strides() + array.ndim(),
                                          [](py::ssize_t stride) { return stride == 0; });
        if (!oneValue && !(array.flags() & py::array::c_style))
            array = numpy.attr("ascontiguousarray")(array);
        columns.push_back({array.data(), oneValue ? 0u : 1u});
        held.push_back(std::move(array));
    }
    const std::vector<py::ssize_t> shape(held[0].shape(), held[0].shape() + held[0].ndim());
    py::array_t<double> result(shape);
    const std::size_t count = static_cast<std::size_t>(result.size());
    std::optional<ElementFailure> failure;
    {
        py::gil_scoped_release released;
        failure = ComputeRates(panel, columns, result.mutable_data(), count, stopAtFault, ThreadsFor(count, threads));
    }
    if (failure && stopAtFault) {
        const InputColumn& column = columns[failure->input];
        RaiseElementFault(failure->fault, FaultMessage(*failure, column.data[failure->element * column.stride]),
                          UnravelledIndex(failure->element, shape),
                          failure->fault == Fault::Conversion ? std::string(panel.inputs[failure->input].key) : "");
    }
    if (shape.empty()) return py::float_(*result.data());
    return result;
}

// The entries of `panel` in reading order, from a sequence of texts in that
// order or a mapping by input key.
std::vector<std::string> EntryTexts(const calc::Panel& panel, const py::object& entries) {
    std::vector<std::string> texts;
    if (py::isinstance<py::dict>(entries)) {
        const py::dict byKey = entries;
        for (const auto& [key, value] : byKey)
            if (!py::isinstance<py::str>(key) || !calc::InputNamed(panel, TextArgument(key, "entries")))
                throw py::value_error("entries: '" + py::str(key).cast<std::string>() +
                                      "' gehört nicht zu dieser Rechnung; erwartet: " + Keywords(panel));
        for (const calc::PanelField& input : panel.inputs) {
            const py::str key(std::string(input.key));
            if (!byKey.contains(key))
                throw py::value_error("entries: '" + std::string(input.key) + "' fehlt; erwartet: " + Keywords(panel));
            texts.push_back(TextArgument(byKey[key], std::string(input.key)));
        }
        return texts;
    }
    if (py::isinstance<py::str>(entries) || !py::isinstance<py::sequence>(entries))
        throw py::type_error("entries: eine Folge von Texten oder ein dict nach Namen (" + Keywords(panel) + ")");
    const py::sequence inOrder = entries;
    if (inOrder.size() != panel.inputs.size())
        throw py::value_error("entries: " + std::to_string(panel.inputs.size()) + " Texte erwartet (" +
                              Keywords(panel) + "), nicht " + std::to_string(inOrder.size()));
    for (std::size_t i = 0; i < inOrder.size(); ++i) texts.push_back(TextArgument(inOrder[i], std::string(panel.inputs[i].key)));
    return texts;
}

std::string RateText(int number, const py::object& entries, const py::object& separator) {
    const calc::Panel& panel = PanelNumbered(number);
    const std::vector<std::string> texts = EntryTexts(panel, entries);
    const SeparatorScope scope(SeparatorArgument(separator));
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < texts.size(); ++i) fields.SetText(panel.inputs[i].field, texts[i]);
    const KeptFloatSettings settings;
    panel.compute.run(fields);
    return fields.Text(panel.result.field);
}

double ParseNumber(const py::str& text, const py::object& separator) {
    const char decimalSeparator = SeparatorArgument(separator);
    const KeptFloatSettings settings;
    return numtext::ParseAndRound(TextArgument(text, "text"), decimalSeparator);
}

std::string FormatResult(double k, const py::object& separator) {
    return numtext::FormatExponent(k, 4, 2, SeparatorArgument(separator));
}

bool IsRange(std::string_view text) { return text.find(':') != std::string_view::npos; }

py::list Table(const py::object& separator, const py::kwargs& entries) {
    const calc::Panel& panel = PanelOfKeywords(entries, "table");
    std::vector<std::string> texts;
    std::optional<std::size_t> rangeInput;
    for (std::size_t i = 0; i < panel.inputs.size(); ++i) {
        const std::string key(panel.inputs[i].key);
        const py::handle value = entries[py::str(key)];
        if (!py::isinstance<py::str>(value))
            throw py::type_error(key + ": ein Text wie im Feld, nicht " +
                                 py::str(py::type::of(value).attr("__name__")).cast<std::string>());
        texts.push_back(TextArgument(value, key));
        if (!IsRange(texts[i])) continue;
        if (panel.inputs[i].quantity != calc::Quantity::Temperature)
            throw py::value_error(key + " ist keine Temperatur: nur eine Temperatur kann ein Bereich sein");
        if (rangeInput)
            throw py::value_error("Nur eine Temperatur kann ein Bereich sein, nicht " +
                                  std::string(panel.inputs[*rangeInput].key) + " und " + key);
        rangeInput = i;
    }
    if (!rangeInput) throw py::value_error("Eine Temperatur fehlt als Bereich Anfang:Ende:Schritt, etwa '0:100:10'");

    const char decimalSeparator = SeparatorArgument(separator);
    const SeparatorScope scope(decimalSeparator);
    const KeptFloatSettings settings;
    // The entries once, in reading order: a bad one is one failure, not one per row.
    std::vector<double> numbers(texts.size());
    std::optional<analysis::TemperatureRange> range;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == *rangeInput)
            range = analysis::ParseRange(texts[i], decimalSeparator);
        else
            numbers[i] = numtext::ParseAndRound(texts[i], decimalSeparator);
    }
    static const py::handle tableRow = PackageObject("ardelvik._types", "TableRow");
    py::list rows;
    for (std::size_t row = 0; row < range->Count(); ++row) {
        const std::string temperature = range->CelsiusText(row);
        numbers[*rangeInput] = numtext::ParseAndRound(temperature, decimalSeparator);
        try {
            const double k = panel.formula(numbers);
            rows.append(tableRow(temperature, numtext::FormatExponent(k, 4, 2, decimalSeparator),
                                 numbers[*rangeInput], k));
        } catch (const numtext::EMathError& fault) {
            rows.append(tableRow(temperature, numtext::MessageWithPeriod(fault.Message()), numbers[*rangeInput],
                                 py::none()));
        }
    }
    return rows;
}

}  // namespace

void BindRates(py::module_& module) {
    module.def("rate", &Rate, py::kw_only(), py::arg("errors") = "raise", py::arg("threads") = py::none(), docs::Rate);
    module.def("rate_text", &RateText, py::arg("panel"), py::arg("entries"), py::arg("decimal_separator") = py::none(),
               docs::RateText);
    module.def("parse_number", &ParseNumber, py::arg("text"), py::arg("decimal_separator") = py::none(),
               docs::ParseNumber);
    module.def("format_result", &FormatResult, py::arg("k"), py::arg("decimal_separator") = py::none(),
               docs::FormatResult);
    module.def("table", &Table, py::kw_only(), py::arg("decimal_separator") = py::none(), docs::Table);
}

}  // namespace pyardelvik
