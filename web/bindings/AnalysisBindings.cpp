// The Eyring analysis for the page: the core's measurement document
// (analysis::MeasurementDocument) held here, its edits, reading and saving, and
// the calls that fit and answer everything the page shows (the core's texts of
// the results, analysis/ResultText.h, the plot's points, curve and band), so the
// page itself holds no arithmetic, no rule and no text of its own. The page draws RowCount() + 1 rows: the last one is
// the row to type into. Every failure of the core comes back as
// {failure: "…"}, never as nothing.
#include "Separator.h"
#include "TableValues.h"

#include <analysis/Constants.h>
#include <analysis/CopiedText.h>
#include <analysis/Fit.h>
#include <analysis/FitText.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementDocument.h>
#include <analysis/Point.h>
#include <analysis/ResultText.h>
#include <numtext/Faults.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using analysis::Column;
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

// The fit's curve and band across the fitted points' range in 1/T.
val Curve(const analysis::FitResult& fit, const std::vector<analysis::Point>& fitted) {
    double xLow = INFINITY, xHigh = -INFINITY;
    for (const analysis::Point& point : fitted) {
        xLow = std::min(xLow, analysis::InverseKelvin(point.celsius));
        xHigh = std::max(xHigh, analysis::InverseKelvin(point.celsius));
    }
    std::vector<double> x, line, lower, upper;
    for (int i = 0; i < CurveSamples; ++i) {
        const double at = xLow + (xHigh - xLow) * i / (CurveSamples - 1);
        const double y = fit.EyringLine(at);
        const double band = fit.EyringBand(at).value_or(0);
        x.push_back(at);
        line.push_back(y);
        lower.push_back(y - band);
        upper.push_back(y + band);
    }
    val curve = val::object();
    curve.set("x", ArrayOf(x));
    curve.set("fitted", ArrayOf(line));
    curve.set("lower", ArrayOf(lower));
    curve.set("upper", ArrayOf(upper));
    return curve;
}

// Every good row, left out ones too, as columns: its row, where it lies, its
// residual in ln(k/T) from the fit (NaN without one), left out or not.
val PlotPoints(const analysis::DocumentPoints& points, const analysis::FitResult* fit) {
    std::vector<int> rows;
    std::vector<double> x, y, residual;
    std::vector<unsigned char> excluded;
    for (const analysis::DocumentPoint& plotted : points.plotted) {
        rows.push_back(static_cast<int>(plotted.row));
        x.push_back(analysis::InverseKelvin(plotted.point.celsius));
        y.push_back(analysis::EyringOrdinate(plotted.point));
        residual.push_back(fit ? y.back() - fit->EyringLine(x.back()) : NAN);
        excluded.push_back(!plotted.inFit);
    }
    val columns = val::object();
    columns.set("rows", TypedArrayOf(rows));
    columns.set("x", TypedArrayOf(x));
    columns.set("y", TypedArrayOf(y));
    columns.set("residual", TypedArrayOf(residual));
    columns.set("excluded", TypedArrayOf(excluded));
    return columns;
}

std::string Joined(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
    return text;
}

class AnalysisTable {
public:
    explicit AnalysisTable(const std::string& separator) : document_(web::SeparatorOf(separator)) {}

    // The rows drawn: the document's and the row to type into.
    int RowCount() const { return static_cast<int>(document_.RowCount()) + 1; }

    // {t, k, uk, ut, excluded, bad: {t: "'abc' ist kein …", k: "", …}}
    val Row(int row) const {
        const bool typedInto = row >= 0 && static_cast<std::size_t>(row) < document_.RowCount();
        val object = web::RowValue(typedInto ? document_.Row(row) : analysis::MeasurementRow{});
        val bad = val::object();
        for (int cell = 0; cell < web::CellCount; ++cell)
            bad.set(web::CellKeys[cell], typedInto ? document_.Verdict(row, static_cast<Column>(cell)).error : std::string());
        object.set("bad", bad);
        return object;
    }

    // "Zeile 3, Spalte 1: 'abc' ist kein gültiger Gleitkommawert", or "".
    std::string CellMessage(int row, int cell) const {
        if (row < 0 || static_cast<std::size_t>(row) >= document_.RowCount() || cell < 0 || cell >= web::CellCount) return {};
        return document_.CellMessage(row, static_cast<Column>(cell));
    }

