#include "UnitChoices.h"

#include <ui/failures/CatchingWidget.h>
#include <chart/FitText.h>

#include <analysis/TableUnits.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace analyse {

using ui::CatchingWidget;

namespace {

constexpr analysis::TemperatureUnit TemperatureUnits[] = {analysis::TemperatureUnit::Celsius,
                                                          analysis::TemperatureUnit::Kelvin};

QComboBox* NewChoice(const QString& accessibleName) {
    auto* box = new CatchingWidget<QComboBox>;
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace

UnitChoices::UnitChoices(QWidget* parent)
    : QWidget(parent),
      temperature_(NewChoice(QStringLiteral("Einheit von T"))),
      rate_(NewChoice(QStringLiteral("Einheit von k"))),
      rateUncertainty_(NewChoice(QStringLiteral("Art von u(k)"))),
      rates_(analysis::RateUnitChoices()) {
    for (analysis::TemperatureUnit unit : TemperatureUnits)
        temperature_->addItem(chart::Utf8Text(analysis::TemperatureUnitName(unit)));
    for (const analysis::RateUnit& unit : rates_) rate_->addItem(chart::Utf8Text(unit.name));
    rateUncertainty_->addItem(QStringLiteral("absolut, in der Einheit von k"));
    rateUncertainty_->addItem(QStringLiteral("relativ, in %"));
    Show({});

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    const auto addRow = [form](const QString& label, QComboBox* box) {
        auto* title = new CatchingWidget<QLabel>(label);
        title->setBuddy(box);
        form->addRow(title, box);
    };
    addRow(QStringLiteral("T-&Einheit:"), temperature_);
    addRow(QStringLiteral("k-Ei&nheit:"), rate_);
    addRow(QStringLiteral("u(k) a&ls:"), rateUncertainty_);
    for (QComboBox* box : {temperature_, rate_, rateUncertainty_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { emit Chosen(Units()); });
}

void UnitChoices::Show(const analysis::MeasurementUnits& units) {
    const QSignalBlocker blockers[] = {QSignalBlocker(temperature_), QSignalBlocker(rate_),
                                       QSignalBlocker(rateUncertainty_)};
    auto rate = std::find(rates_.begin(), rates_.end(), units.rate);
    if (rate == rates_.end()) {
        // A unit a file names that the list lacks (cm³/(mol·s)): shown as read, as every front end reads it.
        rates_.push_back(units.rate);
        rate_->addItem(chart::Utf8Text(units.rate.name));
        rate = rates_.end() - 1;
    }
    temperature_->setCurrentIndex(static_cast<int>(std::find(std::begin(TemperatureUnits), std::end(TemperatureUnits),
                                                             units.temperature)
                                                   - std::begin(TemperatureUnits)));
    rate_->setCurrentIndex(static_cast<int>(rate - rates_.begin()));
    rateUncertainty_->setCurrentIndex(units.relativeRateUncertainty ? 1 : 0);
}

analysis::MeasurementUnits UnitChoices::Units() const {
    return {TemperatureUnits[temperature_->currentIndex()], rates_[static_cast<std::size_t>(rate_->currentIndex())],
            rateUncertainty_->currentIndex() == 1};
}

}  // namespace analyse
