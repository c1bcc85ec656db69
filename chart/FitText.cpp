#include <chart/FitText.h>

#include <analysis/FitText.h>

namespace chart {

QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DecimalText(double value, int decimals, char separator) {
    return Utf8Text(analysis::DecimalText(value, decimals, separator));
}

QString ShortText(double value, char separator) { return Utf8Text(analysis::ShortText(value, separator)); }

QString EstimateText(const analysis::Estimate& estimate, char separator) {
    return Utf8Text(analysis::EstimateText(estimate, separator));
}

QString IntervalText(const analysis::Interval& interval, int decimals, char separator) {
    return Utf8Text(analysis::IntervalText(interval, decimals, separator));
}

QString ParameterSymbol(analysis::Method method, int index) {
    return Utf8Text(analysis::InfoOf(method).parameters[static_cast<std::size_t>(index)].symbol);
}

QString ParameterUnit(analysis::Method method, int index) {
    return Utf8Text(analysis::InfoOf(method).parameters[static_cast<std::size_t>(index)].displayUnit);
}

QString ParameterText(const analysis::FitResult& fit, int index, char separator) {
    return Utf8Text(analysis::ParameterText(fit, index, separator));
}

QString FitLegend(const analysis::FitResult& fit, char separator) {
    return Utf8Text(analysis::FitLegend(fit, separator));
}

}  // namespace chart
