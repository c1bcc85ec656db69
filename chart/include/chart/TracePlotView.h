// A trace's plot (TracePlot.h) as a widget: the signal with its fit above, the
// residuals below. Hovering a point shows its t and signal; clicking a point,
// in either chart, reports its index in the trace, so that the caller can leave
// it out of the fit or take it back and show the refitted trace. However many
// points a trace has, each chart draws them as one item.
//
// Clicks as in EyringPlotView.h: a left press and release less than the drag
// distance apart, its point the one drawn nearest to the release within a
// point's diameter; PointClicked comes from the event loop afterwards, and not
// at all when new data were shown in between. Screen readers hear the charts
// as "Messkurve", described by the curve's label, and "Residuen der Messkurve".
#pragma once

#include <chart/TracePlot.h>

#include <QWidget>

#include <memory>

class QChart;
class QChartView;

namespace chart {

struct TraceCharts;

class TracePlotView : public QWidget {
    Q_OBJECT
public:
    enum class Chart { Plot, Residuals };

    explicit TracePlotView(QWidget* parent = nullptr);
    ~TracePlotView() override;

    // Shows `data` in place of what was shown; tooltips write numbers with `separator`.
    void SetData(const TracePlotData& data, char separator);
    const TracePlotData& Data() const;

    // Where the centre of point `index` is drawn in chart `which`, in this
    // widget's coordinates. Throws std::out_of_range when it is not drawn there.
    QPoint PointPosition(int index, Chart which = Chart::Plot) const;

protected:
    bool event(QEvent* event) override;

signals:
    void PointClicked(int index);

private:
    QChartView* NewView(QChart* chart, const QString& name);
    void Clicked(const QChart* chart, QPointF inChart);
    void Hovered(const QChart* chart, QPointF inChart);

    std::unique_ptr<TraceCharts> charts_;
    QChartView* plotView_;
    QChartView* residualView_;
    unsigned shown_ = 0;  // counts the data shown
    char separator_ = '.';
};

}  // namespace chart
