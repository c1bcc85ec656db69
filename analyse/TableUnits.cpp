#include "TableUnits.h"

#include <chart/FitText.h>

#include <array>
#include <string>

namespace analyse {

namespace {

QString Text(std::string_view text) { return chart::Utf8Text(text); }

}  // namespace

const std::vector<analysis::RateUnit>& RateUnitChoices() {
    static const std::vector<analysis::RateUnit> choices = [] {
        std::vector<analysis::RateUnit> units;
        for (const std::string kind : {"1/", "L/(mol·", "L²/(mol²·", "cm³/(molecule·", "cm⁶/(molecule²·"})
            for (const std::string time : {"s", "min", "h"})
                units.push_back(*analysis::RateUnitByText(kind + time + (kind == "1/" ? "" : ")")));
        return units;
    }();
    return choices;
}

bool SameUnits(const analysis::WrittenUnits& a, const analysis::WrittenUnits& b) {
    return a.temperature == b.temperature && a.rate == b.rate && a.relativeRateUncertainty == b.relativeRateUncertainty;
}

QString ColumnTitle(UnitColumn column, const analysis::WrittenUnits& units) {
    switch (column) {
    case UnitColumn::Temperature: return QStringLiteral("T in ") + Text(analysis::TemperatureUnitName(units.temperature));
    case UnitColumn::Rate: return QStringLiteral("k in ") + Text(units.rate.name);
    case UnitColumn::RateUncertainty:
        // Absolute, it is in k's unit, which the column beside it names.
        return units.relativeRateUncertainty ? QStringLiteral("u(k) in %") : QStringLiteral("u(k)");
    case UnitColumn::TemperatureUncertainty: return QStringLiteral("u(T) in K");
    }
    return {};
}

}  // namespace analyse
