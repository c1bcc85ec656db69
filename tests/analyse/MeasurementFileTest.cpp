// The measurement table's files, file names and clipboard blocks, without a window.
#include "MeasurementFile.h"

#include <numtext/Faults.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using analyse::CellsText;
using analyse::MeasurementFileRows;
using analyse::MeasurementRow;
using analyse::ReadMeasurementFile;
using analyse::WithFilterExtension;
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
    // The table holds T in °C and k in L/(mol·s) without uncertainties; anything
    // else would be fitted in the wrong units or lose its columns when saved.
    void fileTheTableCannotHoldIsRefusedWithItsPlace_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("begins");
        QTest::newRow("kelvin, read as °C it would be 273 K too hot")
            << QByteArray("T in K;k in L/(mol·s)\n323,15;9,54e-7\n328,15;1,91e-6\n") << "Zeile 1, Spalte 1: T in K kann";
        QTest::newRow("k per minute, ΔS‡ off by R ln 60")
            << QByteArray("T in °C;k in 1/min\n50;5,7e-5\n55;1,1e-4\n") << "Zeile 1, Spalte 2: k in 1/min kann";
        QTest::newRow("uncertainties, dropped when saved")
            << QByteArray("T in °C;k in L/(mol·s);u(k)\n50;9,54e-7;1e-8\n55;1,91e-6;2e-8\n")
            << "Zeile 1, Spalte 3: Die Spalte u(k) kann";
    }
    void fileTheTableCannotHoldIsRefusedWithItsPlace() {
        QFETCH(QByteArray, content);
        QFETCH(QString, begins);
        const QString path = folder.filePath("einheiten.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            ReadMeasurementFile(path, ',');
            QFAIL("read");
        } catch (const numtext::Exception& failure) {
            const QString message = QString::fromStdString(failure.Message());
            QVERIFY2(message.contains(begins) && message.endsWith("ardelvik-cli fit liest die Datei"), qPrintable(message));
        }
    }
};

QTEST_GUILESS_MAIN(MeasurementFileTest)
#include "MeasurementFileTest.moc"
