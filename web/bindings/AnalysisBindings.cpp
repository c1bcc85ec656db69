// The Eyring analysis for the page: one call takes the table as typed and the
// choices, and answers everything the page shows (each cell's verdict, the
// texts of the results, the plot's points, curve and band), so the page itself
// holds no arithmetic.
#include "MeasurementRows.h"
#include "ResultTexts.h"
#include "Separator.h"
#include "TableValues.h"

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/Point.h>
#include <numtext/Faults.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// Curves bend (arrhenius, and every band): this many samples look smooth at any
// size the page draws.
constexpr int CurveSamples = 64;

template <typename T>
val ArrayOf(const std::vector<T>& values) {
    val array = val::array();
    for (const T& value : values) array.call<void>("push", value);
    return array;
}

val CellVerdicts(const std::vector<web::CheckedRow>& checked) {
    val array = val::array();
    for (const web::CheckedRow& row : checked) {
        val object = val::object();
        object.set("t", row.temperature.error);
        object.set("k", row.rate.error);
        object.set("uk", row.rateUncertainty.error);
        array.call<void>("push", object);
    }
    return array;
}

val Estimate(const analysis::Estimate& estimate) {
    val object = val::object();
    object.set("value", estimate.value);
    object.set("se", estimate.se ? val(*estimate.se) : val::null());
    return object;
}

// The chosen fit's curve and band across the points' range in 1/T.
val Curve(const analysis::FitResult& fit, double xLow, double xHigh) {
    std::vector<double> x, fitted, lower, upper;
    for (int i = 0; i < CurveSamples; ++i) {
        const double at = xLow + (xHigh - xLow) * i / (CurveSamples - 1);
        const double line = fit.EyringLine(at);
        const double band = fit.EyringBand(at).value_or(0);
        x.push_back(at);
        fitted.push_back(line);
        lower.push_back(line - band);
        upper.push_back(line + band);
    }
    val curve = val::object();
    curve.set("x", ArrayOf(x));
    curve.set("fitted", ArrayOf(fitted));
    curve.set("lower", ArrayOf(lower));
    curve.set("upper", ArrayOf(upper));
    return curve;
}

// Every good row, left out ones too: where it lies, and its residual in ln(k/T)
// from the chosen fit (null without a fit).
val PlotPoints(const std::vector<web::MeasurementRow>& rows, const std::vector<web::CheckedRow>& checked,
               const web::TablePoints& points, const analysis::FitResult* fit) {
    val array = val::array();
    for (int row : points.plottedRows) {
        const analysis::Point point{*checked[row].temperature.value, *checked[row].rate.value};  // k in s and mol/L
        const double x = analysis::InverseKelvin(point.celsius);
        const double y = analysis::EyringOrdinate(point);
        val object = val::object();
        object.set("row", row);
        object.set("celsius", point.celsius);
        object.set("k", point.k);
        object.set("t", rows[row].temperature);
        object.set("kText", rows[row].rate);
        object.set("x", x);
        object.set("y", y);
        object.set("excluded", rows[row].excluded);
        object.set("residual", fit ? val(y - fit->EyringLine(x)) : val::null());
        array.call<void>("push", object);
    }
    return array;
}

// analyse({rows: [{t: "50", k: "9,54e-7", uk: "", excluded: false}, …], separator: ",",
//          units: {temperature: "°C", rate: "L/(mol·s)", relative: false},
//          method: "relative", constants: "ardelvik", gibbsCelsius: ""})
// A unit the core does not know answers {unitMessage: "…"} alone: no cell can be read.
val Analyse(const val& request) {
    const char separator = web::SeparatorOf(request["separator"].as<std::string>());
    const std::vector<web::MeasurementRow> rows = web::RowsOf(request["rows"]);
    const web::UnitsOrMessage units = web::UnitsOf(request["units"]);
    if (!units.message.empty()) {
        val answer = val::object();
        answer.set("unitMessage", units.message);
        return answer;
    }
    const std::vector<web::CheckedRow> checked = web::CheckRows(rows, units.units, separator);
    const web::TablePoints points = web::PointsOf(rows, checked);

    const std::string methodName = request["method"].as<std::string>();
    const analysis::Method method = analysis::MethodByName(methodName).value_or(analysis::Method::Relative);
    const analysis::Constants* constants = analysis::ConstantsByName(request["constants"].as<std::string>());
    analysis::FitOptions options{constants ? *constants : analysis::ArdelvikConstants};
    std::string gibbsMessage;
    if (const std::string gibbs = request["gibbsCelsius"].as<std::string>(); !web::IsBlankCell(gibbs)) {
        const analysis::CellValue celsius = analysis::ReadTemperature(gibbs, separator);
        if (celsius.value) options.gibbsCelsius = celsius.value;
        else gibbsMessage = "ΔG‡ bei der Mitte des Bereichs: " + celsius.error;
    }

    const std::vector<web::MethodFit> fits = web::FitEachMethod(points.fitted, options);
    const web::MethodFit& chosen = fits[static_cast<int>(method)];
    const analysis::FitResult* fit = chosen.result ? &*chosen.result : nullptr;

    val answer = val::object();
    answer.set("cells", CellVerdicts(checked));
    answer.set("gibbsMessage", gibbsMessage);
    answer.set("summary", web::PointsSummary(points));
    answer.set("resultText", web::MethodResultText(fits, method, separator));
    answer.set("comparisonText", web::ComparisonText(fits, separator));
    answer.set("points", PlotPoints(rows, checked, points, fit));
    if (fit) {
        answer.set("legend", web::FitLegend(*fit, separator));
        answer.set("gibbsMiddle", web::ShortText(fit->dG.celsius, separator));
        answer.set("r2", fit->r2);
        std::vector<val> parameters;
        for (const analysis::Estimate& parameter : fit->parameters) parameters.push_back(Estimate(parameter));
        answer.set("parameters", ArrayOf(parameters));
        double xLow = INFINITY, xHigh = -INFINITY;
        for (const analysis::Point& point : points.fitted) {
            xLow = std::min(xLow, analysis::InverseKelvin(point.celsius));
            xHigh = std::max(xHigh, analysis::InverseKelvin(point.celsius));
        }
        answer.set("curve", Curve(*fit, xLow, xHigh));
    } else {
        answer.set("failure", chosen.failure);
    }
    return answer;
}

val Methods() {
    val array = val::array();
    for (analysis::Method method : analysis::AllMethods) {
        val object = val::object();
        object.set("name", std::string(analysis::MethodName(method)));
        object.set("title", web::MethodTitle(method));
        array.call<void>("push", object);
    }
    return array;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ardelvik_analysis) {
    emscripten::function("analyse", &Analyse);
    emscripten::function("methods", &Methods);
}
