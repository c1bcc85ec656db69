#include <chart/EyringPlotOfFit.h>

#include <chart/FitText.h>

#include <analysis/Methods.h>
#include <analysis/Point.h>

#include <algorithm>

namespace chart {

EyringPlotData EyringPlotOf(std::vector<EyringPoint> points, const analysis::FitResult* fit, char separator) {
    EyringPlotData data;
    data.points = std::move(points);
    if (!fit || data.points.empty()) return data;
    const auto [coldest, hottest] = std::minmax_element(
        data.points.begin(), data.points.end(),
        [](const EyringPoint& a, const EyringPoint& b) { return a.celsius < b.celsius; });
    const double first = analysis::InverseKelvin(hottest->celsius);
    const double last = analysis::InverseKelvin(coldest->celsius);
    for (EyringPoint& point : data.points) point.fitted = fit->EyringLine(analysis::InverseKelvin(point.celsius));
    for (int i = 0; i < CurveSamples; ++i) {
        const double x = first + (last - first) * i / (CurveSamples - 1);
        const double y = fit->EyringLine(x);
        const double halfWidth = fit->EyringBand(x).value_or(0);
        data.curve.push_back({x, y, y - halfWidth, y + halfWidth});
    }
    data.curveLabel = FitLegend(*fit, separator);
    data.curveName = Utf8Text(analysis::InfoOf(fit->method).displayName);
    return data;
}

}  // namespace chart
