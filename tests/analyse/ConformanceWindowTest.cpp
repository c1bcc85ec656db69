// The conformance corpus (tests/conformance/) in the analysis window: each case
// opened as a user opens a file, and what the window then shows (the table's
// cells as typed, the rows drawn grey as left out, the decimal separator and
// units in their choices, the bad cells' marks and tooltips, the plot's points
// fitted and left out, relative's fit or its failure; then, under the case's
// choices, the summary, the result pane, "Alle Verfahren" and the copied
// results; or the box's reason for a file it refuses) compared with the answer
// of the measurement document.
#include "WindowFixture.h"
#include "GuiTestMain.h"

#include <chart/EyringPlotView.h>
#include <numtext/Faults.h>

#include <QClipboard>
#include <QComboBox>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using analyse::MeasurementTable;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The answer's parts the window shows, in the answer's own shape.
QJsonObject Shown(const QJsonObject& answer) {
    QJsonObject shown;
    for (const char* key : {"error", "decimalSeparator", "units", "rows", "fitted", "leftOut", "fit", "shown"})
        if (answer.contains(key)) shown[key] = answer[key];
    if (answer.contains("bad")) {
        QJsonArray bad;
        for (const QJsonValue& cell : answer["bad"].toArray())
            bad << QJsonObject{{"column", cell["column"]}, {"message", cell["message"]}};
        shown["bad"] = bad;
    }
    return shown;
}

}  // namespace

class ConformanceWindowTest : public WindowFixture {
    Q_OBJECT

    // The case's choices (tests/conformance/DocumentAnswer.h) made as a user makes them.
    void Choose(const QString& choicesPath) {
        QFile file(choicesPath);
        if (!file.open(QIODevice::ReadOnly)) return;  // none: the defaults
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QString key = line.section(QStringLiteral(": "), 0, 0), value = line.section(QStringLiteral(": "), 1);
            if (key == QStringLiteral("method")) {
                for (QComboBox* box : form->findChildren<QComboBox*>())
                    if (const int item = box->findData(value); item >= 0) box->setCurrentIndex(item);
            } else if (key == QStringLiteral("gibbs")) {
                for (QLineEdit* edit : form->findChildren<QLineEdit*>())
                    if (edit->placeholderText().startsWith(QStringLiteral("Mitte"))) edit->setText(value);
            } else if (key == QStringLiteral("monte-carlo")) {
                Child<QSpinBox>(QStringLiteral("Startwert"))->setValue(value.section(u' ', 1).toInt());
                Child<QComboBox>(QStringLiteral("Monte Carlo"))->setCurrentIndex(value.section(u' ', 0, 0) == QStringLiteral("1000") ? 1 : 2);
            } else {
                QFAIL(qPrintable(QStringLiteral("no such choice: ") + line));
            }
        }
    }

    // The texts the window shows of its results, and those it copies.
    QJsonObject Texts() {
        QJsonObject texts;
        texts["summary"] = form->ResultsText().section(QStringLiteral("\n\n"), 0, 0);
        texts["result"] = Result();
        Child<QTabWidget>()->setCurrentIndex(1);  // "Alle Verfahren", built when first shown
        QCoreApplication::processEvents();
        texts["comparison"] = Child<QPlainTextEdit>(QStringLiteral("Alle Verfahren"))->toPlainText();
        QTest::keyClick(TableView(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        texts["copied"] = QGuiApplication::clipboard()->text();
        return texts;
    }

    // What the window shows of the file at `path`, in the answer's shape.
    QJsonObject Opened(const QString& path, const QString& choicesPath) {
        try {
            form->OpenFile(path);
        } catch (const numtext::Exception& failure) {
            // "„path“ lässt sich nicht lesen: <the reader's reason>"
            const QString prefix = QStringLiteral("„%1“ lässt sich nicht lesen: ").arg(path);
            const QString text = Text(failure.Message());
            return {{"error", text.startsWith(prefix) ? text.mid(prefix.size()) : text}};
        }
        // Read off the window: its choices, the table's cells, marks and tooltips, the plot's points.
        const MeasurementTable& table = form->Table();
        const auto choice = [this](const char* name) { return Child<QComboBox>(QString::fromUtf8(name)); };
        QJsonObject shown;
        shown["decimalSeparator"] = choice("Dezimaltrennzeichen")->currentData().toString();
        QJsonObject units{{"T", choice("Einheit von T")->currentText()}, {"k", choice("Einheit von k")->currentText()}};
        if (choice("Art von u(k)")->currentIndex() == 1) units["u(k)"] = "%";
        shown["units"] = units;
        QJsonArray rows, bad;
        // The last row is the one to type into.
        for (int row = 0; row + 1 < table.rowCount(); ++row) {
            QJsonArray cells;
            for (int column = 0; column < MeasurementTable::FitColumn; ++column) {
                const QModelIndex cell = table.index(row, column);
                cells << cell.data(Qt::EditRole).toString();
                if (cell.data(Qt::BackgroundRole).isValid())
                    bad << QJsonObject{{"column", column + 1}, {"message", cell.data(Qt::ToolTipRole).toString()}};
            }
            // A row left out is drawn grey, whether or not it is bad besides.
            cells << !table.index(row, 0).data(Qt::ForegroundRole).isValid();
            rows << cells;
        }
        shown["rows"] = rows;
        shown["bad"] = bad;
        const std::vector<chart::EyringPoint>& plotted = Child<chart::EyringPlotView>()->Data().points;
        const auto leftOut = std::count_if(plotted.begin(), plotted.end(), [](const chart::EyringPoint& p) { return p.excluded; });
        shown["fitted"] = static_cast<int>(plotted.size() - static_cast<std::size_t>(leftOut));
        shown["leftOut"] = static_cast<int>(leftOut);
        const analysis::MethodFit& fit = form->ChosenFit();
        QJsonObject fitted{{"method", Text(std::string(analysis::MethodName(fit.method)))}};
        if (fit.result) {
            fitted["dH"] = fit.result->parameters[0].value;
            fitted["dS"] = fit.result->parameters[1].value;
        } else {
            fitted["failure"] = Text(fit.failure);
        }
        shown["fit"] = fitted;
        Choose(choicesPath);
        shown["shown"] = Texts();
        return shown;
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    void eachCaseShowsTheDocumentsAnswer_data() {
        QTest::addColumn<QString>("input");
        const QDir cases(QStringLiteral(ARDELVIK_CONFORMANCE_CASES));
        const QStringList inputs = cases.entryList(QDir::Files, QDir::Name).filter(QRegularExpression("^(?!.*\\.(json|choices)$)"));
        QVERIFY(!inputs.isEmpty());
        for (const QString& input : inputs) QTest::newRow(qPrintable(input)) << cases.filePath(input);
    }
    void eachCaseShowsTheDocumentsAnswer() {
        QFETCH(QString, input);
        QFile answerFile(input + QStringLiteral(".json"));
        QVERIFY(answerFile.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument answer = QJsonDocument::fromJson(answerFile.readAll(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QString expected = QJsonDocument(Shown(answer.object())).toJson();
        const QString shown = QJsonDocument(Opened(input, input + QStringLiteral(".choices"))).toJson();
        QCOMPARE(shown, expected);
    }
};

ARDELVIK_GUI_TEST_MAIN(ConformanceWindowTest)
#include "ConformanceWindowTest.moc"
