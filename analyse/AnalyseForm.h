// The window of the Eyring analysis: on the left the measurement table and
// below it the choice of its units (UnitChoices.h), of Monte Carlo intervals
// (MonteCarloChoice.h), of method, constants and the temperature of ΔG‡; on the
// right the Eyring plot with its residuals, and the results of the chosen
// method and of all methods side by side. Every change of the table or of a
// choice fits again.
//
// The decimal separator the table's cells are read with, and every number of
// the window written with, is a choice ("Dezimaltrennzeichen", Komma or Punkt),
// at first the locale's. A file opened or cells pasted whose numbers say they
// use the other one unambiguously switch it, and the status line says so:
//   "Die Datei verwendet '.' als Dezimaltrennzeichen; umgestellt."
// When more than half of the rows are bad the window shows no fit, and says in
// the results and the status line how many are bad and what to check.
// "Ergebnisse kopieren" puts the chosen method's results and the points on the
// clipboard tab-separated, for a spreadsheet (analysis/CopiedText.h). The edit menu's
// commands on the table (clipboard, cells, rows, points left out) are
// TableEditing.h's.
//
// A second tab, "Messkurven" (TracesTab.h), fits kinetic traces and hands
// their k to the table, one undo step.
//
// Keyboard: Tab goes table → units → Monte Carlo → decimal separator → method → constants → ΔG‡
// temperature → plot → results; arrow keys move in the table, typing or F2
// edits a cell, Space ticks "Im Fit". Menus "&Datei" and "&Bearbeiten" hold every command with its key.
//
// Every handler runs through the catching wrapper, and so does the event
// handling of every widget of the window (CatchingWidget.h): a failure shows
// the program's box and leaves table, choices and file as they were. It opens
// in the middle of the screen's available area, shrunk to fit there.
#pragma once

#include "MeasurementTable.h"
#include "ReportFile.h"
#include "TableFit.h"

#include <analysis/Fit.h>
#include <chart/EyringPlot.h>

#include <ui/Window.h>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTableView;
class QTabWidget;
namespace chart {
class EyringPlotView;
}  // namespace chart

namespace analyse {

class MonteCarloChoice;
class TableEditing;
class TracesTab;
class UnitChoices;
struct MeasurementFileRows;

class AnalyseForm : public ui::TWindow {
    Q_OBJECT
public:
    explicit AnalyseForm(QWidget* parent = nullptr);
    ~AnalyseForm() override;

    static const QString Title;  // "Ardelvik Eyring-Analyse"

    // The commands behind the menus, without their file dialogs. Each throws
    // numtext::Exception with the reason when it fails, and then changes nothing.
    void OpenFile(const QString& path);
    // The program's arguments without its name: the one file to open, from the
    // event loop once the window is shown; a failure shows the program's box.
    // Of more than one the first is opened, the others refused by name:
    //   "Nur eine Datei auf einmal: „b.csv“ wird nicht geöffnet"
    void OpenOnStart(const QStringList& arguments);
    void SaveFile(const QString& path);
    void SavePlot(const QString& path);
    // The results as a report: summary, chosen method, all methods.
    QString ResultsText();
    // What "Bericht speichern …" writes.
    WindowReport Report() const;

    MeasurementTable& Table() { return table_; }
    // The tab "Messkurven", whose hand-over fills the table.
    TracesTab& Traces() { return *traces_; }
    // The file the table was opened from or last saved to; empty: none.
    const QString& FileName() const { return file_; }
    // Every method's fit, the chosen one's as shown; the others are fitted when first asked for.
    const std::vector<analysis::MethodFit>& Fits();
    analysis::Method ChosenMethod() const;
    const analysis::MethodFit& ChosenFit() const;
    // The separator the table is read with, for every number the window reads or writes.
    char Separator() const { return table_.DecimalSeparator(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void PlaceBeforeFirstShowing() override;

private:
    QWidget* BuildControls();
    void BuildMenus();
    // An action of `menu` whose key works wherever the focus is in the window;
    // its command runs through the catching wrapper.
    QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& key, void (AnalyseForm::*handler)());
    QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> command);
    // A slot running `handler` through the catching wrapper.
    std::function<void()> Catching(void (AnalyseForm::*handler)());

    // Handlers.
    void BuildPlot();
    // The choices to the document, the chosen method refitted (every method
    // while "Alle Verfahren" is shown), and the results shown.
    void Fit();
    bool ComparisonShown() const;
    void ShowComparison();
    // The status line: a bad ΔG‡ temperature, else the current cell's message.
    void ShowStatus();
    void ToggleInFitOfPoint(int plotted);
    // The traces' k (a measurement file's text) in place of the table's rows, and the table shown.
    void TakeTraceRates(const QString& text);
    void Open();
    void Save();
    void SaveAs();
    void SavePlotAs();
    void CopyResults();
    void CloseWindow();
    void ShowTitle();
    void ChooseSeparator();
    // The choices that follow the table: its decimal separator, its units and
    // the ΔG‡ temperature's title in its unit of T.
    void ShowReading();

    // "9 Messpunkte im Fit; …", or why no fit is shown.
    QString Summary() const;

    // Asks, when the table holds changes not saved, whether to save them first;
    // true once they are saved or the user lets them go.
    bool MayDropChanges();

    // The result pane: the chosen method's text, the units and why Monte Carlo drew nothing.
    std::string ResultPaneText() const;

    MeasurementTable table_;
    TablePoints points_;  // the document's, as the result texts take them
    QString file_;

    QTableView* tableView_;
    std::unique_ptr<TableEditing> editing_;  // the edit menu's commands on the table
    UnitChoices* unitChoices_;
    MonteCarloChoice* monteCarlo_;
    QComboBox* decimalSeparator_;
    QComboBox* method_;
    QComboBox* constants_;
    QLabel* gibbsLabel_;
    QLineEdit* gibbsCelsius_;
    QSplitter* plotAndResults_;
    chart::EyringPlotView* plot_ = nullptr;  // from the first turn of the event loop on
    chart::EyringPlotData plotData_;
    static constexpr int ComparisonTab = 1;
    QTabWidget* resultTabs_;
    QPlainTextEdit* result_;
    QPlainTextEdit* comparison_ = nullptr;
    QStatusBar* statusBar_;
    QLabel* summary_;
    QTabBar* pageBar_;        // chooses the page: the Eyring analysis, the traces
    QStackedWidget* pages_;
    TracesTab* traces_;
};

}  // namespace analyse
