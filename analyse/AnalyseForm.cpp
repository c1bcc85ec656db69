#include "AnalyseForm.h"

#include "AnalyseIcon.h"
#include "FileNameCommand.h"
#include "MeasurementFile.h"
#include "ReportFile.h"
#include "ResultText.h"
#include "TableText.h"

#include <CatchingWidget.h>
#include <Placement.h>

#include <chart/EyringPlotOfFit.h>
#include <chart/EyringPlotView.h>
#include <chart/FitText.h>
#include <numtext/NumberText.h>

#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

const QString AnalyseForm::Title = QStringLiteral("Ardelvik Eyring-Analyse");

namespace {

char Separator() { return numtext::DecimalSeparator(); }

QLabel* LabelFor(const QString& text, QWidget* buddy) {
    auto* label = new CatchingWidget<QLabel>(text);
    label->setBuddy(buddy);
    return label;
}

QPlainTextEdit* NewResultView(const QString& name) {
    auto* view = new CatchingScrollArea<QPlainTextEdit>;
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setAccessibleName(name);
    return view;
}

// The bounding rows and columns of the selected T and k cells of data rows; the
// current cell when nothing is selected.
QRect SelectedCells(const QTableView& view, int dataRows) {
    QRect cells;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (index.column() != MeasurementTable::FitColumn) cells |= QRect(index.column(), index.row(), 1, 1);
    const QModelIndex current = view.currentIndex();
    if (cells.isEmpty() && current.isValid() && current.column() != MeasurementTable::FitColumn)
        cells = QRect(current.column(), current.row(), 1, 1);
    return cells & QRect(0, 0, MeasurementTable::FitColumn, dataRows);
}

}  // namespace

AnalyseForm::AnalyseForm(QWidget* parent) : TWindow(parent), table_(Failures(), this) {
    setWindowIcon(AnalyseIcon());

    // Created in the order Tab goes through them.
    tableView_ = new CatchingScrollArea<QTableView>;
    tableView_->setModel(&table_);
    tableView_->setAccessibleName(QStringLiteral("Messwerte"));
    tableView_->setTabKeyNavigation(false);  // Tab leaves the table; the arrow keys move in it
    tableView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView_->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the three columns and the row numbers.
    tableView_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000 T in °C k in L/(mol·s) Im Fit")) + 90);
    QWidget* controls = BuildControls();
    result_ = NewResultView(QStringLiteral("Ergebnis"));
    comparison_ = NewResultView(QStringLiteral("Alle Verfahren"));
    resultTabs_ = new CatchingWidget<QTabWidget>;
    resultTabs_->addTab(result_, QStringLiteral("E&rgebnis"));
    resultTabs_->addTab(comparison_, QStringLiteral("&Alle Verfahren"));
    statusBar_ = new CatchingWidget<QStatusBar>;
    summary_ = new CatchingWidget<QLabel>;
    statusBar_->addPermanentWidget(summary_);

    auto* data = new CatchingWidget<QWidget>;
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(6, 6, 0, 0);
    dataLayout->addWidget(LabelFor(QStringLiteral("&Messwerte"), tableView_));
    dataLayout->addWidget(tableView_, 1);
    dataLayout->addWidget(controls);
    plotAndResults_ = new CatchingWidget<QSplitter>(Qt::Vertical);
    plotAndResults_->addWidget(new CatchingWidget<QWidget>);  // the plot's place, see BuildPlot
    plotAndResults_->addWidget(resultTabs_);
    plotAndResults_->setStretchFactor(0, 3);
    plotAndResults_->setStretchFactor(1, 2);
    auto* analysis = new CatchingWidget<QWidget>;
    auto* analysisLayout = new QVBoxLayout(analysis);
    analysisLayout->setContentsMargins(0, 6, 6, 0);
    analysisLayout->addWidget(plotAndResults_, 1);
    auto* split = new CatchingWidget<QSplitter>(Qt::Horizontal);
    split->addWidget(data);
    split->addWidget(analysis);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    split->setSizes({330, 670});
    plotAndResults_->setChildrenCollapsible(false);
    plotAndResults_->setSizes({460, 200});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildMenus();
    layout->addWidget(split, 1);
    layout->addWidget(statusBar_);
    resize(1000, 720);

    connect(&table_, &MeasurementTable::Changed, this, Catching(&AnalyseForm::Fit));
    connect(&table_.UndoStack(), &QUndoStack::cleanChanged, this, Catching(&AnalyseForm::ShowTitle));
    connect(tableView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            Catching(&AnalyseForm::ShowStatus));
    Fit();
    ShowTitle();
    // The charts are built in the first turn of the event loop, once the window
    // has been asked to show: it appears without waiting for them.
    QMetaObject::invokeMethod(this, Catching(&AnalyseForm::BuildPlot), Qt::QueuedConnection);
}

