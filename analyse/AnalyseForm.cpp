#include "AnalyseForm.h"

#include "AnalyseIcon.h"
#include "ChoiceBoxes.h"
#include "FileNameCommand.h"
#include "MeasurementFile.h"
#include "MonteCarloChoice.h"
#include "PlainToolTips.h"
#include "ReportFile.h"
#include "ResultText.h"
#include "TableEditing.h"
#include "TracesTab.h"
#include "UnitChoices.h"

#include <ui/Placement.h>
#include <ui/failures/CatchingWidget.h>

#include <analysis/CopiedText.h>
#include <analysis/ResultText.h>
#include <chart/EyringPlotOfFit.h>
#include <chart/EyringPlotView.h>
#include <chart/FitText.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <analysis/ResultText.h>
#include <analysis/TableUnits.h>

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
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace analyse {

using ui::CatchingScrollArea, ui::CatchingWidget, ui::Failures;

const QString AnalyseForm::Title = QStringLiteral("Ardelvik Eyring-Analyse");

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

}  // namespace

AnalyseForm::AnalyseForm(QWidget* parent) : TWindow(parent), table_(Failures(), numtext::DecimalSeparator(), this) {
    setWindowIcon(AnalyseIcon());

    // Created in the order Tab goes through them.
    tableView_ = new CatchingScrollArea<QTableView>;
    tableView_->setModel(&table_);
    tableView_->setItemDelegate(new PlainToolTips(tableView_));
    tableView_->setAccessibleName(QStringLiteral("Messwerte"));
    tableView_->setTabKeyNavigation(false);  // Tab leaves the table; the arrow keys move in it
    tableView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView_->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the five columns as their titles need them and row
    // numbers of three digits (the empty table's numbers have one).
    int tableWidth = tableView_->verticalHeader()->sizeHint().width() + fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                     tableView_->verticalScrollBar()->sizeHint().width() + 2 * tableView_->frameWidth();
    for (int column = 0; column < MeasurementTable::ColumnCount; ++column)
        tableWidth += tableView_->horizontalHeader()->sectionSizeHint(column);
    tableView_->setMinimumWidth(tableWidth);
    // The units the table is typed in, then the intervals asked for: Tab goes from the table to them.
    unitChoices_ = new CatchingWidget<UnitChoices>;
    monteCarlo_ = new CatchingWidget<MonteCarloChoice>;
    connect(unitChoices_, &UnitChoices::Chosen, this, [this](const analysis::MeasurementUnits& units) {
        RunCatching(Failures(), unitChoices_, [&] { table_.SetUnits(units); });
    });
    connect(monteCarlo_, &MonteCarloChoice::Changed, this, Catching(&AnalyseForm::Fit));
    QWidget* controls = BuildControls();
    result_ = NewResultView(QStringLiteral("Ergebnis"));
    resultTabs_ = new CatchingWidget<QTabWidget>;
    resultTabs_->addTab(result_, QStringLiteral("E&rgebnis"));
    auto* comparisonPlace = new CatchingWidget<QWidget>;  // its view comes with its first showing
    (new QVBoxLayout(comparisonPlace))->setContentsMargins(0, 0, 0, 0);
    resultTabs_->addTab(comparisonPlace, QStringLiteral("&Alle Verfahren"));
    connect(resultTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ComparisonTab) RunCatching(Failures(), resultTabs_, [&] { ShowComparison(); });
    });
    statusBar_ = new CatchingWidget<QStatusBar>;
    editing_ = std::make_unique<TableEditing>(*tableView_, table_,
                                              [this](const QString& message) { statusBar_->showMessage(message); });
    summary_ = new CatchingWidget<QLabel>;
    summary_->setTextFormat(Qt::PlainText);
    statusBar_->addPermanentWidget(summary_);

    auto* data = new CatchingWidget<QWidget>;
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(6, 6, 0, 0);
    dataLayout->addWidget(LabelFor(QStringLiteral("&Messwerte"), tableView_));
    dataLayout->addWidget(tableView_, 1);
    dataLayout->addWidget(unitChoices_);
    dataLayout->addWidget(monteCarlo_);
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
    // The plot and the results take the width: "Alle Verfahren" is a wide table,
    // and the plot's legend holds the curve's values in one row.
    split->setSizes({300, 900});
    plotAndResults_->setChildrenCollapsible(false);
    plotAndResults_->setSizes({460, 200});

    traces_ = new TracesTab([this] { return Separator(); }, [this](const QString& message) { statusBar_->showMessage(message); });
    connect(traces_, &TracesTab::HandOver, this,
            [this](const QString& text) { RunCatching(Failures(), traces_, [&] { TakeTraceRates(text); }); });
    // A bar over a stack rather than a tab widget: the results' tabs stay the window's only tab widget.
    pageBar_ = new CatchingWidget<QTabBar>;
    pageBar_->addTab(QStringLiteral("Eyring-A&nalyse"));
    pageBar_->addTab(QStringLiteral("Messk&urven"));
    pageBar_->setDrawBase(false);
    pages_ = new CatchingWidget<QStackedWidget>;
    pages_->addWidget(split);
    pages_->addWidget(traces_);
    connect(pageBar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildMenus();
    layout->addWidget(pageBar_);
    layout->addWidget(pages_, 1);
    layout->addWidget(statusBar_);
    resize(1200, 760);

    connect(&table_, &MeasurementTable::Changed, this, Catching(&AnalyseForm::Fit));
    connect(&table_, &MeasurementTable::Changed, this, Catching(&AnalyseForm::ShowReading));
    connect(&table_.UndoStack(), &QUndoStack::cleanChanged, this, Catching(&AnalyseForm::ShowTitle));
    connect(tableView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            Catching(&AnalyseForm::ShowStatus));
    ShowReading();
    Fit();
    ShowTitle();
    tableView_->setFocus();  // first when the window shows, as pasting into it is the first thing to do
    // The charts are built in the first turn of the event loop, once the window
    // has been asked to show: it appears without waiting for them.
    QMetaObject::invokeMethod(this, Catching(&AnalyseForm::BuildPlot), Qt::QueuedConnection);
}

