// The tab "Messkurven" of the analysis window: kinetic traces (signal against
// time) opened from one or several files or pasted, each fitted to k
// (traces/TraceAnalysis.h), listed with T, model, k ± u(k) and the core's flags
// (traces/TraceList.h), the selected one drawn with its fit and residuals
// (chart/TracePlotView.h). Clicking a point of the drawn trace leaves it out of
// that trace's fit, clicking it again takes it back. "In die Eyring-Tabelle"
// hands the conditions' k with their u(k) to the measurement table
// (HandOver), where the window's analysis goes on with them. "Bericht speichern …"
// writes the report ardelvik-cli traces --report writes.
//
// The files and pasted cells are read as ardelvik-cli traces reads them, with
// the window's decimal separator unless the numbers plainly use the other;
// what the reading assumed, and a file or paste that cannot be read, is said
// in the status line or the program's box, and the traces shown stay as they
// were. Keyboard: Ctrl+V in the list pastes; the arrow keys choose a trace.
#pragma once

#include <chart/TracePlot.h>
#include <traces/TraceAnalysis.h>
#include <traces/TraceTable.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;
class QTableView;
namespace chart {
class TracePlotView;
}  // namespace chart

namespace analyse {

class TracesList;

class TracesTab : public QWidget {
    Q_OBJECT
public:
    // `separator` gives the window's decimal separator; `say` shows a message in its status line.
    TracesTab(std::function<char()> separator, std::function<void(const QString&)> say, QWidget* parent = nullptr);
    ~TracesTab() override;

    // The commands behind the buttons, without their dialog and clipboard. Each
    // throws numtext::Exception with the reason, and then changes nothing.
    void OpenFiles(const QStringList& paths);
    void PasteText(const QString& text);
    void HandOverRates();
    // "Bericht speichern …" without its dialog: the PDF report of the traces
    // (chart/TraceReportPdf.h), never over a file they were read from.
    void SaveReport(const QString& path);
    // Leaves point `index` of the selected trace out of its fit, or takes it back.
    void TogglePoint(int index);

    const traces::TraceAnalysis& Analysis() const { return analysis_; }
    // The trace drawn; −1 when there is none.
    int SelectedTrace() const;

signals:
    // The conditions' k as a measurement file's text (traces::EyringTableText),
    // written with the window's decimal separator.
    void HandOver(const QString& measurementText);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Open();
    void Paste();
    void SaveReportAs();
    // Takes `table`'s traces in place of those shown, and fits them.
    void Take(traces::TraceTable table);
    traces::AnalysisOptions Options() const;
    // Fits `traces` and shows them in place of those shown; on a failure nothing changes.
    void Analyse(std::vector<traces::Trace> traces);
    void Show(traces::TraceAnalysis analysis);
    void Refit();
    void ShowTrace();

    std::function<char()> separator_;
    std::function<void(const QString&)> say_;
    char shownSeparator_;
    traces::TraceAnalysis analysis_;
    QString signalTitle_ = QStringLiteral("Signal");
    QString folder_;         // of the files last opened
    QStringList files_;      // the traces were read from; empty: pasted

    QComboBox* model_;
    QTableView* listView_;
    TracesList* list_;
    chart::TracePlotView* plot_;
    QPushButton* handOver_;
};

}  // namespace analyse
