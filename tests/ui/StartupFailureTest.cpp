#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class StartupFailureTest : public QObject {
    Q_OBJECT
private slots:
    void failedStartUpReportsTheFailureAndEndsWithCode1() {
        QProcess program;
        program.start(STARTUP_FAILURE_PROGRAM, QStringList());
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);

        const QString shown = QString::fromUtf8(program.readAllStandardOutput());
        const QRegularExpression box(
            "^Anwendungsfehler\n"
            "Exception EMissingDescription in Modul startup_failure_program bei ([0-9A-F]{8})\\.\n"
            "Fensterbeschreibung TBrokenForm fehlt\\.\n$");
        const QRegularExpressionMatch match = box.match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown));
        // The offset lies within the program's file.
        QVERIFY(match.captured(1).toULongLong(nullptr, 16) < quint64(QFileInfo(STARTUP_FAILURE_PROGRAM).size()));
    }

    // No box can be shown, so the reason goes to standard error; no abort, no core.
    void withoutADisplayTheProgramSaysWhyAndEndsWithCode1() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(PROGRAM, QStringList());
        QVERIFY(program.waitForFinished(20000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.contains("no Qt platform plugin could be initialized"), qPrintable(said));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    void failedApplicationObjectIsReportedOnStandardErrorWithCode1() {
        QProcess program;
        program.start(STARTUP_FAILURE_PROGRAM, {"application"});
        QVERIFY(program.waitForFinished(20000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.endsWith("Exception EOutOfMemory in Modul startup_failure_program bei FFFFFFFFFFFFF000.\n"
                               "Zu wenig Arbeitsspeicher.\n"),
                 qPrintable(said));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());  // no box
    }
};

QTEST_GUILESS_MAIN(StartupFailureTest)
#include "StartupFailureTest.moc"
