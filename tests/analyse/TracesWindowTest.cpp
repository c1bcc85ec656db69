// The tab "Messkurven" driven as a user drives it: files opened through the
// dialog, cells pasted, a trace chosen, a point clicked out of its fit and
// back, the conditions' k handed to the Eyring table in one undo step. What the
// window shows is compared with what the core answers for the same traces.
#include "GuiTestMain.h"
#include "WindowFixture.h"

#include "TracesTab.h"

#include <chart/TracePlotView.h>
#include <traces/TraceList.h>
#include <traces/TraceTable.h>

#include <QChartView>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>

using analysis::MeasurementRow;
using analyse::TracesTab;

namespace {

// Four simulated traces at 15 to 45 °C (ΔH‡ = 65, ΔS‡ = −40), t in ms.
QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SimulatedTraces() { return FileContent(QStringLiteral(ARDELVIK_SIMULATED_TRACES)); }

// The columns `first` to `last` of a wide table, with its time column.
QByteArray Columns(const QByteArray& wide, int first, int last) {
    QByteArray part;
    for (const QByteArray& line : wide.split('\n')) {
        if (line.isEmpty()) continue;
        const QList<QByteArray> cells = line.split(';');
        QList<QByteArray> kept{cells[0]};
        for (int i = first; i <= last; ++i) kept << cells[i];
        part += kept.join(';') + '\n';
    }
    return part;
}

}  // namespace

class TracesWindowTest : public WindowFixture {
    Q_OBJECT

