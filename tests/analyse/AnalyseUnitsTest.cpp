// The analysis window with units, uncertainties and Monte Carlo, as a user
// drives it: files in K and 1/min with u(k), the unit choices and their undo, bad
// uncertainty cells, the Monte Carlo choice. The fits shown are checked bit for
// bit against what `ardelvik-cli fit` computes: the library's reader of the same
// text, and its fit.
#include "GuiTestMain.h"
#include "TableText.h"
#include "WindowFixture.h"

#include <analysis/Fit.h>
#include <analysis/FitInput.h>

#include <QAbstractAxis>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdint>
#include <memory>

using analyse::AnalyseForm;
using analyse::MeasurementTable;
using analyse::WriteTableText;

namespace {

// The published nine points (see AnalyseWindowTest.cpp) in K and 1/min, k × 60,
// with u(k) of about 3 % in 1/min.
const QByteArray KelvinPerMinuteFile(
    "T in K;k in 1/min;u(k)\n"
    "323,15;5,724E-05;1,7E-06\n328,15;1,146E-04;3,4E-06\n333,15;2,256E-04;6,8E-06\n"
    "338,15;4,398E-04;1,3E-05\n343,15;8,28E-04;2,5E-05\n348,15;1,536E-03;4,6E-05\n"
    "353,15;2,826E-03;8,5E-05\n358,15;5,058E-03;1,5E-04\n363,15;8,82E-03;2,6E-04\n");

// The published cells with a relative u(k) and a u(T), as pasted from a spreadsheet.
const QString UncertainCells = QStringLiteral(
    "50,0\t9,54E-07\t3 %\t0,1\n55,0\t1,91E-06\t3 %\t0,1\n60,0\t3,76E-06\t3 %\t0,1\n65,0\t7,33E-06\t3 %\t0,1\n"
    "70,0\t1,38E-05\t3 %\t0,1\n75,0\t2,56E-05\t3 %\t0,1\n80,0\t4,71E-05\t3 %\t0,1\n85,0\t8,43E-05\t3 %\t0,1\n"
    "90,0\t1,47E-04\t3 %\t0,1\n");

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

analysis::Measurements Read(const QByteArray& bytes) {
    return analysis::ReadMeasurements(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                      analysis::ReadOptions(','));
}

}  // namespace

class AnalyseUnitsTest : public WindowFixture {
    Q_OBJECT

