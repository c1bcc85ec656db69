// What the x86 build answers for the calculator's panel cases and for the
// published fits, as JSON: the file the WebAssembly module's test compares with,
// number for number (every double printed with 17 digits reads back exactly).
#include "PanelCases.h"

#include <analysis/Fit.h>
#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>
#include <numtext/NumberText.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += {'\\', c};
        else if (c == '\n') quoted += "\\n";
        else quoted += c;
    }
    return quoted + '"';
}

std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Exact(const std::optional<double>& value) { return value ? Exact(*value) : "null"; }

std::string PanelAnswer(const PanelCase& row) {
    const calc::Panel& panel = calc::Panels[row.panel - 1];
    calc::FieldTexts fields;
    for (std::size_t i = 0; i < panel.inputs.size(); ++i) fields.SetText(panel.inputs[i].field, row.inputs[i]);
    try {
        panel.compute.run(fields);
        return "{\"result\": " + Quoted(fields.Text(panel.result.field)) + "}";
    } catch (const numtext::Exception& failure) {
        return "{\"failure\": {\"kind\": " + Quoted(failure.ClassName())
               + ", \"message\": " + Quoted(numtext::MessageWithPeriod(failure.Message())) + "}}";
    }
}

// The data set of tests/analysis/PublishedFitTest.cpp.
const std::vector<analysis::Point> Dithionate = {
    {50.0, 9.54e-7}, {55.0, 1.91e-6}, {60.0, 3.76e-6}, {65.0, 7.33e-6}, {70.0, 1.38e-5},
    {75.0, 2.56e-5}, {80.0, 4.71e-5}, {85.0, 8.43e-5}, {90.0, 1.47e-4},
};

std::string FitAnswer(analysis::Method method) {
    const analysis::FitResult fit = analysis::Fit(Dithionate, method);
    std::string parameters;
    for (const analysis::Estimate& parameter : fit.parameters)
        parameters += (parameters.empty() ? "{\"value\": " : ", {\"value\": ") + Exact(parameter.value)
                      + ", \"se\": " + Exact(parameter.se) + "}";
    return "{\"method\": " + Quoted(std::string(analysis::MethodName(method))) + ", \"parameters\": [" + parameters
           + "], \"r2\": " + Exact(fit.r2) + "}";
}

}  // namespace

int main() {
    numtext::ResetFloatUnit();
    numtext::SetDecimalSeparator(',');
    std::cout << "{\n\"dithionate\": [";
    for (std::size_t i = 0; i < Dithionate.size(); ++i)
        std::cout << (i ? ", " : "") << "[" << Exact(Dithionate[i].celsius) << ", " << Exact(Dithionate[i].k) << "]";
    std::cout << "],\n\"panelCases\": [\n";
    const auto& cases = PanelCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string inputs;
        for (const std::string& input : cases[i].inputs) inputs += (inputs.empty() ? "" : ", ") + Quoted(input);
        std::cout << "  {\"panel\": " << cases[i].panel << ", \"inputs\": [" << inputs
                  << "], \"answer\": " << PanelAnswer(cases[i]) << "}" << (i + 1 < cases.size() ? ",\n" : "\n");
    }
    std::cout << "],\n\"fits\": [\n";
    for (std::size_t i = 0; i < analysis::AllMethods.size(); ++i)
        std::cout << "  " << FitAnswer(analysis::AllMethods[i]) << (i + 1 < analysis::AllMethods.size() ? ",\n" : "\n");
    std::cout << "]\n}\n";
}
