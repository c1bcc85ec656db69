// Benchmarks of the real main window: how long from a click on "Rechnen" until
// the result is drawn in its field, and, for entries of one mebibyte, until the
// message box is drawn (or the result, when the entry converts).
#include "BoxWatcher.h"
#include "FormTest.h"
#include "GuiTestMain.h"
#include "HugeEntries.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <vector>

class WindowBench : public FormTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ShowNewForm()); }
    void cleanup() { form.reset(); }

    void clickToResult_data() {
        QTest::addColumn<int>("panel");  // 1, 2, 3
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("panel 1") << 1 << QStringList{"80", "-50", "25"};
        QTest::newRow("panel 2") << 2 << QStringList{"1,466E-4", "25", "-50", "35"};
        QTest::newRow("panel 3") << 3 << QStringList{"1,466E-4", "25", "80", "35"};
    }
    // The mouse press and release, the computation, and the result field
    // repainted with its new text.
    void clickToResult() {
        QFETCH(int, panel);
        QFETCH(QStringList, inputs);
        SetInputs(calc::Panels[panel - 1], inputs);
        QWidget* compute = Button(calc::Panels[panel - 1].compute);
        ui::TEdit* result = Edit(calc::Panels[panel - 1].result.field);
        QBENCHMARK {
            result->clear();
            QTest::mouseClick(compute, Qt::LeftButton);
            result->repaint();
        }
        QVERIFY(result->text().endsWith("E-04"));
    }

    void hugeEntryClickToBoxOrResult_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("again");
        for (const QString& kind : HugeEntryKinds) {
            const QString entry = HugeEntry(kind);
            QTest::newRow(qPrintable(kind + ", first click")) << entry << false;
            QTest::newRow(qPrintable(kind + ", again")) << entry << true;
        }
    }
    // From the press on "Rechnen" until the box is shown and drawn, or the result
    // field drawn, in milliseconds. The first click takes the focus from the
    // field holding the entry, which then repaints it; "again" is the median of
    // further clicks, with the focus already on the button.
    void hugeEntryClickToBoxOrResult() {
        QFETCH(QString, entry);
        QFETCH(bool, again);
        const calc::Panel& panel = calc::Panels[0];
        SetInputs(panel, {entry, "-50", "25"});
        ui::TEdit* result = Edit(panel.result.field);
        QTest::qWait(0);  // drawn, as after a paste
        BoxWatcher watcher;
        QElapsedTimer clock;
        qint64 shownAfter = -1;
        watcher.WhileOpen = [&](QMessageBox& box) {
            box.repaint();
            shownAfter = clock.nsecsElapsed();
        };
        std::vector<qint64> times;
        for (int i = 0; i < (again ? 6 : 1); ++i) {
            watcher.Expect();
            result->clear();
            shownAfter = -1;
            clock.start();
            QTest::mouseClick(Button(panel.compute), Qt::LeftButton);
            if (shownAfter < 0) {  // no box: the entry converted
                result->repaint();
                shownAfter = clock.nsecsElapsed();
                QVERIFY(!result->text().isEmpty());
            }
            times.push_back(shownAfter);
        }
        QCOMPARE(watcher.unexpected, 0);
        if (again) times.erase(times.begin());
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        QTest::setBenchmarkResult(times[times.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }
};

ARDELVIK_GUI_TEST_MAIN(WindowBench)
#include "WindowBench.moc"
