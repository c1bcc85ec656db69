#include <analysis/MeasurementText.h>

#include <analysis/InputError.h>

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <algorithm>
#include <cctype>

namespace analysis {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view InFitYes = "ja";
constexpr std::string_view InFitNo = "nein";

using numtext::Quoted;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    const InputError broken(0, 0, "Der UTF-16-Text bricht mitten in einem Zeichen ab");
    if (bytes.size() % 2 != 0) throw broken;
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00) {
            if (i + 3 >= bytes.size()) throw broken;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low >= 0xE000) throw broken;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c < 0xE000) {
            throw broken;
        }
        AppendUtf8(text, c);
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool IsNumber(std::string_view text, char decimalSeparator) {
    try {
        numtext::ParseNumber(text, decimalSeparator);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

// A header holds no number, whichever separator it were written with: a line
// of numbers with the other one is data, to be marked bad, not a header.
bool IsNumberUnderEither(const std::string& text) { return IsNumber(text, '.') || IsNumber(text, ','); }

struct ColumnName {
    std::string_view text;
    Column column;
};

constexpr ColumnName ColumnNames[] = {
    {"Temperature", Column::Temperature}, {"Temperatur", Column::Temperature}, {"Temp", Column::Temperature},
    {"T", Column::Temperature},
    {"t", Column::Temperature},           {"k_obs", Column::Rate},            {"kobs", Column::Rate},
    {"k", Column::Rate},                  {"u(k)", Column::RateUncertainty},   {"σ(k)", Column::RateUncertainty},
    {"s(k)", Column::RateUncertainty},    {"sigma(k)", Column::RateUncertainty}, {"sigma_k", Column::RateUncertainty},
    {"sigma", Column::RateUncertainty},   {"σ", Column::RateUncertainty},      {"Δk", Column::RateUncertainty},
    {"u_k", Column::RateUncertainty},     {"uk", Column::RateUncertainty},     {"sk", Column::RateUncertainty},
    {"dk", Column::RateUncertainty},      {"error", Column::RateUncertainty},  {"err", Column::RateUncertainty},
    {"u(T)", Column::TemperatureUncertainty}, {"σ(T)", Column::TemperatureUncertainty},
    {"s(T)", Column::TemperatureUncertainty}, {"ΔT", Column::TemperatureUncertainty},
    {"u_T", Column::TemperatureUncertainty},  {"uT", Column::TemperatureUncertainty},
    {"dT", Column::TemperatureUncertainty},   {"sT", Column::TemperatureUncertainty},
    {"Im Fit", Column::InFit},
};

constexpr std::string_view KnownColumns = "T, k, u(k), u(T), Im Fit";

struct NamedColumn {
    Column column;
    std::string unit;  // empty: none named
};

// A unit as spreadsheets' identifiers write it, "L_per_mol_s", as Units.h
// reads it, "L/(mol s)": "per" the fraction bar, "_" the space between factors.
std::string UnderscoreUnit(std::string_view text) {
    const auto spaced = [](std::string_view part) {
        std::string out(part);
        std::replace(out.begin(), out.end(), '_', ' ');
        return out;
    };
    std::string_view numerator, denominator;
    if (text.starts_with("per_")) {
        denominator = text.substr(4);
    } else if (const std::size_t per = text.find("_per_"); per != std::string_view::npos) {
        numerator = text.substr(0, per);
        denominator = text.substr(per + 5);
    } else {
        return spaced(text);
    }
    return (numerator.empty() ? std::string("1") : spaced(numerator)) + "/(" + spaced(denominator) + ")";
}

// The column a header cell names and its unit text; empty when it names none.
std::optional<NamedColumn> NamedColumnOf(std::string_view cell) {
    cell = Trimmed(cell);
    const ColumnName* best = LongestHeaderName(cell, ColumnNames);
    if (!best) return std::nullopt;
    return NamedColumn{best->column, HeaderUnit(cell.substr(best->text.size()))};
}

[[noreturn]] void UnknownUnit(int line, int column, std::string_view cell, std::string_view unit,
                              std::string_view known) {
    throw InputError(line, column,
                     Quoted(cell) + ": die Einheit " + Quoted(unit) + " kennt das Programm nicht; bekannt: " +
                         std::string(known));
}

// The rate unit a header cell names; one nested too deep to read is refused at the cell.
std::optional<RateUnit> CellRateUnit(std::string_view unit, int line, int column, std::string_view cell) {
    try {
        return RateUnitByText(unit);
    } catch (const InputError& error) {
        throw InputError(line, column, Quoted(cell) + ": " + error.Detail());
    }
}

// Records the unit a header cell names for its column in `layout`.
void TakeUnit(ColumnLayout& layout, const NamedColumn& named, int line, int column, std::string_view cell) {
    if (named.unit.empty()) return;
    switch (named.column) {
    case Column::Temperature:
        layout.temperatureUnit = TemperatureUnitByText(named.unit);
        if (!layout.temperatureUnit) UnknownUnit(line, column, cell, named.unit, KnownTemperatureUnits());
        return;
    case Column::Rate:
        layout.rateUnit = CellRateUnit(named.unit, line, column, cell);
        if (!layout.rateUnit) UnknownUnit(line, column, cell, named.unit, KnownRateUnits());
        return;
    case Column::RateUncertainty:
        if (named.unit == "%") layout.relativeRateUncertainty = true;
        else if (const auto unit = CellRateUnit(named.unit, line, column, cell);
                 !unit || (layout.rateUnit && *unit != *layout.rateUnit))
            UnknownUnit(line, column, cell, named.unit, "% oder die Einheit von k");
        return;
    case Column::TemperatureUncertainty:
        if (!TemperatureUnitByText(named.unit)) UnknownUnit(line, column, cell, named.unit, "K");
        return;
    case Column::InFit: throw InputError(line, column, Quoted(cell) + " ist keine bekannte Spalte; bekannt: " + std::string(KnownColumns));
    }
}

ColumnLayout HeaderLayout(const std::vector<std::string>& cells, int line) {
    ColumnLayout layout;
    layout.position.fill(0);
    layout.headerLine = line;
    const auto place = [&](Column column, int position, std::string_view cell) {
        int& at = layout.position[static_cast<std::size_t>(column)];
        if (at != 0)
            throw InputError(line, position,
                             Quoted(cell) + " nennt dieselbe Spalte wie Spalte " + std::to_string(at));
        at = position;
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const std::optional<NamedColumn> named = NamedColumnOf(cells[i]);
        // Never a guess: "x;y" taken as T and k would fit whatever the columns hold.
        if (!named)
            throw InputError(line, position,
                             Quoted(cells[i]) + " ist keine bekannte Spalte; bekannt: " + std::string(KnownColumns));
        place(named->column, position, cells[i]);
        TakeUnit(layout, *named, line, position, cells[i]);
    }
    if (!layout.Has(Column::Temperature))
        throw InputError(line, 0, "Die Kopfzeile nennt keine Spalte T; bekannt: " + std::string(KnownColumns));
    if (!layout.Has(Column::Rate))
        throw InputError(line, 0, "Die Kopfzeile nennt keine Spalte k; bekannt: " + std::string(KnownColumns));
    return layout;
}

std::string ExtraColumn(std::string_view cell) {
    return Quoted(cell) +
           " ist eine Spalte zu viel: erwartet werden zwei Spalten, T in °C und k, dazu höchstens 'ja' oder "
           "'nein' (Im Fit)";
}

// A line's cells by column; without a header a third cell may be "Im Fit".
MeasurementLine LineCells(ColumnLayout& layout, const std::vector<std::string>& cells, int line,
                          char decimalSeparator) {
    MeasurementLine result{line, {}, true, cells.size()};
    const auto width = static_cast<std::size_t>(*std::max_element(layout.position.begin(), layout.position.end()));
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        const int position = layout.position[column];
        if (position != 0 && static_cast<std::size_t>(position) <= cells.size())
            result.cells[column] = cells[static_cast<std::size_t>(position) - 1];
    }
    if (cells.size() > width) {
        const std::string& extra = cells[width];
        if (layout.headerLine != 0)
            throw InputError(line, static_cast<int>(width) + 1,
                             Quoted(extra) + " ist eine Spalte zu viel: die Kopfzeile nennt " +
                                 std::to_string(width));
        if (width != 2) throw InputError(line, static_cast<int>(width) + 1, ExtraColumn(extra));
        if (cells.size() > 3 && InFitValue(extra)) throw InputError(line, 4, ExtraColumn(cells[3]));
        if (IsNumber(extra, decimalSeparator))
            throw InputError(line, 3,
                             Quoted(extra) +
                                 " in einer dritten Spalte ohne Kopfzeile: Unsicherheiten brauchen eine Kopfzeile "
                                 "wie 'u(k)' oder 'u(k) in %'; erlaubt ist sonst 'ja' oder 'nein' (Im Fit)");
        if (!InFitValue(extra)) throw InputError(line, 3, ExtraColumn(extra));
        result.cells[static_cast<std::size_t>(Column::InFit)] = extra;
    }
    if (const auto inFit = result.Cell(Column::InFit)) {
        const std::optional<bool> value = InFitValue(*inFit);
        if (!value)
            throw InputError(line, layout.PositionOf(Column::InFit) ? layout.PositionOf(Column::InFit) : 3,
                             Quoted(*inFit) + " ist weder 'ja' noch 'nein' (Im Fit)");
        result.inFit = *value;
    }
    return result;
}

bool HoldsSeparator(std::string_view cell, char decimalSeparator) {
    return std::any_of(cell.begin(), cell.end(),
                       [&](char c) { return c == '\n' || c == '\r' || IsCellSeparator(c, decimalSeparator); });
}

}  // namespace

