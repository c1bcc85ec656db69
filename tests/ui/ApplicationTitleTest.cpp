/*
 * Checks how ApplicationTitle turns an executable path into a title, and that Application's
 * message boxes use that title as their caption unless the program sets another. The data rows fix
 * the rule: take the part after the last '/', cut it at its first dot, keep the first character as
 * it is and lowercase the rest. The last test copies this test program under other names and runs
 * the caption test inside the copy, so the title is checked as the running process derives it.
 */
#include "BoxWatcher.h"
#include "GuiTestMain.h"

#include <ui/Application.h>
#include <ui/ApplicationTitle.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ui;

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
        // The first character is a surrogate pair in a QString; both halves stay as they are, and
        // lowercasing starts after them.
        QTest::newRow("first character beyond 16 bits") << "/opt/\U0001D49CBC" << "\U0001D49Cbc";
        // Cutting at the first dot leaves nothing before it, so the title is empty.
        QTest::newRow("hidden file") << "/home/u/.rates" << "";
    }
    void titleFromExecutablePath() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void boxCaptionIsTheTitleOfTheExecutable() {
        BoxWatcher watcher;
        watcher.Expect();
        Application->ShowException(numtext::Exception("Fehler"));
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    }

    void programMayNameItsBoxesAsItsWindow() {
        BoxWatcher watcher;
        watcher.Expect();
        Application->SetBoxCaption(QStringLiteral("Ardelvik Eyring-Analyse"));
        Application->ShowException(numtext::Exception("Fehler"));
        // Sets the default caption back before the comparisons. A failing QCOMPARE returns at
        // once, and would otherwise leave later tests in this process with the foreign caption.
        Application->SetBoxCaption(ApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].caption, QStringLiteral("Ardelvik Eyring-Analyse"));
    }

    // This test program copied to another name runs the test above. Qt holds the
    // executable's name in place of an empty application name, so a title kept
    // there would caption the boxes of ".rates" with ".rates".
    void boxCaptionIsTheTitleUnderAnyExecutableName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("hidden file") << ".rates" << "";
        QTest::newRow("upper case, extension") << "RATES.EXE" << "Rates";
    }
    void boxCaptionIsTheTitleUnderAnyExecutableName() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        const QString self = QCoreApplication::applicationFilePath();
        // QTemporaryDir removes the folder and the copy when the test returns; copying the
        // permissions keeps the copy executable.
        QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/title-XXXXXX");
        const QString copy = folder.filePath(name);
        QVERIFY(QFile::copy(self, copy) && QFile::setPermissions(copy, QFile::permissions(self)));
        QCOMPARE(ApplicationTitle(copy), title);
        QProcess program;
        // The argument makes QTest run only that one test in the child. Exit code 0 means all its
        // checks passed; on failure, the child's output becomes the failure message.
        program.start(copy, {"boxCaptionIsTheTitleOfTheExecutable"});
        QVERIFY(program.waitForFinished(20000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardOutput().constData());
    }
};

ARDELVIK_GUI_TEST_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
