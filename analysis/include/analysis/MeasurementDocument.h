// The measurement document: what the analysis window, the site, ardelvik-cli fit
// and the Python module hold of an Eyring analysis, and the one place its rules
// live. A front end shows the document and passes the user's edits to it; it
// reads, checks, counts and fits nothing of its own.
//
// The document holds
//   - the rows as typed (T, k, u(k), u(T), "Im Fit"), kept exactly, good or bad;
//   - the units, the decimal separator, the constants, the chosen method, the
//     ΔG‡ temperature (a text in T's unit; blank: the middle of the range) and
//     the Monte Carlo choice;
// and gives from them
//   - each cell's verdict: its value (T in °C, k and u(k) in seconds and mol/L,
//     u(T) in K) or its German message; a blank uncertainty is bad where another
//     row has one ("u(k) fehlt: hat eine Zeile u(k), braucht jede eine");
//   - the points: fitted (good and in the fit), left out (good, not in the fit),
//     bad (a bad cell); a blank row is none of them;
//   - the guard: when more than half of the rows that are not blank are bad, no
//     fit, and why ("6 von 8 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt
//     Komma) und Zellen prüfen");
//   - after Refit(): every method's fit (FitEach over AllMethods) and the chosen
//     one's Monte Carlo intervals; after Refit(FitScope::ChosenMethod) those the
//     chosen one's text needs, the others "Noch nicht angepasst" until a Refit() of all.
//
// Edits are steps: each is one undo step named as the window names it, and
// Undo() and Redo() go back and forth over them, in every front end alike:
//   "Eingabe"                    SetCell: a typed cell
//   "Einfügen"                   Paste: cells from the clipboard (with a header: whole rows and its units)
//   "Öffnen"                     Open: a file's rows, units and decimal separator in place of all
//   "Zellen leeren"              ClearCells: the texts of some cells blank
//   "Zeilen einfügen", "Zeilen löschen"
//   "Punkt auslassen", "Punkt aufnehmen"   SetInFit
//   "Einheiten ändern"           SetUnits
//   "Dezimaltrennzeichen ändern" SetDecimalSeparator
// An edit that changes nothing is no step. The method, the constants, the ΔG‡
// temperature and Monte Carlo are choices, not steps: the result follows them.
//
// Scale: verdicts are cached per row; an edit reads only the rows it changes
// (a change of units or separator reads every row). Fits are computed only by
// Refit(), which a front end calls when it wants the results; Fits() stays the
// last refit's until then. A front end showing one method refits that one on
// every edit and the others when they are shown (FitScope::ChosenMethod): on
// 100,000 rows each fit takes a tenth of a second.
//
//   MeasurementDocument document(',');
//   document.Paste(0, Column::Temperature, "T in K\tk in 1/s\n313\t4,3e-4\n323\t1,2e-3\n");
//   document.Units().temperature → Kelvin; document.RowCount() → 2
//   document.SetCell(1, Column::Rate, "abc");  document.Verdict(1, Column::Rate).error
//       → "'abc' ist kein gültiger Gleitkommawert"
//   document.CellMessage(1, Column::Rate) → "Zeile 2, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"
//   document.Undo();  document.Refit();  document.ChosenFit().result → the relative fit of two points
#pragma once

#include <analysis/Constants.h>
#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/MeasurementReading.h>
#include <analysis/MeasurementRow.h>
#include <analysis/MeasurementText.h>
#include <analysis/Methods.h>
#include <analysis/Point.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// What an edit, an undo or a redo changed, for a view to redraw: `removed` rows
// from `first` replaced by `inserted` others; `everyRow` when every verdict may
// have changed (units, separator, or whether every row needs an uncertainty).
struct DocumentChange {
    std::size_t first = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    bool everyRow = false;
    bool any = false;  // false: nothing changed, no step
};

enum class RowState { Blank, Fitted, LeftOut, Bad };

// A good row's point, where the plot draws it.
struct DocumentPoint {
    std::size_t row;  // from 0
    Point point;      // °C, seconds and mol/L
    bool inFit;
};

struct DocumentPoints {
    std::vector<Point> fitted;            // in row order
    std::vector<DocumentPoint> plotted;   // every good row, those left out too
    std::vector<std::size_t> badRows;     // from 0
    std::size_t leftOut = 0;              // good rows not in the fit
    std::size_t measuredRows = 0;         // rows that are not blank
};

