#include <analysis/Units.h>

#include <analysis/Constants.h>
#include <analysis/InputError.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace analysis {
namespace {

std::string WithoutSpaces(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    return compact;
}

// Unicode powers and multiplication signs as ASCII; every factor separator as a
// space; "^" dropped, so "s⁻¹", "s^-1" and "s-1" are alike.
std::string Normalised(std::string_view text) {
    static const std::array<std::pair<std::string_view, std::string_view>, 12> replacements{{
        {"⁻", "-"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"⁶", "6"}, {"·", " "},
        {"⋅", " "}, {"×", " "}, {"*", " "}, {"^", ""}, {"−", "-"}, {"µ", "u"},
    }};
    std::string result;
    while (!text.empty()) {
        bool replaced = false;
        for (const auto& [from, to] : replacements) {
            if (!text.starts_with(from)) continue;
            result += to;
            text.remove_prefix(from.size());
            replaced = true;
            break;
        }
        if (replaced) continue;
        result += text.front() == '.' ? ' ' : text.front();
        text.remove_prefix(1);
    }
    return result;
}

// The powers of time, volume (L) and amount (mol) a unit is made of, and its
// factor to seconds, litres and moles.
struct Dimensions {
    int time = 0, volume = 0, amount = 0;
    bool perParticle = false;
    double factor = 1;
    std::string_view timeName;
};

struct Symbol {
    std::string_view text;
    int time, volume, amount;  // per power; volume in thirds for lengths
    bool length;               // a length: only its cubes are volumes
    double factor;             // of one power (of a cube for lengths)
    bool particle;
};

constexpr std::array<Symbol, 11> Symbols{{
    {"molecules", 0, 0, 1, false, 1 / AvogadroConstant, true},
    {"molecule", 0, 0, 1, false, 1 / AvogadroConstant, true},
    {"molec", 0, 0, 1, false, 1 / AvogadroConstant, true},
    {"min", 1, 0, 0, false, 60, false},
    {"mol", 0, 0, 1, false, 1, false},
    {"dm", 0, 1, 0, true, 1, false},
    {"cm", 0, 1, 0, true, 1e-3, false},
    {"s", 1, 0, 0, false, 1, false},
    {"h", 1, 0, 0, false, 3600, false},
    {"L", 0, 1, 0, false, 1, false},
    {"l", 0, 1, 0, false, 1, false},
}};

class UnitParser {
public:
    explicit UnitParser(std::string_view text) : text_(text) {}

    std::optional<Dimensions> Parse() {
        Dimensions dimensions;
        if (!Group(dimensions, 1) || Peek() != '\0') return std::nullopt;
        return dimensions;
    }

private:
    char Peek() {
        while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
        return text_.empty() ? '\0' : text_.front();
    }

    // A written power, of at most two digits: no rate constant's unit has a
    // larger one, and the sums of powers stay far from int's range.
    std::optional<int> Power() {
        const std::size_t sign = text_.starts_with('-') ? 1 : 0;
        std::size_t length = sign;
        while (length < text_.size() && text_[length] >= '0' && text_[length] <= '9') ++length;
        if (length == sign || length - sign > 2) return std::nullopt;
        const int power = std::atoi(std::string(text_.substr(0, length)).c_str());
        text_.remove_prefix(length);
        return power;
    }

    // Factors up to ")" or the end, each to the power `sign`; "/" inverts the next.
    bool Group(Dimensions& dimensions, int sign) {
        bool any = false;
        for (char c = Peek(); c != '\0' && c != ')'; c = Peek()) {
            int itemSign = sign;
            if (c == '/') {
                text_.remove_prefix(1);
                itemSign = -sign;
                c = Peek();
            }
            if (c == '(') {
                text_.remove_prefix(1);
                Dimensions inner;
                if (!Group(inner, 1) || Peek() != ')') return false;
                text_.remove_prefix(1);
                const int power = itemSign * Power().value_or(1);
                if (!Add(dimensions, inner, power)) return false;
            } else if (c == '1') {
                text_.remove_prefix(1);
            } else if (!SymbolItem(dimensions, itemSign)) {
                return false;
            }
            any = true;
        }
        return any;
    }

    bool SymbolItem(Dimensions& dimensions, int sign) {
        for (const Symbol& symbol : Symbols) {
            if (!text_.starts_with(symbol.text)) continue;
            text_.remove_prefix(symbol.text.size());
            int power = sign * Power().value_or(1);
            if (symbol.length) {
                if (power % 3 != 0) return false;
                power /= 3;
            }
            dimensions.time += symbol.time * power;
            dimensions.volume += symbol.volume * power;
            dimensions.amount += symbol.amount * power;
            dimensions.factor *= std::pow(symbol.factor, power);
            dimensions.perParticle |= symbol.particle;
            if (symbol.time) dimensions.timeName = symbol.text;
            return true;
        }
        if (text_.starts_with('M')) {  // mol/L
            text_.remove_prefix(1);
            const int power = sign * Power().value_or(1);
            dimensions.amount += power;
            dimensions.volume -= power;
            return true;
        }
        return false;
    }