void AnalyseForm::BuildPlot() {
    plot_ = new chart::EyringPlotView;
    delete plotAndResults_->replaceWidget(0, plot_);
    // Queued by the view: the refit below replaces the charts' data.
    connect(plot_, &chart::EyringPlotView::PointClicked, this,
            [this](int index) { RunCatching(Failures(), plot_, [&] { ToggleExcludedOfPoint(index); }); });
    // In the Tab order after the temperature of ΔG‡, before the results.
    QWidget* previous = gibbsCelsius_;
    for (QChartView* view : plot_->findChildren<QChartView*>()) {
        setTabOrder(previous, view);
        previous = view;
    }
    plot_->SetData(plotData_, Separator());
}

QWidget* AnalyseForm::BuildControls() {
    method_ = new CatchingWidget<QComboBox>;
    for (analysis::Method method : analysis::AllMethods) method_->addItem(MethodTitle(method));
    // Rate constants are measured with errors that grow with k, so weights 1/k²
    // fit them as measured; the published comparisons of the methods agree.
    method_->setCurrentIndex(static_cast<int>(analysis::Method::Relative));
    constants_ = new CatchingWidget<QComboBox>;
    constants_->addItem(QStringLiteral("ardelvik – des Rechners"));
    constants_->addItem(QStringLiteral("codata2018 – CODATA 2018"));
    gibbsCelsius_ = new CatchingWidget<QLineEdit>;
    connect(method_, &QComboBox::currentIndexChanged, this, Catching(&AnalyseForm::Fit));
    connect(constants_, &QComboBox::currentIndexChanged, this, Catching(&AnalyseForm::Fit));
    connect(gibbsCelsius_, &QLineEdit::textChanged, this, Catching(&AnalyseForm::Fit));

    auto* controls = new CatchingWidget<QWidget>;
    auto* form = new QFormLayout(controls);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(LabelFor(QStringLiteral("&Verfahren:"), method_), method_);
    form->addRow(LabelFor(QStringLiteral("&Konstanten:"), constants_), constants_);
    form->addRow(LabelFor(QStringLiteral("ΔG‡ bei &T in °C:"), gibbsCelsius_), gibbsCelsius_);
    return controls;
}

