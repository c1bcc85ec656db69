// The analysis window as a user drives it: pasting, typing, clicking the plot,
// files; the fits it shows are checked against the analysis library.
#include "FailingOnce.h"
#include "WindowFixture.h"
#include "GuiTestMain.h"

#include <ui/Application.h>
#include <ui/failures/Catching.h>
#include <ui/failures/CatchingWidget.h>

#include <analysis/Fit.h>
#include <analysis/FitInput.h>
#include <analysis/OutputFile.h>
#include <analysis/FitText.h>
#include <chart/EyringPlotView.h>
#include <chart/FitText.h>

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QGraphicsTextItem>
#include <QStandardItemModel>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <memory>

#include <sys/resource.h>

using analyse::AnalyseForm;
using analysis::MeasurementRow;
using analyse::MeasurementTable;
using analyse::PointsOf;
using ui::Application, ui::CatchingScrollArea, ui::CatchingWidget;

namespace {

// Lente, Fábián and Poë, New J. Chem. 2005, 29, 759, supplementary table:
// H+ + S2O6²⁻, T in °C and k in 1/(M s), as cells copied from a spreadsheet
// under a German locale.
const QString PublishedCells = QStringLiteral(
    "50,0\t9,54E-07\n55,0\t1,91E-06\n60,0\t3,76E-06\n65,0\t7,33E-06\n70,0\t1,38E-05\n"
    "75,0\t2,56E-05\n80,0\t4,71E-05\n85,0\t8,43E-05\n90,0\t1,47E-04\n");

const std::vector<analysis::Point> PublishedPoints{{50, 9.54e-7}, {55, 1.91e-6}, {60, 3.76e-6},
                                                   {65, 7.33e-6}, {70, 1.38e-5}, {75, 2.56e-5},
                                                   {80, 4.71e-5}, {85, 8.43e-5}, {90, 1.47e-4}};

int MethodIndex(analysis::Method method) { return static_cast<int>(method); }

}  // namespace

class AnalyseWindowTest : public WindowFixture {
    Q_OBJECT

    // "Alle Verfahren" as shown: its tab chosen, whose view comes with its first showing.
    QPlainTextEdit* ComparisonView() const {
        Child<QTabWidget>()->setCurrentIndex(1);
        QCoreApplication::processEvents();  // laid out
        return Child<QPlainTextEdit>(QStringLiteral("Alle Verfahren"));
    }
    QString Comparison() const { return ComparisonView()->toPlainText(); }
    QString Status() const { return Child<QStatusBar>()->currentMessage(); }
    // The choice box holding an item of `data`, and that item made the current one.
    QComboBox* Choose(const QString& data) const {
        for (QComboBox* box : form->findChildren<QComboBox*>())
            if (const int item = box->findData(data); item >= 0) {
                box->setCurrentIndex(item);
                return box;
            }
        qFatal("no choice of %s", qPrintable(data));
    }
    void ChooseMethod(analysis::Method method) { Choose(chart::Utf8Text(analysis::MethodName(method))); }
    const analysis::FitResult& Shown(analysis::Method method) const {
        const auto& fits = form->Fits();
        const analysis::MethodFit& fit =
            *std::find_if(fits.begin(), fits.end(), [method](const auto& fit) { return fit.method == method; });
        if (!fit.result) qFatal("no fit shown: %s", fit.failure.c_str());
        return *fit.result;
    }

    using Chart = chart::EyringPlotView::Chart;
    QWidget* Viewport(Chart chart) const {
        return Child<QChartView>(chart == Chart::Plot ? QStringLiteral("Eyring-Diagramm") : QStringLiteral("Residuen"))
            ->viewport();
    }
    // Where point `index` is drawn in `chart`, in its viewport's coordinates.
    QPoint PointAt(int index, Chart chart = Chart::Plot) const {
        auto* plot = Child<chart::EyringPlotView>();
        return Viewport(chart)->mapFrom(plot, plot->PointPosition(index, chart));
    }
    // A click on a point, and the refit it asks for, which the plot reports
    // from the event loop.
    void ClickPoint(int index, Chart chart = Chart::Plot) {
        QSignalSpy clicked(Child<chart::EyringPlotView>(), &chart::EyringPlotView::PointClicked);
        QTest::mouseClick(Viewport(chart), Qt::LeftButton, {}, PointAt(index, chart));
        QTRY_COMPARE(clicked.count(), 1);
    }
    std::vector<bool> Excluded() const {
        std::vector<bool> excluded;
        for (const MeasurementRow& row : form->Table().Rows()) excluded.push_back(!row.inFit);
        return excluded;
    }
    QByteArray FileContent(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    // At 1000×720 it reached past small and highly scaled screens, the results
    // and the status line out of reach.
    void windowOpensWithinTheAvailableScreen() {
        const QRect available = form->screen()->availableGeometry();
        QVERIFY2(available.contains(form->frameGeometry()),
                 qPrintable(QString("%1×%2 at %3,%4 on %5×%6").arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height()).arg(form->frameGeometry().x())
                                .arg(form->frameGeometry().y()).arg(available.width()).arg(available.height())));
        QVERIFY(available.contains(Child<QStatusBar>()->mapToGlobal(Child<QStatusBar>()->rect().bottomRight())));
    }

