#include "ResultText.h"

#include <analysis/FitText.h>
#include <chart/FitText.h>

#include <QStringList>

#include <algorithm>

namespace analyse {

namespace {

using analysis::Method;
using chart::Utf8Text;

const analysis::MethodFit* FitOf(const std::vector<analysis::MethodFit>& fits, Method method) {
    const auto found = std::find_if(fits.begin(), fits.end(), [method](const auto& fit) { return fit.method == method; });
    return found == fits.end() ? nullptr : &*found;
}

QString Name(Method method) { return Utf8Text(analysis::InfoOf(method).displayName); }

QString Title(Method method, std::string_view description) { return Name(method) + QStringLiteral(" – ") + Utf8Text(description); }

// "ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62    Monte Carlo 95 %: …"
QString ParameterLine(const analysis::FitResult& fit, int index, char separator) {
    QString line = chart::ParameterText(fit, index, separator);
    const analysis::Estimate& estimate = fit.parameters[static_cast<std::size_t>(index)];
    const int decimals = analysis::EstimateDecimals(estimate);
    if (estimate.ci95) line += QStringLiteral("    95 %: ") + chart::IntervalText(*estimate.ci95, decimals, separator);
    if (!fit.monteCarlo.empty())
        line += QStringLiteral("    Monte Carlo 95 %: ")
                + chart::IntervalText(fit.monteCarlo[static_cast<std::size_t>(index)], decimals, separator);
    return line;
}

// "Korrelation ΔH‡, ΔS‡ = 0,9998", every pair of parameters.
QString CorrelationLine(const analysis::FitResult& fit, char separator) {
    QStringList pairs;
    const int count = static_cast<int>(fit.parameters.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            pairs << chart::ParameterSymbol(fit.method, i) + QStringLiteral(", ") + chart::ParameterSymbol(fit.method, j)
                         + QStringLiteral(" = ")
                         + Utf8Text(analysis::CorrelationText(
                             fit.correlations ? std::optional((*fit.correlations)(i, j)) : std::nullopt, separator));
    return QStringLiteral("Korrelation ") + pairs.join(QStringLiteral("; "));
}

// heat-capacity's reference and its ΔH‡ and ΔS‡ at the temperature of ΔG‡.
QStringList ActivationLines(const analysis::FitResult& fit, char separator) {
    if (!fit.referenceCelsius || !fit.activation) return {};
    const QString at = QStringLiteral(" bei ") + chart::ShortText(fit.activation->celsius, separator) + QStringLiteral(" °C = ");
    return {QStringLiteral("T₀ = ") + chart::ShortText(*fit.referenceCelsius, separator) + QStringLiteral(" °C"),
            QStringLiteral("ΔH‡") + at + chart::EstimateText(fit.activation->dH, separator) + QStringLiteral(" kJ/mol"),
            QStringLiteral("ΔS‡") + at + chart::EstimateText(fit.activation->dS, separator) + QStringLiteral(" J/(mol·K)")};
}

// The other pair of parameters, by the method that fits them.
QString OtherParametersLine(const std::vector<analysis::MethodFit>& fits, Method method, char separator) {
    if (method == Method::HeatCapacity) return {};
    const Method other = method == Method::Arrhenius ? Method::Eyring : Method::Arrhenius;
    const analysis::MethodFit* fit = FitOf(fits, other);
    if (!fit || !fit->result) return {};
    return chart::ParameterText(*fit->result, 0, separator) + QStringLiteral(", ")
           + chart::ParameterText(*fit->result, 1, separator) + QStringLiteral(" (") + Name(other) + u')';
}

void AppendNote(QStringList& lines, const std::optional<std::string>& note) {
    if (note) lines << Utf8Text(*note);
}

QString Padded(const QStringList& cells, const QList<qsizetype>& widths) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? cells[i].leftJustified(widths[i] + 2) : cells[i];
    return line;
}

// A parameter's cell in the comparison; named where it is not the column's quantity.
QString ComparisonCell(const analysis::FitResult& fit, int index, char separator) {
    const auto& parameter = analysis::InfoOf(fit.method).parameters[static_cast<std::size_t>(index)];
    const bool columnsOwn = parameter.symbol == analysis::InfoOf(analysis::ComparedMethods[0]).parameters[static_cast<std::size_t>(index)].symbol;
    return (columnsOwn ? QString() : Utf8Text(parameter.symbol) + u' ')
           + chart::EstimateText(fit.parameters[static_cast<std::size_t>(index)], separator);
}

}  // namespace

QString MethodTitle(Method method) { return Title(method, analysis::InfoOf(method).description); }

QString ConstantsText(const analysis::Constants& constants, char separator) {
    return Utf8Text(constants.name)
           + QStringLiteral(": R = %1 J/(mol·K), ln(kB/h) = %2")
                 .arg(chart::ShortText(constants.gasConstant, separator),
                      chart::ShortText(constants.lnBoltzmannOverPlanck, separator));
}

QString PointsSummary(const TablePoints& points) {
    const auto count = points.fitted.size();
    QString text = count == 1 ? QStringLiteral("1 Messpunkt im Fit") : QStringLiteral("%1 Messpunkte im Fit").arg(count);
    if (points.excluded > 0) text += QStringLiteral("; %1 ausgelassen").arg(points.excluded);
    if (!points.badRows.empty()) {
        QStringList rows;
        for (std::size_t i = 0; i < std::min<std::size_t>(points.badRows.size(), 10); ++i)
            rows << QString::number(points.badRows[i] + 1);
        if (points.badRows.size() > 10) rows << QStringLiteral("…");
        text += points.badRows.size() == 1 ? QStringLiteral("; 1 ungültige Zeile nicht im Fit: ")
                                           : QStringLiteral("; %1 ungültige Zeilen nicht im Fit: ").arg(points.badRows.size());
        text += rows.join(QStringLiteral(", "));
    }
    return text;
}

QString MethodResultText(const std::vector<analysis::MethodFit>& fits, Method method, char separator) {
    const analysis::MethodFit* fit = FitOf(fits, method);
    if (!fit) return QStringLiteral("Verfahren ") + MethodTitle(method);
    if (!fit->result)
        return QStringLiteral("Verfahren ") + MethodTitle(method) + QStringLiteral("\nKeine Anpassung: ")
               + Utf8Text(fit->failure);
    const analysis::FitResult& result = *fit->result;
    QStringList lines{QStringLiteral("Verfahren ") + Title(method, analysis::DescriptionOf(result)),
                      QStringLiteral("n = %1").arg(result.n)};
    for (int i = 0; i < static_cast<int>(result.parameters.size()); ++i) lines << ParameterLine(result, i, separator);
    lines << CorrelationLine(result, separator) << ActivationLines(result, separator)
          << Utf8Text(analysis::GibbsText(result, separator));
    AppendNote(lines, analysis::GibbsRangeNote(result, separator));
    if (const QString other = OtherParametersLine(fits, method, separator); !other.isEmpty()) lines << other;
    lines << QStringLiteral("R² = ") + chart::DecimalText(result.r2, 6, separator);
    AppendNote(lines, analysis::R2Note(method));
    AppendNote(lines, analysis::ChiSquareText(result, separator));
    AppendNote(lines, analysis::ChiSquareNote(result, separator));
    AppendNote(lines, analysis::CurvatureSentence(result, separator));
    lines << QStringLiteral("Konstanten ") + ConstantsText(result.constants, separator);
    return lines.join(u'\n');
}

QString ComparisonText(const std::vector<analysis::MethodFit>& fits, char separator) {
    QString gibbs = QStringLiteral("ΔG‡");
    for (const analysis::MethodFit& fit : fits)
        if (fit.result) {
            gibbs = Utf8Text(analysis::GibbsTitle(fit.result->dG.celsius, separator));
            break;
        }
    QList<QStringList> table{{QStringLiteral("Verfahren"), Utf8Text(analysis::ComparisonHeadings[0]),
                              Utf8Text(analysis::ComparisonHeadings[1]), QStringLiteral("Korrelation"),
                              gibbs + QStringLiteral(" in kJ/mol"), QStringLiteral("R²")}};
    std::optional<std::string> note;
    for (Method method : analysis::ComparedMethods) {
        const analysis::MethodFit* fit = FitOf(fits, method);
        if (!fit) continue;
        if (!fit->result) {
            table << QStringList{Name(method), QStringLiteral("keine Anpassung: ") + Utf8Text(fit->failure)};
            continue;
        }
        const analysis::FitResult& result = *fit->result;
        table << QStringList{Name(method), ComparisonCell(result, 0, separator), ComparisonCell(result, 1, separator),
                             Utf8Text(analysis::CorrelationText(result.correlation, separator)),
                             chart::EstimateText(result.dG.estimate, separator),
                             chart::DecimalText(result.r2, 6, separator)};
        if (!note) note = analysis::R2Note(method);
    }
    QList<qsizetype> widths(table.front().size(), 0);
    for (const QStringList& row : table)
        if (row.size() == widths.size())
            for (qsizetype i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    QStringList lines;
    for (const QStringList& row : table) lines << Padded(row, widths);
    AppendNote(lines, note);
    return lines.join(u'\n');
}

}  // namespace analyse
