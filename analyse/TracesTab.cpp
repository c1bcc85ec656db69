#include "TracesTab.h"

#include "PlainToolTips.h"
#include "ReportFile.h"
#include "TracesList.h"

#include <ui/failures/CatchingWidget.h>

#include <chart/FitText.h>
#include <chart/TracePlotView.h>
#include <chart/TraceReportPdf.h>
#include <chart/WrittenFile.h>
#include <numtext/Faults.h>
#include <traces/Refit.h>
#include <traces/TraceList.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace analyse {

using ui::CatchingScrollArea, ui::CatchingWidget, ui::Failures;

namespace {

QString Text(std::string_view text) { return chart::Utf8Text(text); }

QStringList TextsOf(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << Text(text);
    return list;
}

std::string FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw numtext::Exception(QStringLiteral("„%1“ lässt sich nicht öffnen: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw numtext::Exception(QStringLiteral("„%1“ lässt sich nicht lesen: %2").arg(path, file.errorString()).toStdString());
    return bytes.toStdString();
}

}  // namespace

TracesTab::TracesTab(std::function<char()> separator, std::function<void(const QString&)> say, QWidget* parent)
    : QWidget(parent), separator_(std::move(separator)), say_(std::move(say)), shownSeparator_(separator_()) {
    // Created in the order Tab goes through them.
    auto* open = new CatchingWidget<QPushButton>(QStringLiteral("Kurven ö&ffnen …"));
    auto* paste = new CatchingWidget<QPushButton>(QStringLiteral("Kurven &einfügen"));
    model_ = new CatchingWidget<QComboBox>;
    for (const traces::Model model : traces::AllModels) model_->addItem(Text(traces::ModelName(model)));
    model_->setAccessibleName(QStringLiteral("Modell"));
    handOver_ = new CatchingWidget<QPushButton>(QStringLiteral("In die E&yring-Tabelle"));
    auto* report = new CatchingWidget<QPushButton>(QStringLiteral("Beri&cht speichern …"));
    list_ = new TracesList(this);
    listView_ = new CatchingScrollArea<QTableView>;
    listView_->setModel(list_);
    listView_->setItemDelegate(new PlainToolTips(listView_));
    listView_->setAccessibleName(QStringLiteral("Messkurven"));
    listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView_->setTabKeyNavigation(false);
    listView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    listView_->horizontalHeader()->setStretchLastSection(true);
    plot_ = new chart::TracePlotView;

    auto* modelLabel = new CatchingWidget<QLabel>(QStringLiteral("M&odell:"));
    modelLabel->setBuddy(model_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(paste);
    buttons->addWidget(modelLabel);
    buttons->addWidget(model_);
    buttons->addStretch(1);
    buttons->addWidget(handOver_);
    buttons->addWidget(report);
    auto* split = new CatchingWidget<QSplitter>(Qt::Horizontal);
    split->addWidget(listView_);
    split->addWidget(plot_);
    split->setChildrenCollapsible(false);
    split->setSizes({520, 680});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    const auto catching = [this](void (TracesTab::*command)()) {
        return [this, command] { RunCatching(Failures(), this, [&] { (this->*command)(); }); };
    };
    connect(open, &QPushButton::clicked, this, catching(&TracesTab::Open));
    connect(paste, &QPushButton::clicked, this, catching(&TracesTab::Paste));
    connect(handOver_, &QPushButton::clicked, this, catching(&TracesTab::HandOverRates));
    connect(report, &QPushButton::clicked, this, catching(&TracesTab::SaveReportAs));
    connect(model_, &QComboBox::currentIndexChanged, this, catching(&TracesTab::Refit));
    connect(listView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, catching(&TracesTab::ShowTrace));
    // Queued by the view: the refit replaces the plot's data.
    connect(plot_, &chart::TracePlotView::PointClicked, this,
            [this](int index) { RunCatching(Failures(), plot_, [&] { TogglePoint(index); }); });
    auto* pasteKey = new QAction(this);
    pasteKey->setShortcut(QKeySequence::Paste);
    pasteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    listView_->addAction(pasteKey);
    connect(pasteKey, &QAction::triggered, this, catching(&TracesTab::Paste));
}

TracesTab::~TracesTab() = default;

bool TracesTab::event(QEvent* event) {
    return CatchingEvent(Failures(), this, [&] { return QWidget::event(event); });
}

void TracesTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every number shown is written with the window's separator, which may have changed meanwhile.
    if (separator_() != shownSeparator_) RunCatching(Failures(), this, [&] { Refit(); });
}

void TracesTab::Open() {
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Messkurven öffnen"), folder_,
                                                            QStringLiteral("Messkurven (*.csv *.tsv *.txt);;Alle Dateien (*)"));
    if (!paths.isEmpty()) OpenFiles(paths);
}

