#include "MonteCarloChoice.h"

#include <chart/FitText.h>
#include <ui/failures/CatchingWidget.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <limits>

namespace analyse {

using ui::CatchingWidget;

namespace {

constexpr std::array<int, 3> SampleChoices{0, 1000, 10000};

// A spin box whose text field, its own child, is caught like every field of the window.
class SeedBox : public CatchingWidget<QSpinBox> {
public:
    SeedBox() { setLineEdit(new CatchingWidget<QLineEdit>); }
};

}  // namespace

MonteCarloChoice::MonteCarloChoice(QWidget* parent)
    : QWidget(parent), samples_(new CatchingWidget<QComboBox>), seed_(new SeedBox) {
    samples_->setAccessibleName(QStringLiteral("Monte Carlo"));
    samples_->addItem(QStringLiteral("aus"));
    samples_->addItem(QStringLiteral("1 000 Ziehungen"));
    samples_->addItem(QStringLiteral("10 000 Ziehungen"));
    seed_->setAccessibleName(QStringLiteral("Startwert"));
    seed_->setRange(1, std::numeric_limits<int>::max());
    seed_->setValue(1);
    seed_->setEnabled(false);

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    auto* samplesLabel = new CatchingWidget<QLabel>(QStringLiteral("M&onte Carlo:"));
    samplesLabel->setBuddy(samples_);
    auto* seedLabel = new CatchingWidget<QLabel>(QStringLiteral("S&tartwert:"));
    seedLabel->setBuddy(seed_);
    form->addRow(samplesLabel, samples_);
    form->addRow(seedLabel, seed_);
    connect(samples_, &QComboBox::currentIndexChanged, this, [this] {
        seed_->setEnabled(Samples() > 0);
        emit Changed();
    });
    connect(seed_, &QSpinBox::valueChanged, this, &MonteCarloChoice::Changed);
}

int MonteCarloChoice::Samples() const { return SampleChoices.at(static_cast<std::size_t>(samples_->currentIndex())); }

std::uint64_t MonteCarloChoice::Seed() const { return static_cast<std::uint64_t>(seed_->value()); }

}  // namespace analyse
