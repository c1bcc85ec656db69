// A trace's plot (TracePlot.h) as a widget (PlotPairView.h): the signal with
// its fit above, the residuals below. Hovering a point shows its t and signal;
// clicking it reports its index in the trace, so that the caller can leave it
// out of the fit or take it back and show the refitted trace. Screen readers
// hear the charts as "Messkurve", described by the curve's label, and
// "Residuen der Messkurve".
#pragma once

#include <chart/PlotPairView.h>
#include <chart/TracePlot.h>

namespace chart {

struct TraceCharts;

class TracePlotView : public PlotPairView {
    Q_OBJECT
public:
    explicit TracePlotView(QWidget* parent = nullptr);

    // Shows `data` in place of what was shown; tooltips write numbers with `separator`.
    void SetData(const TracePlotData& data, char separator);
    const TracePlotData& Data() const;

protected:
    QString PointText(int index) const override;

private:
    TraceCharts& Charts() const;
    char separator_ = '.';
};

}  // namespace chart
