#include "ApplicationTitle.h"

#include <QTest>

class ApplicationTitleTest : public QObject {
    Q_OBJECT
private slots:
    void titleFromExecutablePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case, extension") << "/apps/RATECALC.EXE" << "Ratecalc";
        QTest::newRow("dot in a folder name") << "/prog.2/calc.exe" << "calc";
        QTest::newRow("cut at the first dot") << "/rate.calc.exe" << "rate";
        QTest::newRow("mixed case, no folder") << "mixedCase.exe" << "mixedcase";
        QTest::newRow("one letter") << "X.EXE" << "X";
        QTest::newRow("no extension") << "/tools/RATES" << "Rates";
        QTest::newRow("backslash is no separator") << "/opt/a\\B.x" << "a\\b";
        QTest::newRow("non-ASCII letters") << "/opt/ÜBUNG.bin" << "Übung";
        QTest::newRow("first character beyond 16 bits") << "/opt/\U0001D49CBC" << "\U0001D49Cbc";
        QTest::newRow("hidden file") << "/home/u/.rates" << "";
    }
    void titleFromExecutablePath() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