// What Refit() fits: every method, or the chosen one alone.
enum class FitScope { ChosenMethod, AllMethods };

struct MonteCarloChoice {
    int samples = 0;  // 0: none
    std::uint64_t seed = 1;
    friend bool operator==(const MonteCarloChoice&, const MonteCarloChoice&) = default;
};

// A cell of the table, as a selection names it.
struct CellPlace {
    std::size_t row;  // from 0
    Column column;
};

// What a paste or an open did besides the rows: notes to show (a separator
// switched, defaults assumed, cells that found no column: "2 Zellen rechts der
// Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten") and how many cells
// found none.
struct EditOutcome {
    DocumentChange change;
    std::vector<std::string> notes;
    int cellsNotTaken = 0;
};

// The failure of a method the document has not fitted (yet): before any refit,
// and after Refit(FitScope::ChosenMethod) for the methods its text does not need.
inline constexpr std::string_view NotFittedYet = "Noch nicht angepasst";

class MeasurementDocument {
public:
    explicit MeasurementDocument(char decimalSeparator = '.', MeasurementUnits units = {});

    // The rows and what they are read with.
    std::size_t RowCount() const noexcept { return rows_.size(); }
    const std::vector<MeasurementRow>& Rows() const noexcept { return rows_; }
    const MeasurementRow& Row(std::size_t row) const { return rows_.at(row); }
    const MeasurementUnits& Units() const noexcept { return units_; }
    char DecimalSeparator() const noexcept { return separator_; }

    // The cell's verdict (Column::InFit has none: always good). A blank T or k
    // of a row that is not blank is bad; a blank row's cells are neither.
    const CellValue& Verdict(std::size_t row, Column column) const;
    bool IsBad(std::size_t row, Column column) const;
    RowState StateOf(std::size_t row) const;
    // "Zeile 3, Spalte 2: 'abc' ist kein gültiger Gleitkommawert"; empty for a good cell.
    std::string CellMessage(std::size_t row, Column column) const;
    // Some row has a u(k), or a u(T): then every row needs one.
    bool HasRateUncertainties() const noexcept { return uncertainRows_[0] > 0; }
    bool HasTemperatureUncertainties() const noexcept { return uncertainRows_[1] > 0; }

    const DocumentPoints& Points() const;
    // Why no fit is made of these rows, when most of them are bad; empty otherwise.
    std::optional<std::string> MostlyBadWarning() const;

    // The choices.
    Method ChosenMethod() const noexcept { return method_; }
    const Constants& ChosenConstants() const noexcept { return constants_; }
    const std::string& GibbsTemperature() const noexcept { return gibbsText_; }
    // The ΔG‡ temperature in °C, or why it is not taken ("ΔG‡ bei der Mitte des
    // Bereichs: 'x' ist kein gültiger Gleitkommawert"); neither when blank.
    CellValue GibbsVerdict() const;
    const MonteCarloChoice& MonteCarlo() const noexcept { return monteCarlo_; }
    void ChooseMethod(Method method);
    void ChooseConstants(const Constants& constants);
    void SetGibbsTemperature(std::string text);
    void ChooseMonteCarlo(MonteCarloChoice choice);

    // The fits of the last Refit(): every method of AllMethods in its order, each
    // with its result or failure (the guard's warning for all when most rows are
    // bad); the chosen one with Monte Carlo intervals when asked for and possible.
    // A refit of what is already current fits nothing again. FitScope::ChosenMethod
    // is the quick answer: the fits the chosen method's result text needs
    // (ResultTextMethods, the chosen one with Monte Carlo), every other method's
    // the failure NotFittedYet; a refit of every method after it keeps those.
    void Refit(FitScope scope = FitScope::AllMethods);
    // The chosen method's fit, or every method's, is that of the rows and choices now.
    bool IsFitCurrent() const noexcept { return fitted_; }
    bool AreAllFitsCurrent() const noexcept { return allFitted_; }
    const std::vector<MethodFit>& Fits() const noexcept { return fits_; }
    const MethodFit& ChosenFit() const;
    // "Monte Carlo braucht Unsicherheiten: …" when asked for without them; else empty.
    const std::string& MonteCarloNote() const noexcept { return monteCarloNote_; }

