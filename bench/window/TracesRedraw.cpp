// Times the tab "Messkurven" as a user meets it with many traces open: 140
// traces of 324 points (28 temperatures, 5 replicates) pasted, one chosen, then
// a point left out of it and taken back, each until the window has painted the
// refitted trace and list again; and the same on one trace of 10,000 points.
// On Qt's offscreen platform the paint is done as on a screen, into an image.
// Prints the median and the slowest of 20 clicks in ms for each.
//   QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 analyse_traces_bench
#include <AnalyseForm.h>
#include <TracesTab.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Painted(QWidget& window) {
    QApplication::processEvents();
    QApplication::processEvents();
    window.repaint();
}

// A wide table, t in s and a column per trace: exp1 decays whose k follows
// ΔH‡ = 65 kJ/mol, ΔS‡ = −40 J/(mol·K), with noise of 0.004 from a fixed
// sequence, written with "," as the decimal separator.
QString Traces(int temperatures, int replicates, int points) {
    std::uint64_t state = 12345;
    const auto noise = [&state] {  // a sum of uniforms: near normal, the same on every run
        double sum = 0;
        for (int i = 0; i < 12; ++i) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            sum += static_cast<double>(state >> 11) / 9007199254740992.0;
        }
        return sum - 6;
    };
    std::vector<double> celsius, k;
    QString text = QStringLiteral("t/s");
    for (int i = 0; i < temperatures; ++i)
        for (int r = 0; r < replicates; ++r) {
            const double T = 10 + 40.0 * i / std::max(1, temperatures - 1), TK = T + 273.15;
            celsius.push_back(T);
            k.push_back(std::exp(23.759971 + std::log(TK) - 40 / 8.31441 - 65000 / (8.31441 * TK)));
            text += QStringLiteral(";%1 °C").arg(T, 0, 'f', 2).replace(u'.', u',');
        }
    const double end = 7 * std::log(2.0) / *std::min_element(k.begin(), k.end());
    for (int p = 0; p < points; ++p) {
        const double t = end * p / (points - 1);
        text += u'\n' + QString::number(t, 'g', 10).replace(u'.', u',');
        for (double rate : k)
            text += u';' + QString::number(0.1 + 0.8 * std::exp(-rate * t) + 0.004 * noise(), 'g', 8).replace(u'.', u',');
    }
    return text + u'\n';
}

// Median and slowest of 20 clicks on points of the chosen trace, each until painted.
void TimeClicks(analyse::AnalyseForm& form, const char* what) {
    analyse::TracesTab& tab = form.Traces();
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        tab.TogglePoint(10 + i / 2);  // out, then back in
        Painted(form);
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f ms, slowest %.1f ms\n", what, times[times.size() / 2] / 1e6, times.back() / 1e6);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    analyse::AnalyseForm form;
    form.show();
    Painted(form);
    for (QTabBar* bar : form.findChildren<QTabBar*>())
        if (bar->count() == 2) bar->setCurrentIndex(1);
    Painted(form);

    QElapsedTimer timer;
    timer.start();
    form.Traces().PasteText(Traces(28, 5, 324));
    Painted(form);
    std::printf("140 traces of 324 points pasted and fitted: %lld ms\n", static_cast<long long>(timer.elapsed()));
    TimeClicks(form, "140 traces, a point left out or back");

    form.Traces().PasteText(Traces(1, 1, 10000));
    Painted(form);
    TimeClicks(form, "one trace of 10,000 points, a point left out or back");
    return 0;
}
