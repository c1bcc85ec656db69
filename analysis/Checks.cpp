#include "Checks.h"

#include <analysis/Constants.h>
#include <analysis/InputError.h>

#include <algorithm>
#include <cmath>

namespace analysis {

std::string OutOfRangeMessage(std::string_view text) {
    return "'" + std::string(text) + "' liegt außerhalb des Zahlenbereichs";
}

std::string RateNotPositiveMessage() { return "k muss größer als 0 sein"; }

std::string TemperatureTooLowMessage(char decimalSeparator) {
    return std::string("T muss über -273") + decimalSeparator + "15 °C liegen";
}

bool IsValidRate(double k) noexcept { return std::isfinite(k) && k > 0; }

bool IsValidTemperature(double celsius) noexcept {
    return std::isfinite(celsius) && celsius > -CelsiusOffset;
}

void CheckPoint(const Point& point, char decimalSeparator, const std::string& which) {
    if (!IsValidTemperature(point.celsius))
        throw InputError(0, 0, which + TemperatureTooLowMessage(decimalSeparator));
    if (!IsValidRate(point.k)) throw InputError(0, 0, which + RateNotPositiveMessage());
}

void CheckEnoughPoints(std::span<const Point> points) {
    if (points.size() < 2)
        throw InputError(0, 0,
                         "Zu wenige Messpunkte: " + std::to_string(points.size()) +
                             "; eine Anpassung braucht mindestens zwei");
    const double first = points.front().celsius;
    if (std::all_of(points.begin(), points.end(),
                    [first](const Point& point) { return point.celsius == first; }))
        throw InputError(0, 0,
                         "Alle Temperaturen sind gleich; eine Anpassung braucht mindestens "
                         "zwei verschiedene");
}

}  // namespace analysis
