// The measurement table's files, file names and clipboard blocks, without a window.
#include "MeasurementFile.h"

#include <analysis/Units.h>
#include <numtext/Faults.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using analyse::CellsText;
using analyse::PastedBlock;
using analyse::ReadPastedBlock;
using analyse::MeasurementFileRows;
using analyse::MeasurementRow;
using analyse::ReadMeasurementFile;
using analyse::WithFilterExtension;
using analyse::WithoutBlankLastColumns;
using analyse::WithoutHeader;
using analyse::WriteMeasurementFile;

class MeasurementFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void filterExtensionIsAddedToABareName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("bare name gets the filter's extension") << "plot_out" << "PNG-Bild (*.png)" << "plot_out.png";
        QTest::newRow("the second filter's own") << "/tmp/plot" << "SVG-Grafik (*.svg)" << "/tmp/plot.svg";
        QTest::newRow("a name with an extension is the user's choice") << "plot.svg" << "PNG-Bild (*.png)" << "plot.svg";
        QTest::newRow("a dot in a folder is no extension") << "a.b/m" << "CSV-Datei (*.csv)" << "a.b/m.csv";
        QTest::newRow("the first of several extensions") << "m" << "Messwerte (*.csv *.tsv)" << "m.csv";
        QTest::newRow("a filter without one adds nothing") << "m" << "Alle Dateien (*)" << "m";
    }
    void filterExtensionIsAddedToABareName() {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QCOMPARE(WithFilterExtension(path, filter), chosen);
    }

    void cellsAreCopiedTabSeparatedLineByLine() {
        QCOMPARE(CellsText({{"50", "9,54E-07"}, {"55", ""}}), QStringLiteral("50\t9,54E-07\n55\t\n"));
        QCOMPARE(CellsText({}), QString());
    }

    void headerOfAPastedBlockIsDropped_data() {
        QTest::addColumn<QString>("first");  // the block's first line, before "50;9,54E-07"
        QTest::addColumn<bool>("dropped");
        QTest::newRow("a spreadsheet's header") << "T in °C;k in L/(mol·s)" << true;
        QTest::newRow("a header with a blank cell") << "T;" << true;
        QTest::newRow("a row of numbers") << "55;1,91E-06" << false;
        QTest::newRow("a row with one number is data with a bad cell") << "55;abc" << false;
        QTest::newRow("numbers under the other separator are data to be marked") << "55.0;1.91E-06" << false;
    }
    void headerOfAPastedBlockIsDropped() {
        QFETCH(QString, first);
        QFETCH(bool, dropped);
        const QList<QStringList> block{first.split(u';'), {"50", "9,54E-07"}};
        QCOMPARE(WithoutHeader(block, ','), dropped ? block.mid(1) : block);
    }

    void singleLineIsNeverAHeader() {
        const QList<QStringList> block{{"abc", "x"}};
        QCOMPARE(WithoutHeader(block, ','), block);
    }

    void writtenFileIsReadBackAsItWas() {
        const std::vector<MeasurementRow> rows{{"50,0", "9,54E-07", false}, {"x", " 1,91E-06 ", true}};
        const QString path = folder.filePath("m.csv");
        WriteMeasurementFile(path, rows, ',');
        const MeasurementFileRows read = ReadMeasurementFile(path, ',');
        QVERIFY(read.rows == rows);
        QCOMPARE(read.decimalSeparator, ',');
    }

    // A file of decimal points opened under a comma locale had every cell marked bad.
    void fileIsReadWithTheDecimalSeparatorItsCellsUse_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<char>("chosen");
        QTest::addColumn<char>("read");
        QTest::addColumn<QString>("rate");  // of the first row
        QTest::newRow("points under a comma choice") << QByteArray("T;k\n50.0;9.54e-7\n") << ',' << '.' << "9.54e-7";
        QTest::newRow("commas under a point choice") << QByteArray("T;k\n50,0;9,54e-7\n") << '.' << ',' << "9,54e-7";
        QTest::newRow("commas, points chosen, comma-separated cells: nothing says so")
            << QByteArray("50,1\n60,2\n") << '.' << '.' << "1";
        QTest::newRow("integers say nothing: the choice stays") << QByteArray("50;1\n") << ',' << ',' << "1";
        QTest::newRow("both marks say nothing: the choice stays, cells to be marked")
            << QByteArray("50.0;9,54e-7\n") << ',' << ',' << "9,54e-7";
    }
    void fileIsReadWithTheDecimalSeparatorItsCellsUse() {
        QFETCH(QByteArray, content);
        QFETCH(char, chosen);
        QFETCH(char, read);
        QFETCH(QString, rate);
        const QString path = folder.filePath("trennzeichen.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        const MeasurementFileRows rows = ReadMeasurementFile(path, chosen);
        QCOMPARE(rows.decimalSeparator, read);
        QCOMPARE(rows.rows.front().rate, rate);
    }

    void fileThatIsNotThereSaysSo() {
        const QString path = folder.filePath("fehlt.csv");
        try {
            ReadMeasurementFile(path, ',');
            QFAIL("read");
        } catch (const numtext::Exception& failure) {
            QCOMPARE(QString::fromStdString(failure.Message()),
                     QStringLiteral("„%1“ lässt sich nicht öffnen: No such file or directory").arg(path));
        }
    }
    // Other units and uncertainty columns are read with the file, never taken for
    // °C and L/(mol·s) (a temperature in K read as °C is 273 K too hot) nor lost.
    void fileWithOtherUnitsAndUncertaintiesIsReadWithThem_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("units");  // "T;k;relative u(k)"
        QTest::addColumn<QString>("firstRow");  // its cells joined by "|", then excluded
        QTest::newRow("kelvin") << QByteArray("T in K;k in L/(mol·s)\n323,15;9,54e-7\n328,15;1,91e-6\n")
                                << "K;L/(mol·s);absolute" << "323,15|9,54e-7|||in";
        QTest::newRow("k per minute, ΔS‡ off by R ln 60 if read per second")
            << QByteArray("T in °C;k in 1/min\n50;5,7e-5\n55;1,1e-4\n") << "°C;1/min;absolute" << "50|5,7e-5|||in";
        QTest::newRow("u(k) in %, u(T) before it, Im Fit")
            << QByteArray("T/K;u(T);k in cm3 molecule-1 s-1;u(k) in %;Im Fit\n300;0,2;1e-12;5;nein\n310;0,2;2e-12;5;ja\n")
            << "K;cm³/(molecule·s);relative" << "300|1e-12|5|0,2|out";
    }
    void fileWithOtherUnitsAndUncertaintiesIsReadWithThem() {
        QFETCH(QByteArray, content);
        QFETCH(QString, units);
        QFETCH(QString, firstRow);
        const QString path = folder.filePath("einheiten.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const auto [rows, separator, read] = ReadMeasurementFile(path, ',');
        QCOMPARE(QStringList({QString::fromStdString(std::string(analysis::TemperatureUnitName(read.temperature))),
                              QString::fromStdString(read.rate.name),
                              read.relativeRateUncertainty ? "relative" : "absolute"})
                     .join(u';'),
                 units);
        const MeasurementRow& first = rows.front();
        QCOMPARE(QStringList({first.temperature, first.rate, first.rateUncertainty, first.temperatureUncertainty,
                              first.excluded ? "out" : "in"})
                     .join(u'|'),
                 firstRow);
    }

    // cm³/(mol·s) is a unit of k, but none of the window's choices: the table
    // could neither show nor save it, so the file is refused where it names it.
    void fileWithAUnitTheWindowDoesNotOfferIsRefusedWithItsPlace() {
        const QString path = folder.filePath("kubikzentimeter.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("T;k in cm3/(mol*s)\n50;9,54e-4\n55;1,91e-3\n");
        file.close();
        try {
            ReadMeasurementFile(path, ',');
            QFAIL("read");
        } catch (const numtext::Exception& failure) {
            const QString message = QString::fromStdString(failure.Message());
            QVERIFY2(message.contains(QStringLiteral("Zeile 1, Spalte 2: 'k in cm3/(mol*s)': diese Einheit von k bietet das "
                                                     "Fenster nicht an; es bietet 1/s, 1/min, 1/h, L/(mol·s), "))
                         && message.endsWith(QStringLiteral("; ardelvik-cli fit liest die Datei")),
                     qPrintable(message));
        }
    }

    // Saved with its units and both uncertainty columns, as `ardelvik-cli fit`
    // reads them; the same rows and units come back.
    void fileWithUnitsAndUncertaintiesIsWrittenAndReadBack() {
        const std::vector<MeasurementRow> rows{{"323,15", "5,7e-5", false, "3", "0,1"}, {"328,15", "1,1e-4", true, "3", ""}};
        const analysis::WrittenUnits units{analysis::TemperatureUnit::Kelvin, *analysis::RateUnitByText("1/min"), true};
        const QString path = folder.filePath("unsicher.csv");
        WriteMeasurementFile(path, rows, ',', units);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("T in K;k in 1/min;u(k) in %;u(T);Im Fit\n323,15;5,7e-5;3;0,1;ja\n328,15;1,1e-4;3;;nein\n"));
        const MeasurementFileRows readBack = ReadMeasurementFile(path, ',');
        QVERIFY(readBack.rows == rows);
        const analysis::WrittenUnits& read = readBack.units;
        QVERIFY(read.temperature == units.temperature && read.rate == units.rate && read.relativeRateUncertainty);
    }

    void pastedBlockWithAHeaderTakesItsColumnsAndUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cells");  // the lines joined by "/", their cells by "|"
        QTest::addColumn<bool>("headed");
        QTest::addColumn<QString>("rateUnit");
        QTest::newRow("header naming units and u(k)")
            << "T in K\tk in 1/min\tu(k)\n300\t6\t0,6\n" << "300|6|0,6||ja" << true << "1/min";
        QTest::newRow("header in another order")
            << "k\tu(T)\tT\n6\t0,1\t300\n" << "300|6||0,1|ja" << true << "L/(mol·h)";
        QTest::newRow("a saved file's rows left out stay out")
            << "T;k;Im Fit\n50;1;nein\n60;2;ja\n" << "50|1|||nein/60|2|||ja" << true << "L/(mol·h)";
        QTest::newRow("no header: cells as they stand, units as given")
            << "50\t9,54E-07\n55\t1\n" << "50|9,54E-07/55|1" << false << "L/(mol·h)";
    }
    void pastedBlockWithAHeaderTakesItsColumnsAndUnits() {
        QFETCH(QString, text);
        QFETCH(QString, cells);
        QFETCH(bool, headed);
        QFETCH(QString, rateUnit);
        const analysis::WrittenUnits table{analysis::TemperatureUnit::Celsius, *analysis::RateUnitByText("L/(mol·h)"), false};
        const PastedBlock block = ReadPastedBlock(text, ',', table);
        QStringList lines;
        for (const QStringList& line : block.cells) lines << line.join(u'|');
        QCOMPARE(lines.join(u'/'), cells);
        QCOMPARE(block.headed, headed);
        QCOMPARE(QString::fromStdString(block.units.rate.name), rateUnit);
    }

    void blankColumnsAtTheRightAreNotCopied() {
        QCOMPARE(WithoutBlankLastColumns({{"50", "1e-3", "", ""}, {"55", "2e-3", "", " "}}),
                 QList<QStringList>({{"50", "1e-3"}, {"55", "2e-3"}}));
        QCOMPARE(WithoutBlankLastColumns({{"50", "1e-3", "", "0,1"}}), QList<QStringList>({{"50", "1e-3", "", "0,1"}}));
        QCOMPARE(WithoutBlankLastColumns({{"", ""}}), QList<QStringList>({{""}}));
    }
};

QTEST_GUILESS_MAIN(MeasurementFileTest)
#include "MeasurementFileTest.moc"
