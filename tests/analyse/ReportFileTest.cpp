// The window's "Bericht speichern …": its file menu's entry, and the PDF of the
// window's table and chosen method, the rows left out included.
#include "AnalyseForm.h"
#include "GuiTestMain.h"
#include "ReportFile.h"

#include <analysis/OutputFile.h>
#include <numtext/Faults.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/resource.h>

using analyse::AnalyseForm;
using analyse::WithPdfEnding;
using analyse::WriteWindowReport;

class ReportFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AnalyseForm> form;
    QTemporaryDir folder;

    QString Path(const QString& name) const { return folder.filePath(name); }

    // `text` as the window's file, opened.
    void Open(const QString& text) {
        QFile file(Path(QStringLiteral("messwerte.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        form->OpenFile(file.fileName());
    }

    void ChooseMethod(analysis::Method method) {
        for (QComboBox* box : form->findChildren<QComboBox*>())
            if (box->count() == int(analysis::AllMethods.size())) box->setCurrentIndex(static_cast<int>(method));
    }

    // The PDF's text by poppler's pdftotext, its lines joined by spaces.
    static QString PdfText(const QString& path) {
        if (!QFile::exists(QStringLiteral(PDFTOTEXT)))
            qFatal("pdftotext fehlt (%s): das Paket poppler-utils installieren (scripts/setup)", PDFTOTEXT);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral(PDFTOTEXT), {path, QStringLiteral("-")});
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

private slots:
    void init() {
        form = std::make_unique<AnalyseForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form->Table().UndoStack().setClean();  // no question on closing
        form.reset();
    }

    void fileMenuHasTheEntry() {
        bool found = false;
        for (const QAction* action : form->findChildren<QAction*>())
            found |= action->text() == QStringLiteral("&Bericht speichern …");
        QVERIFY(found);
    }

    void reportHoldsTheTableTheChosenFitAndThePlot() {
        Open(QStringLiteral("T in °C;k in L/(mol·s);Im Fit\n50;9,54e-7;ja\n55;1,91e-6;ja\n60;3,76e-6;nein\n"
                            "65;7,33e-6;ja\n70;1,38e-5;ja\n75;2,56e-5;ja\n80;4,71e-5;ja\n85;8,43e-5;ja\n90;1,47e-4;ja\n"));
        ChooseMethod(analysis::Method::Gibbs);
        const QString path = Path(QStringLiteral("bericht.pdf"));
        WriteWindowReport(form->Report(), path);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains("/MediaBox [0 0 595"));
        const QString text = PdfText(path);
        for (const QString& part : {QStringLiteral("Ardelvik Eyring-Analyse – messwerte.csv"), QStringLiteral("3,76e-6 nein"),
                                    QStringLiteral("Gibbs („gibbs“): R·T·ln(k/T) gegen T"),
                                    QStringLiteral("an n = 8 Messpunkte zwischen 50 und 90 °C"),
                                    QStringLiteral("R² von Gibbs gilt für"), QStringLiteral("Residuum")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n") + text));
    }

    void nameGetsThePdfEndingWhenItHasNone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("none") << "bericht" << "bericht.pdf";
        QTest::newRow("another") << "bericht.txt" << "bericht.txt.pdf";
        QTest::newRow("in capitals, kept") << "BERICHT.PDF" << "BERICHT.PDF";
    }
    void nameGetsThePdfEndingWhenItHasNone() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(WithPdfEnding(typed), written);
    }

    // A report on a full disk (a file-size limit, as ulimit -f) says so and
    // keeps the old file; one named as the table's file is refused.
    void reportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile() {
        Open(QStringLiteral("50;9,54e-7\n60;3,76e-6\n70;1,38e-5\n80;4,71e-5\n90;1,47e-4\n"));
        const QString path = Path(QStringLiteral("voll.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        old.close();
        analysis::TakeFileSizeLimitsAsFailures();
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit full = saved;
        full.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        QString failure;
        try {
            WriteWindowReport(form->Report(), path);
        } catch (const numtext::Exception& error) {
            failure = QString::fromStdString(error.Message());
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(failure, "„" + path + "“ kann nicht geschrieben werden: die Datei würde größer, als erlaubt ist");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("alt"));

        const QString table = Path(QStringLiteral("messwerte.pdf"));
        QVERIFY(QFile::rename(Path(QStringLiteral("messwerte.csv")), table));
        form->OpenFile(table);
        QVERIFY_THROWS_EXCEPTION(numtext::Exception, WriteWindowReport(form->Report(), table));
        QVERIFY(QFile(table).size() < 100);  // still the table's text
    }

    void methodWithoutFitWritesNoReport() {
        Open(QStringLiteral("50;1e-3\n60;2e-3\n70;4e-3\n"));
        ChooseMethod(analysis::Method::HeatCapacity);
        const QString path = Path(QStringLiteral("ohne-fit.pdf"));
        try {
            WriteWindowReport(form->Report(), path);
            QFAIL("written without a fit");
        } catch (const numtext::Exception& failure) {
            QVERIFY2(QString::fromStdString(failure.Message())
                         .startsWith(QStringLiteral("Kein Bericht: Wärmekapazität lässt sich nicht anpassen: Zu wenige")),
                     failure.Message().c_str());
        }
        QVERIFY(!QFile::exists(path));
    }
};

ARDELVIK_GUI_TEST_MAIN(ReportFileTest)
#include "ReportFileTest.moc"