AnalyseForm::~AnalyseForm() = default;

void AnalyseForm::BuildPlot() {
    plot_ = new chart::EyringPlotView;
    delete plotAndResults_->replaceWidget(0, plot_);
    // Queued by the view: the refit below replaces the charts' data.
    connect(plot_, &chart::EyringPlotView::PointClicked, this,
            [this](int index) { RunCatching(Failures(), plot_, [&] { ToggleInFitOfPoint(index); }); });
    // In the Tab order after the temperature of ΔG‡, before the results.
    QWidget* previous = gibbsCelsius_;
    for (QChartView* view : plot_->findChildren<QChartView*>()) {
        setTabOrder(previous, view);
        previous = view;
    }
    plot_->SetPointTexts([this](int index) {
        return Text(analysis::PointText(table_.Document(), table_.Document().Points().plotted.at(index).row));
    });
    plot_->SetData(plotData_, Separator());
}

QWidget* AnalyseForm::BuildControls() {
    decimalSeparator_ = new CatchingWidget<QComboBox>;
    decimalSeparator_->setAccessibleName(QStringLiteral("Dezimaltrennzeichen"));
    FillDecimalSeparatorChoice(*decimalSeparator_, Separator());
    connect(decimalSeparator_, &QComboBox::currentIndexChanged, this, Catching(&AnalyseForm::ChooseSeparator));
    method_ = new CatchingWidget<QComboBox>;
    // Rate constants are measured with errors that grow with k, so weights 1/k²
    // fit them as measured; the published comparisons of the methods agree.
    FillMethodChoice(*method_, analysis::Method::Relative);
    constants_ = new CatchingWidget<QComboBox>;
    FillConstantsChoice(*constants_);
    gibbsCelsius_ = new CatchingWidget<QLineEdit>;
    // As narrow as the table: the long titles of the methods are read in the open list.
    for (QComboBox* box : {decimalSeparator_, method_, constants_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }
    connect(method_, &QComboBox::currentIndexChanged, this, Catching(&AnalyseForm::Fit));
    connect(constants_, &QComboBox::currentIndexChanged, this, Catching(&AnalyseForm::Fit));
    connect(gibbsCelsius_, &QLineEdit::textChanged, this, Catching(&AnalyseForm::Fit));

    auto* controls = new CatchingWidget<QWidget>;
    auto* form = new QFormLayout(controls);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(LabelFor(QStringLiteral("De&zimaltrennzeichen:"), decimalSeparator_), decimalSeparator_);
    form->addRow(LabelFor(QStringLiteral("&Verfahren:"), method_), method_);
    form->addRow(LabelFor(QStringLiteral("&Konstanten:"), constants_), constants_);
    gibbsLabel_ = LabelFor({}, gibbsCelsius_);  // titled by ShowReading, in the table's unit of T
    form->addRow(gibbsLabel_, gibbsCelsius_);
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
    connect(report, &QAction::triggered, this, [this] { RunCatching(Failures(), this, [&] { SaveWindowReportAs(Report(), this); }); });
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
         {AddAction(edit, QStringLiteral("&Kopieren"), QKeySequence::Copy, [this] { editing_->Copy(); }),
          AddAction(edit, QStringLiteral("&Einfügen"), QKeySequence::Paste, [this] { editing_->Paste(); }),
          AddAction(edit, QStringLiteral("Zellen &leeren"), QKeySequence::Delete, [this] { editing_->ClearCells(); })}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        removeAction(action);
        tableView_->addAction(action);
    }
    edit->addSeparator();
    AddAction(edit, QStringLiteral("&Neue Zeile einfügen"), QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { editing_->InsertRow(); });
    AddAction(edit, QStringLiteral("Zeilen lö&schen"), QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { editing_->RemoveRows(); });
    AddAction(edit, QStringLiteral("Punkt &auslassen oder aufnehmen"), QKeySequence(Qt::CTRL | Qt::Key_L),
              [this] { editing_->ToggleInFit(); });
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
    return AddAction(menu, text, key, [this, handler] { (this->*handler)(); });
}

