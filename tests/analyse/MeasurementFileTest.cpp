// The measurement table's files, file names and clipboard blocks, without a window.
#include "MeasurementFile.h"

#include <analysis/Units.h>
#include <numtext/Faults.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using analyse::CellsText;
using analyse::ReadMeasurementFile;
using analyse::WithFilterExtension;
using analyse::WithoutBlankLastColumns;
using analyse::WriteMeasurementFile;
using analysis::MeasurementRow;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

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

    void writtenFileIsReadBackAsItWas() {
        const std::vector<MeasurementRow> rows{{"50,0", "9,54E-07", "", "", false}, {"x", " 1,91E-06 "}};
        analysis::MeasurementDocument document(',');
        analysis::MeasurementReading reading;
        reading.rows = rows;
        reading.decimalSeparator = ',';
        document.Replace(reading);
        const QString path = folder.filePath("m.csv");
        WriteMeasurementFile(path, document);
        const analysis::MeasurementReading read = ReadMeasurementFile(path, ',');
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
        const analysis::MeasurementReading reading = ReadMeasurementFile(path, chosen);
        QCOMPARE(reading.decimalSeparator, read);
        QCOMPARE(Text(reading.rows.front().rate), rate);
    }

    // In German, as every front end words a system's reason, naming the path.
    void fileThatCannotBeReadSaysWhyInGerman_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // after the quoted path
        QTest::newRow("not there") << "fehlt.csv" << " lässt sich nicht öffnen: Datei nicht gefunden";
        QTest::newRow("a folder") << "" << " lässt sich nicht lesen: ist ein Ordner";
    }
    void fileThatCannotBeReadSaysWhyInGerman() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
        try {
            ReadMeasurementFile(path, ',');
            QFAIL("read");
        } catch (const numtext::Exception& failure) {
            QCOMPARE(QString::fromStdString(failure.Message()), QStringLiteral("„%1“").arg(path) + message);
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
        const analysis::MeasurementReading reading = ReadMeasurementFile(path, ',');
        const analysis::MeasurementUnits& read = reading.units;
        QCOMPARE(QStringList({QString::fromStdString(std::string(analysis::TemperatureUnitName(read.temperature))),
                              QString::fromStdString(read.rate.name),
                              read.relativeRateUncertainty ? "relative" : "absolute"})
                     .join(u';'),
                 units);
        const MeasurementRow& first = reading.rows.front();
        QCOMPARE(QStringList({Text(first.temperature), Text(first.rate), Text(first.rateUncertainty),
                              Text(first.temperatureUncertainty), first.inFit ? "in" : "out"})
                     .join(u'|'),
                 firstRow);
    }

    // Saved with its units and both uncertainty columns, as `ardelvik-cli fit`
    // reads them; the same rows and units come back.
    void fileWithUnitsAndUncertaintiesIsWrittenAndReadBack() {
        const std::vector<MeasurementRow> rows{{"323,15", "5,7e-5", "3", "0,1", true}, {"328,15", "1,1e-4", "3", "", false}};
        const analysis::MeasurementUnits units{analysis::TemperatureUnit::Kelvin, *analysis::RateUnitByText("1/min"), true};
        analysis::MeasurementDocument document(',');
        analysis::MeasurementReading reading;
        reading.rows = rows;
        reading.units = units;
        reading.decimalSeparator = ',';
        document.Replace(reading);
        const QString path = folder.filePath("unsicher.csv");
        WriteMeasurementFile(path, document);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("T in K;k in 1/min;u(k) in %;u(T);Im Fit\n323,15;5,7e-5;3;0,1;ja\n328,15;1,1e-4;3;;nein\n"));
        const analysis::MeasurementReading readBack = ReadMeasurementFile(path, ',');
        QVERIFY(readBack.rows == rows);
        QVERIFY(readBack.units == units);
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