    // A group's dimensions to `power`; none beyond MaxGroupPower, so nested
    // groups cannot multiply their powers out of int's range.
    static bool Add(Dimensions& into, const Dimensions& inner, int power) {
        constexpr int MaxGroupPower = 99;
        for (int dimension : {inner.time, inner.volume, inner.amount})
            if (std::abs(dimension) > MaxGroupPower) return false;
        into.time += inner.time * power;
        into.volume += inner.volume * power;
        into.amount += inner.amount * power;
        into.factor *= std::pow(inner.factor, power);
        into.perParticle |= inner.perParticle;
        if (!inner.timeName.empty()) into.timeName = inner.timeName;
        return true;
    }

    std::string_view text_;
};

// The canonical spelling of a unit of `order` per `time`, in litres and moles or,
// per particle, in cubic centimetres and molecules, and its factor.
RateUnit CanonicalRateUnit(int order, bool perParticle, std::string_view time) {
    const std::string t(time);
    const double perTime = time == "min" ? 1.0 / 60 : time == "h" ? 1.0 / 3600 : 1.0;
    if (order == 1) return {order, perTime, "1/" + t};
    if (perParticle) {
        const double perMolecule = AvogadroConstant / 1000;  // cm³/molecule in L/mol
        return order == 2 ? RateUnit{order, perTime * perMolecule, "cm³/(molecule·" + t + ")"}
                          : RateUnit{order, perTime * perMolecule * perMolecule, "cm⁶/(molecule²·" + t + ")"};
    }
    return order == 2 ? RateUnit{order, perTime, "L/(mol·" + t + ")"} : RateUnit{order, perTime, "L²/(mol²·" + t + ")"};
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<TemperatureUnit> TemperatureUnitByText(std::string_view text) {
    const std::string unit = WithoutSpaces(text);
    for (std::string_view celsius : {"°C", "ºC", "C", "degC", "Celsius", "celsius"})
        if (unit == celsius) return TemperatureUnit::Celsius;
    for (std::string_view kelvin : {"K", "Kelvin", "kelvin"})
        if (unit == kelvin) return TemperatureUnit::Kelvin;
    return std::nullopt;
}

std::string_view TemperatureUnitName(TemperatureUnit unit) noexcept {
    return unit == TemperatureUnit::Kelvin ? "K" : "°C";
}

std::string_view KnownTemperatureUnits() noexcept { return "°C (C) oder K"; }

double ToCelsius(double value, TemperatureUnit unit) noexcept {
    return unit == TemperatureUnit::Kelvin ? value - CelsiusOffset : value;
}

double FromCelsius(double celsius, TemperatureUnit unit) noexcept {
    return unit == TemperatureUnit::Kelvin ? celsius + CelsiusOffset : celsius;
}

RateUnit DefaultRateUnit() { return {2, 1, "L/(mol·s)"}; }

std::string_view FittedRateUnitName(int order) noexcept {
    constexpr std::string_view names[] = {"1/s", "L/(mol·s)", "L²/(mol²·s)"};
    return names[std::clamp(order, 1, 3) - 1];
}

std::optional<RateUnit> RateUnitByText(std::string_view text) {
    const std::optional<Dimensions> d = UnitParser(Normalised(text)).Parse();
    if (!d || d->time != -1 || d->volume != -d->amount) return std::nullopt;
    const int order = d->volume + 1;
    if (order < 1 || order > 3) return std::nullopt;
    // A mixed unit such as cm³/(mol·s) has a factor of its own: it keeps the
    // name it was written with rather than that of the canonical unit.
    RateUnit unit = CanonicalRateUnit(order, d->perParticle, d->timeName);
    if (std::abs(d->factor - unit.factor) > 1e-12 * unit.factor) unit = {order, d->factor, std::string(Trimmed(text))};
    return unit;
}

std::string_view KnownRateUnits() noexcept {
    return "1/s, 1/min, 1/h, L/(mol·s) (M^-1 s^-1, 1/(M·s)), L²/(mol²·s), cm³/(molecule·s), "
           "jeweils auch mit min oder h";
}

TemperatureUnit TemperatureUnitNamed(std::string_view text) {
    if (const std::optional<TemperatureUnit> unit = TemperatureUnitByText(text)) return *unit;
    throw InputError(0, 0, "'" + std::string(text) + "' kennt das Programm nicht; möglich: " +
                               std::string(KnownTemperatureUnits()));
}

RateUnit RateUnitNamed(std::string_view text) {
    if (std::optional<RateUnit> unit = RateUnitByText(text)) return *std::move(unit);
    throw InputError(0, 0, "'" + std::string(text) + "' kennt das Programm nicht; möglich: " +
                               std::string(KnownRateUnits()));
}

}  // namespace analysis