QAction* AnalyseForm::AddAction(QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> command) {
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    addAction(action);  // its key works wherever the focus is in the window
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCatching(Failures(), this, [&] { command(); }); });
    return action;
}

std::function<void()> AnalyseForm::Catching(void (AnalyseForm::*handler)()) {
    return [this, handler] { RunCatching(Failures(), this, [&] { (this->*handler)(); }); };
}

analysis::Method AnalyseForm::ChosenMethod() const { return analyse::ChosenMethod(*method_); }

const analysis::MethodFit& AnalyseForm::ChosenFit() const { return table_.Document().ChosenFit(); }

QString AnalyseForm::Summary() const {
    return Text(analysis::FitSummary(table_.Document().Points(), Separator()));
}

bool AnalyseForm::ComparisonShown() const {
    return comparison_ && resultTabs_->currentWidget() == comparison_->parentWidget();
}

void AnalyseForm::Fit() {
    analysis::MeasurementDocument& document = table_.Choices();
    document.ChooseMethod(ChosenMethod());
    document.ChooseConstants(ChosenConstants(*constants_));
    document.SetGibbsTemperature(gibbsCelsius_->text().toStdString());
    document.ChooseMonteCarlo({monteCarlo_->Samples(), monteCarlo_->Seed()});
    // The other methods only when shown ("Alle Verfahren", ResultsText): on
    // 100,000 points each fit takes a tenth of a second.
    document.Refit(ComparisonShown() ? analysis::FitScope::AllMethods : analysis::FitScope::ChosenMethod);
    const char separator = Separator();
    const analysis::MethodFit& chosen = ChosenFit();
    points_ = PointsOf(table_);
    summary_->setText(Summary());
    result_->setPlainText(Text(ResultPaneText()));
    if (ComparisonShown()) ShowComparison();
    plotData_ = chart::EyringPlotOf(points_.plotted, chosen.result ? &*chosen.result : nullptr, separator);
    plotData_.rateUnit = Text(analysis::FittedRateUnitName(table_.Units().rate.order));
    if (plot_) plot_->SetData(plotData_, separator);
    gibbsCelsius_->setPlaceholderText(
        chosen.result ? Text(analysis::GibbsPlaceholder(*chosen.result, table_.Units().temperature, separator))
                      : QString());
    ShowStatus();
}

const std::vector<analysis::MethodFit>& AnalyseForm::Fits() {
    table_.Choices().Refit(analysis::FitScope::AllMethods);
    return table_.Document().Fits();
}

void AnalyseForm::ShowComparison() {
    if (!comparison_) {
        // Built when first shown: the window's first picture shows the chosen method alone.
        comparison_ = NewResultView(QStringLiteral("Alle Verfahren"));
        resultTabs_->widget(ComparisonTab)->layout()->addWidget(comparison_);
        comparison_->show();
    }
    comparison_->setPlainText(Text(analysis::ComparisonText(Fits(), Separator())));
}

void AnalyseForm::ShowStatus() {
    const QModelIndex current = tableView_->currentIndex();
    QString message = Text(table_.Document().GibbsVerdict().error);
    if (message.isEmpty() && current.isValid())
        message = table_.CellMessage(current.row(), static_cast<MeasurementTable::Column>(current.column()));
    if (message.isEmpty()) statusBar_->clearMessage();
    else statusBar_->showMessage(message);
}

void AnalyseForm::ToggleInFitOfPoint(int plotted) {
    const std::size_t row = table_.Document().Points().plotted.at(plotted).row;
    table_.SetInFit(static_cast<int>(row), !table_.Rows()[row].inFit);
}

std::string AnalyseForm::ResultPaneText() const {
    const analysis::MeasurementDocument& document = table_.Document();
    return analysis::ResultPaneText(document.Fits(), ChosenMethod(), table_.Units(), document.MonteCarloNote(), Separator());
}

