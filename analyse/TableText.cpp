#include "TableText.h"

#include "MeasurementRow.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <QFileInfo>

namespace {

const QString TemperatureHeader = QStringLiteral("T in °C");
const QString RateHeader = QStringLiteral("k in L/(mol·s)");
const QString FitHeader = QStringLiteral("Im Fit");
const QString InFit = QStringLiteral("ja");
const QString LeftOut = QStringLiteral("nein");

bool IsCellSeparator(QChar c, char decimalSeparator) {
    return c == u'\t' || c == u';' || (c == u',' && decimalSeparator == '.');
}

bool IsNumber(const QString& cell, char decimalSeparator) {
    try {
        numtext::ParseNumber(cell.toStdString(), decimalSeparator);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

QChar ColumnSeparator(const QString& fileName, char decimalSeparator) {
    if (QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0) return u'\t';
    return decimalSeparator == ',' ? u';' : u',';
}

}  // namespace

QList<QStringList> SplitCells(const QString& text, char decimalSeparator) {
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            if (c == u'\r') ++i;
            cells << cell;
            lines << cells;
            cells.clear();
            cell.clear();
        } else if (IsCellSeparator(c, decimalSeparator)) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !cells.isEmpty()) lines << (cells << cell);
    return lines;
}

std::vector<MeasurementRow> ReadTableText(const QString& text, char decimalSeparator) {
    std::vector<MeasurementRow> rows;
    bool first = true;
    int lineNumber = 0;
    for (const QStringList& cells : SplitCells(text, decimalSeparator)) {
        ++lineNumber;
        if (cells.size() == 1 && MeasurementRow::IsBlank(cells[0])) continue;
        if (cells.size() > 3)
            throw numtext::Exception(
                QStringLiteral("Zeile %1 hat %2 Spalten; erwartet werden T in °C, k und, wenn nötig, Im Fit")
                    .arg(lineNumber)
                    .arg(cells.size())
                    .toStdString());
        const bool header = first && std::none_of(cells.begin(), cells.end(), [&](const QString& cell) {
                                return IsNumber(cell, decimalSeparator);
                            });
        first = false;
        if (header) continue;
        const QString inFit = cells.value(2, InFit);
        if (inFit != InFit && inFit != LeftOut)
            throw numtext::Exception(QStringLiteral("Zeile %1, Spalte 3: '%2' ist weder 'ja' noch 'nein' (Im Fit)")
                                         .arg(lineNumber)
                                         .arg(inFit)
                                         .toStdString());
        rows.push_back({cells[0], cells.value(1), inFit == LeftOut});
    }
    return rows;
}

QString WriteTableText(const std::vector<MeasurementRow>& rows, const QString& fileName, char decimalSeparator) {
    const QChar separator = ColumnSeparator(fileName, decimalSeparator);
    const bool anyLeftOut = std::any_of(rows.begin(), rows.end(), [](const MeasurementRow& row) { return row.excluded; });
    QString text = TemperatureHeader + separator + RateHeader;
    text += anyLeftOut ? separator + FitHeader + u'\n' : QString(u'\n');
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MeasurementRow& row = rows[index];
        if (row.IsBlank()) continue;
        const QStringList cells{row.temperature, row.rate};
        for (int column = 0; column < 2; ++column) {
            const QString& cell = cells[column];
            if (std::any_of(cell.begin(), cell.end(), [&](QChar c) {
                    return c == u'\n' || c == u'\r' || IsCellSeparator(c, decimalSeparator);
                }))
                throw numtext::Exception(
                    QStringLiteral("Zeile %1, Spalte %2: '%3' enthält ein Spaltentrennzeichen und lässt sich so "
                                   "nicht speichern")
                        .arg(index + 1)
                        .arg(column + 1)
                        .arg(cell)
                        .toStdString());
        }
        text += cells[0] + separator + cells[1];
        if (anyLeftOut) text += separator + (row.excluded ? LeftOut : InFit);
        text += u'\n';
    }
    return text;
}
