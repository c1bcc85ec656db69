// The choice of Monte Carlo intervals: off, or N draws (1 000 or 10 000) from a
// seed, and the refit of the chosen method that gives them. The intervals need
// the uncertainties to draw from (analysis/Fit.h): without a u(k) in every
// point the choice says so instead of failing the fit.
//
// Only the chosen method is drawn, so the window waits for one method alone:
// 10 000 draws on 9 points took 0.02 s (eyring) to 0.27 s (heat-capacity, u(T)
// given) in the library on the 8-core build machine under load; no delay needed.
#pragma once

#include <analysis/Fit.h>

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <span>

class QComboBox;
class QSpinBox;

namespace analyse {

class MonteCarloChoice : public QWidget {
    Q_OBJECT
public:
    explicit MonteCarloChoice(QWidget* parent = nullptr);

    int Samples() const;  // 0: off
    std::uint64_t Seed() const;

signals:
    void Changed();

private:
    QComboBox* samples_;
    QSpinBox* seed_;
};

// The fit of `method` with `samples` Monte Carlo draws from `seed`, or why
// there is none: empty for samples 0, and for points without uncertainties
// analysis::MonteCarloNeedsUncertainties as the note.
struct MonteCarloFit {
    std::optional<analysis::MethodFit> fit;
    QString note;
};
MonteCarloFit FitWithMonteCarlo(std::span<const analysis::Point> points, analysis::Method method,
                                analysis::FitOptions options, int samples, std::uint64_t seed);

}  // namespace analyse
