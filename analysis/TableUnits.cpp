#include <analysis/TableUnits.h>

namespace analysis {

const std::vector<RateUnit>& RateUnitChoices() {
    static const std::vector<RateUnit> choices = [] {
        std::vector<RateUnit> units;
        for (const std::string kind : {"1/", "L/(mol·", "L²/(mol²·", "cm³/(molecule·", "cm⁶/(molecule²·"})
            for (const std::string time : {"s", "min", "h"})
                units.push_back(*RateUnitByText(kind + time + (kind == "1/" ? "" : ")")));
        return units;
    }();
    return choices;
}

std::string ColumnTitle(Column column, const MeasurementUnits& units) {
    switch (column) {
    case Column::Temperature: return "T in " + std::string(TemperatureUnitName(units.temperature));
    case Column::Rate: return "k in " + units.rate.name;
    // Absolute, it is in k's unit, which the column beside it names.
    case Column::RateUncertainty: return units.relativeRateUncertainty ? "u(k) in %" : "u(k)";
    case Column::TemperatureUncertainty: return "u(T) in K";
    case Column::InFit: return "Im Fit";
    }
    return {};
}

std::string UnitsText(const MeasurementUnits& units) {
    std::string text = "Einheiten: T in " + std::string(TemperatureUnitName(units.temperature)) + ", k in " +
                       units.rate.name + "; gerechnet wird in " + std::string(FittedRateUnitName(units.rate.order));
    if (units.rate.order != 1) text += "\nStandardzustand: " + std::string(StandardState);
    return text;
}

std::string GibbsTemperatureTitle(const MeasurementUnits& units) {
    return "ΔG‡ bei T in " + std::string(TemperatureUnitName(units.temperature));
}

}  // namespace analysis
