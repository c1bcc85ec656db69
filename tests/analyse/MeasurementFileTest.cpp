// The measurement table's files, file names and clipboard blocks, without a window.
#include "MeasurementFile.h"

#include <numtext/Faults.h>

#include <QTemporaryDir>
#include <QTest>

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
        const std::vector<MeasurementRow> rows{{"50,0", "9,54E-07", false}, {"x", " 1,91E-06 ", true}};
        const QString path = folder.filePath("m.csv");
        WriteMeasurementFile(path, rows, ',');
        QVERIFY(ReadMeasurementFile(path, ',') == rows);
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
};

QTEST_GUILESS_MAIN(MeasurementFileTest)
#include "MeasurementFileTest.moc"
