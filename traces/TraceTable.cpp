#include <traces/TraceTable.h>

#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <analysis/MeasurementText.h>

#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

namespace traces {
namespace {

using analysis::InputError;

using numtext::Quoted;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

bool IsNumber(std::string_view text, char separator) {
    try {
        numtext::ParseNumber(text, separator);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

// A cell's number by the measurement reader's rules, or its message at the cell.
double Number(std::string_view text, char separator, int line, int column) {
    const analysis::CellValue cell = analysis::ReadNumber(text, separator);
    if (!cell.value) throw InputError(line, column, cell.error);
    return *cell.value;
}

double TemperatureCelsius(std::string_view text, analysis::TemperatureUnit unit, char separator, int line, int column) {
    const analysis::CellValue cell = analysis::ReadTemperature(text, separator, unit);
    if (!cell.value) throw InputError(line, column, cell.error);
    return *cell.value;
}

enum class Kind { Time, Signal, Temperature, Name, Concentration };

struct KindName {
    std::string_view text;
    Kind kind;
};

constexpr KindName KindNames[] = {
    {"t", Kind::Time},         {"Zeit", Kind::Time},         {"time", Kind::Time},
    {"Signal", Kind::Signal},  {"Absorbanz", Kind::Signal},  {"Absorption", Kind::Signal},
    {"Extinktion", Kind::Signal}, {"Fluoreszenz", Kind::Signal}, {"A", Kind::Signal},
    {"E", Kind::Signal},       {"F", Kind::Signal},          {"y", Kind::Signal},
    {"c", Kind::Signal},       {"T", Kind::Temperature},     {"Temperatur", Kind::Temperature},
    {"Kurve", Kind::Name},     {"Lauf", Kind::Name},         {"Name", Kind::Name},
    {"Replikat", Kind::Name},  {"Konzentration", Kind::Concentration},
};

constexpr std::string_view KnownColumns = "t, Signal, T, Kurve, [S]";

struct Named {
    Kind kind;
    std::string_view name;
    std::string unit;
};

std::optional<Named> NamedOf(std::string_view cell) {
    cell = Trimmed(cell);
    // A concentration: "[S] …", "c(SCN-) …".
    for (const auto& [open, close] : std::array<std::pair<std::string_view, char>, 2>{{{"[", ']'}, {"c(", ')'}}}) {
        if (!cell.starts_with(open)) continue;
        const std::size_t end = cell.find(close, open.size());
        if (end == std::string_view::npos) continue;
        return Named{Kind::Concentration, cell.substr(0, end + 1), analysis::HeaderUnit(cell.substr(end + 1))};
    }
    const KindName* best = analysis::LongestHeaderName(cell, KindNames);
    if (!best) return std::nullopt;
    return Named{best->kind, cell.substr(0, best->text.size()), analysis::HeaderUnit(cell.substr(best->text.size()))};
}

struct ConcentrationUnit {
    std::string_view text;
    double factor;
};

constexpr ConcentrationUnit ConcentrationUnits[] = {
    {"mol/L", 1}, {"mol/l", 1}, {"M", 1}, {"mmol/L", 1e-3}, {"mmol/l", 1e-3}, {"mM", 1e-3},
    {"µmol/L", 1e-6}, {"µmol/l", 1e-6}, {"umol/L", 1e-6}, {"µM", 1e-6}, {"uM", 1e-6},
    {"nmol/L", 1e-9}, {"nmol/l", 1e-9}, {"nM", 1e-9},
};

constexpr std::string_view KnownConcentrationUnits = "mol/L (M), mmol/L (mM), µmol/L (µM), nmol/L (nM)";

std::optional<double> ConcentrationFactor(std::string_view unit) {
    if (unit.empty()) return 1;
    for (const ConcentrationUnit& known : ConcentrationUnits)
        if (known.text == unit) return known.factor;
    return std::nullopt;
}

[[noreturn]] void UnknownUnit(int line, int column, std::string_view cell, std::string_view unit, std::string_view what,
                              std::string_view known) {
    throw InputError(line, column,
                     Quoted(cell) + ": die " + std::string(what) + " " + Quoted(unit) +
                         " kennt das Programm nicht; bekannt: " + std::string(known));
}

// A wide table's column head: "25 °C", "T = 298,15 K", "25 °C, 2 mM".
struct Head {
    double celsius;
    std::optional<double> concentration;
};

std::optional<Head> HeadOf(std::string_view cell, char separator, int line, int column) {
    static const std::regex pattern(
        R"(^\s*(?:T\s*=\s*)?([-+0-9.,eE]+)\s*(°C|ºC|C|K)\s*(?:[,/]\s*(?:c\s*=\s*)?([-+0-9.,eE]+)\s*([a-zA-Zµ/]+))?\s*$)");
    // A head is short, and the standard library's regex recurses once a
    // character: a long cell (a pasted block's stray megabyte) is no head.
    const std::string text(Trimmed(cell));
    if (text.size() > 100) return std::nullopt;
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    const analysis::TemperatureUnit unit = *analysis::TemperatureUnitByText(match[2].str());
    Head head{TemperatureCelsius(match[1].str(), unit, separator, line, column), std::nullopt};
    if (match[3].matched) {
        const auto factor = ConcentrationFactor(match[4].str());
        if (!factor) UnknownUnit(line, column, cell, match[4].str(), "Konzentrationseinheit", KnownConcentrationUnits);
        head.concentration = Number(match[3].str(), separator, line, column) * *factor;
    }
    return head;
}

std::string DisplayName(std::string_view cell) { return std::string(Trimmed(cell)); }

class Reader {
public:
    Reader(std::string_view text, const TraceReadOptions& options) : text_(text), options_(options) {}

    TraceTable Read() {
        table_.decimalSeparator = options_.decimalSeparator;
        if (const auto detected = analysis::DecimalSeparatorOf(text_); detected && *detected != options_.decimalSeparator) {
            table_.decimalSeparator = *detected;
            table_.notes.push_back(std::string("Dezimaltrennzeichen '") + *detected + "' aus den Zahlen erkannt");
        }
        separator_ = table_.decimalSeparator;
        // The measurement reader's lines and cells: each line at its own cell
        // separator, quoted cells unquoted, empty cells at a line's end dropped.
        std::vector<analysis::TextLine> lines = analysis::SplitLines(text_, separator_);
        std::erase_if(lines, [](const analysis::TextLine& line) {
            return std::all_of(line.cells.begin(), line.cells.end(), [](const std::string& cell) { return IsBlank(cell); });
        });
        if (lines.empty()) throw InputError(0, 0, "Die Tabelle ist leer");
        const analysis::TextLine& header = lines.front();
        if (std::any_of(header.cells.begin(), header.cells.end(), [&](const std::string& c) { return IsNumber(c, separator_); }))
            throw InputError(header.line, 0,
                             "Die erste Zeile muss die Spalten benennen, etwa 't in s;Signal;T in °C' oder 't in s;25 °C;35 °C'");
        Header(header.cells, header.line);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto& [number, cells] = lines[i];
            if (cells.size() > columns_)
                throw InputError(number, static_cast<int>(columns_ + 1),
                                 Quoted(cells[columns_]) + " ist eine Spalte zu viel: die Kopfzeile nennt " +
                                     std::to_string(columns_));
            if (table_.wide) WideRow(cells, number); else LongRow(cells, number);
        }
        std::erase_if(table_.traces, [](const Trace& trace) { return trace.t.empty(); });
        if (table_.traces.empty()) throw InputError(0, 0, "Die Tabelle enthält keine Messpunkte");
        return table_;
    }

private:
    void Header(const std::vector<std::string>& cells, int line) {
        columns_ = cells.size();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int column = static_cast<int>(i + 1);
            if (i > 0 && At(Kind::Time) == 1 && !position_.contains(Kind::Signal)) {
                if (const auto head = HeadOf(cells[i], separator_, line, column)) {
                    table_.wide = true;
                    Trace trace{.name = DisplayName(cells[i]), .celsius = head->celsius, .concentration = head->concentration};
                    table_.traces.push_back(trace);
                    continue;
                }
            }
            const auto named = NamedOf(cells[i]);
            if (!named || table_.wide)
                throw InputError(line, column, Quoted(cells[i]) + " ist keine bekannte Spalte; bekannt: " +
                                                   std::string(KnownColumns) + ", oder je Kurve '25 °C'");
            if (position_.contains(named->kind))
                throw InputError(line, column, Quoted(cells[i]) + " nennt dieselbe Spalte wie Spalte " +
                                                   std::to_string(At(named->kind)));
            position_[named->kind] = column;
            Unit(*named, cells[i], line, column);
        }
        if (!position_.contains(Kind::Time))
            throw InputError(line, 0, "Die Kopfzeile nennt keine Zeit: erwartet wird eine Spalte wie 't in s'");
        if (table_.wide) {
            table_.signalName = "Signal";
            return;
        }
        if (!position_.contains(Kind::Signal))
            throw InputError(line, 0, "Die Kopfzeile nennt kein Signal: erwartet wird 'Signal', 'A' oder je Kurve eine Spalte wie '25 °C'");
        if (!position_.contains(Kind::Temperature))
            throw InputError(line, 0, "Die Kopfzeile nennt keine Temperatur: erwartet wird 'T in °C' oder 'T/K'");
    }

    void Unit(const Named& named, std::string_view cell, int line, int column) {
        switch (named.kind) {
        case Kind::Time: {
            std::string_view unit = named.unit;
            if (unit.empty()) {
                unit = options_.timeUnit ? std::string_view(*options_.timeUnit) : "s";
                if (!options_.timeUnit) table_.notes.push_back("Die Zeit nennt keine Einheit: gelesen in s");
            }
            const auto factor = TimeUnitFactor(unit);
            if (!factor) UnknownUnit(line, column, cell, unit, "Zeiteinheit", KnownTimeUnits);
            timeFactor_ = *factor;
            table_.timeUnit = std::string(unit);
            break;
        }
        case Kind::Signal:
            table_.signalName = std::string(named.name);
            table_.signalUnit = std::string(named.unit);
            break;
        case Kind::Temperature: {
            if (named.unit.empty()) break;
            const auto unit = analysis::TemperatureUnitByText(named.unit);
            if (!unit) UnknownUnit(line, column, cell, named.unit, "Einheit", analysis::KnownTemperatureUnits());
            temperatureUnit_ = *unit;
            break;
        }
        case Kind::Concentration: {
            const auto factor = ConcentrationFactor(named.unit);
            if (!factor) UnknownUnit(line, column, cell, named.unit, "Konzentrationseinheit", KnownConcentrationUnits);
            concentrationFactor_ = *factor;
            concentrationUnit_ = named.unit.empty() ? "mol/L" : std::string(named.unit);
            break;
        }
        case Kind::Name: break;
        }
    }

    int At(Kind kind) const {
        const auto found = position_.find(kind);
        return found == position_.end() ? 0 : found->second;
    }

    std::optional<std::string_view> CellOf(const std::vector<std::string>& cells, Kind kind) {
        const auto found = position_.find(kind);
        if (found == position_.end()) return std::nullopt;
        const auto index = static_cast<std::size_t>(found->second - 1);
        if (index >= cells.size() || IsBlank(cells[index])) return std::nullopt;
        return cells[index];
    }

    double Required(const std::vector<std::string>& cells, Kind kind, int line, std::string_view what) {
        const auto cell = CellOf(cells, kind);
        if (!cell) throw InputError(line, At(kind), "Zelle fehlt: " + std::string(what));
        return Number(*cell, separator_, line, At(kind));
    }

    void LongRow(const std::vector<std::string>& cells, int line) {
        const double t = Required(cells, Kind::Time, line, "t") * timeFactor_;
        const double y = Required(cells, Kind::Signal, line, "Signal");
        const auto temperature = CellOf(cells, Kind::Temperature);
        if (!temperature) throw InputError(line, At(Kind::Temperature), "Zelle fehlt: T");
        const std::string_view temperatureCell = *temperature;
        const double celsius = TemperatureCelsius(temperatureCell, temperatureUnit_, separator_, line, At(Kind::Temperature));
        std::optional<double> concentration;
        const auto concentrationCell = CellOf(cells, Kind::Concentration);
        if (concentrationCell)
            concentration = Number(*concentrationCell, separator_, line, At(Kind::Concentration)) * concentrationFactor_;
        const std::string name = CellOf(cells, Kind::Name) ? DisplayName(*CellOf(cells, Kind::Name)) : "";
        const bool next = table_.traces.empty() || name != runName_ || celsius != table_.traces.back().celsius ||
                          concentration != table_.traces.back().concentration || t < table_.traces.back().t.back();
        if (next) {
            runName_ = name;
            std::string shown = name;
            if (shown.empty()) {
                shown = DisplayName(temperatureCell) + " " + std::string(analysis::TemperatureUnitName(temperatureUnit_));
                if (concentrationCell) shown += ", " + DisplayName(*concentrationCell) + " " + concentrationUnit_;
                const auto same = std::count_if(table_.traces.begin(), table_.traces.end(), [&](const Trace& trace) {
                    return trace.name == shown || trace.name.starts_with(shown + " (");
                });
                if (same > 0) shown += " (" + std::to_string(same + 1) + ")";
            }
            table_.traces.push_back({.name = shown, .celsius = celsius, .concentration = concentration});
        }
        table_.traces.back().t.push_back(t);
        table_.traces.back().y.push_back(y);
    }

    void WideRow(const std::vector<std::string>& cells, int line) {
        const double t = Required(cells, Kind::Time, line, "t") * timeFactor_;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (IsBlank(cells[i])) continue;
            Trace& trace = table_.traces[i - 1];
            trace.t.push_back(t);
            trace.y.push_back(Number(cells[i], separator_, line, static_cast<int>(i + 1)));
        }
    }

