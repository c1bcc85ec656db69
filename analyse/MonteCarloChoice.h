// The choice of Monte Carlo intervals: off, or N draws (1 000 or 10 000) from a
// seed, for the document's refit of the chosen method (MeasurementDocument.h),
// which says what it needs where the points lack uncertainties.
//
// Only the chosen method is drawn, so the window waits for one method alone:
// 10 000 draws on 9 points took 0.02 s (eyring) to 0.27 s (heat-capacity, u(T)
// given) in the library on the 8-core build machine under load; no delay needed.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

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

}  // namespace analyse