    // The edits. A row index at RowCount() is the row to type into: writing
    // there adds rows.
    DocumentChange SetCell(std::size_t row, Column column, std::string text);
    // Without a header, the cells go from (row, column) on, over T to u(T) and,
    // where a cell says "ja" or "nein", "Im Fit"; with one, whole rows from `row`
    // by the columns it names, and its units. A decimal separator the cells
    // plainly use switches the document's, in the same step, and a note says so.
    // Cells beyond the columns are the row's surplus (MeasurementRow::surplus):
    // kept, the row bad for them in u(T)'s verdict ("'7' ist eine Spalte zu viel:
    // …"), counted in cellsNotTaken and said in a note; typing u(T) anew, or
    // pasting the row anew, drops them. Throws InputError for a header it cannot
    // read, changing nothing.
    EditOutcome Paste(std::size_t row, Column column, std::string_view text);
    // Cells beyond the rows, and those of "Im Fit", are left as they are.
    DocumentChange ClearCells(const std::vector<CellPlace>& cells);
    DocumentChange InsertRows(std::size_t row, std::size_t count);
    DocumentChange RemoveRows(std::size_t row, std::size_t count);  // rows beyond the data are ignored
    DocumentChange SetInFit(std::size_t row, bool inFit);
    DocumentChange SetUnits(const MeasurementUnits& units);
    DocumentChange SetDecimalSeparator(char separator);
    // A file's bytes in place of every row, with its units and the decimal
    // separator it was read with (ReadMeasurementText; the choices' separator
    // where the user chose one). Throws InputError, changing nothing.
    EditOutcome Open(std::string_view bytes, const ReadingChoices& choices);
    // Rows read elsewhere in place of every row, as one "Öffnen" step.
    DocumentChange Replace(const MeasurementReading& reading);

    // The file's text: a header naming the units, cells separated for a
    // spreadsheet or by tabs (WriteMeasurementText). Throws InputError.
    std::string SaveText(bool forSpreadsheet) const;

    bool CanUndo() const noexcept { return done_ > 0; }
    bool CanRedo() const noexcept { return done_ < steps_.size(); }
    // The name of the step Undo() or Redo() would take back or do again; empty when none.
    std::string_view UndoName() const noexcept;
    std::string_view RedoName() const noexcept;
    DocumentChange Undo();
    DocumentChange Redo();
    // Whether the rows, units or separator differ from the last MarkSaved() (or the start).
    bool IsModified() const noexcept { return done_ != saved_; }
    void MarkSaved() noexcept { saved_ = done_; }

private:
    struct RowVerdict {
        CellValue temperature, rate, rateUncertainty, temperatureUncertainty;
    };
    // Rows [first, first + removed.size()) replaced by `inserted`, and the
    // reading's units and separator before and after.
    struct Step {
        std::string_view name;
        std::size_t first;
        std::vector<MeasurementRow> removed, inserted;
        MeasurementUnits unitsBefore, unitsAfter;
        char separatorBefore, separatorAfter;
    };

    RowVerdict ReadRow(const MeasurementRow& row) const;
    DocumentChange Push(Step step);
    DocumentChange Apply(const Step& step, bool forward);
    DocumentChange ReplaceRows(std::size_t first, std::size_t count, const std::vector<MeasurementRow>& rows);
    void Changed() noexcept;
    // The fits no longer those of the rows and choices.
    void Stale() noexcept { fitted_ = allFitted_ = false; }

    std::vector<MeasurementRow> rows_;
    std::vector<RowVerdict> verdicts_;
    std::array<std::size_t, 2> uncertainRows_{0, 0};  // rows with a u(k), with a u(T)
    MeasurementUnits units_;
    char separator_;

    Method method_ = Method::Relative;
    Constants constants_ = ArdelvikConstants;
    std::string gibbsText_;
    MonteCarloChoice monteCarlo_;

    mutable std::optional<DocumentPoints> points_;
    std::vector<MethodFit> fits_;
    std::string monteCarloNote_;
    bool fitted_ = false;
    bool allFitted_ = false;

    std::vector<Step> steps_;
    std::size_t done_ = 0;
    std::size_t saved_ = 0;
};

}  // namespace analysis
