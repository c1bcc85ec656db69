// Kinetic traces for the page "Messkurven": one call takes a table's text and
// the choices and answers the traces' report (traces/TraceText.h, the one
// ardelvik-cli traces writes), and every trace's points, fit and residuals for
// the plot.
#include "Separator.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <traces/TraceAnalysis.h>
#include <traces/TraceText.h>
#include <traces/TraceTable.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;

template <typename T>
val ArrayOf(const std::vector<T>& values) {
    val array = val::array();
    for (const T& value : values) array.call<void>("push", value);
    return array;
}

val TracePlot(const traces::Trace& trace, const traces::TraceResult& result) {
    val object = val::object();
    object.set("name", trace.name);
    object.set("t", ArrayOf(trace.t));
    object.set("y", ArrayOf(trace.y));
    if (result.fit) {
        object.set("fitted", ArrayOf(result.fit->fitted));
        object.set("residuals", ArrayOf(result.fit->residuals));
        object.set("inFit", ArrayOf(std::vector<bool>(result.fit->inFit.begin(), result.fit->inFit.end())));
    } else {
        object.set("failure", result.failure);
    }
    return object;
}

// request: {text, model, separator, deadTime (text, s), global (bool)}.
val AnalyseTraces(const val& request) {
    const char separator = web::SeparatorOf(request["separator"].as<std::string>());
    val answer = val::object();
    try {
        traces::AnalysisOptions options;
        const std::string modelName = request["model"].as<std::string>();
        const auto model = traces::ModelByName(modelName);
        if (!model) throw numtext::Exception("Modell '" + modelName + "' gibt es nicht");
        options.trace.model = *model;
        const std::string deadTime = request["deadTime"].as<std::string>();
        if (deadTime.find_first_not_of(' ') != std::string::npos)
            options.trace.deadTime = numtext::ParseAndRound(deadTime, separator);
        options.global = request["global"].as<bool>();
        options.eyring.decimalSeparator = separator;
        const traces::TraceTable table =
            traces::ReadTraceTable(request["text"].as<std::string>(), {.decimalSeparator = separator});
        const traces::TraceAnalysis analysis = traces::AnalyseTraces(table.traces, options);
        answer.set("text", traces::TracesAsText(table, analysis, options.eyring.constants, separator));
        val plots = val::array();
        for (std::size_t i = 0; i < analysis.traces.size(); ++i)
            plots.call<void>("push", TracePlot(analysis.traces[i], analysis.results[i]));
        answer.set("traces", plots);
    } catch (const numtext::Exception& failure) {
        answer.set("error", numtext::MessageWithPeriod(failure.Message()));
    }
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ardelvik_traces) {
    emscripten::function("analyseTraces", &AnalyseTraces);
}
