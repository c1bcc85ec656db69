// The Eyring plot of EyringPlot.h as a widget: the plot above, the residuals
// below. Hovering a point shows its T and k ("T = 25 °C, k = 1,466E-04
// L/(mol·s)"); clicking a point, in either chart, reports its index so that the
// caller can leave it out of the fit or take it back and show the new data.
// Screen readers hear the charts as "Eyring-Diagramm", described by the curve's
// legend, and "Residuen".
#pragma once

#include <chart/EyringPlot.h>

#include <QWidget>

#include <memory>

class QChartView;

namespace chart {

struct EyringCharts;

class EyringPlotView : public QWidget {
    Q_OBJECT
public:
    explicit EyringPlotView(QWidget* parent = nullptr);
    ~EyringPlotView() override;

    // Shows `data`, in place of what was shown.
    void SetData(const EyringPlotData& data);
    const EyringPlotData& Data() const;

    // Where the centre of point `index` lies in this widget's coordinates.
    QPoint PointPosition(int index) const;

signals:
    // A click on point `index` of the data shown.
    void PointClicked(int index);

private:
    std::unique_ptr<EyringCharts> charts_;
    QChartView* plotView_;
};

}  // namespace chart