    QString Header(int column) const { return form->Table().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); }
    QComboBox* Choice(const char* name) const { return Child<QComboBox>(QString::fromUtf8(name)); }
    const analysis::FitResult& Shown(analysis::Method method) const {
        const analysis::MethodFit& fit = form->Fits()[static_cast<std::size_t>(method)];
        if (!fit.result) qFatal("no fit shown: %s", fit.failure.c_str());
        return *fit.result;
    }
    // Every method's values, errors, χ² and Monte Carlo intervals as the window
    // shows them, against the library's fit of `points` with the same options.
    void CompareEveryFit(const std::vector<analysis::Point>& points, const analysis::FitOptions& options = {}) {
        for (const analysis::MethodFit& shown : form->Fits()) {
            QVERIFY2(shown.result, shown.failure.c_str());
            analysis::FitOptions asked = options;
            if (shown.method != form->ChosenMethod()) asked.monteCarloSamples = 0;  // drawn for the chosen one only
            const analysis::FitResult expected = analysis::Fit(points, shown.method, asked);
            QCOMPARE(shown.result->n, expected.n);
            QCOMPARE(shown.result->weighted, expected.weighted);
            for (std::size_t i = 0; i < expected.parameters.size(); ++i) {
                QCOMPARE(Bits(shown.result->parameters[i].value), Bits(expected.parameters[i].value));
                QCOMPARE(Bits(shown.result->parameters[i].se.value_or(0)), Bits(expected.parameters[i].se.value_or(0)));
            }
            QCOMPARE(shown.result->chiSquare.has_value(), expected.chiSquare.has_value());
            if (expected.chiSquare) QCOMPARE(Bits(shown.result->chiSquare->value), Bits(expected.chiSquare->value));
            QCOMPARE(shown.result->monteCarlo.size(), expected.monteCarlo.size());
            for (std::size_t i = 0; i < expected.monteCarlo.size(); ++i) {
                QCOMPARE(Bits(shown.result->monteCarlo[i].low), Bits(expected.monteCarlo[i].low));
                QCOMPARE(Bits(shown.result->monteCarlo[i].high), Bits(expected.monteCarlo[i].high));
            }
        }
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    void kelvinPerMinuteFileWithUncertaintiesShowsItsUnitsAndTheCommandLinesFit() {
        WriteFile(Path("kmin.csv"), KelvinPerMinuteFile);
        form->OpenFile(Path("kmin.csv"));
        QCOMPARE(QStringList({Header(0), Header(1), Header(2), Header(3)}),
                 QStringList({"T in K", "k in 1/min", "u(k)", "u(T) in K"}));
        QCOMPARE(Choice("Einheit von T")->currentText(), QStringLiteral("K"));
        QCOMPARE(Choice("Einheit von k")->currentText(), QStringLiteral("1/min"));
        QCOMPARE(form->Table().Rows()[0].rateUncertainty, QStringLiteral("1,7E-06"));  // as in the file
        CompareEveryFit(Read(KelvinPerMinuteFile).points);
        QVERIFY(Shown(analysis::Method::Relative).weighted);
        // First order: no standard state; the fit's k in 1/s.
        QVERIFY2(Result().contains(QStringLiteral("\nEinheiten: T in K, k in 1/min; gerechnet wird in 1/s")), qPrintable(Result()));
        QVERIFY2(!Result().contains(QStringLiteral("Standardzustand")), qPrintable(Result()));
        QCOMPARE(Child<QChartView>(QStringLiteral("Eyring-Diagramm"))->chart()->axes(Qt::Vertical).front()->titleText(),
                 QStringLiteral("ln(k/T), k in 1/s"));
        QVERIFY2(Result().contains(QStringLiteral("\nχ² = ")), qPrintable(Result()));
        QVERIFY2(Result().contains(QStringLiteral(" Freiheitsgrade, χ²/(n − p) = ")), qPrintable(Result()));
    }

    // What the window saves, `ardelvik-cli fit` reads to the same fit, Monte
    // Carlo intervals and u(T) included.
    void savedFileWithUncertaintiesReadsToTheSameFit() {
        Paste(UncertainCells);
        Choice("Monte Carlo")->setCurrentIndex(1);
        form->SaveFile(Path("unsicher.csv"));
        QFile file(Path("unsicher.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("T in °C;k in L/(mol·s);u(k);u(T)\n50,0;9,54E-07;3 %;0,1\n"), bytes.constData());
        const analysis::Measurements read = Read(bytes);
        QVERIFY(read.rateUncertainties && read.temperatureUncertainties);
        analysis::FitOptions options;
        options.monteCarloSamples = 1000;
        CompareEveryFit(read.points, options);
        QCOMPARE(QString::fromUtf8(bytes),
                 WriteTableText(form->Table().Rows(), Path("unsicher.csv"), ',', form->Table().Units()));
    }

    void changingTheUnitOfKRefitsAndIsUndoneLikeAnEdit() {
        WriteFile(Path("kmin.csv"), KelvinPerMinuteFile);
        form->OpenFile(Path("kmin.csv"));
        const analysis::FitResult perMinute = Shown(analysis::Method::Eyring);
        QVERIFY(form->Table().UndoStack().isClean());

        QComboBox* rate = Choice("Einheit von k");
        rate->setCurrentIndex(rate->findText(QStringLiteral("L/(mol·min)")));
        QCOMPARE(Header(1), QStringLiteral("k in L/(mol·min)"));
        QCOMPARE(form->Table().Rows()[0].rate, QStringLiteral("5,724E-05"));  // the text stays; its meaning changes
        // The same numbers per mole: ΔS‡ alike, but a standard state to name.
        QCOMPARE(Bits(Shown(analysis::Method::Eyring).parameters[1].value), Bits(perMinute.parameters[1].value));
        QVERIFY2(Result().contains(QStringLiteral("gerechnet wird in L/(mol·s)\nStandardzustand: 1 mol/L")), qPrintable(Result()));
        QVERIFY(!form->Table().UndoStack().isClean());
        QCOMPARE(form->Table().UndoStack().undoText(), QStringLiteral("Einheit ändern"));

        Choice("Einheit von T")->setCurrentIndex(0);  // 323,15 °C: a different fit
        QCOMPARE(Header(0), QStringLiteral("T in °C"));
        QVERIFY(Shown(analysis::Method::Eyring).parameters[0].value != perMinute.parameters[0].value);

        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QStringList({Header(0), Header(1)}), QStringList({"T in K", "k in 1/min"}));
        QCOMPARE(Choice("Einheit von T")->currentText(), QStringLiteral("K"));
        QCOMPARE(rate->currentText(), QStringLiteral("1/min"));
        QVERIFY(form->Table().UndoStack().isClean());
        CompareEveryFit(Read(KelvinPerMinuteFile).points);

        QTest::keyClick(TableView(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rate->currentText(), QStringLiteral("L/(mol·min)"));

        // Undoing the open gives back the empty table's units too.
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Table().Rows().empty());
        QCOMPARE(QStringList({Header(0), Header(1)}), QStringList({"T in °C", "k in L/(mol·s)"}));
        QCOMPARE(rate->currentText(), QStringLiteral("L/(mol·s)"));
    }

    // A header pasted with the cells says their units; undone, the table's come back.
    void pastedHeaderSetsTheUnitsAsOneStep() {
        Paste(QStringLiteral("T in K\tk in 1/min\tu(k) in %\n323,15\t5,724E-05\t3\n328,15\t1,146E-04\t3\n"));
        QCOMPARE(QStringList({Header(0), Header(1), Header(2)}), QStringList({"T in K", "k in 1/min", "u(k) in %"}));
        QCOMPARE(Choice("Art von u(k)")->currentIndex(), 1);
        QCOMPARE(form->Table().Rows()[1].rateUncertainty, QStringLiteral("3"));
        QCOMPARE(Shown(analysis::Method::Eyring).n, 2);
        QTest::keyClick(TableView(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Table().Rows().empty());
        QCOMPARE(QStringList({Header(0), Header(1), Header(2)}),
                 QStringList({"T in °C", "k in L/(mol·s)", "u(k)"}));
    }

    void badUncertaintyCellIsMarkedAndLeftOut_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("u(k) of 0") << 2 << "0" << "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein";
        QTest::newRow("u(k) not a number") << 2 << "drei" << "'drei' ist kein gültiger Gleitkommawert";
        QTest::newRow("u(k) missing where the others have one")
            << 2 << "" << "u(k) fehlt: hat eine Zeile u(k), braucht jede eine";
        QTest::newRow("negative u(T)") << 3 << "-0,1" << "'-0,1' ist keine gültige Unsicherheit: u(T) darf nicht negativ sein";
        QTest::newRow("u(T) missing where the others have one")
            << 3 << "" << "u(T) fehlt: hat eine Zeile u(T), braucht jede eine";
    }
    void badUncertaintyCellIsMarkedAndLeftOut() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Paste(UncertainCells);
        Type(2, column, text);
        const QModelIndex cell = form->Table().index(2, column);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), message);
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        QCOMPARE(form->Table().index(2, MeasurementTable::FitColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        QCOMPARE(form->Table().CellMessage(2, static_cast<MeasurementTable::Column>(column)),
                 QStringLiteral("Zeile 3, Spalte %1: %2").arg(column + 1).arg(message));
        QCOMPARE(form->ResultsText().section(u'\n', 0, 0),
                 QStringLiteral("8 Messpunkte im Fit; 1 ungültige Zeile nicht im Fit: 3"));
        std::vector<analysis::Point> others = Read(QByteArray("T;k;u(k);u(T)\n") + UncertainCells.toUtf8()).points;
        others.erase(others.begin() + 2);
        CompareEveryFit(others);
    }

    void monteCarloShowsIntervalsReproducibleWithTheSeed() {
        Paste(UncertainCells);
        QVERIFY(Shown(analysis::Method::Relative).monteCarlo.empty());
        QVERIFY(!Result().contains(QStringLiteral("Monte Carlo")));
        auto* seed = Child<QSpinBox>(QStringLiteral("Startwert"));
        QVERIFY(!seed->isEnabled());  // nothing drawn, nothing to seed

        Choice("Monte Carlo")->setCurrentIndex(1);
        QVERIFY(seed->isEnabled());
        seed->setValue(7);
        const std::vector<analysis::Interval> first = Shown(analysis::Method::Relative).monteCarlo;
        QCOMPARE(first.size(), std::size_t(2));
        QVERIFY2(Result().contains(QStringLiteral("95 %: ")) && Result().contains(QStringLiteral("    Monte Carlo 95 %: ")),
                 qPrintable(Result()));
        analysis::FitOptions options;
        options.monteCarloSamples = 1000;
        options.monteCarloSeed = 7;
        CompareEveryFit(Read(QByteArray("T;k;u(k);u(T)\n") + UncertainCells.toUtf8()).points, options);

        seed->setValue(8);
        QVERIFY(Bits(Shown(analysis::Method::Relative).monteCarlo[0].low) != Bits(first[0].low));
        seed->setValue(7);
        QCOMPARE(Bits(Shown(analysis::Method::Relative).monteCarlo[0].low), Bits(first[0].low));
        QCOMPARE(Bits(Shown(analysis::Method::Relative).monteCarlo[1].high), Bits(first[1].high));

        Choice("Monte Carlo")->setCurrentIndex(0);
        QVERIFY(Shown(analysis::Method::Relative).monteCarlo.empty());
    }

    void monteCarloWithoutUncertaintiesSaysWhatItNeeds() {
        Paste(QStringLiteral("50,0\t9,54E-07\n55,0\t1,91E-06\n60,0\t3,76E-06\n"));
        Choice("Monte Carlo")->setCurrentIndex(2);
        QVERIFY2(Result().endsWith(u'\n' + QString::fromUtf8(analysis::MonteCarloNeedsUncertainties)), qPrintable(Result()));
        QVERIFY(Shown(analysis::Method::Relative).monteCarlo.empty());  // the fit itself stands
    }
};

ARDELVIK_GUI_TEST_MAIN(AnalyseUnitsTest)
#include "AnalyseUnitsTest.moc"
