// The conformance corpus (tests/conformance/) in the analysis window: each case
// opened as a user opens a file, and what the window then shows (the cells as
// typed, "Im Fit", the decimal separator and units read, the bad cells'
// messages, the points fitted and left out, the chosen method's fit or its
// failure; or the box's reason for a file it refuses) compared with the answer
// of the measurement document. The notes are the window's own status texts.
#include "WindowFixture.h"
#include "GuiTestMain.h"

#include <analysis/Units.h>
#include <numtext/Faults.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using analyse::MeasurementRow, analyse::MeasurementTable;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The answer's parts the window shows, in the answer's own shape.
QJsonObject Shown(const QJsonObject& answer) {
    QJsonObject shown;
    for (const char* key : {"error", "decimalSeparator", "units", "rows", "fitted", "leftOut", "fit"})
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

    // What the window shows of the file at `path`, in the answer's shape.
    QJsonObject Opened(const QString& path) {
        try {
            form->OpenFile(path);
        } catch (const numtext::Exception& failure) {
            // "„path“ lässt sich nicht lesen: <the reader's reason>"
            const QString prefix = QStringLiteral("„%1“ lässt sich nicht lesen: ").arg(path);
            const QString text = Text(failure.Message());
            return {{"error", text.startsWith(prefix) ? text.mid(prefix.size()) : text}};
        }
        MeasurementTable& table = form->Table();
        QJsonObject shown;
        shown["decimalSeparator"] = QString(QChar(form->Separator()));
        QJsonObject units{{"T", Text(std::string(analysis::TemperatureUnitName(table.Units().temperature)))},
                          {"k", Text(table.Units().rate.name)}};
        if (table.Units().relativeRateUncertainty) units["u(k)"] = "%";
        shown["units"] = units;
        QJsonArray rows, bad;
        for (int row = 0; row < static_cast<int>(table.Rows().size()); ++row) {
            const MeasurementRow& cells = table.Rows()[row];
            rows << QJsonArray{cells.temperature, cells.rate, cells.rateUncertainty, cells.temperatureUncertainty,
                               !cells.excluded};
            for (int column = 0; column < MeasurementTable::FitColumn; ++column)
                if (table.IsBad(row, MeasurementTable::Column(column)))
                    bad << QJsonObject{{"column", column + 1},
                                       {"message", Text(table.Check(row, MeasurementTable::Column(column)).error)}};
        }
        shown["rows"] = rows;
        shown["bad"] = bad;
        const analyse::TablePoints points = analyse::PointsOf(table);
        shown["fitted"] = static_cast<int>(points.fitted.size());
        shown["leftOut"] = points.excluded;
        const analysis::MethodFit& fit = form->ChosenFit();
        QJsonObject fitted{{"method", Text(std::string(analysis::MethodName(fit.method)))}};
        if (fit.result) {
            fitted["dH"] = fit.result->parameters[0].value;
            fitted["dS"] = fit.result->parameters[1].value;
        } else {
            fitted["failure"] = Text(fit.failure);
        }
        shown["fit"] = fitted;
        return shown;
    }

private slots:
    void init() { ShowWindow(); }
    void cleanup() { CloseWindow(); }

    void eachCaseShowsTheDocumentsAnswer_data() {
        QTest::addColumn<QString>("input");
        const QDir cases(QStringLiteral(ARDELVIK_CONFORMANCE_CASES));
        const QStringList inputs = cases.entryList(QDir::Files, QDir::Name).filter(QRegularExpression("^(?!.*\\.json$)"));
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
        const QString shown = QJsonDocument(Opened(input)).toJson();
        QCOMPARE(shown, expected);
    }
};

ARDELVIK_GUI_TEST_MAIN(ConformanceWindowTest)
#include "ConformanceWindowTest.moc"
