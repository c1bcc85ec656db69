// The analysis window as a view of its measurement document: what it shows of a
// point, a unit and a step is the document's, and an edit tells the table view
// only what it changed.
#include "WindowFixture.h"
#include "GuiTestMain.h"

#include <chart/EyringPlotView.h>

#include <analysis/ResultText.h>

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolTip>

namespace {

using analyse::MeasurementTable;

// Lente, Fábián and Poë, New J. Chem. 2005, 29, 759: H+ + S2O6²⁻, T in K.
const QByteArray KelvinFile = "T in K;k in L/(mol·s)\n323,15;9,54E-07\n328,15;1,91E-06\n333,15;3,76E-06\n"
                              "338,15;7,33E-06\n343,15;1,38E-05\n";

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class DocumentViewTest : public WindowFixture {
    Q_OBJECT

    const analysis::MeasurementDocument& Document() const { return form->Table().Document(); }
    QWidget* PlotViewport() const { return Child<QChartView>(QStringLiteral("Eyring-Diagramm"))->viewport(); }
    QPoint PointAt(int index) const {
        auto* plot = Child<chart::EyringPlotView>();
        return PlotViewport()->mapFrom(plot, plot->PointPosition(index));
    }
    QString Hovered(int index) {
        QToolTip::hideText();
        QTest::mouseMove(PlotViewport(), QPoint(1, 1));  // away first: a move to where the mouse is moves nothing
        QTest::mouseMove(PlotViewport(), PointAt(index));
        [&] { QTRY_VERIFY(QToolTip::isVisible()); }();
        return QToolTip::text();
    }
    QAction* Action(const QString& startingWith) const {
        for (QAction* action : form->findChildren<QAction*>())
            if (action->text().startsWith(startingWith)) return action;
        qFatal("no action %s", qPrintable(startingWith));
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    // The plot's tooltip said T in °C and k in the fit's unit whatever the table
    // was typed in, and not whether a click would leave the point out.
    void hoverShowsThePointAsTypedAndWhatAClickDoes() {
        WriteFile(Path("kelvin.csv"), KelvinFile);
        form->OpenFile(Path("kelvin.csv"));
        QCOMPARE(Hovered(2), QStringLiteral("Zeile 3: T = 333,15 K, k = 3,76E-06 L/(mol·s) – im Fit (Klick lässt ihn aus)"));
        QCOMPARE(Hovered(2), Text(analysis::PointText(Document(), 2)));
        QSignalSpy clicked(Child<chart::EyringPlotView>(), &chart::EyringPlotView::PointClicked);
        QTest::mouseClick(PlotViewport(), Qt::LeftButton, {}, PointAt(2));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(Hovered(2), QStringLiteral("Zeile 3: T = 333,15 K, k = 3,76E-06 L/(mol·s) – ausgelassen (Klick nimmt ihn auf)"));
    }

    // The ΔG‡ field said "in °C" while the table, and so the document, read it in K.
    void gibbsTemperatureIsTitledAndReadInTheTablesUnit() {
        QLabel* title = nullptr;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("ΔG‡"))) title = label;
        QVERIFY(title);
        auto* field = qobject_cast<QLineEdit*>(title->buddy());
        QVERIFY(field);
        const auto label = [&] { return title->text(); };
        QCOMPARE(label(), QStringLiteral("ΔG‡ bei &T in °C:"));
        WriteFile(Path("kelvin.csv"), KelvinFile);
        form->OpenFile(Path("kelvin.csv"));
        QCOMPARE(label(), QStringLiteral("ΔG‡ bei &T in K:"));
        field->setText(QStringLiteral("335"));
        QVERIFY(form->ChosenFit().result);
        QCOMPARE(form->ChosenFit().result->dG.celsius, 335 - 273.15);
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);  // the open: °C again
        QCOMPARE(label(), QStringLiteral("ΔG‡ bei &T in °C:"));
    }

    // On 100,000 rows a model reset per typed cell rebuilt the whole view.
    void aTypedCellRedrawsItsRowAndIsOneNamedStepOfTheDocument() {
        QString rows;
        for (int row = 0; row < 1000; ++row) rows += QStringLiteral("%1\t%2E-06\n").arg(20 + row * 0.05).arg(1 + row * 0.01);
        Paste(rows);
        QCOMPARE(Document().RowCount(), std::size_t(1000));
        MeasurementTable& table = form->Table();
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
        Type(500, MeasurementTable::RateColumn, QStringLiteral("abc"));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 500);
        QCOMPARE(changed[0][1].toModelIndex().row(), 500);
        QVERIFY(Document().IsBad(500, analysis::Column::Rate));
        QCOMPARE(Action(QStringLiteral("&Rückgängig")) ->text(), QStringLiteral("&Rückgängig: Eingabe"));
        QCOMPARE(Document().UndoName(), "Eingabe");
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Document().UndoName(), "Einfügen");
        QVERIFY(!Document().IsBad(500, analysis::Column::Rate));
        QCOMPARE(Action(QStringLiteral("&Wiederholen"))->text(), QStringLiteral("&Wiederholen: Eingabe"));
        QCOMPARE(reset.count(), 0);
    }

    // Each of the six methods took a tenth of a second on 100,000 rows after every edit.
    void anEditRefitsTheChosenMethodAndTheOthersWhenTheirTabIsShown() {
        Paste(QStringLiteral("50,0\t9,54E-07\n55,0\t1,91E-06\n60,0\t3,76E-06\n65,0\t7,33E-06\n"));
        QVERIFY(Document().IsFitCurrent());
        QVERIFY(!Document().AreAllFitsCurrent());
        auto* tabs = Child<QTabWidget>();
        tabs->setCurrentIndex(1);
        QVERIFY(Document().AreAllFitsCurrent());
        Type(0, MeasurementTable::TemperatureColumn, QStringLiteral("49"));  // shown: every method again
        QVERIFY(Document().AreAllFitsCurrent());
        tabs->setCurrentIndex(0);
        Type(0, MeasurementTable::TemperatureColumn, QStringLiteral("50"));
        QVERIFY(Document().IsFitCurrent());
        QVERIFY(!Document().AreAllFitsCurrent());
    }

    // The window refused a file in cm³/(mol·s), which ardelvik-cli fit and the site read.
    void aUnitTheListLacksOpensAndIsShownAsRead() {
        WriteFile(Path("kubik.csv"), "T;k in cm3/(mol*s)\n50;9,54e-4\n55;1,91e-3\n");
        form->OpenFile(Path("kubik.csv"));
        QCOMPARE(Child<QComboBox>(QStringLiteral("Einheit von k"))->currentText(), Text(Document().Units().rate.name));
        QCOMPARE(form->Table().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("k in ") + Text(Document().Units().rate.name));
        QCOMPARE(Document().Points().fitted.size(), std::size_t(2));
    }
};

ARDELVIK_GUI_TEST_MAIN(DocumentViewTest)
#include "DocumentViewTest.moc"