    val Units() const { return web::UnitsValue(document_.Units()); }
    std::string Separator() const { return std::string(1, document_.DecimalSeparator()); }

    // Typing into one cell is one undo step until EndTyping or any other edit:
    // each key takes back the step of the one before and types the cell anew.
    void TypeCell(int row, int cell, const std::string& text) {
        if (row < 0 || cell < 0 || cell >= web::CellCount) return;
        const std::pair typed(row, cell);
        if (typing_ == typed && typingStep_) document_.Undo();
        typing_ = typed;
        typingStep_ = document_.SetCell(row, static_cast<Column>(cell), text).any;
    }
    void EndTyping() { typing_.reset(); }
    void InsertRow(int at) { Edited(document_.InsertRows(Index(at), 1)); }
    void DeleteRow(int at) { Edited(document_.RemoveRows(Index(at), 1)); }
    void SetExcluded(int row, bool excluded) { Edited(document_.SetInFit(Index(row), !excluded)); }
    bool Undo() { return Edited(document_.Undo()); }
    bool Redo() { return Edited(document_.Redo()); }

    // {} or {failure: "'kg/s' ist keine Einheit von k; bekannt: …"}, the table unchanged then.
    val SetUnits(const val& units, const std::string& separator) {
        return Answering([&] {
            const web::UnitsOrMessage read = web::UnitsOf(units);
            if (!read.message.empty()) return Failure(read.message);
            Edited(document_.SetUnits(read.units));
            Edited(document_.SetDecimalSeparator(web::SeparatorOf(separator)));
            return val::object();
        });
    }

    // {note: what the reading assumed or switched, or ""} or {failure: "Zeile 3, Spalte 3: …"},
    // the table unchanged then.
    val Open(const std::string& bytes) {
        return Answering([&] {
            EndTyping();
            const analysis::EditOutcome opened =
                document_.Open(bytes, {.usualDecimalSeparator = document_.DecimalSeparator()});
            val answer = val::object();
            answer.set("note", Joined(opened.notes));
            return answer;
        });
    }

    // {note: …} or {failure: …}, as Open.
    val Paste(int row, int cell, const std::string& text) {
        return Answering([&] {
            EndTyping();
            const analysis::EditOutcome pasted =
                document_.Paste(Index(row), static_cast<Column>(std::clamp(cell, 0, web::CellCount - 1)), text);
            val answer = val::object();
            answer.set("note", Joined(pasted.notes));
            return answer;
        });
    }

    // {text: "T in °C;k in L/(mol·s)\n…"} or {failure: "Zeile 2, Spalte 1: '1;5' enthält …"}; ";"
    // or "," between cells for a ".csv" name, a tab for any other.
    val Save(const std::string& fileName) const {
        return Answering([&] {
            val answer = val::object();
            answer.set("text", document_.SaveText(IsCsvName(fileName)));
            return answer;
        });
    }

    // "Zeile 3: T = 313 K, k = 4,3e-4 1/s – im Fit (Klick lässt ihn aus)", as the row stands now.
    std::string PointText(int row) const {
        if (row < 0 || static_cast<std::size_t>(row) >= document_.RowCount()) return {};
        return analysis::PointText(document_, static_cast<std::size_t>(row));
    }

    // analyse({method: "relative", constants: "ardelvik", gibbsCelsius: "", monteCarlo: {samples: 1000, seed: 1}}):
    // monteCarlo may be absent (none). The document's quick refit: the chosen
    // method's results (with the fit its text names beside its own), so that
    // they show before the comparison, which Compare adds.
    val Analyse(const val& request) {
        return Answering([&] {
            if (const std::optional<std::string> refused = Choose(request)) return Failure(*refused);
            document_.Refit(analysis::FitScope::ChosenMethod);
            val answer = Results();
            answer.set("comparisonText", std::string(analysis::ComparisonPending));
            return answer;
        });
    }

