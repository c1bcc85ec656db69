#include <chart/EyringPlotView.h>

#include "EyringCharts.h"

#include <chart/FitText.h>

#include <numtext/NumberText.h>

#include <QChartView>

namespace chart {
namespace {

// "T = 25 °C, k = 1,466E-04 L/(mol·s)", with the given decimal separator and
// the unit the points' k are in.
QString PointText(const EyringPoint& point, const QString& rateUnit, char separator) {
    return QStringLiteral("T = %1 °C, k = %2 %3")
        .arg(ShortText(point.celsius, separator), QString::fromStdString(numtext::FormatExponent(point.k, 4, 2, separator)),
             rateUnit);
}

}  // namespace

EyringPlotView::EyringPlotView(QWidget* parent)
    : PlotPairView(std::make_unique<EyringCharts>(), QStringLiteral("Eyring-Diagramm"), QStringLiteral("Residuen"), parent) {
    // A window's plot shares its width with a table and its results show the
    // values, which in one row of legend would be cut: the legend names the curve.
    Charts().valuesInLegend = false;
}

EyringCharts& EyringPlotView::Charts() const { return static_cast<EyringCharts&>(*charts_); }

QString EyringPlotView::PointText(int index) const {
    if (pointTexts_) return pointTexts_(index);
    return chart::PointText(Charts().data.points.at(static_cast<std::size_t>(index)), Charts().data.rateUnit, separator_);
}

void EyringPlotView::SetPointTexts(PointTexts texts) { pointTexts_ = std::move(texts); }

void EyringPlotView::SetData(const EyringPlotData& data, char separator) {
    NewDataShown();
    separator_ = separator;
    Charts().Show(data);
    // The curve with its values, as the results beside the plot show them.
    plotView_->setAccessibleDescription(data.curveLabel);
}

const EyringPlotData& EyringPlotView::Data() const { return Charts().data; }

}  // namespace chart