bool HeaderNameMatches(std::string_view cell, std::string_view name) {
    if (cell.size() < name.size()) return false;
    const std::string_view start = cell.substr(0, name.size());
    const bool same = name.size() < 3 ? start == name
                                      : std::equal(start.begin(), start.end(), name.begin(), [](char a, char b) {
                                            return std::tolower(static_cast<unsigned char>(a)) ==
                                                   std::tolower(static_cast<unsigned char>(b));
                                        });
    const std::string_view rest = cell.substr(name.size());
    return same && (rest.empty() || std::string_view(" /([_").find(rest.front()) != std::string_view::npos);
}

std::string HeaderUnit(std::string_view rest) {
    std::string_view unit = Trimmed(rest);
    if (unit.starts_with('_')) return UnderscoreUnit(unit.substr(1));
    if (unit.starts_with("in ")) unit = Trimmed(unit.substr(3));
    else if (unit.starts_with('/')) unit = Trimmed(unit.substr(1));
    else if ((unit.starts_with('(') && unit.ends_with(')')) || (unit.starts_with('[') && unit.ends_with(']')))
        unit = Trimmed(unit.substr(1, unit.size() - 2));
    return std::string(unit);
}

std::optional<bool> InFitValue(std::string_view cell) {
    cell = Trimmed(cell);
    if (cell == InFitYes) return true;
    if (cell == InFitNo) return false;
    return std::nullopt;
}

