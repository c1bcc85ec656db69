#include "ResultTable.h"

#include "MeasurementFile.h"
#include "ResultText.h"

#include <analysis/FitText.h>
#include <analysis/Units.h>
#include <chart/FitText.h>

#include <QStringList>

namespace analyse {

namespace {

using chart::Utf8Text;

// "ΔH‡\t120,27\t0,15\t119,91\t120,62\tkJ/mol": the bounds and the error to the
// value's decimals.
QStringList EstimateCells(const QString& name, const analysis::Estimate& estimate, const QString& unit, char separator) {
    const int decimals = analysis::EstimateDecimals(estimate);
    const auto number = [&](std::optional<double> value) {
        return value ? chart::DecimalText(*value, decimals, separator) : QString();
    };
    return {name,
            number(estimate.value),
            number(estimate.se),
            number(estimate.ci95 ? std::optional(estimate.ci95->low) : std::nullopt),
            number(estimate.ci95 ? std::optional(estimate.ci95->high) : std::nullopt),
            unit};
}

QList<QStringList> QuantityLines(const analysis::FitResult& fit, char separator) {
    QList<QStringList> lines;
    for (int i = 0; i < static_cast<int>(fit.parameters.size()); ++i)
        lines << EstimateCells(chart::ParameterSymbol(fit.method, i), fit.parameters[static_cast<std::size_t>(i)],
                               chart::ParameterUnit(fit.method, i), separator);
    lines << EstimateCells(Utf8Text(analysis::GibbsTitle(fit.dG.celsius, separator)), fit.dG.estimate,
                           QStringLiteral("kJ/mol"), separator);
    lines << QStringList{QStringLiteral("n"), QString::number(fit.n)}
          << QStringList{QStringLiteral("R²"), chart::DecimalText(fit.r2, 6, separator)};
    return lines;
}

QList<QStringList> PointLines(const analysis::MethodFit& fit, const TablePoints& points, int rateOrder, char separator) {
    QList<QStringList> lines{{QStringLiteral("T in °C"), QStringLiteral("k in ") + Utf8Text(analysis::FittedRateUnitName(rateOrder)),
                              QStringLiteral("Im Fit"),
                              QStringLiteral("Residuum ") + Utf8Text(analysis::InfoOf(fit.method).residualUnit)}};
    std::size_t fitted = 0;  // the residuals are those of the points in the fit, in their order
    for (const chart::EyringPoint& point : points.plotted) {
        QString residual;
        if (!point.excluded && fit.result && fitted < fit.result->residuals.size())
            residual = chart::ShortText(fit.result->residuals[fitted], separator);
        if (!point.excluded) ++fitted;
        lines << QStringList{chart::ShortText(point.celsius, separator), chart::ShortText(point.k, separator),
                             point.excluded ? QStringLiteral("nein") : QStringLiteral("ja"), residual};
    }
    return lines;
}

}  // namespace

QString ResultTableText(const analysis::MethodFit& fit, const TablePoints& points, int rateOrder, char separator) {
    QList<QStringList> lines{{MethodTitle(fit.method), QStringLiteral("Wert"),
                              QStringLiteral("Standardfehler"), QStringLiteral("95 % von"), QStringLiteral("95 % bis"),
                              QStringLiteral("Einheit")}};
    if (fit.result) lines << QuantityLines(*fit.result, separator);
    else lines << QStringList{QStringLiteral("Keine Anpassung"), Utf8Text(fit.failure)};
    lines << QStringList{} << PointLines(fit, points, rateOrder, separator);
    return CellsText(lines);
}

}  // namespace analyse
