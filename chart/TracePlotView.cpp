#include <chart/TracePlotView.h>

#include "TraceCharts.h"

#include <chart/FitText.h>

#include <QChartView>

namespace chart {

TracePlotView::TracePlotView(QWidget* parent)
    : PlotPairView(std::make_unique<TraceCharts>(), QStringLiteral("Messkurve"), QStringLiteral("Residuen der Messkurve"),
                   parent) {}

TraceCharts& TracePlotView::Charts() const { return static_cast<TraceCharts&>(*charts_); }

// "t = 12,5 s, Signal = 0,4321", with the given decimal separator; as rich
// text that shows the signal's name, which comes from the data, as it stands.
QString TracePlotView::PointText(int index) const {
    const TracePoint& point = Charts().data.points.at(static_cast<std::size_t>(index));
    const QString text = QStringLiteral("t = %1 s, %2 = %3")
                             .arg(ShortText(point.t, separator_), Charts().data.signalTitle, ShortText(point.y, separator_));
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

void TracePlotView::SetData(const TracePlotData& data, char separator) {
    NewDataShown();
    separator_ = separator;
    Charts().Show(data);
    plotView_->setAccessibleDescription(data.curveLabel);
}

const TracePlotData& TracePlotView::Data() const { return Charts().data; }

}  // namespace chart