std::string_view WithoutByteOrderMark(std::string_view text) noexcept {
    if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
    return text;
}

std::string Utf8Text(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    return std::string(WithoutByteOrderMark(bytes));
}

void SplitCells(std::string_view line, char decimalSeparator, std::vector<std::string_view>& cells) {
    cells.clear();
    const std::string_view separators = decimalSeparator == '.' ? "\t;," : "\t;";  // IsCellSeparator's
    std::size_t start = 0;
    for (std::size_t end; (end = line.find_first_of(separators, start)) != std::string_view::npos; start = end + 1)
        cells.push_back(line.substr(start, end - start));
    cells.push_back(line.substr(start));
}

char WrittenCellSeparator(bool forSpreadsheet, char decimalSeparator) noexcept {
    if (!forSpreadsheet) return '\t';
    return decimalSeparator == '.' ? ',' : ';';
}

std::optional<char> DecimalSeparatorOf(std::string_view text) {
    bool point = false, comma = false;
    std::vector<std::string_view> cells;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        const bool separated = line.find_first_of("\t;") != std::string_view::npos;
        SplitCells(line, separated ? ',' : '.', cells);  // "," splits only a line without tab or ";"
        for (std::string_view cell : cells) {
            cell = Trimmed(cell);
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
            if (cell.empty() || cell.find_first_not_of("0123456789+-eE.,\r") != std::string_view::npos) continue;
            point |= cell.find('.') != std::string_view::npos;
            comma |= separated && cell.find(',') != std::string_view::npos;
        }
    }
    if (point == comma) return std::nullopt;
    return point ? '.' : ',';
}

char CellSeparatorOf(std::string_view text, char decimalSeparator) {
    bool quoted = false, tab = false, semicolon = false, comma = false;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == '"') quoted = !quoted;
        if (quoted || c != '\n') continue;
        // A blank line's tabs separate nothing.
        const std::string_view line = text.substr(lineStart, i - lineStart);
        lineStart = i + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        bool inQuotes = false;
        for (const char d : line) {
            if (d == '"') inQuotes = !inQuotes;
            if (inQuotes) continue;
            tab |= d == '\t';
            semicolon |= d == ';';
            comma |= d == ',';
        }
    }
    if (tab) return '\t';
    if (semicolon) return ';';
    return comma && decimalSeparator == '.' ? ',' : '\t';
}

