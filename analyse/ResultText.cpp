#include "ResultText.h"

#include <chart/FitText.h>

#include <QStringList>

#include <algorithm>

namespace {

using analysis::Method;

const MethodFit& FitOf(const std::vector<MethodFit>& fits, Method method) {
    return *std::find_if(fits.begin(), fits.end(), [method](const MethodFit& fit) { return fit.method == method; });
}

QString Name(Method method) {
    const std::string_view name = analysis::MethodName(method);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString GibbsTitle(const analysis::FitResult& fit, char separator) {
    return QStringLiteral("ΔG‡ bei %1 °C").arg(chart::ShortText(fit.dG.celsius, separator));
}

QString CorrelationText(const analysis::FitResult& fit, char separator) {
    return fit.correlation ? chart::DecimalText(*fit.correlation, 4, separator) : QStringLiteral("–");
}

// "ΔH‡ = 120,27 ± 0,15 kJ/mol    95 %: 119,91 bis 120,62"
QString ParameterLine(const analysis::FitResult& fit, int index, char separator) {
    QString line = chart::ParameterText(fit, index, separator);
    const analysis::Estimate& estimate = fit.parameters[index];
    if (estimate.ci95)
        line += QStringLiteral("    95 %: ")
                + chart::IntervalText(*estimate.ci95, chart::EstimateDecimals(estimate), separator);
    return line;
}

// The other pair of parameters, by the method that fits them.
QString OtherParametersLine(const std::vector<MethodFit>& fits, Method method, char separator) {
    const Method other = method == Method::Arrhenius ? Method::Eyring : Method::Arrhenius;
    const MethodFit& fit = FitOf(fits, other);
    if (!fit.result) return {};
    return chart::ParameterText(*fit.result, 0, separator) + QStringLiteral(", ")
           + chart::ParameterText(*fit.result, 1, separator) + QStringLiteral(" (") + Name(other) + u')';
}

QString Padded(const QStringList& cells, const QList<qsizetype>& widths) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? cells[i].leftJustified(widths[i] + 2) : cells[i];
    return line;
}

}  // namespace

QString MethodTitle(Method method) {
    static const QString descriptions[] = {
        QStringLiteral("ln(k/T) gegen 1/T"),
        QStringLiteral("R·T·ln(k/T) gegen T"),
        QStringLiteral("k, ungewichtet"),
        QStringLiteral("k, Gewichte 1/k²"),
        QStringLiteral("ln k gegen 1/T"),
    };
    return Name(method) + QStringLiteral(" – ") + descriptions[static_cast<int>(method)];
}

QString ConstantsText(const analysis::Constants& constants, char separator) {
    return QString::fromUtf8(constants.name.data(), static_cast<qsizetype>(constants.name.size()))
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

QString MethodResultText(const std::vector<MethodFit>& fits, Method method, char separator) {
    const MethodFit& fit = FitOf(fits, method);
    QStringList lines{QStringLiteral("Verfahren ") + MethodTitle(method)};
    if (!fit.result) return (lines << QStringLiteral("Keine Anpassung: ") + fit.failure).join(u'\n');
    const analysis::FitResult& result = *fit.result;
    lines << QStringLiteral("n = %1").arg(result.n) << ParameterLine(result, 0, separator)
          << ParameterLine(result, 1, separator)
          << QStringLiteral("Korrelation %1, %2 = %3")
                 .arg(chart::QuantityName(method, 0), chart::QuantityName(method, 1), CorrelationText(result, separator))
          << GibbsTitle(result, separator) + QStringLiteral(" = ") + chart::EstimateText(result.dG.estimate, separator)
                 + QStringLiteral(" kJ/mol");
    if (const QString other = OtherParametersLine(fits, method, separator); !other.isEmpty()) lines << other;
    lines << QStringLiteral("R² = ") + chart::DecimalText(result.r2, 6, separator)
          << QStringLiteral("Konstanten ") + ConstantsText(result.constants, separator);
    return lines.join(u'\n');
}

QString ComparisonText(const std::vector<MethodFit>& fits, char separator) {
    QString gibbs = QStringLiteral("ΔG‡");
    for (const MethodFit& fit : fits)
        if (fit.result) {
            gibbs = GibbsTitle(*fit.result, separator);
            break;
        }
    QList<QStringList> table{{QStringLiteral("Verfahren"), QStringLiteral("ΔH‡ in kJ/mol"), QStringLiteral("ΔS‡ in J/(mol·K)"),
                              QStringLiteral("Korrelation"), gibbs + QStringLiteral(" in kJ/mol"), QStringLiteral("R²")}};
    for (const MethodFit& fit : fits) {
        if (!fit.result) {
            table << QStringList{Name(fit.method), QStringLiteral("keine Anpassung: ") + fit.failure};
            continue;
        }
        const analysis::FitResult& result = *fit.result;
        const bool arrhenius = fit.method == Method::Arrhenius;
        table << QStringList{Name(fit.method),
                             (arrhenius ? QStringLiteral("Ea ") : QString()) + chart::EstimateText(result.parameters[0], separator),
                             (arrhenius ? QStringLiteral("ln A ") : QString()) + chart::EstimateText(result.parameters[1], separator),
                             CorrelationText(result, separator), chart::EstimateText(result.dG.estimate, separator),
                             chart::DecimalText(result.r2, 6, separator)};
    }
    QList<qsizetype> widths(table.front().size(), 0);
    for (const QStringList& row : table)
        if (row.size() == widths.size())
            for (qsizetype i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    QStringList lines;
    for (const QStringList& row : table) lines << Padded(row, widths);
    return lines.join(u'\n');
}
