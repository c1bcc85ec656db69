// The calculator's panels for the page: the panel table as plain data, so the
// page builds its fields, labels and buttons from the same table as the window,
// and one compute as the window runs it.
#include "Separator.h"

#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <new>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// Before any arithmetic, as the window starts.
[[maybe_unused]] const bool floatUnitReady = (numtext::ResetFloatUnit(), true);

val FieldOf(const calc::PanelField& field) {
    val object = val::object();
    object.set("field", calc::FieldName(field.field));
    object.set("key", std::string(field.key));
    object.set("label", std::string(field.label));
    object.set("unit", std::string(field.unit));
    return object;
}

val PanelTable() {
    val panels = val::array();
    for (const calc::Panel& panel : calc::Panels) {
        val inputs = val::array();
        for (const calc::PanelField& input : panel.inputs) inputs.call<void>("push", FieldOf(input));
        val object = val::object();
        object.set("groupBox", std::string(panel.groupBox));
        object.set("title", std::string(panel.title));
        object.set("inputs", inputs);
        object.set("result", FieldOf(panel.result));
        object.set("compute", std::string(panel.compute.button));
        object.set("reset", std::string(panel.reset.button));
        panels.call<void>("push", object);
    }
    return panels;
}

val Failure(const char* kind, const std::string& message) {
    val object = val::object();
    object.set("kind", std::string(kind));
    object.set("message", numtext::MessageWithPeriod(message));
    return object;
}

// {result: "1,466E-04"} or {failure: {kind: "EConvertError", message: "'abc' ist kein
// gültiger Gleitkommawert."}}, the message as the window's box shows it.
val ComputePanel(int index, const val& inputTexts, const std::string& separator) {
    const calc::Panel& panel = calc::Panels.at(static_cast<std::size_t>(index));
    const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(inputTexts);
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < panel.inputs.size() && i < texts.size(); ++i)
        fields.SetText(panel.inputs[i].field, texts[i]);
    val answer = val::object();
    try {
        numtext::SetDecimalSeparator(web::SeparatorOf(separator));
        panel.compute.run(fields);
        answer.set("result", fields.Text(panel.result.field));
    } catch (const numtext::Exception& failure) {
        answer.set("failure", Failure(failure.ClassName(), failure.Message()));
    } catch (const std::bad_alloc&) {
        answer.set("failure", Failure("EOutOfMemory", numtext::EOutOfMemory().Message()));
    }
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ardelvik_panels) {
    emscripten::function("panelTable", &PanelTable);
    emscripten::function("computePanel", &ComputePanel);
}