std::vector<TextLine> SplitLines(std::string_view text, char decimalSeparator) {
    std::vector<TextLine> lines;
    int lineNumber = 1;
    std::size_t i = 0;
    const auto lineEnd = [&](std::size_t at) {
        return at >= text.size() || text[at] == '\n' ||
               (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n'));
    };
    while (i < text.size()) {
        // The line's own separator: a spreadsheet's block and a typed header may differ.
        std::size_t end = i;
        for (bool quoted = false; end < text.size() && (quoted || text[end] != '\n'); ++end)
            if (text[end] == '"') quoted = !quoted;
        const char cellSeparator = CellSeparatorOf(text.substr(i, end - i), decimalSeparator);
        TextLine line{lineNumber, {}};
        for (bool more = true; more;) {
            std::string cell;
            if (i < text.size() && text[i] == '"') {
                // RFC 4180: up to the lone closing quote, "" a quote, line breaks kept.
                for (++i; i < text.size(); ++i) {
                    if (text[i] == '"') {
                        if (i + 1 >= text.size() || text[i + 1] != '"') {
                            ++i;
                            break;
                        }
                        ++i;
                    } else if (text[i] == '\n') {
                        ++lineNumber;
                    }
                    cell += text[i];
                }
            }
            while (!lineEnd(i) && text[i] != cellSeparator) cell += text[i++];
            line.cells.push_back(std::move(cell));
            if (i < text.size() && text[i] == cellSeparator) {
                ++i;
            } else {
                if (i < text.size() && text[i] == '\r') ++i;
                if (i < text.size()) ++i;  // the '\n'
                more = false;
            }
        }
        while (!line.cells.empty() && line.cells.back().empty()) line.cells.pop_back();
        lines.push_back(std::move(line));
        ++lineNumber;
    }
    return lines;
}

bool IsHeaderCells(const std::vector<std::string>& cells) {
    return cells.size() >= 2 && std::none_of(cells.begin(), cells.end(), IsNumberUnderEither);
}

MeasurementTable ReadMeasurementTable(std::string_view text, char decimalSeparator) {
    text = WithoutByteOrderMark(text);
    MeasurementTable table;
    table.cellSeparator = CellSeparatorOf(text, decimalSeparator);
    std::vector<TextLine> lines = SplitLines(text, decimalSeparator);
    const auto blank = [](const TextLine& line) {
        return std::all_of(line.cells.begin(), line.cells.end(), [](const std::string& cell) { return IsBlank(cell); });
    };
    bool first = true;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        if (blank(line)) continue;
        // A lone line is data: a bad row pasted alone is to be marked, not refused.
        const auto followed = [&] {
            return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, lines.end(),
                               [&](const TextLine& other) { return !blank(other); });
        };
        const bool header = first && IsHeaderCells(line.cells) && followed();
        first = false;
        if (header) table.layout = HeaderLayout(line.cells, line.line);
        else table.lines.push_back(LineCells(table.layout, line.cells, line.line, decimalSeparator));
    }
    return table;
}

std::string WriteMeasurementText(const std::vector<WrittenRow>& rows, const WrittenUnits& units,
                                 char cellSeparator, char decimalSeparator) {
    const auto blank = [](const std::string& cell) { return IsBlank(cell); };
    const bool anyLeftOut = std::any_of(rows.begin(), rows.end(), [](const WrittenRow& row) { return !row.inFit; });
    const auto anyHas = [&](std::string WrittenRow::*cell) {
        return std::any_of(rows.begin(), rows.end(), [&](const WrittenRow& row) { return !blank(row.*cell); });
    };
    std::vector<std::string WrittenRow::*> columns{&WrittenRow::temperature, &WrittenRow::rate};
    std::string text = "T in " + std::string(TemperatureUnitName(units.temperature)) + cellSeparator + "k in " +
                       units.rate.name;
    if (anyHas(&WrittenRow::rateUncertainty)) {
        columns.push_back(&WrittenRow::rateUncertainty);
        text += cellSeparator + std::string(units.relativeRateUncertainty ? "u(k) in %" : "u(k)");
    }
    if (anyHas(&WrittenRow::temperatureUncertainty)) {
        columns.push_back(&WrittenRow::temperatureUncertainty);
        text += cellSeparator + std::string("u(T)");
    }
    if (anyLeftOut) text += cellSeparator + std::string("Im Fit");
    text += '\n';
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const WrittenRow& row = rows[index];
        if (row.IsBlank()) continue;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const std::string& cell = row.*columns[column];
            if (HoldsSeparator(cell, decimalSeparator))
                throw InputError(static_cast<int>(index) + 1, static_cast<int>(column) + 1,
                                 Quoted(cell) + " enthält ein Spaltentrennzeichen und lässt sich so nicht speichern");
            if (column > 0) text += cellSeparator;
            text += cell;
        }
        if (anyLeftOut) text += cellSeparator + std::string(row.inFit ? InFitYes : InFitNo);
        if (!row.surplus.empty())
            throw InputError(static_cast<int>(index) + 1, static_cast<int>(columns.size()) + (anyLeftOut ? 2 : 1),
                             SurplusCellsMessage(row.surplus));
        text += '\n';
    }
    return text;
}

std::string SurplusCellsMessage(std::string_view surplus) {
    return Quoted(surplus.substr(0, surplus.find('\t'))) +
           " ist eine Spalte zu viel: die Tabelle hat die Spalten T, k, u(k), u(T) und Im Fit";
}

}  // namespace analysis
