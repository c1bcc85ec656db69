// What the program's interactive plots share (EyringPlotView.h, TracePlotView.h):
// two chart views, the plot above and its residuals below, each drawing its
// points as one item. Hovering a point shows the derived view's text of it;
// a click on a point, in either chart, reports its index. A click is a left
// press and release less than the drag distance apart, its point the one drawn
// nearest to the release within a point's diameter; PointClicked comes from
// the event loop afterwards, and not at all when new data were shown in
// between (the index would name another point). A failure in the event
// handling of the widget or its charts goes to the program's failure receiver.
#pragma once

#include <QWidget>

#include <memory>

class QChart;
class QChartView;

namespace chart {

struct ChartPair;

class PlotPairView : public QWidget {
    Q_OBJECT
public:
    enum class Chart { Plot, Residuals };

    // Where the centre of point `index` is drawn in chart `which`, in this
    // widget's coordinates. Throws std::out_of_range when it is not drawn there
    // (a point without a residual).
    QPoint PointPosition(int index, Chart which = Chart::Plot) const;

signals:
    // A click on point `index` of the data shown.
    void PointClicked(int index);

protected:
    PlotPairView(std::unique_ptr<ChartPair> charts, const QString& plotName, const QString& residualsName, QWidget* parent);
    ~PlotPairView() override;

    bool event(QEvent* event) override;
    // Before new data are shown: a click on the data shown before is void.
    void NewDataShown() { ++shown_; }
    // The hover text of point `index` of the data shown.
    virtual QString PointText(int index) const = 0;

    QChartView* plotView_;
    QChartView* residualView_;

private:
    QChartView* NewView(QChart* chart, const QString& name);
    void Clicked(const QChart* chart, QPointF inChart);
    void Hovered(const QChart* chart, QPointF inChart);

    unsigned shown_ = 0;  // counts the data shown

protected:
    std::unique_ptr<ChartPair> charts_;  // the derived view's kind
};

}  // namespace chart