void AnalyseForm::BuildMenus() {
    auto* bar = new CatchingWidget<QMenuBar>;
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    AddAction(file, QStringLiteral("Ö&ffnen …"), QKeySequence::Open, &AnalyseForm::Open);
    AddAction(file, QStringLiteral("&Speichern"), QKeySequence::Save, &AnalyseForm::Save);
    AddAction(file, QStringLiteral("Speichern &unter …"), QKeySequence::SaveAs, &AnalyseForm::SaveAs);
    AddAction(file, QStringLiteral("&Diagramm speichern …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
              &AnalyseForm::SavePlotAs);
    QAction* report = file->addAction(QStringLiteral("&Bericht speichern …"));
    connect(report, &QAction::triggered, this, [this] { RunCatching(Failures(), this, [&] { SaveWindowReportAs(*this); }); });
    file->addSeparator();
    AddAction(file, QStringLiteral("&Beenden"), QKeySequence::Quit, &AnalyseForm::CloseWindow);

    QMenu* edit = bar->addMenu(QStringLiteral("&Bearbeiten"));
    QAction* undo = table_.UndoStack().createUndoAction(this, QStringLiteral("&Rückgängig:"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = table_.UndoStack().createRedoAction(this, QStringLiteral("&Wiederholen:"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addActions({undo, redo});
    addActions({undo, redo});
    edit->addSeparator();
    // Only while the table has the focus: elsewhere these keys are the fields' own.
    for (QAction* action :
         {AddAction(edit, QStringLiteral("&Kopieren"), QKeySequence::Copy, &AnalyseForm::Copy),
          AddAction(edit, QStringLiteral("&Einfügen"), QKeySequence::Paste, &AnalyseForm::Paste),
          AddAction(edit, QStringLiteral("Zellen &leeren"), QKeySequence::Delete, &AnalyseForm::ClearCells)}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        removeAction(action);
        tableView_->addAction(action);
    }
    edit->addSeparator();
    AddAction(edit, QStringLiteral("&Neue Zeile einfügen"), QKeySequence(Qt::CTRL | Qt::Key_Plus), &AnalyseForm::InsertRow);
    AddAction(edit, QStringLiteral("Zeilen lö&schen"), QKeySequence(Qt::CTRL | Qt::Key_Minus), &AnalyseForm::RemoveRows);
    AddAction(edit, QStringLiteral("Punkt &auslassen oder aufnehmen"), QKeySequence(Qt::CTRL | Qt::Key_L),
              &AnalyseForm::ToggleExcluded);
    edit->addSeparator();
    AddAction(edit, QStringLiteral("Er&gebnisse kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              &AnalyseForm::CopyResults);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    // The table's context menu is the edit menu.
    tableView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tableView_, &QWidget::customContextMenuRequested, this, [this, edit](QPoint at) {
        RunCatching(Failures(), tableView_, [&] { edit->popup(tableView_->viewport()->mapToGlobal(at)); });
    });
}

QAction* AnalyseForm::AddAction(QMenu* menu, const QString& text, const QKeySequence& key,
                                void (AnalyseForm::*handler)()) {
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    addAction(action);  // its key works wherever the focus is in the window
    connect(action, &QAction::triggered, this, Catching(handler));
    return action;
}

std::function<void()> AnalyseForm::Catching(void (AnalyseForm::*handler)()) {
    return [this, handler] { RunCatching(Failures(), this, [&] { (this->*handler)(); }); };
}

analysis::Method AnalyseForm::ChosenMethod() const { return analysis::AllMethods[method_->currentIndex()]; }

void AnalyseForm::Fit() {
    points_ = PointsOf(table_);
    const analysis::FitOptions options{*analysis::AllConstants[constants_->currentIndex()], GibbsCelsius()};
    fits_ = analysis::FitEach(points_.fitted, analysis::AllMethods, options);
    const char separator = Separator();
    const analysis::MethodFit& chosen = fits_[method_->currentIndex()];
    summary_->setText(PointsSummary(points_));
    result_->setPlainText(MethodResultText(fits_, ChosenMethod(), separator));
    comparison_->setPlainText(ComparisonText(fits_, separator));
    plotData_ = chart::EyringPlotOf(points_.plotted, chosen.result ? &*chosen.result : nullptr, separator);
    if (plot_) plot_->SetData(plotData_, separator);
    gibbsCelsius_->setPlaceholderText(chosen.result ? QStringLiteral("Mitte: ")
                                                          + chart::ShortText(chosen.result->dG.celsius, separator)
                                                    : QString());
    ShowStatus();
}

std::optional<double> AnalyseForm::GibbsCelsius() {
    gibbsCelsiusMessage_.clear();
    if (MeasurementRow::IsBlank(gibbsCelsius_->text())) return std::nullopt;
    const analysis::CellValue celsius = analysis::ReadTemperature(gibbsCelsius_->text().toStdString(), Separator());
    if (!celsius.value)
        gibbsCelsiusMessage_ = QStringLiteral("ΔG‡ bei der Mitte des Bereichs: ") + QString::fromStdString(celsius.error);
    return celsius.value;
}

void AnalyseForm::ShowStatus() {
    const QModelIndex current = tableView_->currentIndex();
    QString message = gibbsCelsiusMessage_;
    if (message.isEmpty() && current.isValid())
        message = table_.CellMessage(current.row(), static_cast<MeasurementTable::Column>(current.column()));
    if (message.isEmpty()) statusBar_->clearMessage();
    else statusBar_->showMessage(message);
}

void AnalyseForm::ToggleExcludedOfPoint(int plotted) {
    const int row = points_.plottedRows.at(plotted);
    table_.SetExcluded(row, !table_.Rows()[row].excluded);
}

void AnalyseForm::Open() {
    if (!MayDropChanges()) return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Messwerte öffnen"), QFileInfo(file_).path(),
                                                      QStringLiteral("Messwerte (*.csv *.tsv *.txt);;Alle Dateien (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void AnalyseForm::OpenFile(const QString& path) {
    std::vector<MeasurementRow> rows = ReadMeasurementFile(path, Separator());
    const QString what = QStringLiteral("Datei öffnen");
    table_.UndoStack().beginMacro(what);
    table_.UndoStack().push(new FileNameCommand(file_, path, [this] { ShowTitle(); }));
    table_.SetAllRows(std::move(rows), what);
    table_.UndoStack().endMacro();
    table_.UndoStack().setClean();
}

void AnalyseForm::Save() {
    if (file_.isEmpty()) SaveAs();
    else SaveFile(file_);
}

void AnalyseForm::SaveAs() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Messwerte speichern"), file_.isEmpty() ? QStringLiteral("messwerte.csv") : file_,
        QStringLiteral("CSV-Datei (*.csv);;TSV-Datei, durch Tabulatoren getrennt (*.tsv)"), &filter);
    if (!path.isEmpty()) SaveFile(WithFilterExtension(path, filter));
}

void AnalyseForm::SaveFile(const QString& path) {
    WriteMeasurementFile(path, table_.Rows(), Separator());
    file_ = path;
    table_.UndoStack().setClean();
    ShowTitle();
}

void AnalyseForm::SavePlotAs() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Diagramm speichern"),
                                                      QFileInfo(file_).path() + QStringLiteral("/eyring.png"),
                                                      QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"), &filter);
    if (!path.isEmpty()) SavePlot(WithFilterExtension(path, filter));
}

void AnalyseForm::SavePlot(const QString& path) { chart::SaveEyringPlot(plotData_, path, QSize(1200, 1000)); }

void AnalyseForm::Copy() {
    const QRect cells = SelectedCells(*tableView_, static_cast<int>(table_.Rows().size()));
    QList<QStringList> block;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList line;
        for (int column = cells.left(); column <= cells.right(); ++column)
            line << table_.index(row, column).data(Qt::EditRole).toString();
        block << line;
    }
    if (!block.isEmpty()) QGuiApplication::clipboard()->setText(CellsText(block));
}

void AnalyseForm::Paste() {
    const QList<QStringList> block = WithoutHeader(SplitCells(QGuiApplication::clipboard()->text(), Separator()), Separator());
    const QModelIndex current = tableView_->currentIndex();
    if (block.isEmpty()) return;
    const int row = current.isValid() ? current.row() : static_cast<int>(table_.Rows().size());
    const auto column = current.column() == MeasurementTable::RateColumn ? MeasurementTable::RateColumn
                                                                         : MeasurementTable::TemperatureColumn;
    const int notTaken = table_.SetCells(row, column, block, QStringLiteral("Einfügen"));
    if (notTaken > 0)
        statusBar_->showMessage(QStringLiteral("%1 Zellen rechts der Spalte k nicht eingefügt: die Tabelle hat zwei Spalten")
                                    .arg(notTaken));
}

void AnalyseForm::ClearCells() {
    const QRect cells = SelectedCells(*tableView_, static_cast<int>(table_.Rows().size()));
    if (cells.isEmpty()) return;
    QList<QStringList> block;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList line;
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QModelIndex index = table_.index(row, column);
            line << (tableView_->selectionModel()->isSelected(index) || index == tableView_->currentIndex()
                         ? QString()
                         : index.data(Qt::EditRole).toString());
        }
        block << line;
    }
    table_.SetCells(cells.top(), static_cast<MeasurementTable::Column>(cells.left()), block, QStringLiteral("Zellen leeren"));
}

std::vector<int> AnalyseForm::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : tableView_->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    if (rows.empty() && tableView_->currentIndex().isValid()) rows.push_back(tableView_->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row >= static_cast<int>(table_.Rows().size()); }),
               rows.end());
    return rows;
}

