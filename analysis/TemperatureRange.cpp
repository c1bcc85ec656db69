#include <analysis/InputError.h>
#include <analysis/TemperatureRange.h>
#include <analysis/DoubleText.h>

#include "Checks.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <array>
#include <cmath>
#include <optional>

namespace analysis {
namespace {

constexpr int MaxDecimals = 17;
constexpr long long LargestExactInteger = 1LL << 53;

double PowerOfTen(int exponent) {  // exact up to 10^22
    static const auto powers = [] {
        std::array<double, MaxDecimals + 1> p{1};
        for (int i = 1; i <= MaxDecimals; ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return powers[exponent];
}

// value as an integer count of 10^-decimals, when that gives it back exactly.
std::optional<long long> ScaledInteger(double value, int decimals) {
    const double scaled = std::round(value * PowerOfTen(decimals));
    if (!(std::fabs(scaled) < static_cast<double>(LargestExactInteger))) return std::nullopt;
    if (scaled / PowerOfTen(decimals) != value) return std::nullopt;
    return static_cast<long long>(scaled);
}

double ReadPart(std::string_view part, char decimalSeparator) {
    try {
        return numtext::ParseAndRound(part, decimalSeparator);
    } catch (const numtext::EConvertError& error) {
        throw InputError(0, 0, error.Message());
    } catch (const numtext::EOverflow&) {
        throw InputError(0, 0, OutOfRangeMessage(part));
    }
}

}  // namespace

std::size_t TemperatureRange::Count() const noexcept { return count_; }

double TemperatureRange::Celsius(std::size_t index) const {
    const auto i = static_cast<long long>(index);
    if (decimals_ < 0) return start_ + static_cast<double>(i) * step_;
    return static_cast<double>(first_ + i * stride_) / PowerOfTen(decimals_);
}

std::string TemperatureRange::CelsiusText(std::size_t index) const {
    std::string text = ShortestText(Celsius(index));
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = separator_;
    return text;
}

TemperatureRange ParseRange(std::string_view text, char decimalSeparator) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        throw InputError(0, 0, numtext::Quoted(text) + " ist kein Temperaturbereich (Anfang:Ende:Schritt)");
    const std::string_view startText = text.substr(0, first);
    const std::string_view stopText = text.substr(first + 1, second - first - 1);
    const std::string_view stepText = text.substr(second + 1);

    TemperatureRange range;
    range.start_ = ReadPart(startText, decimalSeparator);
    const double stop = ReadPart(stopText, decimalSeparator);
    range.step_ = ReadPart(stepText, decimalSeparator);
    range.separator_ = decimalSeparator;
    if (range.step_ == 0) throw InputError(0, 0, "Die Schrittweite darf nicht 0 sein");

    // Steps to the end, with a little slack so that drift does not lose it.
    const long double steps = (static_cast<long double>(stop) - range.start_) / range.step_;
    if (steps < -1e-9L)
        throw InputError(0, 0, "Die Schrittweite " + numtext::Quoted(stepText) + " führt nicht von " +
                                   numtext::Quoted(startText) + " zu " + numtext::Quoted(stopText));
    if (!(steps < MaxRangeRows))
        throw InputError(0, 0, "Der Bereich hat zu viele Zeilen: höchstens " + std::to_string(MaxRangeRows));
    range.count_ = static_cast<std::size_t>(std::floor(steps + 1e-9L)) + 1;

    for (int decimals = 0; decimals <= MaxDecimals; ++decimals) {
        const auto firstScaled = ScaledInteger(range.start_, decimals);
        const auto strideScaled = ScaledInteger(range.step_, decimals);
        if (!firstScaled || !strideScaled) continue;
        const __int128 last = *firstScaled + static_cast<__int128>(range.count_ - 1) * *strideScaled;
        if (last > LargestExactInteger || last < -LargestExactInteger) break;
        range.first_ = *firstScaled;
        range.stride_ = *strideScaled;
        range.decimals_ = decimals;
        break;
    }
    return range;
}

}  // namespace analysis