    // At the default size the R² column of "Alle Verfahren" and the curve's
    // values in the legend of a plot with a point left out were cut. Where the
    // screen holds the default size (the run on a laptop's screen); a smaller
    // one shrinks the window to fit, see above.
    void atTheDefaultSizeNothingIsCut() {
        if (!form->screen()->availableGeometry().contains(QRect(QPoint(), form->frameSize() + QSize(1, 1))))
            QSKIP("the screen is smaller than the window's default size");
        Paste(PublishedCells);
        ClickPoint(4);  // "ausgelassen" joins the legend
        QPlainTextEdit* comparison = ComparisonView();
        const int margins = 2 * int(comparison->document()->documentMargin()) + 2;
        for (const QString& line : comparison->toPlainText().split(u'\n'))
            QVERIFY2(comparison->fontMetrics().horizontalAdvance(line) + margins <= comparison->viewport()->width(),
                     qPrintable(line));
        // The legend's texts as drawn: each marker's label whole, none shortened to "…".
        auto* plot = Child<QChartView>(QStringLiteral("Eyring-Diagramm"));
        QCoreApplication::processEvents();
        QStringList drawn;
        for (QGraphicsItem* item : plot->scene()->items())
            if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible()) drawn << text->toPlainText();
        int labels = 0;
        for (QLegendMarker* marker : plot->chart()->legend()->markers())
            if (marker->isVisible()) {
                ++labels;
                QVERIFY2(drawn.contains(marker->label()), qPrintable(marker->label() + " in " + drawn.join(" | ")));
            }
        QCOMPARE(labels, 4);
    }

    // The method and the constants were read by their place in the boxes: a box
    // built in another order fitted by another method than the one shown.
    void choiceIsReadFromTheItemsDataNotItsPlace() {
        Paste(PublishedCells);
        QComboBox* methods = Choose(QStringLiteral("eyring"));
        auto* model = qobject_cast<QStandardItemModel*>(methods->model());
        QVERIFY(model);
        model->insertRow(0, model->takeRow(methods->findData(QStringLiteral("heat-capacity"))));  // another order
        for (analysis::Method method : analysis::AllMethods) {
            Choose(chart::Utf8Text(analysis::MethodName(method)));
            QCOMPARE(form->ChosenMethod(), method);
            QVERIFY2(Result().startsWith(QStringLiteral("Verfahren ") + chart::Utf8Text(analysis::InfoOf(method).displayName)),
                     qPrintable(Result()));
        }
        QComboBox* constants = Choose(QStringLiteral("codata2018"));
        auto* constantsModel = qobject_cast<QStandardItemModel*>(constants->model());
        constantsModel->insertRow(0, constantsModel->takeRow(constants->findData(QStringLiteral("codata2018"))));
        Choose(QStringLiteral("ardelvik"));
        QCOMPARE(Shown(analysis::Method::Eyring).constants.name, analysis::ArdelvikConstants.name);
    }

    // A file written with decimal points, opened under a comma locale, had every cell marked bad.
    void cellsWithDecimalPointsAreReadWithAPoint_data() {
        QTest::addColumn<bool>("opened");  // else pasted
        QTest::addColumn<QString>("said");
        QTest::newRow("opened file") << true << "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.";
        QTest::newRow("pasted cells") << false << "Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen.";
    }
    void cellsWithDecimalPointsAreReadWithAPoint() {
        QFETCH(bool, opened);
        QFETCH(QString, said);
        const QString points = QStringLiteral("T in °C\tk in L/(mol·s)\n") + QString(PublishedCells).replace(u',', u'.');
        if (opened) {
            WriteFile(Path("punkte.tsv"), points.toUtf8());
            form->OpenFile(Path("punkte.tsv"));
        } else {
            Paste(points);
        }
        QCOMPARE(Status(), said);
        QComboBox* separator = Choose(QStringLiteral("."));
        QCOMPARE(separator->currentText(), QStringLiteral("Punkt"));
        QVERIFY(PointsOf(form->Table()).badRows.empty());
        QCOMPARE(Shown(analysis::Method::Relative).parameters[0].value,
                 analysis::Fit(PublishedPoints, analysis::Method::Relative).parameters[0].value);
        QVERIFY2(Result().contains(QStringLiteral("\nΔH‡ = 120.27 ± 0.15 kJ/mol")), qPrintable(Result()));
        form->SaveFile(Path("punkte.csv"));  // written with the chosen separator, cells apart by ","
        QVERIFY(FileContent(Path("punkte.csv")).startsWith("T in °C,k in L/(mol·s)\n50.0,9.54E-07\n"));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);  // the open or paste, with the switch
        QVERIFY(form->Table().Rows().empty());
        QCOMPARE(separator->currentData().toString(), QStringLiteral(","));
    }

    void separatorChosenByHandReadsTheCellsAgain() {
        Paste(PublishedCells);
        QComboBox* separator = Choose(QStringLiteral("."));
        QCOMPARE(PointsOf(form->Table()).badRows.size(), std::size_t(9));
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].rate), QStringLiteral("9,54E-07"));  // the texts stay
        QCOMPARE(form->Table().UndoStack().undoText(), QStringLiteral("Dezimaltrennzeichen ändern"));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(separator->currentData().toString(), QStringLiteral(","));
        QVERIFY(PointsOf(form->Table()).badRows.empty());
        QCOMPARE(Shown(analysis::Method::Relative).n, 9);
    }

    // With most rows bad the fit of the few others was shown as the result.
    void mostRowsBadShowNoFitButSayWhy_data() {
        QTest::addColumn<int>("bad");
        QTest::addColumn<QString>("warning");  // empty: the others are fitted
        QTest::newRow("half bad: the others fitted, the bad marked") << 4 << "";
        QTest::newRow("five of eight") << 5 << "5 von 8 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen";
        QTest::newRow("six of eight") << 6 << "6 von 8 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen";
    }
    void mostRowsBadShowNoFitButSayWhy() {
        QFETCH(int, bad);
        QFETCH(QString, warning);
        QStringList lines = PublishedCells.split(u'\n').mid(0, 8);
        for (int i = 0; i < bad; ++i) lines[i].replace(u',', u'.');  // with a point, and a comma elsewhere: nothing switched
        Paste(lines.join(u'\n') + u'\n');
        QCOMPARE(PointsOf(form->Table()).badRows.size(), std::size_t(bad));
        auto* summary = Child<QStatusBar>()->findChildren<QLabel*>().front();
        if (warning.isEmpty()) {
            QCOMPARE(Shown(analysis::Method::Relative).n, 8 - bad);
            QCOMPARE(summary->text(), form->ResultsText().section(u'\n', 0, 0));
            return;
        }
        const QString noFit = QStringLiteral("Keine Anpassung: ") + warning;
        for (const analysis::MethodFit& fit : form->Fits()) QVERIFY(!fit.result);
        QVERIFY2(Result().contains(u'\n' + noFit + u'\n'), qPrintable(Result()));
        QVERIFY2(Comparison().contains(QStringLiteral("keine Anpassung: ") + warning), qPrintable(Comparison()));
        QCOMPARE(summary->text(), noFit);
        QCOMPARE(form->ResultsText().section(u'\n', 0, 0), noFit);
        QVERIFY(Child<chart::EyringPlotView>()->Data().curve.empty());
        QCOMPARE(Child<chart::EyringPlotView>()->Data().points.size(), std::size_t(8 - bad));  // the good ones drawn
    }

    void startsWithRelativeAndAnEmptyTable() {
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Ardelvik Eyring-Analyse"));
        QCOMPARE(form->ChosenMethod(), analysis::Method::Relative);
        QVERIFY2(Result().contains(QStringLiteral("Keine Anpassung: Zu wenige Messpunkte")), qPrintable(Result()));
    }

    // The paper prints values and errors as in the rows below. For relative it
    // prints errors of 0.16 and 0.46 where s²(JᵀWJ)⁻¹ gives 0.153 and 0.446 (its
    // program estimated them about 4 % larger), so the values alone are compared;
    // for nonlinear its minimiser stopped short (118.80 ± 0.41 against the
    // minimum's 118.79 ± 0.39), so only the digits that agree are.
    void publishedDataSetPastedGivesThePublishedFit_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("dH");
        QTest::addColumn<QString>("dS");
        QTest::newRow("eyring") << MethodIndex(analysis::Method::Eyring) << "ΔH‡ = 120,27 ± 0,15 kJ/mol"
                                << "ΔS‡ = 11,33 ± 0,45 J/(mol·K)";
        QTest::newRow("gibbs") << MethodIndex(analysis::Method::Gibbs) << "ΔH‡ = 120,25 ± 0,16 kJ/mol"
                               << "ΔS‡ = 11,29 ± 0,46 J/(mol·K)";
        QTest::newRow("relative, values") << MethodIndex(analysis::Method::Relative) << "ΔH‡ = 120,27 ±"
                                          << "ΔS‡ = 11,33 ±";
        QTest::newRow("nonlinear, agreeing digits") << MethodIndex(analysis::Method::Nonlinear) << "ΔH‡ = 118,"
                                                    << "ΔS‡ = 7,2 ± 1,1 J/(mol·K)";
    }
    void publishedDataSetPastedGivesThePublishedFit() {
        QFETCH(int, method);
        QFETCH(QString, dH);
        QFETCH(QString, dS);
        Paste(PublishedCells);
        ChooseMethod(analysis::AllMethods[method]);
        QVERIFY2(Result().contains(QStringLiteral("n = 9\n")), qPrintable(Result()));
        QVERIFY2(Result().contains(QStringLiteral("\n") + dH), qPrintable(Result()));
        QVERIFY2(Result().contains(QStringLiteral("\n") + dS), qPrintable(Result()));
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].rate), QStringLiteral("9,54E-07"));  // as pasted
        QVERIFY(Status().isEmpty());
    }

    void everyMethodShowsWhatTheLibraryFits() {
        Paste(PublishedCells);
        for (analysis::Method method : analysis::AllMethods) {
            const analysis::FitResult expected = analysis::Fit(PublishedPoints, method);
            const analysis::FitResult& shown = Shown(method);
            QCOMPARE(shown.parameters[0].value, expected.parameters[0].value);
            QCOMPARE(shown.parameters[1].se, expected.parameters[1].se);
            QCOMPARE(shown.dG.estimate.value, expected.dG.estimate.value);
            const bool compared = method != analysis::Method::HeatCapacity;  // the side-by-side view has the straight fits
            for (int i = 0; compared && i < 2; ++i)
                QVERIFY2(Comparison().contains(chart::EstimateText(expected.parameters[i], ',')), qPrintable(Comparison()));
        }
    }

    void badCellIsMarkedLeftOutAndBackWhenFixed_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << 0 << "abc" << "'abc' ist kein gültiger Gleitkommawert";
        QTest::newRow("decimal point under a comma locale") << 0 << "60.0" << "'60.0' ist kein gültiger Gleitkommawert";
        QTest::newRow("k of 0") << 1 << "0" << "'0' ist kein gültiges k: k muss größer als 0 sein";
        QTest::newRow("negative k") << 1 << "-3,76E-06" << "'-3,76E-06' ist kein gültiges k: k muss größer als 0 sein";
        QTest::newRow("absolute zero") << 0 << "-273,15"
                                       << "'-273,15' ist keine gültige Temperatur: T muss über -273,15 °C liegen";
        QTest::newRow("empty cell") << 1 << "" << "'' ist kein gültiger Gleitkommawert";
    }
    void badCellIsMarkedLeftOutAndBackWhenFixed() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Paste(PublishedCells);
        const MeasurementRow good = form->Table().Rows()[2];
        Type(2, column, text);
        const QModelIndex cell = form->Table().index(2, column);
        QCOMPARE(cell.data(Qt::EditRole).toString(), text);  // kept as typed
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), message);
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        const QModelIndex inFit = form->Table().index(2, MeasurementTable::FitColumn);
        QCOMPARE(inFit.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);  // it is not in the fit
        QCOMPARE(inFit.data(Qt::ToolTipRole).toString(), QStringLiteral("ungültig, nicht im Fit"));
        QTableView* view = TableView();
        view->setCurrentIndex(cell);
        QCOMPARE(Status(), QStringLiteral("Zeile 3, Spalte %1: %2").arg(column + 1).arg(message));
        std::vector<analysis::Point> others = PublishedPoints;
        others.erase(others.begin() + 2);
        QCOMPARE(Shown(analysis::Method::Relative).parameters[0].value,
                 analysis::Fit(others, analysis::Method::Relative).parameters[0].value);
        QVERIFY2(Result().contains(QStringLiteral("n = 8\n")), qPrintable(Result()));
        QCOMPARE(form->ResultsText().section(u'\n', 0, 0),
                 QStringLiteral("8 Messpunkte im Fit; 1 ungültige Zeile nicht im Fit: 3"));

        Type(2, column, QString::fromStdString(column == 0 ? good.temperature : good.rate));
        QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
        QCOMPARE(inFit.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        QVERIFY(Status().isEmpty());
        QCOMPARE(Shown(analysis::Method::Relative).parameters[0].value,
                 analysis::Fit(PublishedPoints, analysis::Method::Relative).parameters[0].value);
    }

    // Qt guesses rich text in tooltips and labels: a pasted "<h1>…" showed a
    // heading and an image in the cell's tooltip.
    void markupTypedIsShownAsPlainTextEverywhere() {
        const QString markup = QStringLiteral("<h1>GROSS</h1><img src=x>");
        Paste(markup + QStringLiteral("\t1,2E-05\n"));
        const QModelIndex cell = form->Table().index(0, 0);
        const QString message = QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(markup);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), message);
        QTableView* view = TableView();
        const QPoint at = view->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QLabel* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("qtooltip_label")) tip = qobject_cast<QLabel*>(widget);
        QVERIFY(tip);
        QTextDocument drawn;
        drawn.setHtml(tip->text());
        QCOMPARE(drawn.toPlainText(), message);  // as drawn: the markup's characters, no heading, no image
        view->setCurrentIndex(cell);
        QCOMPARE(Status(), QStringLiteral("Zeile 1, Spalte 1: ") + message);
        QCOMPARE(Child<QStatusBar>()->findChildren<QLabel*>().front()->textFormat(), Qt::PlainText);
        // A box names a file as typed.
        watcher->Expect();
        form->OpenOnStart({Path(QStringLiteral("<b>fett</b>.csv"))});
        QTRY_COMPARE(watcher->boxes.size(), 1);
        QVERIFY2(watcher->boxes[0].text.contains(QStringLiteral("<b>fett</b>.csv")), qPrintable(watcher->boxes[0].text));
        QCOMPARE(watcher->boxes[0].labelFormat, Qt::PlainText);
    }

    // ardelvik-analyse FILE, as the desktop entry's %f starts it.
    void fileNamedOnTheCommandLineIsOpenedOnceShown_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("box");  // its text's beginning, naming the last file; empty: none
        QTest::newRow("one file") << QStringList{"m.csv"} << 9 << QString();
        QTest::newRow("no such file") << QStringList{"fehlt.csv"} << 0 << QStringLiteral("„%1“ lässt sich nicht öffnen");
        QTest::newRow("two files: the first opened, the second refused")
            << QStringList{"m.csv", "n.csv"} << 9 << QStringLiteral("Nur eine Datei auf einmal: „%1“ wird nicht geöffnet");
    }
    void fileNamedOnTheCommandLineIsOpenedOnceShown() {
        QFETCH(QStringList, names);
        QFETCH(int, rows);
        QFETCH(QString, box);
        WriteFile(Path("m.csv"), QStringLiteral("T in °C;k in L/(mol·s)\n").toUtf8() + QString(PublishedCells).replace(u'\t', u';').toUtf8());
        QStringList paths;
        for (const QString& name : names) paths << Path(name);
        if (!box.isEmpty()) watcher->Expect();
        form->OpenOnStart(paths);
        QCOMPARE(form->Table().Rows().size(), std::size_t(0));  // from the event loop, once shown
        if (box.isEmpty()) QTRY_COMPARE(form->Table().Rows().size(), std::size_t(rows));
        else {
            QTRY_COMPARE(watcher->boxes.size(), 1);
            const QString expected = box.arg(paths.last());
            QVERIFY2(watcher->boxes[0].text.startsWith(expected), qPrintable(watcher->boxes[0].text));
            QCOMPARE(form->Table().Rows().size(), std::size_t(rows));
        }
        if (rows > 0) QCOMPARE(form->windowTitle(), QStringLiteral("Ardelvik Eyring-Analyse – m.csv[*]"));
    }

    void clickOnAPointLeavesItOutAndAgainTakesItBack() {
        Paste(PublishedCells);
        ChooseMethod(analysis::Method::Eyring);
        ClickPoint(4);
        std::vector<analysis::Point> others = PublishedPoints;
        others.erase(others.begin() + 4);
        const analysis::FitResult without = analysis::Fit(others, analysis::Method::Eyring);
        QCOMPARE(form->Table().index(4, MeasurementTable::FitColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        QVERIFY(Child<chart::EyringPlotView>()->Data().points[4].excluded);
        QCOMPARE(Shown(analysis::Method::Eyring).parameters[0].value, without.parameters[0].value);
        QCOMPARE(Shown(analysis::Method::Eyring).parameters[1].se, without.parameters[1].se);
        QVERIFY2(Result().contains(chart::ParameterText(without, 0, ',')), qPrintable(Result()));
        QCOMPARE(form->ResultsText().section(u'\n', 0, 0), QStringLiteral("8 Messpunkte im Fit; 1 ausgelassen"));

        ClickPoint(4);
        QVERIFY(!Child<chart::EyringPlotView>()->Data().points[4].excluded);
        QCOMPARE(Shown(analysis::Method::Eyring).parameters[0].value,
                 analysis::Fit(PublishedPoints, analysis::Method::Eyring).parameters[0].value);
    }

    // The marker of the last row was deleted by the refit while its own mouse
    // handler still ran: a series that shrinks loses its last marker.
    void clickingTheLastRowsPointAgainAndAgainKeepsTheWindowWhole_data() {
        QTest::addColumn<int>("chart");
        QTest::newRow("in the plot") << int(Chart::Plot);
        QTest::newRow("in the residuals") << int(Chart::Residuals);
    }
    void clickingTheLastRowsPointAgainAndAgainKeepsTheWindowWhole() {
        QFETCH(int, chart);
        Paste(PublishedCells);
        for (int click = 1; click <= 6; ++click) {
            ClickPoint(8, Chart(chart));
            QCOMPARE(!form->Table().Rows()[8].inFit, click % 2 == 1);
            QCOMPARE(Shown(analysis::Method::Relative).n, click % 2 == 1 ? 8 : 9);
            QCOMPARE(Child<chart::EyringPlotView>()->Data().points[8].excluded, click % 2 == 1);
        }
    }

    void pressOnAPointThenUndoThenReleaseTogglesNoOtherRow() {
        Paste(PublishedCells);
        TableView()->setCurrentIndex(form->Table().index(3, MeasurementTable::TemperatureColumn));
        QTest::keyClick(TableView(), Qt::Key_L, Qt::ControlModifier);  // T = 65 left out
        QSignalSpy clicked(Child<chart::EyringPlotView>(), &chart::EyringPlotView::PointClicked);
        const QPoint on80 = PointAt(6);
        QTest::mousePress(Viewport(Chart::Plot), Qt::LeftButton, {}, on80);
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);  // T = 65 back in: the points move
        const bool stillOn80 = (PointAt(6) - on80).manhattanLength() <= 5;
        QTest::mouseRelease(Viewport(Chart::Plot), Qt::LeftButton, {}, on80);
        QTest::qWait(50);  // the click, if any, comes from the event loop
        std::vector<bool> expected(9, false);
        expected[6] = stillOn80;  // the point under the release, as now drawn, or none
        QCOMPARE(Excluded(), expected);
        QCOMPARE(clicked.count(), stillOn80 ? 1 : 0);
    }

    void pressReleasedFarFromThePointTogglesNothing() {
        Paste(PublishedCells);
        const QPoint on80 = PointAt(6);
        QTest::mousePress(Viewport(Chart::Plot), Qt::LeftButton, {}, on80);
        QTest::mouseRelease(Viewport(Chart::Plot), Qt::LeftButton, {}, on80 + QPoint(60, 0));
        QTest::qWait(50);
        QCOMPARE(Excluded(), std::vector<bool>(9, false));
    }

    void keysLeaveOutAndTakeBackAPoint() {
        Paste(PublishedCells);
        TableView()->setCurrentIndex(form->Table().index(3, MeasurementTable::TemperatureColumn));
        QTest::keyClick(TableView(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!form->Table().Rows()[3].inFit);
        QTest::keyClick(TableView(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(form->Table().Rows()[3].inFit);
        TableView()->setCurrentIndex(form->Table().index(3, MeasurementTable::FitColumn));
        QTest::keyClick(TableView(), Qt::Key_Space);
        QVERIFY(!form->Table().Rows()[3].inFit);
        QCOMPARE(Shown(analysis::Method::Relative).n, 8);
    }

    // The first value typed into the row to type into made a new row, and the
    // current cell moved on with the row to type into: k landed a row lower.
    void typingANewRowByHandTabStaysInTheRow() {
        TableView()->setFocus();
        TableView()->setCurrentIndex(form->Table().index(0, MeasurementTable::TemperatureColumn));
        QTest::keyClick(TableView(), '5');  // a key starts the editor, which takes the rest
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9,54E-7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QString::fromStdString(form->Table().Rows().back().rate), QStringLiteral("9,54E-7"));  // taken from the event loop
        QCOMPARE(form->Table().Rows().size(), std::size_t(1));
        QCOMPARE(form->Table().Rows()[0], (MeasurementRow{"50", "9,54E-7"}));
        QCOMPARE(TableView()->currentIndex(), form->Table().index(0, MeasurementTable::RateColumn));
    }

    void hugeCellIsShownShortAndKeptWhole() {
        const QString huge = QStringLiteral("1,") + QString(1 << 20, u'5');
        Paste(QStringLiteral("50\t") + huge + u'\n');
        const QModelIndex cell = form->Table().index(0, MeasurementTable::RateColumn);
        QCOMPARE(cell.data(Qt::EditRole).toString(), huge);
        QVERIFY(cell.data(Qt::DisplayRole).toString().size() <= 20);
        QVERIFY(cell.data(Qt::ToolTipRole).toString().size() < 1000);
        QTableView* view = TableView();
        // The k column as wide as the shortened text and its mark, not as the
        // cell, which would push the other columns out of sight.
        QVERIFY(view->horizontalHeader()->sectionSize(MeasurementTable::RateColumn)
                < view->fontMetrics().horizontalAdvance(QString(30, u'5')));
        form->SaveFile(Path("gross.csv"));
        QVERIFY(FileContent(Path("gross.csv")).contains(huge.toUtf8()));
    }

    void tableHasTheEditMenuAsContextMenu() {
        Paste(PublishedCells);
        emit TableView()->customContextMenuRequested(QPoint(10, 10));
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        for (const char* text : {"&Kopieren", "&Einfügen", "Zellen &leeren", "Zeilen lö&schen", "Punkt &auslassen oder aufnehmen"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(", ")));
        menu->close();
    }

    void deleteEmptiesTheSelectedCellsAsOneStep() {
        Paste(PublishedCells);
        TableView()->selectionModel()->select(
            QItemSelection(form->Table().index(1, 0), form->Table().index(2, 1)), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(TableView(), Qt::Key_Delete);
        QVERIFY(form->Table().Rows()[1].IsBlank() && form->Table().Rows()[2].IsBlank());
        QCOMPARE(Shown(analysis::Method::Relative).n, 7);  // blank rows are no measurements
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(form->Table().Rows()[2].rate), QStringLiteral("3,76E-06"));
        QCOMPARE(Shown(analysis::Method::Relative).n, 9);
    }

    void savedAndReopenedTableIsTheSame_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << "messwerte.csv";
        QTest::newRow("tsv") << "messwerte.tsv";
    }
    void savedAndReopenedTableIsTheSame() {
        QFETCH(QString, name);
        Paste(PublishedCells);
        Type(3, 1, QStringLiteral(" 7,33e-6 "));  // kept with its blanks
        Type(5, 0, QStringLiteral("x"));          // a bad cell is data too
        ClickPoint(7);                            // the eighth good point
        const std::vector<MeasurementRow> saved = form->Table().Rows();
        QVERIFY(!saved[8].inFit);
        form->SaveFile(Path(name));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Ardelvik Eyring-Analyse – ") + name);

        AnalyseForm reopened;
        reopened.OpenFile(Path(name));
        QVERIFY(reopened.Table().Rows() == saved);
        QCOMPARE(reopened.Fits()[0].result->n, 7);
    }

    // What ardelvik-cli fit and the other front ends read from the window's file:
    // the window's points and, by every method, the window's fit.
    void savedFileReadByTheLibraryGivesTheWindowsPointsAndFit() {
        Paste(PublishedCells);
        form->Table().SetInFit(2, false);
        form->Table().SetInFit(7, false);
        form->SaveFile(Path("links.csv"));
        QFile file(Path("links.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const analysis::Measurements read =
            analysis::ReadMeasurements(std::string_view(bytes.constData(), bytes.size()), analysis::ReadOptions(','));
        QCOMPARE(read.leftOut, 2);
        const std::vector<analysis::Point> shown = PointsOf(form->Table()).fitted;
        QCOMPARE(read.points.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QCOMPARE(read.points[i].celsius, shown[i].celsius);
            QCOMPARE(read.points[i].k, shown[i].k);
        }
        for (const analysis::MethodFit& fit : form->Fits()) {
            QVERIFY2(fit.result, fit.failure.c_str());
            const analysis::FitResult library = analysis::Fit(read.points, fit.method);
            QCOMPARE(library.parameters[0].value, fit.result->parameters[0].value);
            QCOMPARE(library.parameters[1].value, fit.result->parameters[1].value);
        }
    }

    void fileWithoutLeftOutPointsIsTheCommandLinesTwoColumns() {
        Paste(PublishedCells.section(u'\n', 0, 1) + u'\n');
        form->SaveFile(Path("zwei.csv"));
        QFile file(Path("zwei.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("T in °C;k in L/(mol·s)\n50,0;9,54E-07\n55,0;1,91E-06\n"));
    }

    void fileThatCannotBeReadSaysWhyAndKeepsTheTable_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");  // the box's text after the file's name
        QTest::newRow("a unit nobody knows") << QByteArray("T in °F;k\n50;9,54e-7\n")
                                             << "Zeile 1, Spalte 1: 'T in °F': die Einheit '°F' kennt das Programm nicht; bekannt: °C (C) oder K.";
        QTest::newRow("numbers beyond k without a header")
            << QByteArray("50;1;2;3\n")
            << "Zeile 1, Spalte 3: '2' in einer dritten Spalte ohne Kopfzeile: Unsicherheiten brauchen eine Kopfzeile "
               "wie 'u(k)' oder 'u(k) in %'; erlaubt ist sonst 'ja' oder 'nein' (Im Fit)";
        QTest::newRow("unknown unit")
            << QByteArray("T in °F;k\n50;1\n")
            << "Zeile 1, Spalte 1: 'T in °F': die Einheit '°F' kennt das Programm nicht; bekannt: °C (C) oder K.";
        QTest::newRow("third column neither ja nor nein, so no period after its ')'")
            << QByteArray("T;k;Im Fit\n50;1;ja\n55;2;vielleicht\n")
            << "Zeile 3, Spalte 3: 'vielleicht' ist weder 'ja' noch 'nein' (Im Fit)";
    }
    void fileThatCannotBeReadSaysWhyAndKeepsTheTable() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Paste(PublishedCells);
        const std::vector<MeasurementRow> before = form->Table().Rows();
        const int steps = form->Table().UndoStack().count();
        QFile file(Path("schlecht.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        watcher->Expect();
        RunCatching(*Application, form.get(), [&] { form->OpenFile(file.fileName()); });
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, "„" + file.fileName() + "“ lässt sich nicht lesen: " + reason);
        QVERIFY(form->Table().Rows() == before);
        QCOMPARE(form->Table().UndoStack().count(), steps);
    }

    void openingIsUndoneLikeAnyEdit() {
        Paste(PublishedCells);
        QFile file(Path("andere.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("25\t1e-4\n35\t4e-4\n") > 0);
        file.close();
        form->OpenFile(file.fileName());
        QCOMPARE(form->Table().Rows().size(), std::size_t(2));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));
        QVERIFY(form->isWindowModified());
    }

    void openingWithUnsavedChangesAsksFirst() {
        Paste(PublishedCells);
        watcher->Expect();
        QTest::keyClick(TableView(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, QStringLiteral("Die Messwerte sind geändert und nicht gespeichert. Speichern?"));
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));  // no answer: nothing opened
        QVERIFY(form->isWindowModified());
    }

    // Undoing an open gave back the earlier rows under the opened file's name,
    // and Ctrl+S wrote them over it.
    void saveAfterUndoingAnOpenLeavesTheOpenedFileAlone() {
        Paste(PublishedCells);
        form->SaveFile(Path("erste.csv"));
        Type(0, 0, QStringLiteral("49"));  // not saved
        const QByteArray opened("25;1e-4\n35;4e-4\n");
        WriteFile(Path("zweite.csv"), opened);
        form->OpenFile(Path("zweite.csv"));
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Ardelvik Eyring-Analyse – zweite.csv"));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].temperature), QStringLiteral("49"));
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Ardelvik Eyring-Analyse – erste.csv*"));
        QTest::keyClick(TableView(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileContent(Path("zweite.csv")), opened);
        QVERIFY(FileContent(Path("erste.csv")).contains("\n49;9,54E-07\n"));
        QTest::keyClick(TableView(), Qt::Key_Y, Qt::ControlModifier);  // the open again, with its name
        QCOMPARE(form->Table().Rows().size(), std::size_t(2));
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Ardelvik Eyring-Analyse – zweite.csv*"));
    }

    void failedSaveKeepsTheOldFile() {
        Paste(PublishedCells);
        form->SaveFile(Path("alt.csv"));
        QFile old(Path("alt.csv"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray content = old.readAll();
        old.close();
        watcher->Expect(2);
        RunCatching(*Application, form.get(), [&] { form->SaveFile(Path("fehlt/neu.csv")); });
        Type(0, 0, QStringLiteral("50;0"));  // would split its cell when read
        RunCatching(*Application, form.get(), [&] { form->SaveFile(Path("alt.csv")); });
        QCOMPARE(watcher->boxes.size(), 2);
        QVERIFY2(watcher->boxes[0].text.startsWith("„" + Path("fehlt/neu.csv") + "“ kann nicht geschrieben werden: "),
                 qPrintable(watcher->boxes[0].text));
        QCOMPARE(watcher->boxes[1].text, QStringLiteral("Zeile 1, Spalte 1: '50;0' enthält ein Spaltentrennzeichen und "
                                                        "lässt sich so nicht speichern."));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), content);
        QVERIFY(form->isWindowModified());
    }

    // A save of a small table onto a full disk left the file empty, showed no
    // box and cleared the title's mark: the failed flush went unseen. A file
    // size limit (ulimit -f) fails the write as a full disk does, without
    // privileges; the plot, written by the same writer, likewise.
    void saveOntoAFullDiskSaysSoAndKeepsTheOldFileAndTheMark_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Ctrl+S, the table") << "voll.csv";
        QTest::newRow("the plot") << "voll.png";
    }
    void saveOntoAFullDiskSaysSoAndKeepsTheOldFileAndTheMark() {
        QFETCH(QString, name);
        const QString path = Path(name);
        const QByteArray old("T;k\n50;1\n");
        WriteFile(path, old);
        if (name.endsWith(".csv")) form->OpenFile(path);  // the file Ctrl+S saves to
        Paste(PublishedCells);
        analysis::TakeFileSizeLimitsAsFailures();
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit full = saved;
        full.rlim_cur = static_cast<rlim_t>(old.size());
        watcher->Expect();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        if (name.endsWith(".csv")) {
            QTest::keyClick(TableView(), Qt::Key_S, Qt::ControlModifier);
        } else {
            RunCatching(*Application, form.get(), [&] { form->SavePlot(path); });
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, "„" + path + "“ kann nicht geschrieben werden: die Datei würde größer, als "
                                                       "erlaubt ist.");
        QCOMPARE(FileContent(path), old);
        QCOMPARE(QDir(folder.path()).entryList({"." + name + "*"}, QDir::Files | QDir::Hidden), QStringList());  // no new file left
        if (name.endsWith(".csv")) {
            QVERIFY(form->isWindowModified());
            QVERIFY(form->windowHandle()->title().endsWith(u'*'));
        }
    }

    void undoAndRedoOfPasteTypingAndRows() {
        Paste(PublishedCells);
        Type(0, 0, QStringLiteral("49"));
        QTest::keyClick(TableView(), Qt::Key_Plus, Qt::ControlModifier);  // a new row above the current one
        QCOMPARE(form->Table().Rows().size(), std::size_t(10));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].temperature), QStringLiteral("50,0"));
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Table().Rows().empty());
        QTest::keyClick(TableView(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(TableView(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].temperature), QStringLiteral("49"));
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));
    }

    void pastedBlockWiderThanTheTableSaysWhatItLeftOut() {
        Paste(QStringLiteral("1,5E-3\t9\t0,1\t3\n2,5E-3\n"), 0, 1);  // into the k column, on over u(k) and u(T)
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].rate), QStringLiteral("1,5E-3"));
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].rateUncertainty), QStringLiteral("9"));
        QCOMPARE(QString::fromStdString(form->Table().Rows()[0].temperatureUncertainty), QStringLiteral("0,1"));
        QCOMPARE(QString::fromStdString(form->Table().Rows()[1].rate), QStringLiteral("2,5E-3"));
        QCOMPARE(Status(), QStringLiteral("1 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten; ihre Zeilen sind ungültig"));
    }

    // A saved file's text pasted keeps the points its "Im Fit" left out.
    void pastedFileTextKeepsThePointsLeftOut() {
        Paste(QStringLiteral("T in °C;k in L/(mol·s);Im Fit\n50;9,54E-07;ja\n55;1,91E-06;nein\n60;3,76E-06;ja\n"));
        QCOMPARE(Excluded(), (std::vector<bool>{false, true, false}));
        QCOMPARE(PointsOf(form->Table()).fitted.size(), std::size_t(2));
    }

    void gibbsEnergyAtTheTemperatureTyped() {
        Paste(PublishedCells);
        auto* celsius = Child<QLineEdit>();
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            if (edit->placeholderText().startsWith(QStringLiteral("Mitte"))) celsius = edit;
        QCOMPARE(celsius->placeholderText(), QStringLiteral("Mitte: 70"));
        QTest::keyClicks(celsius, QStringLiteral("25"));
        analysis::FitOptions at25;
        at25.gibbsCelsius = 25;
        const analysis::FitResult expected = analysis::Fit(PublishedPoints, analysis::Method::Relative, at25);
        QVERIFY2(Result().contains(QStringLiteral("ΔG‡ bei 25 °C = ") + chart::EstimateText(expected.dG.estimate, ',')),
                 qPrintable(Result()));
        QTest::keyClicks(celsius, QStringLiteral("x"));
        QCOMPARE(Status(), QStringLiteral("ΔG‡ bei der Mitte des Bereichs: '25x' ist kein gültiger Gleitkommawert"));
        QVERIFY2(Result().contains(QStringLiteral("ΔG‡ bei 70 °C")), qPrintable(Result()));
    }

    void codataConstantsAreNamedInTheResults() {
        Paste(PublishedCells);
        Choose(QStringLiteral("codata2018"));
        QCOMPARE(Shown(analysis::Method::Eyring).constants.name, analysis::Codata2018.name);
        QVERIFY2(Result().contains(QStringLiteral("Konstanten codata2018: R = 8,314462618 J/(mol·K)")), qPrintable(Result()));
    }

    void resultsAsAReportHoldEveryMethod() {
        Paste(PublishedCells);
        const QString report = form->ResultsText();
        QVERIFY2(report.startsWith(QStringLiteral("9 Messpunkte im Fit\n\nVerfahren Relativ")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("\nEyring       120,27 ± 0,15")), qPrintable(report));
    }

    // "Ergebnisse kopieren" padded its columns with spaces: a spreadsheet took
    // each line as one cell.
    void copiedResultsFillSpreadsheetColumns_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("cells");  // pasted
        QTest::newRow("comma") << "," << PublishedCells;
        QTest::newRow("point, numbers as the window writes them") << "." << QString(PublishedCells).replace(u',', u'.');
    }
    void copiedResultsFillSpreadsheetColumns() {
        QFETCH(QString, separator);
        QFETCH(QString, cells);
        Paste(cells);
        form->Table().SetInFit(8, false);
        QTest::keyClick(TableView(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QList<QStringList> table;
        for (const QString& line : lines) table << line.split(u'\t');
        QCOMPARE(table[0], QStringList({"Relativ – k, Gewichte 1/k²", "Wert", "Standardfehler", "95 % von", "95 % bis", "Einheit"}));
        const analysis::FitResult& shown = Shown(analysis::Method::Relative);
        const char decimal = separator.front().toLatin1();
        const analysis::Estimate& dH = shown.parameters[0];
        const int decimals = analysis::EstimateDecimals(dH);
        QCOMPARE(table[1], QStringList({"ΔH‡", chart::DecimalText(dH.value, decimals, decimal),
                                        chart::DecimalText(*dH.se, decimals, decimal),
                                        chart::DecimalText(dH.ci95->low, decimals, decimal),
                                        chart::DecimalText(dH.ci95->high, decimals, decimal), "kJ/mol"}));
        QVERIFY2(lines[1].startsWith(QStringLiteral("ΔH‡\t120%1").arg(separator)), qPrintable(lines[1]));
        QCOMPARE(table[2][0], QStringLiteral("ΔS‡"));
        QVERIFY2(table[3][0].startsWith(QStringLiteral("ΔG‡ bei")), qPrintable(lines[3]));
        QCOMPARE(table[4], QStringList({"n", "8"}));
        const qsizetype points = lines.indexOf(QString()) + 1;  // after the empty line
        QCOMPARE(table[points], QStringList({"T in °C", "k in L/(mol·s)", "Im Fit", "Residuum (k - k_fit)/k"}));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(table[points + 1 + i], QStringList({chart::ShortText(PublishedPoints[i].celsius, decimal),
                                                         chart::ShortText(PublishedPoints[i].k, decimal), "ja",
                                                         chart::ShortText(shown.residuals[i], decimal)}));
        QCOMPARE(table[points + 9], QStringList({chart::ShortText(90, decimal), chart::ShortText(1.47e-4, decimal), "nein", ""}));
    }

    void copiedCellsPasteBackAsTheyWere() {
        Paste(PublishedCells);
        TableView()->selectAll();
        QTest::keyClick(TableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), PublishedCells);
    }

    void tabGoesThroughTheWindowAndEveryPartIsNamed() {
        TableView()->setFocus();
        QStringList visited;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->accessibleName();
        }
        // The seed's field is skipped while Monte Carlo is off.
        QCOMPARE(visited.mid(0, 4), QStringList({"Einheit von T", "Einheit von k", "Art von u(k)", "Monte Carlo"}));
        visited.clear();
        TableView()->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->metaObject()->className();
        }
        QCOMPARE(visited.mid(4, 4), QStringList({"QComboBox", "QComboBox", "QComboBox", "QLineEdit"}));
        QCOMPARE(visited.mid(8), QStringList({"QChartView", "QChartView", "QTabBar", "QPlainTextEdit"}));
        for (const char* name : {"Messwerte", "Ergebnis"}) QVERIFY(Child<QWidget>(name));
        QVERIFY(ComparisonView());  // named once its tab is shown
        QVERIFY(Child<QChartView>(QStringLiteral("Eyring-Diagramm")));
        QVERIFY(Child<QChartView>(QStringLiteral("Residuen")));
    }

    void closingWithUnsavedDataAsksInGerman() {
        Paste(PublishedCells);
        QStringList undo;
        for (QAction* action : form->actions())
            if (action->shortcut() == QKeySequence::Undo) undo << action->text();
        QCOMPARE(undo, QStringList{"&Rückgängig: Einfügen"});
        watcher->Expect();
        QVERIFY(!form->close());  // the watcher's answer is none of the three: the window stays
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].caption, QStringLiteral("Ardelvik Eyring-Analyse"));
        QCOMPARE(watcher->boxes[0].text, QStringLiteral("Die Messwerte sind geändert und nicht gespeichert. Speichern?"));
        QStringList buttons = watcher->boxes[0].buttons;
        buttons.sort();  // their order is the platform's
        QCOMPARE(buttons, QStringList({"Abbrechen", "Speichern", "Verwerfen"}));
        QVERIFY(form->isVisible());
        QCOMPARE(form->Table().Rows().size(), std::size_t(9));
    }

    // Every widget of these kinds in the window handles its events inside the
    // catching wrapper; the next test shows what that wrapper does for each kind.
    void everyWidgetOfTheWindowIsCaught() {
        QStringList uncaught;
        const auto check = [&]<class Kind>(Kind*) {
            for (Kind* widget : form->findChildren<Kind*>())
                if (!dynamic_cast<CatchingWidget<Kind>*>(widget)) uncaught << widget->metaObject()->className();
        };
        check(static_cast<QTableView*>(nullptr));
        check(static_cast<QComboBox*>(nullptr));
        check(static_cast<QLineEdit*>(nullptr));
        check(static_cast<QChartView*>(nullptr));
        check(static_cast<QPlainTextEdit*>(nullptr));
        check(static_cast<QTabWidget*>(nullptr));
        check(static_cast<QLabel*>(nullptr));
        QCOMPARE(uncaught, QStringList());
    }

    void failingHandlerOfAWidgetShowsTheBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("handler");
        for (const char* kind : {"table", "combo box", "line edit", "chart view"}) {
            QTest::addRow("%s, key", kind) << kind << int(FailingHandler::Key);
            QTest::addRow("%s, paint", kind) << kind << int(FailingHandler::Paint);
            QTest::addRow("%s, focus in", kind) << kind << int(FailingHandler::FocusIn);
        }
    }
    void failingHandlerOfAWidgetShowsTheBoxAndChangesNothing() {
        QFETCH(QString, kind);
        QFETCH(int, handler);
        Paste(PublishedCells);
        const std::vector<MeasurementRow> rows = form->Table().Rows();
        const QString result = Result();
        watcher->Expect();
        const auto run = [&](auto* widget) {
            widget->setParent(form.get());
            widget->setGeometry(10, 10, 120, 60);
            widget->show();
            QCoreApplication::processEvents();  // its first paint
            widget->Arm();
            widget->Trigger();
            QTRY_COMPARE(watcher->boxes.size(), 1);
            delete widget;
        };
        const auto failing = FailingHandler(handler);
        if (kind == "table") run(new FailingOnce<CatchingScrollArea<QTableView>>(failing));
        else if (kind == "combo box") run(new FailingOnce<CatchingWidget<QComboBox>>(failing));
        else if (kind == "line edit") run(new FailingOnce<CatchingWidget<QLineEdit>>(failing));
        else run(new FailingOnce<CatchingScrollArea<QChartView>>(failing));
        QCOMPARE(watcher->boxes[0].text, QStringLiteral("Zu wenig Arbeitsspeicher."));
        QVERIFY(form->Table().Rows() == rows);
        QCOMPARE(Result(), result);
    }

    void failureInAHandlerShowsABoxAndLosesNothing() {
        Paste(PublishedCells);
        const std::vector<MeasurementRow> before = form->Table().Rows();
        watcher->Expect();
        RunCatching(*Application, form.get(), [] { throw std::bad_alloc(); });
        QCOMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, QStringLiteral("Zu wenig Arbeitsspeicher."));
        QCOMPARE(watcher->boxes[0].caption, Application->Title());
        QVERIFY(form->Table().Rows() == before);
    }
};

ARDELVIK_GUI_TEST_MAIN(AnalyseWindowTest)
#include "AnalyseWindowTest.moc"
