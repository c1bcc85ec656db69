// The Eyring analysis for the page: the table held here (TableSession), its
// edits, reading and saving, and one call that fits and answers everything the
// page shows (the texts of the results, the plot's points, curve and band), so
// the page itself holds no arithmetic and no rule. Every failure of the core
// comes back as {failure: "…"}, never as nothing.
#include "ResultTexts.h"
#include "Separator.h"
#include "TableReading.h"
#include "TableSession.h"
#include "TableValues.h"

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>
#include <analysis/Point.h>
#include <numtext/Faults.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <new>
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

// A copy the page keeps, of numbers that would otherwise cross one by one.
template <typename T>
val TypedArrayOf(const std::vector<T>& values) {
    return val(emscripten::typed_memory_view(values.size(), values.data())).call<val>("slice");
}

val Failure(const std::string& message) {
    val answer = val::object();
    answer.set("failure", message);
    return answer;
}

// Runs `work` and answers what it answers, or the failure of the core as a message.
template <typename Work>
val Answering(Work work) {
    try {
        return work();
    } catch (const numtext::Exception& failure) {
        return Failure(failure.Message());
    } catch (const std::bad_alloc&) {
        return Failure(numtext::EOutOfMemory().Message());
    }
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

// Every good row, left out ones too, as columns: its row, where it lies, its
// residual in ln(k/T) from the chosen fit (NaN without a fit), left out or not.
val PlotPoints(const web::TableSession& table, const web::TablePoints& points, const analysis::FitResult* fit) {
    std::vector<double> x, y, residual;
    std::vector<unsigned char> excluded;
    for (int row : points.plottedRows) {
        const web::CheckedRow& check = table.Checked()[row];
        const analysis::Point point{*check.temperature.value, *check.rate.value};  // k in s and mol/L
        x.push_back(analysis::InverseKelvin(point.celsius));
        y.push_back(analysis::EyringOrdinate(point));
        residual.push_back(fit ? y.back() - fit->EyringLine(x.back()) : NAN);
        excluded.push_back(table.Rows()[row].excluded);
    }
    val columns = val::object();
    columns.set("rows", TypedArrayOf(points.plottedRows));
    columns.set("x", TypedArrayOf(x));
    columns.set("y", TypedArrayOf(y));
    columns.set("residual", TypedArrayOf(residual));
    columns.set("excluded", TypedArrayOf(excluded));
    return columns;
}

// More than half of the rows that are not blank are bad: most likely written
// with the other decimal separator, or pasted into the wrong column; no fit of
// the rest stands for the series.
std::optional<std::string> MostlyBadRowsWarning(const web::TablePoints& points, char separator) {
    const std::size_t bad = points.badRows.size();
    const std::size_t measured = bad + points.plottedRows.size();
    if (2 * bad <= measured) return std::nullopt;
    return std::to_string(bad) + " von " + std::to_string(measured) + " Zeilen sind ungültig – Dezimaltrennzeichen (jetzt "
           + (separator == ',' ? "Komma" : "Punkt") + ") und Zellen prüfen";
}

class AnalysisTable {
public:
    explicit AnalysisTable(const std::string& separator) : table_(web::SeparatorOf(separator)) {}

    int RowCount() const { return static_cast<int>(table_.Rows().size()); }

    // {t, k, uk, ut, excluded, bad: {t: "'abc' ist kein …", k: "", …}}
    val Row(int row) const {
        const web::MeasurementRow& cells = table_.Rows().at(row);
        const web::CheckedRow& check = table_.Checked().at(row);
        val object = web::RowValue(cells);
        val bad = val::object();
        for (int cell = 0; cell < web::CellCount; ++cell)
            bad.set(web::CellKeys[cell], check.Of(static_cast<web::Cell>(cell)).error);
        object.set("bad", bad);
        return object;
    }

    // "Zeile 3, Spalte 1: 'abc' ist kein gültiger Gleitkommawert", or "".
    std::string CellMessage(int row, int cell) const {
        if (row < 0 || row >= RowCount() || cell < 0 || cell >= web::CellCount) return {};
        const std::string& error = table_.Checked()[row].Of(static_cast<web::Cell>(cell)).error;
        return error.empty() ? error : analysis::InputError(row + 1, cell + 1, error).Message();
    }

    val Units() const { return web::UnitsValue(table_.Units()); }
    std::string Separator() const { return std::string(1, table_.Separator()); }

    void TypeCell(int row, int cell, const std::string& text) {
        if (cell >= 0 && cell < web::CellCount) table_.TypeCell(row, static_cast<web::Cell>(cell), text);
    }
    void EndTyping() { table_.EndTyping(); }
    void InsertRow(int at) { table_.Replace(at, 0, {web::MeasurementRow{}}); }
    void DeleteRow(int at) { table_.Replace(at, 1, {}); }
    void SetExcluded(int row, bool excluded) { table_.SetExcluded(row, excluded); }
    bool Undo() { return table_.Undo(); }
    bool Redo() { return table_.Redo(); }

    // {} or {failure: "'kg/s' ist keine Einheit von k; bekannt: …"}, the table unchanged then.
    val SetUnits(const val& units, const std::string& separator) {
        return Answering([&] {
            const web::UnitsOrMessage read = web::UnitsOf(units);
            if (!read.message.empty()) return Failure(read.message);
            table_.SetUnitsAndSeparator(read.units, web::SeparatorOf(separator));
            return val::object();
        });
    }

    // {note: "Die Datei verwendet '.' …" or ""} or {failure: "Zeile 3, Spalte 3: …"}, the table unchanged then.
    val Open(const std::string& bytes) {
        return Answering([&] {
            val answer = val::object();
            answer.set("note", web::OpenTable(table_, bytes));
            return answer;
        });
    }

    // {note: …} or {failure: …}, as Open.
    val Paste(int row, int cell, const std::string& text) {
        return Answering([&] {
            val answer = val::object();
            answer.set("note", web::PasteIntoTable(table_, row, static_cast<web::Cell>(std::clamp(cell, 0, web::CellCount - 1)), text));
            return answer;
        });
    }

    // {text: "T in °C;k in L/(mol·s)\n…"} or {failure: "Zeile 2, Spalte 1: '1;5' enthält …"}; ";"
    // or "," between cells for a ".csv" name, a tab for any other.
    val Save(const std::string& fileName) const {
        return Answering([&] {
            std::vector<analysis::WrittenRow> written;
            written.reserve(table_.Rows().size());
            for (const web::MeasurementRow& row : table_.Rows())
                written.push_back({row.temperature, row.rate, row.rateUncertainty, !row.excluded, row.temperatureUncertainty});
            const web::TableUnits& units = table_.Units();
            const char decimal = table_.Separator();
            val answer = val::object();
            answer.set("text", analysis::WriteMeasurementText(written, {units.temperature, units.rate, units.relativeRateUncertainty},
                                                              analysis::WrittenCellSeparator(IsCsvName(fileName), decimal), decimal));
            return answer;
        });
    }

    // "Zeile 3: T = 313 K, k = 4,3e-4 1/s – im Fit (Klick lässt ihn aus)", as the row stands now.
    std::string PointText(int row) const {
        if (row < 0 || row >= RowCount()) return {};
        const web::MeasurementRow& cells = table_.Rows()[row];
        const web::TableUnits& units = table_.Units();
        return "Zeile " + std::to_string(row + 1) + ": T = " + Trimmed(cells.temperature) + ' '
               + std::string(analysis::TemperatureUnitName(units.temperature)) + ", k = " + Trimmed(cells.rate) + ' '
               + units.rate.name + " – "
               + (cells.excluded ? "ausgelassen (Klick nimmt ihn auf)" : "im Fit (Klick lässt ihn aus)");
    }

    // analyse({method: "relative", constants: "ardelvik", gibbsCelsius: ""})
    val Analyse(const val& request) {
        return Answering([&] { return Fitted(request); });
    }

    // The comparison of every method for the points and choices of the last
    // Analyse: {comparisonText: "Verfahren  ΔH‡ in kJ/mol …"} or {failure: …}.
    val Compare() {
        return Answering([&] {
            for (analysis::Method method : analysis::AllMethods) {
                const auto done = std::find_if(compared_.fits.begin(), compared_.fits.end(),
                                               [method](const web::MethodFit& fit) { return fit.method == method; });
                if (done == compared_.fits.end())
                    compared_.fits.push_back(analysis::FitEach(compared_.points, std::vector{method}, compared_.options).front());
            }
            val answer = val::object();
            answer.set("comparisonText", web::ComparisonText(compared_.fits, table_.Separator()));
            return answer;
        });
    }

private:
    // What Compare compares: the points and options of the last Analyse, and the fits made so far.
    struct Compared {
        std::vector<analysis::Point> points;
        analysis::FitOptions options;
        std::vector<web::MethodFit> fits;
    };

    static bool IsCsvName(std::string name) {
        for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return name.ends_with(".csv");
    }

    static std::string Trimmed(const std::string& text) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    val Fitted(const val& request) {
        const std::string methodName = request["method"].as<std::string>();
        const std::optional<analysis::Method> method = analysis::MethodByName(methodName);
        if (!method) return Failure("'" + methodName + "' ist kein Verfahren; bekannt: " + web::KnownMethods());
        const std::string constantsName = request["constants"].as<std::string>();
        const analysis::Constants* constants = analysis::ConstantsByName(constantsName);
        if (!constants) return Failure("'" + constantsName + "' sind keine Konstanten; bekannt: ardelvik, codata2018");
        const char separator = table_.Separator();
        analysis::FitOptions options{*constants};
        options.decimalSeparator = separator;
        std::string gibbsMessage;
        if (const std::string gibbs = request["gibbsCelsius"].as<std::string>(); !web::IsBlankCell(gibbs)) {
            const analysis::CellValue celsius = analysis::ReadTemperature(gibbs, separator);
            if (celsius.value) options.gibbsCelsius = celsius.value;
            else gibbsMessage = "ΔG‡ bei der Mitte des Bereichs: " + celsius.error;
        }

        const web::TablePoints points = web::PointsOf(table_.Rows(), table_.Checked());
        const std::optional<std::string> noFit = MostlyBadRowsWarning(points, separator);
        // The chosen method first, and the one whose parameters its text names
        // beside its own; the others when the page asks for the comparison.
        const analysis::Method other = *method == analysis::Method::Arrhenius ? analysis::Method::Eyring : analysis::Method::Arrhenius;
        const std::vector<analysis::Method> first{*method, other};
        std::vector<web::MethodFit> fits;
        if (noFit)
            for (analysis::Method each : analysis::AllMethods) fits.push_back({each, std::nullopt, *noFit});
        else
            fits = analysis::FitEach(points.fitted, first, options);
        const web::MethodFit& chosen = *std::find_if(fits.begin(), fits.end(), [&](const web::MethodFit& each) { return each.method == *method; });
        const analysis::FitResult* fit = chosen.result ? &*chosen.result : nullptr;
        compared_ = {points.fitted, options, fits};

        val answer = val::object();
        answer.set("gibbsMessage", gibbsMessage);
        answer.set("noFit", noFit.value_or(""));
        answer.set("summary", web::PointsSummary(points));
        answer.set("resultText", web::MethodResultText(fits, *method, separator));
        answer.set("points", PlotPoints(table_, points, fit));
        answer.set("xTitle", std::string("1/T in 1/K"));
        answer.set("residualTitle", std::string("Residuum"));
        answer.set("yTitle", "ln(k/T), k in " + std::string(analysis::FittedRateUnitName(table_.Units().rate.order)));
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
            answer.set("fitFailure", chosen.failure);
        }
        return answer;
    }

    web::TableSession table_;
    Compared compared_;
};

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
    emscripten::class_<AnalysisTable>("AnalysisTable")
        .constructor<std::string>()
        .function("rowCount", &AnalysisTable::RowCount)
        .function("row", &AnalysisTable::Row)
        .function("cellMessage", &AnalysisTable::CellMessage)
        .function("units", &AnalysisTable::Units)
        .function("separator", &AnalysisTable::Separator)
        .function("typeCell", &AnalysisTable::TypeCell)
        .function("endTyping", &AnalysisTable::EndTyping)
        .function("insertRow", &AnalysisTable::InsertRow)
        .function("deleteRow", &AnalysisTable::DeleteRow)
        .function("setExcluded", &AnalysisTable::SetExcluded)
        .function("undo", &AnalysisTable::Undo)
        .function("redo", &AnalysisTable::Redo)
        .function("setUnits", &AnalysisTable::SetUnits)
        .function("open", &AnalysisTable::Open)
        .function("paste", &AnalysisTable::Paste)
        .function("save", &AnalysisTable::Save)
        .function("pointText", &AnalysisTable::PointText)
        .function("analyse", &AnalysisTable::Analyse)
        .function("compare", &AnalysisTable::Compare);
    emscripten::function("methods", &Methods);
}