void TracesTab::OpenFiles(const QStringList& paths) {
    std::vector<traces::TraceFile> files;
    for (const QString& path : paths) files.push_back({QFile::encodeName(path).toStdString(), FileBytes(path)});
    Take(traces::ReadTraceFiles(files, {.decimalSeparator = separator_()}));
    folder_ = QFileInfo(paths.front()).path();
    files_ = paths;
}

void TracesTab::Paste() { PasteText(QGuiApplication::clipboard()->text()); }

void TracesTab::PasteText(const QString& text) {
    Take(traces::ReadTraceTable(text.toStdString(), {.decimalSeparator = separator_()}));
    files_.clear();
}

void TracesTab::Take(traces::TraceTable table) {
    signalTitle_ = Text(traces::SignalTitle(table));
    Analyse(std::move(table.traces));
    if (!analysis_.traces.empty()) listView_->setCurrentIndex(list_->index(0, 0));
    say_(TextsOf(table.notes).join(u' '));
}

void TracesTab::Refit() { Analyse(analysis_.traces); }

traces::AnalysisOptions TracesTab::Options() const {
    traces::AnalysisOptions options;
    options.trace.model = traces::AllModels.at(static_cast<std::size_t>(std::max(0, model_->currentIndex())));
    options.eyring.decimalSeparator = separator_();
    return options;
}

void TracesTab::Analyse(std::vector<traces::Trace> traces) { Show(traces::AnalyseTraces(std::move(traces), Options())); }

void TracesTab::Show(traces::TraceAnalysis analysis) {
    const char separator = separator_();
    std::vector<QStringList> rows;
    rows.reserve(analysis.traces.size());
    for (std::size_t i = 0; i < analysis.traces.size(); ++i) rows.push_back(TextsOf(traces::TraceListRow(analysis, i, separator)));
    analysis_ = std::move(analysis);
    shownSeparator_ = separator;
    list_->Show(TextsOf(traces::TraceListTitles(analysis_)), std::move(rows));
    ShowTrace();
}

int TracesTab::SelectedTrace() const {
    const QModelIndex current = listView_->currentIndex();
    return current.isValid() && current.row() < static_cast<int>(analysis_.traces.size()) ? current.row() : -1;
}

void TracesTab::ShowTrace() {
    const int selected = SelectedTrace();
    const char separator = separator_();
    if (selected < 0) {
        plot_->SetData({}, separator);
        return;
    }
    const auto index = static_cast<std::size_t>(selected);
    plot_->SetData(chart::TracePlotOf(analysis_.traces[index], analysis_.results[index], signalTitle_, separator), separator);
}

void TracesTab::TogglePoint(int index) {
    const int selected = SelectedTrace();
    if (selected < 0) return;
    const auto chosen = static_cast<std::size_t>(selected);
    traces::Trace trace = analysis_.traces[chosen];
    trace.left.resize(trace.t.size(), false);
    trace.left.at(static_cast<std::size_t>(index)) = !trace.left[static_cast<std::size_t>(index)];
    // That trace alone fitted again: the others' fits stand.
    Show(traces::WithTraceRefitted(analysis_, chosen, std::move(trace), Options()));
}

void TracesTab::SaveReportAs() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Bericht speichern"),
                                                      QDir(folder_).filePath(QStringLiteral("messkurven.pdf")),
                                                      QStringLiteral("PDF-Dokument (*.pdf)"));
    if (!path.isEmpty()) SaveReport(WithPdfEnding(path));
}

void TracesTab::SaveReport(const QString& path) {
    analysis::OutputRules rules;
    QStringList names;
    for (const QString& file : files_) {
        rules.inputs.push_back(QFile::encodeName(file).toStdString());
        names << QFileInfo(file).fileName();
    }
    const chart::TraceReportContent content{.source = (files_.isEmpty() ? QStringLiteral("Zwischenablage") : names.join(QStringLiteral(", "))).toStdString(),
                                            .analysis = analysis_,
                                            .signalTitle = signalTitle_,
                                            .decimalSeparator = separator_()};
    chart::WriteFileBytes(path, chart::TraceReportPdf(content), rules);
}

void TracesTab::HandOverRates() {
    emit HandOver(Text(traces::EyringTableText(analysis_, separator_())));
}

}  // namespace analyse