void AnalyseForm::Open() {
    if (!MayDropChanges()) return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Messwerte öffnen"), QFileInfo(file_).path(),
                                                      QStringLiteral("Messwerte (*.csv *.tsv *.txt);;Alle Dateien (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void AnalyseForm::OpenOnStart(const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    QMetaObject::invokeMethod(this, [this, arguments] {
        RunCatching(Failures(), this, [&] {
            OpenFile(arguments[0]);
            if (arguments.size() > 1)
                throw numtext::Exception(
                    QStringLiteral("Nur eine Datei auf einmal: „%1“ wird nicht geöffnet").arg(arguments[1]).toStdString());
        });
    }, Qt::QueuedConnection);
}

void AnalyseForm::OpenFile(const QString& path) {
    // Read whole before anything changes: a file that cannot be read leaves the table as it was.
    const analysis::MeasurementReading reading = ReadMeasurementFile(path, Separator());
    table_.UndoStack().beginMacro(QStringLiteral("Öffnen"));
    table_.UndoStack().push(new FileNameCommand(file_, path, [this] { ShowTitle(); }));
    table_.Replace(reading);
    table_.UndoStack().endMacro();
    table_.MarkSaved();
    if (!reading.notes.empty()) statusBar_->showMessage(NotesText(reading.notes));
}

void AnalyseForm::TakeTraceRates(const QString& text) {
    // Written with the window's separator: read with it, as a file of the window.
    const QByteArray bytes = text.toUtf8();
    const analysis::MeasurementReading reading = analysis::ReadMeasurementText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), {.usualDecimalSeparator = Separator()});
    table_.UndoStack().beginMacro(QStringLiteral("In die Eyring-Tabelle"));
    table_.Replace(reading);
    table_.UndoStack().endMacro();
    pageBar_->setCurrentIndex(0);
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
    WriteMeasurementFile(path, table_.Document());
    file_ = path;
    table_.MarkSaved();
    ShowTitle();
}

void AnalyseForm::SavePlotAs() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Diagramm speichern"),
                                                      QFileInfo(file_).path() + QStringLiteral("/eyring.png"),
                                                      QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"), &filter);
    if (!path.isEmpty()) SavePlot(WithFilterExtension(path, filter));
}

void AnalyseForm::SavePlot(const QString& path) {
    chart::SaveEyringPlot(plotData_, path, QSize(1200, 1000), KeepingTableFile(file_));
}

QString AnalyseForm::ResultsText() {
    const char separator = Separator();
    return Summary() + QStringLiteral("\n\n") + Text(ResultPaneText())
           + QStringLiteral("\n\n") + Text(analysis::ComparisonText(Fits(), separator)) + u'\n';
}

WindowReport AnalyseForm::Report() const {
    return {table_, ChosenFit(), QString(windowTitle()).remove(QStringLiteral("[*]")), file_};
}

void AnalyseForm::CopyResults() {
    QGuiApplication::clipboard()->setText(chart::Utf8Text(
        analysis::CopiedText(ChosenFit(), DocumentPointsOf(points_), table_.Units().rate.order, Separator())));
}

void AnalyseForm::CloseWindow() { close(); }

void AnalyseForm::PlaceBeforeFirstShowing() {
    // On a small or highly scaled screen the window shrinks to fit, status line included.
    CentreIn(*this, screen()->availableGeometry(), true);
}

void AnalyseForm::ChooseSeparator() { table_.SetDecimalSeparator(ChosenDecimalSeparator(*decimalSeparator_)); }

void AnalyseForm::ShowReading() {
    const QSignalBlocker quiet(decimalSeparator_);  // the choices follow the table; no edit of them
    ChooseDecimalSeparator(*decimalSeparator_, Separator());
    unitChoices_->Show(table_.Units());
    QString gibbs = Text(analysis::GibbsTemperatureTitle(table_.Units()));
    gibbsLabel_->setText(gibbs.replace(QStringLiteral(" T "), QStringLiteral(" &T ")) + u':');  // Alt+T goes there
}

void AnalyseForm::ShowTitle() {
    setWindowTitle(file_.isEmpty() ? Title + QStringLiteral("[*]")
                                   : Title + QStringLiteral(" – ") + QFileInfo(file_).fileName() + QStringLiteral("[*]"));
    setWindowModified(!table_.UndoStack().isClean());
}

bool AnalyseForm::MayDropChanges() {
    const bool unsaved = !table_.UndoStack().isClean()
                         && std::any_of(table_.Rows().begin(), table_.Rows().end(),
                                        [](const analysis::MeasurementRow& row) { return !row.IsBlank(); });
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

}  // namespace analyse
