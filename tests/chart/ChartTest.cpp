// The chart library: the plot of a fit, its files, its hover and click, and
// the texts of fitted values.
#include <chart/EyringPlot.h>
#include <chart/EyringPlotOfFit.h>
#include <chart/EyringPlotView.h>
#include <chart/FitText.h>

#include <analysis/Fit.h>
#include <analysis/Point.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

const std::vector<analysis::Point> Points{{50, 9.54e-7}, {60, 3.76e-6}, {70, 1.38e-5}, {80, 4.71e-5}, {90, 1.47e-4}};

std::vector<chart::EyringPoint> PlotPoints(int excluded = -1) {
    std::vector<chart::EyringPoint> points;
    for (std::size_t i = 0; i < Points.size(); ++i)
        points.push_back({Points[i].celsius, Points[i].k, int(i) == excluded});
    return points;
}

// Pixels of the points' blue, drawn filled or as a ring.
int BluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 180 && c.red() < 90 && c.green() < 110;
        }
    return count;
}

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    const analysis::FitResult fit = analysis::Fit(Points, analysis::Method::Eyring);

private slots:
    void plotOfAFitFollowsItsLineAndBand() {
        const chart::EyringPlotData data = chart::EyringPlotOf(PlotPoints(2), &fit, ',');
        QCOMPARE(data.points.size(), Points.size());
        QVERIFY(data.points[2].excluded);
        for (const chart::EyringPoint& point : data.points)
            QCOMPARE(point.fitted, fit.EyringLine(analysis::InverseKelvin(point.celsius)));
        QCOMPARE(int(data.curve.size()), chart::CurveSamples);
        QCOMPARE(data.curve.front().inverseKelvin, analysis::InverseKelvin(90));
        QCOMPARE(data.curve.back().inverseKelvin, analysis::InverseKelvin(50));
        for (const chart::EyringCurveSample& sample : data.curve) {
            const double halfWidth = *fit.EyringBand(sample.inverseKelvin);
            QVERIFY(halfWidth > 0);
            QCOMPARE(sample.upper - sample.fitted, sample.fitted - sample.lower);
            QVERIFY(std::abs(sample.upper - sample.fitted - halfWidth) < 1e-12);
        }
        QCOMPARE(data.curveLabel, chart::FitLegend(fit, ','));
    }

    void twoPointsHaveALineWithoutBand() {
        const analysis::FitResult exact = analysis::Fit(std::vector<analysis::Point>{Points[0], Points[4]}, analysis::Method::Eyring);
        const chart::EyringPlotData data = chart::EyringPlotOf(PlotPoints(), &exact, ',');
        for (const chart::EyringCurveSample& sample : data.curve) QCOMPARE(sample.lower, sample.upper);
        QVERIFY2(!data.curveLabel.contains(u'±'), qPrintable(data.curveLabel));
    }

    void pointsWithoutAFitHaveNoCurve() {
        const chart::EyringPlotData data = chart::EyringPlotOf(PlotPoints(), nullptr, ',');
        QVERIFY(data.curve.empty());
        QVERIFY(std::isnan(data.points[0].fitted));
    }

    void savedPlotIsAPictureOfThePoints_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "plot.png";
        QTest::newRow("png, upper case") << "PLOT.PNG";
        QTest::newRow("svg") << "plot.svg";
    }
    void savedPlotIsAPictureOfThePoints() {
        QFETCH(QString, name);
        const QString path = folder.filePath(name);
        chart::SaveEyringPlot(chart::EyringPlotOf(PlotPoints(1), &fit, ','), path, QSize(640, 600));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (name.endsWith("svg")) {
            QVERIFY(content.contains("<svg") && content.contains("viewBox=\"0 0 640 600\""));
            QVERIFY2(content.contains("1/T in 1/K"), "the axis title is in the picture");
            return;
        }
        const QImage image = QImage::fromData(content, "PNG");
        QCOMPARE(image.size(), QSize(640, 600));
        QVERIFY2(BluePixels(image) > 5 * 30, "five points and their residuals are drawn");
    }

    void plotThatCannotBeSavedSaysWhyAndLeavesTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown format") << "plot.jpg" << "Unbekanntes Bildformat „plot.jpg“: erwartet wird .png oder .svg";
        QTest::newRow("no such folder") << "fehlt/plot.png" << "„%1“ kann nicht geschrieben werden: ";
    }
    void plotThatCannotBeSavedSaysWhyAndLeavesTheOldFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = folder.filePath(name);
        try {
            chart::SaveEyringPlot(chart::EyringPlotOf(PlotPoints(), &fit, ','), path);
            QFAIL("saved");
        } catch (const numtext::Exception& failure) {
            const QString text = QString::fromStdString(failure.Message());
            QVERIFY2(text.startsWith(message.contains("%1") ? message.arg(path) : message), qPrintable(text));
        }
        QVERIFY(!QFile::exists(path));
    }

    void hoveringAPointShowsItsTemperatureAndRate() {
        chart::EyringPlotView view;
        view.resize(700, 600);
        view.SetData(chart::EyringPlotOf(PlotPoints(), &fit, ','), ',');
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget* viewport = nullptr;
        for (QChartView* chartView : view.findChildren<QChartView*>())
            if (chartView->accessibleName() == "Eyring-Diagramm") viewport = chartView->viewport();
        QVERIFY(viewport);
        QTest::mouseMove(viewport, viewport->mapFrom(&view, view.PointPosition(1)));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("T = 60 °C, k = 3,760E-06 L/(mol·s)"));

        QSignalSpy clicked(&view, &chart::EyringPlotView::PointClicked);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&view, view.PointPosition(3)));
        QTRY_COMPARE(clicked.count(), 1);  // from the event loop, after the click
        QCOMPARE(clicked[0][0].toInt(), 3);
    }

    // Qt Charts' scatter series made a graphics item per point, at a cost
    // growing with the square of their number: 100,000 froze the window.
    void aLargeSetIsDrawnAsOneItemAndEachPointStillAnswersHoverAndClick() {
        std::vector<analysis::Point> many;
        std::vector<chart::EyringPoint> points;
        constexpr int count = 20000;
        for (int i = 0; i < count; ++i) {
            const double celsius = 20 + 60.0 * i / count;
            const double k = 1e-3 * std::exp(0.05 * (celsius - 20)) * (1 + 0.1 * std::sin(i));
            many.push_back({celsius, k});
            points.push_back({celsius, k, i % 7 == 0});
        }
        const analysis::FitResult manyFit = analysis::Fit(many, analysis::Method::Eyring);
        chart::EyringPlotData data = chart::EyringPlotOf(points, &manyFit, ',');
        data.rateUnit = QStringLiteral("1/s");
        chart::EyringPlotView view;
        view.resize(700, 600);
        view.SetData(data, ',');
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (QChartView* chartView : view.findChildren<QChartView*>())
            QVERIFY2(chartView->scene()->items().size() < 200, qPrintable(QString::number(chartView->scene()->items().size())));

        QWidget* viewport = nullptr;
        for (QChartView* chartView : view.findChildren<QChartView*>())
            if (chartView->accessibleName() == "Residuen") viewport = chartView->viewport();
        QVERIFY(viewport);
        // The first and last points stand apart from their neighbours' pixels at the ends of the range.
        for (const int index : {0, count - 1}) {
            const QPoint at = viewport->mapFrom(&view, view.PointPosition(index, chart::EyringPlotView::Chart::Residuals));
            QTest::mouseMove(viewport, at);
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().endsWith(QStringLiteral(" 1/s")), qPrintable(QToolTip::text()));
            QSignalSpy clicked(&view, &chart::EyringPlotView::PointClicked);
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            QTRY_COMPARE(clicked.count(), 1);
            QVERIFY2(std::abs(clicked[0][0].toInt() - index) < 20, qPrintable(QString::number(clicked[0][0].toInt())));
        }
        QImage image(700, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            chart::RenderEyringPlot(data, painter, QRectF(0, 0, 700, 600));
        }
        QVERIFY2(BluePixels(image) > 2000, "the points are drawn offscreen too");
    }

    // Two points are fitted exactly: their residuals are rounding, which an axis
    // scaled to them drew as 0.25 and 0.5 on an axis off the zero line.
    void twoPointFitDrawsItsResidualsOnTheZeroLine_data() {
        QTest::addColumn<int>("method");
        for (analysis::Method method : analysis::ComparedMethods)
            QTest::addRow("%s", std::string(analysis::MethodName(method)).c_str()) << int(method);
    }
    void twoPointFitDrawsItsResidualsOnTheZeroLine() {
        QFETCH(int, method);
        const std::vector<analysis::Point> two{Points.front(), Points.back()};
        const analysis::FitResult exact = analysis::Fit(two, analysis::Method(method));
        std::vector<chart::EyringPoint> points{PlotPoints().front(), PlotPoints().back()};
        chart::EyringPlotView view;
        view.resize(700, 600);
        view.SetData(chart::EyringPlotOf(points, &exact, ','), ',');
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QChartView* residuals = nullptr;
        for (QChartView* chartView : view.findChildren<QChartView*>())
            if (chartView->accessibleName() == "Residuen") residuals = chartView;
        QVERIFY(residuals);
        auto* axis = qobject_cast<QValueAxis*>(residuals->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->min(), -1.0);
        QCOMPARE(axis->max(), 1.0);
        auto* zero = qobject_cast<QLineSeries*>(residuals->chart()->series().value(0));
        QVERIFY(zero);
        const QPointF zeroInView =
            residuals->mapFromScene(residuals->chart()->mapToScene(residuals->chart()->mapToPosition(zero->at(0), zero)));
        for (int i = 0; i < 2; ++i) {
            const QPoint drawn = residuals->mapFrom(&view, view.PointPosition(i, chart::EyringPlotView::Chart::Residuals));
            QVERIFY2(std::abs(drawn.y() - zeroInView.y()) <= 1, qPrintable(QString("point %1 at %2, zero at %3")
                                                                             .arg(i).arg(drawn.y()).arg(zeroInView.y())));
        }
    }

    void estimateTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("se");  // NaN: none
        QTest::addColumn<QString>("text");
        const double none = std::nan("");
        QTest::newRow("error to two digits, value to its place") << 120.2664 << 0.1532 << "120,27 ± 0,15";
        QTest::newRow("error of one and more") << 7.196 << 1.081 << "7,2 ± 1,1";
        QTest::newRow("error of tens") << 1234.5 << 12.3 << "1235 ± 12";
        QTest::newRow("error rounding up a digit") << 11.326 << 0.0996 << "11,326 ± 0,100";
        QTest::newRow("no error: three places") << -50.00001 << none << "-50,000";
        QTest::newRow("error 0, an exact fit") << 80.0 << 0.0 << "80,000";
        QTest::newRow("no negative zero") << -0.0004 << none << "0,000";
    }
    void estimateTexts() {
        QFETCH(double, value);
        QFETCH(double, se);
        QFETCH(QString, text);
        const analysis::Estimate estimate{value, std::isnan(se) ? std::nullopt : std::optional<double>(se), std::nullopt};
        QCOMPARE(chart::EstimateText(estimate, ','), text);
    }

    void namesUnitsAndLegend() {
        QCOMPARE(chart::ParameterSymbol(analysis::Method::Arrhenius, 1), QStringLiteral("ln A"));
        QCOMPARE(chart::ParameterUnit(analysis::Method::Arrhenius, 1), QString());
        QCOMPARE(chart::IntervalText({119.906, 120.627}, 2, '.'), QStringLiteral("119.91 bis 120.63"));
        QCOMPARE(chart::ShortText(8.31446261815324, ','), QStringLiteral("8,314462618"));
        const QString legend = chart::FitLegend(fit, ',');
        QVERIFY2(legend.startsWith(QStringLiteral("Eyring: ΔH‡ = ")) && legend.contains(QStringLiteral(" kJ/mol, ΔS‡ = "))
                     && legend.endsWith(QStringLiteral(" J/(mol·K)")),
                 qPrintable(legend));
    }
};

int main(int argc, char* argv[]) {
    numtext::ReadDecimalSeparator();
    QApplication application(argc, argv);
    ChartTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ChartTest.moc"
