// The Eyring plot of EyringPlot.h as a widget (PlotPairView.h): the plot
// above, the residuals below. Hovering a point shows its T and k in the unit
// the data name ("T = 25 °C, k = 1,466E-04 L/(mol·s)"); clicking a point, in
// either chart, reports its index so that the caller can leave it out of the
// fit or take it back and show the new data. However many points there are,
// each chart draws them as one item, and a click finds any of them, those
// hidden under others too.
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
#include <chart/PlotPairView.h>

#include <functional>

namespace chart {

struct EyringCharts;

class EyringPlotView : public PlotPairView {
    Q_OBJECT
public:
    explicit EyringPlotView(QWidget* parent = nullptr);

    // Shows `data`, in place of what was shown; the tooltips write numbers
    // with `separator`.
    void SetData(const EyringPlotData& data, char separator);
    // The hover text of point `index` of the data shown, from then on in place
    // of T and k as the points hold them: a document's own words for its row.
    using PointTexts = std::function<QString(int index)>;
    void SetPointTexts(PointTexts texts);
    const EyringPlotData& Data() const;

protected:
    QString PointText(int index) const override;

private:
    EyringCharts& Charts() const;
    char separator_ = '.';
    PointTexts pointTexts_;  // empty: T and k as the points hold them
};

}  // namespace chart
