#include "MeasurementFile.h"

#include "TableText.h"

#include <analysis/FitInput.h>
#include <chart/WrittenFile.h>
#include <numtext/Faults.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace analyse {

namespace {

[[noreturn]] void Fail(const QString& message) { throw numtext::Exception(message.toStdString()); }

}  // namespace

MeasurementFileRows ReadMeasurementFile(const QString& path, char chosen) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("„%1“ lässt sich nicht öffnen: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("„%1“ lässt sich nicht lesen: %2").arg(path, file.errorString()));
    try {
        const QString text = TableFileText(bytes);
        const char separator = analysis::DecimalSeparatorOf(text.toStdString()).value_or(chosen);
        MeasurementFileRows read{{}, separator, {}};
        read.rows = ReadTableText(text, separator, &read.units);
        return read;
    } catch (const numtext::Exception& failure) {
        Fail(QStringLiteral("„%1“ lässt sich nicht lesen: %2").arg(path, QString::fromStdString(failure.Message())));
    }
}

void WriteMeasurementFile(const QString& path, const std::vector<MeasurementRow>& rows, char decimalSeparator,
                          const analysis::WrittenUnits& units) {
    const QByteArray bytes = WriteTableText(rows, path, decimalSeparator, units).toUtf8();
    chart::WriteFileBytes(path, bytes);
}

analysis::OutputRules KeepingTableFile(const QString& tableFile) {
    analysis::OutputRules rules;
    if (!tableFile.isEmpty()) rules.inputs.push_back(QFile::encodeName(tableFile).toStdString());
    return rules;
}

QString WithFilterExtension(const QString& path, const QString& filter) {
    static const QRegularExpression firstExtension(QStringLiteral("\\*(\\.[^ )]+)"));
    const QRegularExpressionMatch extension = firstExtension.match(filter);
    if (!extension.hasMatch() || !QFileInfo(path).suffix().isEmpty() || QFileInfo(path).fileName().isEmpty())
        return path;
    return path + extension.captured(1);
}

QList<QStringList> WithoutHeader(QList<QStringList> block, char decimalSeparator) {
    if (block.size() < 2) return block;
    // A number under the other separator is data typed wrongly, to be marked, never a header.
    const char other = decimalSeparator == ',' ? '.' : ',';
    const bool header = std::none_of(block.front().begin(), block.front().end(), [&](const QString& cell) {
        return analysis::ReadTemperature(cell.toStdString(), decimalSeparator).value.has_value()
               || analysis::ReadTemperature(cell.toStdString(), other).value.has_value();
    });
    if (header) block.removeFirst();
    return block;
}

PastedBlock ReadPastedBlock(const QString& text, char decimalSeparator, const analysis::WrittenUnits& units) {
    const QList<QStringList> lines = SplitCells(text, decimalSeparator);
    PastedBlock block{WithoutHeader(lines, decimalSeparator), false, units};
    if (block.cells.size() == lines.size()) return block;
    block.headed = true;
    block.cells.clear();
    for (const MeasurementRow& row : ReadTableText(text, decimalSeparator, &block.units))
        block.cells << QStringList{row.temperature, row.rate, row.rateUncertainty, row.temperatureUncertainty,
                                   row.excluded ? QStringLiteral("nein") : QStringLiteral("ja")};
    return block;
}

QList<QStringList> WithoutBlankLastColumns(QList<QStringList> block) {
    const auto blankAt = [&](qsizetype column) {
        return std::all_of(block.begin(), block.end(), [column](const QStringList& line) {
            return column >= line.size() || MeasurementRow::IsBlank(line[column]);
        });
    };
    qsizetype width = 0;
    for (const QStringList& line : block) width = std::max(width, line.size());
    while (width > 1 && blankAt(width - 1)) --width;
    for (QStringList& line : block) line = line.mid(0, width);
    return block;
}

QString CellsText(const QList<QStringList>& block) {
    QString text;
    for (const QStringList& line : block) text += line.join(u'\t') + u'\n';
    return text;
}

}  // namespace analyse
