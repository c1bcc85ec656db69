#include "TableText.h"

#include "MeasurementRow.h"
#include "TableUnits.h"

#include <analysis/InputError.h>

#include <numtext/Faults.h>

#include <QFileInfo>
#include <QStringList>
#include <QStringDecoder>

#include <algorithm>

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

// A unit of k the choices lack (such as cm³/(mol·s), which the library names as
// L/(mol·s) with its factor) would be saved under a name that reads back as
// another unit: it is refused, never written wrongly.
void RefuseRateUnitNotOffered(const QString& text, const analysis::ColumnLayout& layout, char decimalSeparator) {
    const std::vector<analysis::RateUnit>& offered = RateUnitChoices();
    if (!layout.rateUnit || std::find(offered.begin(), offered.end(), *layout.rateUnit) != offered.end()) return;
    const int column = layout.PositionOf(analysis::Column::Rate);
    const QString cell = SplitCells(text, decimalSeparator).value(layout.headerLine - 1).value(column - 1);
    QStringList names;
    for (const analysis::RateUnit& unit : offered) names << FromUtf8(unit.name);
    throw analysis::InputError(layout.headerLine, column,
                               "'" + cell.toStdString() + "': diese Einheit von k bietet das Fenster nicht an; es bietet "
                                   + names.join(QStringLiteral(", ")).toStdString()
                                   + "; ardelvik-cli fit liest die Datei");
}

}  // namespace

std::vector<MeasurementRow> ReadTableText(const QString& text, char decimalSeparator, analysis::WrittenUnits* units) {
    const std::string utf8 = text.toStdString();
    const analysis::MeasurementTable table = analysis::ReadMeasurementTable(utf8, decimalSeparator);
    RefuseRateUnitNotOffered(text, table.layout, decimalSeparator);
    if (units) {
        const analysis::ColumnLayout& layout = table.layout;
        units->temperature = layout.temperatureUnit.value_or(units->temperature);
        units->rate = layout.rateUnit.value_or(units->rate);
        if (layout.Has(analysis::Column::RateUncertainty)) units->relativeRateUncertainty = layout.relativeRateUncertainty;
    }
    std::vector<MeasurementRow> rows;
    for (const analysis::MeasurementLine& line : table.lines) {
        const auto cell = [&](analysis::Column column) { return FromUtf8(line.Cell(column).value_or("")); };
        rows.push_back({cell(analysis::Column::Temperature), cell(analysis::Column::Rate), !line.inFit,
                        cell(analysis::Column::RateUncertainty), cell(analysis::Column::TemperatureUncertainty)});
    }
    return rows;
}

QString WriteTableText(const std::vector<MeasurementRow>& rows, const QString& fileName, char decimalSeparator,
                       const analysis::WrittenUnits& units) {
    std::vector<analysis::WrittenRow> written;
    for (const MeasurementRow& row : rows)
        written.push_back({row.temperature.toStdString(), row.rate.toStdString(), row.rateUncertainty.toStdString(),
                           row.temperatureUncertainty.toStdString(), !row.excluded});
    const char separator = analysis::WrittenCellSeparator(IsSpreadsheetFile(fileName), decimalSeparator);
    return FromUtf8(analysis::WriteMeasurementText(written, units, separator, decimalSeparator));
}

}  // namespace analyse