void AnalyseForm::InsertRow() {
    const QModelIndex current = tableView_->currentIndex();
    const int row = current.isValid() ? current.row() : static_cast<int>(table_.Rows().size());
    table_.InsertRows(row, 1);
    tableView_->setCurrentIndex(table_.index(row, MeasurementTable::TemperatureColumn));
}

void AnalyseForm::RemoveRows() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    table_.UndoStack().beginMacro(QStringLiteral("Zeilen löschen"));
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) table_.RemoveRows(*row, 1);
    table_.UndoStack().endMacro();
}

void AnalyseForm::ToggleExcluded() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    const bool exclude = std::any_of(rows.begin(), rows.end(), [this](int row) { return !table_.Rows()[row].excluded; });
    table_.UndoStack().beginMacro(exclude ? QStringLiteral("Punkte auslassen") : QStringLiteral("Punkte aufnehmen"));
    for (int row : rows) table_.SetExcluded(row, exclude);
    table_.UndoStack().endMacro();
}

QString AnalyseForm::ResultsText() const {
    const char separator = Separator();
    return PointsSummary(points_) + QStringLiteral("\n\n") + MethodResultText(fits_, ChosenMethod(), separator)
           + QStringLiteral("\n\n") + ComparisonText(fits_, separator) + u'\n';
}

