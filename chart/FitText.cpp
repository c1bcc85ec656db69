#include <chart/FitText.h>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

bool HasError(const analysis::Estimate& estimate) {
    return estimate.se && *estimate.se > 0 && std::isfinite(*estimate.se);
}

}  // namespace

int EstimateDecimals(const analysis::Estimate& estimate) {
    if (!HasError(estimate)) return 3;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(*estimate.se))), 0, 15);
}

QString DecimalText(double value, int decimals, char separator) {
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0,00"
    return QString::number(value, 'f', decimals).replace(u'.', QChar::fromLatin1(separator));
}

QString ShortText(double value, char separator) {
    return QString::number(value, 'g', 10).replace(u'.', QChar::fromLatin1(separator));
}

QString EstimateText(const analysis::Estimate& estimate, char separator) {
    const int decimals = EstimateDecimals(estimate);
    QString text = DecimalText(estimate.value, decimals, separator);
    if (HasError(estimate)) text += QStringLiteral(" ± ") + DecimalText(*estimate.se, decimals, separator);
    return text;
}

QString IntervalText(const analysis::Interval& interval, int decimals, char separator) {
    return DecimalText(interval.low, decimals, separator) + QStringLiteral(" bis ")
           + DecimalText(interval.high, decimals, separator);
}

QString QuantityName(analysis::Method method, int index) {
    if (method == analysis::Method::Arrhenius) return index == 0 ? QStringLiteral("Ea") : QStringLiteral("ln A");
    return index == 0 ? QStringLiteral("ΔH‡") : QStringLiteral("ΔS‡");
}

QString QuantityUnit(analysis::Method method, int index) {
    if (index == 0) return QStringLiteral("kJ/mol");
    return method == analysis::Method::Arrhenius ? QString() : QStringLiteral("J/(mol·K)");
}

QString ParameterText(const analysis::FitResult& fit, int index, char separator) {
    QString text = QuantityName(fit.method, index) + QStringLiteral(" = ")
                   + EstimateText(fit.parameters[index], separator);
    const QString unit = QuantityUnit(fit.method, index);
    return unit.isEmpty() ? text : text + u' ' + unit;
}

QString FitLegend(const analysis::FitResult& fit, char separator) {
    return QString::fromUtf8(analysis::MethodName(fit.method).data(),
                             static_cast<qsizetype>(analysis::MethodName(fit.method).size()))
           + QStringLiteral(": ") + ParameterText(fit, 0, separator) + QStringLiteral(", ")
           + ParameterText(fit, 1, separator);
}

}  // namespace chart