    std::string_view text_;
    const TraceReadOptions& options_;
    TraceTable table_;
    char separator_ = '.';
    std::size_t columns_ = 0;
    std::map<Kind, int> position_;
    double timeFactor_ = 1;
    analysis::TemperatureUnit temperatureUnit_ = analysis::TemperatureUnit::Celsius;
    double concentrationFactor_ = 1;
    std::string concentrationUnit_ = "mol/L";
    std::string runName_;
};

}  // namespace

std::optional<double> TimeUnitFactor(std::string_view unit) noexcept {
    constexpr std::pair<std::string_view, double> units[] = {
        {"s", 1}, {"ms", 1e-3}, {"µs", 1e-6}, {"us", 1e-6}, {"min", 60}, {"h", 3600},
    };
    for (const auto& [text, factor] : units)
        if (text == unit) return factor;
    return std::nullopt;
}

TraceTable ReadTraceTable(std::string_view bytes, const TraceReadOptions& options) {
    const std::string text = analysis::Utf8Text(bytes);
    return Reader(text, options).Read();
}

FileError::FileError(std::string file, const analysis::InputError& error)
    : numtext::Exception(file + ": " + error.Message()), file_(std::move(file)) {}

TraceTable ReadTraceFiles(const std::vector<TraceFile>& files, const TraceReadOptions& options) {
    TraceTable all;
    for (const TraceFile& file : files) {
        TraceTable table;
        try {
            table = ReadTraceTable(file.bytes, options);
        } catch (const analysis::InputError& error) {
            throw FileError(file.name, error);
        }
        const std::string leaf = file.name.substr(file.name.find_last_of('/') + 1);
        for (Trace& trace : table.traces) {
            if (table.traces.size() == 1) trace.name = leaf;
            else if (files.size() > 1) trace.name = leaf + ": " + trace.name;
            all.traces.push_back(std::move(trace));
        }
        if (&file == &files.front()) {
            all.wide = table.wide;
            all.decimalSeparator = table.decimalSeparator;
            all.timeUnit = table.timeUnit;
            all.signalName = table.signalName;
            all.signalUnit = table.signalUnit;
        }
        for (const std::string& note : table.notes) all.notes.push_back(file.name + ": " + note);
    }
    return all;
}

}  // namespace traces