    // The document refitted by every method, the chosen one with its Monte
    // Carlo intervals: the answer of Analyse, and {comparisonText: "Verfahren …"}.
    val Compare() {
        return Answering([&] {
            document_.Refit();
            val answer = Results();
            answer.set("comparisonText", analysis::ComparisonText(document_.Fits(), document_.DecimalSeparator()));
            return answer;
        });
    }

    // What "Ergebnisse kopieren" puts on the clipboard, of the last Compare.
    std::string CopiedText() const {
        return analysis::CopiedText(document_.ChosenFit(), document_.Points(), document_.Units().rate.order,
                                    document_.DecimalSeparator());
    }

private:
    static bool IsCsvName(std::string name) {
        for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return name.ends_with(".csv");
    }

    static std::size_t Index(int row) { return static_cast<std::size_t>(std::max(row, 0)); }

    bool Edited(const analysis::DocumentChange& change) {
        if (change.any) typing_.reset();
        return change.any;
    }

    // The request's choices into the document, or why one is refused.
    std::optional<std::string> Choose(const val& request) {
        // The core names the text and the known names; the page adds which choice it is.
        analysis::Method method;
        const analysis::Constants* constants;
        try {
            method = analysis::MethodNamed(request["method"].as<std::string>());
        } catch (const analysis::InputError& failure) {
            return "Verfahren: " + failure.Message();
        }
        try {
            constants = &analysis::ConstantsNamed(request["constants"].as<std::string>());
        } catch (const analysis::InputError& failure) {
            return "Konstanten: " + failure.Message();
        }
        document_.ChooseMethod(method);
        document_.ChooseConstants(*constants);
        document_.SetGibbsTemperature(request["gibbsCelsius"].as<std::string>());
        if (const val monteCarlo = request["monteCarlo"]; !monteCarlo.isUndefined())
            document_.ChooseMonteCarlo({monteCarlo["samples"].as<int>(), static_cast<std::uint64_t>(monteCarlo["seed"].as<double>())});
        return std::nullopt;
    }

    // The texts, points and curve of the document's last refit.
    val Results() const {
        const char separator = document_.DecimalSeparator();
        const analysis::MethodFit& chosen = document_.ChosenFit();
        const analysis::FitResult* fit = chosen.result ? &*chosen.result : nullptr;
        const analysis::DocumentPoints& points = document_.Points();
        const analysis::MeasurementUnits& units = document_.Units();

        val answer = val::object();
        answer.set("gibbsMessage", document_.GibbsVerdict().error);
        answer.set("noFit", document_.MostlyBadWarning().value_or(""));
        answer.set("summary", analysis::FitSummary(points, separator));
        answer.set("resultText", analysis::ResultPaneText(document_.Fits(), document_.ChosenMethod(), units,
                                                          document_.MonteCarloNote(), separator));
        answer.set("points", PlotPoints(points, fit));
        answer.set("xTitle", std::string(analysis::InverseTemperatureTitle));
        answer.set("yTitle", analysis::EyringOrdinateTitle(units.rate));
        answer.set("residualTitle", std::string(analysis::ResidualAxisTitle));
        answer.set("legendEntries", ArrayOf(analysis::PlotLegend(fit, separator)));
        if (fit) {
            answer.set("gibbsPlaceholder", analysis::GibbsPlaceholder(*fit, units.temperature, separator));
            answer.set("r2", fit->r2);
            std::vector<val> parameters;
            for (const analysis::Estimate& parameter : fit->parameters) parameters.push_back(Estimate(parameter));
            answer.set("parameters", ArrayOf(parameters));
            answer.set("curve", Curve(*fit, points.fitted));
        } else {
            answer.set("fitFailure", chosen.failure);
        }
        return answer;
    }

    analysis::MeasurementDocument document_;
    std::optional<std::pair<int, int>> typing_;  // the cell being typed into
    bool typingStep_ = false;                    // its typing has a step to take back
};

val Methods() {
    val array = val::array();
    for (analysis::Method method : analysis::AllMethods) {
        val object = val::object();
        object.set("name", std::string(analysis::MethodName(method)));
        object.set("title", analysis::MethodTitle(method));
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
        .function("compare", &AnalysisTable::Compare)
        .function("copiedText", &AnalysisTable::CopiedText);
    emscripten::function("methods", &Methods);
}