    TracesTab& Tab() const { return form->Traces(); }
    QTableView* List() const { return Child<QTableView>(QStringLiteral("Messkurven")); }
    chart::TracePlotView* Plot() const { return Child<chart::TracePlotView>(); }
    QPushButton* Button(const QString& text) const {
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->text() == text) return button;
        qFatal("no button %s", qPrintable(text));
    }

    // A click on the page's tab.
    void ShowTracesTab() {
        QTabBar* pages = nullptr;
        for (QTabBar* bar : form->findChildren<QTabBar*>())
            if (bar->count() == 2 && bar->tabText(1) == QStringLiteral("Messk&urven")) pages = bar;
        QVERIFY(pages);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center());
        QVERIFY(Tab().isVisible());
    }

    // The list as shown, every cell's text.
    std::vector<QStringList> Shown() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < List()->model()->columnCount(); ++column)
                cells << List()->model()->index(row, column).data().toString();
            rows.push_back(cells);
        }
        return rows;
    }
    // The core's texts of the same analysis.
    std::vector<QStringList> CoresTexts() const {
        std::vector<QStringList> rows;
        const traces::TraceAnalysis& analysis = Tab().Analysis();
        for (std::size_t i = 0; i < analysis.traces.size(); ++i) {
            QStringList cells;
            for (const std::string& cell : traces::TraceListRow(analysis, i, form->Separator()))
                cells << QString::fromStdString(cell);
            rows.push_back(cells);
        }
        return rows;
    }

    // Clicks "Kurven öffnen …" and, once its dialog is up in the test's folder,
    // puts the names of the files there into its name field and presses Enter.
    void OpenThroughTheDialog(const QStringList& names) {
        bool answered = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || !name->isVisible()) return;
            poll.stop();
            dialog->setDirectory(folder.path());
            // Its completer's popup would take the keys, which offscreen it never gives back.
            name->setCompleter(nullptr);
            name->setText(u'"' + names.join(QStringLiteral("\" \"")) + u'"');
            QTest::keyClick(name, Qt::Key_Return);
            answered = true;
        });
        poll.start();
        QTest::mouseClick(Button(QStringLiteral("Kurven ö&ffnen …")), Qt::LeftButton);
        QVERIFY(answered);
    }

    void ClickTracePoint(int index) {
        QSignalSpy clicked(Plot(), &chart::TracePlotView::PointClicked);
        auto* view = Child<QChartView>(QStringLiteral("Messkurve"));
        const QPoint at = view->viewport()->mapFrom(Plot(), Plot()->PointPosition(index));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(clicked.count(), 1);
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    void severalFilesOpenedAreListedWithTheCoresTexts() {
        const QByteArray wide = SimulatedTraces();
        QVERIFY(!wide.isEmpty());
        WriteFile(Path(QStringLiteral("kalt.csv")), Columns(wide, 1, 2));
        WriteFile(Path(QStringLiteral("warm.csv")), Columns(wide, 3, 4));
        ShowTracesTab();
        OpenThroughTheDialog({QStringLiteral("kalt.csv"), QStringLiteral("warm.csv")});
        const traces::TraceAnalysis& analysis = Tab().Analysis();
        QCOMPARE(analysis.traces.size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) QVERIFY2(analysis.results[i].fit, analysis.results[i].failure.c_str());
        QCOMPARE(analysis.traces[2].celsius, 35.0);
        QVERIFY(analysis.traces[0].name.starts_with("kalt.csv"));  // each file's traces by its name
        QCOMPARE(Shown(), CoresTexts());
        QCOMPARE(List()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("k (1/s)"));
        // The first trace drawn at once, its points and its fit.
        QCOMPARE(Tab().SelectedTrace(), 0);
        QCOMPARE(Plot()->Data().points.size(), analysis.traces[0].t.size());
        QVERIFY(!Plot()->Data().curve.empty());
    }

    void pastedCellsAreReadAndABadCellKeepsWhatWasShown() {
        ShowTracesTab();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(SimulatedTraces()));
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Tab().Analysis().traces.size(), std::size_t(4));
        const std::vector<QStringList> before = Shown();
        // A bad cell: the reader's message in the box, naming its place; the list as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("t/s;25 °C\n0;1\n1;x\n"));
        watcher->Expect();
        QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(watcher->boxes.size(), 1);
        QVERIFY2(watcher->boxes[0].text.contains(QStringLiteral("Zeile 3, Spalte 2: 'x'")), qPrintable(watcher->boxes[0].text));
        QCOMPARE(Shown(), before);
    }

    void choosingATraceDrawsItAndClickingAPointRefitsThatTrace() {
        ShowTracesTab();
        Tab().PasteText(QString::fromUtf8(SimulatedTraces()));
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Down);
        QTest::keyClick(List(), Qt::Key_Down);
        QCOMPARE(Tab().SelectedTrace(), 2);
        QVERIFY2(Plot()->Data().title.startsWith(QStringLiteral("35 °C")), qPrintable(Plot()->Data().title));
        const traces::TraceFit before = *Tab().Analysis().results[2].fit;
        const std::vector<traces::TraceResult> others = Tab().Analysis().results;

        ClickTracePoint(5);
        const traces::TraceFit& refitted = *Tab().Analysis().results[2].fit;
        QCOMPARE(refitted.n, before.n - 1);
        QVERIFY(!refitted.inFit[5]);
        QVERIFY(refitted.k.value != before.k.value);
        QVERIFY(Plot()->Data().points[5].excluded);  // drawn hollow
        QCOMPARE(Tab().SelectedTrace(), 2);          // the same trace stays chosen
        QCOMPARE(Shown(), CoresTexts());
        QVERIFY(Shown()[2][6].contains(QStringLiteral("1 Punkt ausgelassen")));
        for (std::size_t i : {0, 1, 3}) QCOMPARE(Tab().Analysis().results[i].fit->k.value, others[i].fit->k.value);

        ClickTracePoint(5);  // and back
        QCOMPARE(Tab().Analysis().results[2].fit->n, before.n);
        QCOMPARE(Tab().Analysis().results[2].fit->k.value, before.k.value);
    }

    void handOverFillsTheTableInOneUndoStepAndTheAnalysisFollows() {
        Paste(QStringLiteral("50\t9,54E-07\n60\t3,76E-06\n70\t1,38E-05\n"));
        const std::vector<MeasurementRow> typed = form->Table().Rows();
        ShowTracesTab();
        Tab().PasteText(QString::fromUtf8(SimulatedTraces()));
        const traces::TraceAnalysis& analysis = Tab().Analysis();
        QTest::mouseClick(Button(QStringLiteral("In die E&yring-Tabelle")), Qt::LeftButton);
        // The table shown, with the conditions' T, k and u(k) in 1/s.
        QVERIFY(TableView()->isVisible());
        QCOMPARE(form->Table().Rows().size(), analysis.eyringPoints.size());
        QCOMPARE(form->Table().Units().rate.name, std::string("1/s"));
        QVERIFY(!form->Table().Units().relativeRateUncertainty);
        for (std::size_t i = 0; i < analysis.eyringPoints.size(); ++i) {
            QCOMPARE(*form->Table().Document().Verdict(i, analysis::Column::Temperature).value, analysis.eyringPoints[i].celsius);
            QCOMPARE(*form->Table().Document().Verdict(i, analysis::Column::Rate).value, analysis.eyringPoints[i].k);
            QCOMPARE(*form->Table().Document().Verdict(i, analysis::Column::RateUncertainty).value, analysis.eyringPoints[i].uK);
        }
        // The window's fit of them is the two-step fit the core made of the same points.
        QVERIFY(form->ChosenFit().result);
        const analysis::Method chosen = form->ChosenMethod();
        for (const analysis::MethodFit& fit : analysis.eyring)
            if (fit.method == chosen) QCOMPARE(form->ChosenFit().result->parameters[0].value, fit.result->parameters[0].value);
        // One step back gives the rows typed before.
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Table().Rows(), typed);
        QTest::keyClick(TableView(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Table().Rows().size(), analysis.eyringPoints.size());
    }

    void reportIsWrittenButNeverOverATableItWasReadFrom() {
        WriteFile(Path(QStringLiteral("kurven.csv")), SimulatedTraces());
        Tab().OpenFiles({Path(QStringLiteral("kurven.csv"))});
        Tab().SaveReport(Path(QStringLiteral("bericht.pdf")));
        QVERIFY(FileContent(Path(QStringLiteral("bericht.pdf"))).startsWith("%PDF-"));
        QVERIFY_THROWS_EXCEPTION(numtext::Exception, Tab().SaveReport(Path(QStringLiteral("kurven.csv"))));
        QCOMPARE(FileContent(Path(QStringLiteral("kurven.csv"))), SimulatedTraces());
    }

    void handOverWithoutTracesSaysSo() {
        ShowTracesTab();
        watcher->Expect();
        QTest::mouseClick(Button(QStringLiteral("In die E&yring-Tabelle")), Qt::LeftButton);
        QTRY_COMPARE(watcher->boxes.size(), 1);
        QCOMPARE(watcher->boxes[0].text, QStringLiteral("Keine Bedingung hat ein k mit Fehler: nichts für die Eyring-Tabelle."));
        QVERIFY(form->Table().Rows().empty());
    }
};

ARDELVIK_GUI_TEST_MAIN(TracesWindowTest)
#include "TracesWindowTest.moc"
