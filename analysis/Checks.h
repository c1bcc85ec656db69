// The checks of the analysis inputs and their German messages, shared by the
// cell reader, the fit, the inverse and the ranges.
#pragma once

#include <analysis/Point.h>

#include <span>
#include <string>
#include <string_view>

namespace analysis {

// "'<text>' liegt außerhalb des Zahlenbereichs": a number beyond the Number range.
std::string OutOfRangeMessage(std::string_view text);

// "k muss größer als 0 sein"
std::string RateNotPositiveMessage();

// "T muss über -273,15 °C liegen", with the given decimal separator.
std::string TemperatureTooLowMessage(char decimalSeparator);

bool IsValidRate(double k) noexcept;           // finite and above 0
bool IsValidTemperature(double celsius) noexcept;  // finite and above -273.15

// Throws InputError(0, 0, which + the rule broken), its numbers written with
// `decimalSeparator`.
void CheckPoint(const Point& point, char decimalSeparator, const std::string& which = "");

// Throws InputError(0, 0, …) for fewer than two points or all temperatures equal.
void CheckEnoughPoints(std::span<const Point> points);

}  // namespace analysis
