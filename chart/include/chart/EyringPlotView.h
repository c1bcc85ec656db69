// The Eyring plot of EyringPlot.h as a widget: the plot above, the residuals
// below. Hovering a point shows its T and k in the unit the data name
// ("T = 25 °C, k = 1,466E-04 L/(mol·s)"); clicking a point, in either chart,
// reports its index so that the caller can leave it out of the fit or take it
// back and show the new data. However many points there are, each chart draws
// them as one item, and a click finds any of them, those hidden under others
// too.
// Screen readers hear the charts as "Eyring-Diagramm", described by the curve's
// legend, and "Residuen". A failure in the event handling of the widget or its
// charts ends that handler and goes to the program's failure receiver
// (Failures.h): in a window, its box.
//
// A click is a left press and release less than the drag distance apart, its
// point the one drawn nearest to the release, within a point's diameter of it;
// PointClicked comes from the event loop afterwards, and not at all when new
// data were shown in between (the index would name another point).
#pragma once

#include <chart/EyringPlot.h>

#include <QWidget>

#include <functional>
#include <memory>

class QChart;
class QChartView;

namespace chart {

struct EyringCharts;

class EyringPlotView : public QWidget {
    Q_OBJECT
public:
    enum class Chart { Plot, Residuals };

    explicit EyringPlotView(QWidget* parent = nullptr);
    ~EyringPlotView() override;

    // Shows `data`, in place of what was shown; the tooltips write numbers
    // with `separator`.
    void SetData(const EyringPlotData& data, char separator);
    // The hover text of point `index` of the data shown, from then on in place
    // of T and k as the points hold them: a document's own words for its row.
    using PointTexts = std::function<QString(int index)>;
    void SetPointTexts(PointTexts texts);
    const EyringPlotData& Data() const;

    // Where the centre of point `index` is drawn in chart `which`, in this
    // widget's coordinates. Throws std::out_of_range when it is not drawn there
    // (a point without a residual).
    QPoint PointPosition(int index, Chart which = Chart::Plot) const;

protected:
    bool event(QEvent* event) override;

signals:
    // A click on point `index` of the data shown.
    void PointClicked(int index);

private:
    QChartView* NewView(QChart* chart, const QString& name);
    void Clicked(const QChart* chart, QPointF inChart);
    void Hovered(const QChart* chart, QPointF inChart);

    std::unique_ptr<EyringCharts> charts_;
    QChartView* plotView_;
    QChartView* residualView_;
    unsigned shown_ = 0;  // counts the data shown
    char separator_ = '.';
    PointTexts pointTexts_;  // empty: T and k as the points hold them
};

}  // namespace chart