void AnalyseForm::CopyResults() { QGuiApplication::clipboard()->setText(ResultsText()); }

void AnalyseForm::CloseWindow() { close(); }

void AnalyseForm::PlaceBeforeFirstShowing() {
    // On a small or highly scaled screen the window shrinks to fit, status line included.
    CentreIn(*this, screen()->availableGeometry(), true);
}

void AnalyseForm::ShowTitle() {
    setWindowTitle(file_.isEmpty() ? Title + QStringLiteral("[*]")
                                   : Title + QStringLiteral(" – ") + QFileInfo(file_).fileName() + QStringLiteral("[*]"));
    setWindowModified(!table_.UndoStack().isClean());
}

bool AnalyseForm::MayDropChanges() {
    const bool unsaved = !table_.UndoStack().isClean()
                         && std::any_of(table_.Rows().begin(), table_.Rows().end(),
                                        [](const MeasurementRow& row) { return !row.IsBlank(); });
    if (!unsaved) return true;
    const auto answer = QMessageBox::question(
        this, Title, QStringLiteral("Die Messwerte sind geändert und nicht gespeichert. Speichern?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) Catching(&AnalyseForm::Save)();
    // Only a save that succeeded, or the user's word, lets the data go.
    return answer == QMessageBox::Save ? table_.UndoStack().isClean() : answer == QMessageBox::Discard;
}

void AnalyseForm::closeEvent(QCloseEvent* event) {
    if (!MayDropChanges()) {
        event->ignore();
        return;
    }
    TWindow::closeEvent(event);
}
