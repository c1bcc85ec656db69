#include "Checks.h"

#include <analysis/Constants.h>
#include <analysis/InputError.h>

#include <numtext/QuotedText.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace analysis {

std::string OutOfRangeMessage(std::string_view text) {
    return numtext::Quoted(text) + " liegt außerhalb des Zahlenbereichs";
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

namespace {

std::string CountWord(int count) {
    static const char* const words[] = {"null", "einen", "zwei", "drei", "vier"};
    return count >= 0 && count < 5 ? words[count] : std::to_string(count);
}

}  // namespace

void CheckEnoughPoints(std::span<const Point> points, int minimum, int parameters) {
    if (points.size() < static_cast<std::size_t>(minimum))
        throw InputError(0, 0,
                         "Zu wenige Messpunkte: " + std::to_string(points.size()) +
                             "; " + (minimum == 2 ? std::string("eine Anpassung") : "diese Anpassung") +
                             " braucht mindestens " + CountWord(minimum));
    const double first = points.front().celsius;
    if (std::all_of(points.begin(), points.end(),
                    [first](const Point& point) { return point.celsius == first; }))
        throw InputError(0, 0,
                         "Alle Temperaturen sind gleich; eine Anpassung braucht mindestens "
                         "zwei verschiedene");
    // Sorted, so that counting them takes n log n, not n² (a fit of 1,000 points).
    std::vector<double> temperatures;
    temperatures.reserve(points.size());
    for (const Point& point : points) temperatures.push_back(point.celsius);
    std::sort(temperatures.begin(), temperatures.end());
    temperatures.erase(std::unique(temperatures.begin(), temperatures.end()), temperatures.end());
    if (temperatures.size() < static_cast<std::size_t>(parameters))
        throw InputError(0, 0,
                         "Nur " + CountWord(static_cast<int>(temperatures.size())) +
                             " verschiedene Temperaturen; diese Anpassung braucht mindestens " + CountWord(parameters));
}

bool CheckUncertainties(std::span<const Point> points) {
    const bool weighted = std::any_of(points.begin(), points.end(), [](const Point& point) { return point.uK > 0; });
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string which = "Punkt " + std::to_string(i + 1) + ": ";
        const Point& point = points[i];
        if (!(std::isfinite(point.uK) && point.uK >= 0))
            throw InputError(0, 0, which + "u(k) muss 0 oder größer sein");
        if (!(std::isfinite(point.uT) && point.uT >= 0))
            throw InputError(0, 0, which + "u(T) muss 0 oder größer sein");
        if (weighted && point.uK == 0)
            throw InputError(0, 0, which + "u(k) fehlt; mit Unsicherheiten braucht jeder Punkt eine");
        if (!weighted && point.uT > 0)
            throw InputError(0, 0, which + "u(T) ohne u(k); gewichtet wird nur mit u(k) für jeden Punkt");
    }
    return weighted;
}

}  // namespace analysis
