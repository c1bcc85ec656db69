#include "TableText.h"

#include "MeasurementRow.h"

#include <analysis/InputError.h>
#include <numtext/Faults.h>

#include <QFileInfo>
#include <QStringDecoder>

namespace analyse {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsSpreadsheetFile(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QList<QStringList> SplitCells(const QString& text, char decimalSeparator) {
    const std::string utf8 = text.toStdString();
    QList<QStringList> lines;
    std::vector<std::string_view> cells;
    for (std::string_view rest = utf8; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (end < rest.size() && line.ends_with('\r')) line.remove_suffix(1);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        analysis::SplitCells(line, decimalSeparator, cells);
        QStringList row;
        for (std::string_view cell : cells) row << FromUtf8(cell);
        lines << row;
    }
    return lines;
}

QString TableFileText(const QByteArray& bytes) {
    const std::string text = analysis::Utf8Text(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError()) throw numtext::Exception("die Datei ist kein UTF-8-Text");
    return decoded;
}

namespace {

// The table holds T in °C and k in L/(mol·s) with no uncertainties: a file
// naming other units or holding uncertainties is refused, never read as if it
// were in those (a temperature in K taken for °C) or saved without its columns.
void RefuseWhatTheTableCannotHold(const analysis::ColumnLayout& layout) {
    const auto refuse = [&](analysis::Column column, const std::string& what) {
        throw analysis::InputError(layout.headerLine, layout.PositionOf(column),
                                   what + " kann die Tabelle des Fensters noch nicht halten (sie rechnet mit T in °C und "
                                          "k in L/(mol·s) ohne Unsicherheiten); ardelvik-cli fit liest die Datei");
    };
    if (layout.temperatureUnit.value_or(analysis::TemperatureUnit::Celsius) != analysis::TemperatureUnit::Celsius)
        refuse(analysis::Column::Temperature, "T in " + std::string(analysis::TemperatureUnitName(*layout.temperatureUnit)));
    if (layout.rateUnit && !(*layout.rateUnit == analysis::DefaultRateUnit()))
        refuse(analysis::Column::Rate, "k in " + layout.rateUnit->name);
    if (layout.Has(analysis::Column::RateUncertainty)) refuse(analysis::Column::RateUncertainty, "Die Spalte u(k)");
    if (layout.Has(analysis::Column::TemperatureUncertainty))
        refuse(analysis::Column::TemperatureUncertainty, "Die Spalte u(T)");
}

}  // namespace

std::vector<MeasurementRow> ReadTableText(const QString& text, char decimalSeparator, analysis::WrittenUnits* units) {
    const std::string utf8 = text.toStdString();
    const analysis::MeasurementTable table = analysis::ReadMeasurementTable(utf8, decimalSeparator);
    RefuseWhatTheTableCannotHold(table.layout);
    if (units) {
        units->temperature = table.layout.temperatureUnit.value_or(analysis::TemperatureUnit::Celsius);
        units->rate = table.layout.rateUnit.value_or(analysis::DefaultRateUnit());
        units->relativeRateUncertainty = table.layout.relativeRateUncertainty;
    }
    std::vector<MeasurementRow> rows;
    for (const analysis::MeasurementLine& line : table.lines) {
        const auto cell = [&](analysis::Column column) { return FromUtf8(line.Cell(column).value_or("")); };
        rows.push_back({cell(analysis::Column::Temperature), cell(analysis::Column::Rate), !line.inFit});
    }
    return rows;
}

QString WriteTableText(const std::vector<MeasurementRow>& rows, const QString& fileName, char decimalSeparator,
                       const analysis::WrittenUnits& units) {
    std::vector<analysis::WrittenRow> written;
    for (const MeasurementRow& row : rows)
        written.push_back({row.temperature.toStdString(), row.rate.toStdString(), {}, !row.excluded});
    const char separator = analysis::WrittenCellSeparator(IsSpreadsheetFile(fileName), decimalSeparator);
    return FromUtf8(analysis::WriteMeasurementText(written, units, separator, decimalSeparator));
}

}  // namespace analyse
