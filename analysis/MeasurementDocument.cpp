#include <analysis/MeasurementDocument.h>

#include <analysis/InputError.h>
#include <analysis/ResultText.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace analysis {
namespace {

constexpr std::size_t Never = std::numeric_limits<std::size_t>::max();

const CellValue NoVerdict{};
const CellValue MissingRateUncertainty{std::nullopt, "u(k) fehlt: hat eine Zeile u(k), braucht jede eine"};
const CellValue MissingTemperatureUncertainty{std::nullopt, "u(T) fehlt: hat eine Zeile u(T), braucht jede eine"};

std::string MeasurementRow::*TextOf(Column column) {
    static constexpr std::string MeasurementRow::*texts[] = {&MeasurementRow::temperature, &MeasurementRow::rate,
                                                             &MeasurementRow::rateUncertainty,
                                                             &MeasurementRow::temperatureUncertainty};
    return texts[static_cast<std::size_t>(column)];
}

}  // namespace

MeasurementDocument::MeasurementDocument(char decimalSeparator, MeasurementUnits units)
    : units_(std::move(units)), separator_(decimalSeparator) {}

MeasurementDocument::RowVerdict MeasurementDocument::ReadRow(const MeasurementRow& row) const {
    RowVerdict verdict{ReadTemperature(row.temperature, separator_, units_.temperature),
                       ReadRate(row.rate, separator_, units_.rate), {}, {}};
    // A relative u(k) is checked against k; where k is bad, the row is anyway.
    if (!IsBlankCell(row.rateUncertainty))
        verdict.rateUncertainty = ReadRateUncertainty(row.rateUncertainty, separator_, verdict.rate.value.value_or(1),
                                                      units_.rate, units_.relativeRateUncertainty);
    if (!IsBlankCell(row.temperatureUncertainty))
        verdict.temperatureUncertainty = ReadTemperatureUncertainty(row.temperatureUncertainty, separator_);
    if (!row.surplus.empty() && verdict.temperatureUncertainty.error.empty())
        verdict.temperatureUncertainty = {std::nullopt, SurplusCellsMessage(row.surplus)};
    return verdict;
}

const CellValue& MeasurementDocument::Verdict(std::size_t row, Column column) const {
    const RowVerdict& verdict = verdicts_.at(row);
    switch (column) {
    case Column::Temperature: return verdict.temperature;
    case Column::Rate: return verdict.rate;
    case Column::RateUncertainty:
        return HasRateUncertainties() && IsBlankCell(rows_[row].rateUncertainty) ? MissingRateUncertainty
                                                                                   : verdict.rateUncertainty;
    case Column::TemperatureUncertainty:
        return HasTemperatureUncertainties() && IsBlankCell(rows_[row].temperatureUncertainty) &&
                       rows_[row].surplus.empty()
                   ? MissingTemperatureUncertainty
                   : verdict.temperatureUncertainty;
    case Column::InFit: break;
    }
    return NoVerdict;
}

bool MeasurementDocument::IsBad(std::size_t row, Column column) const {
    if (rows_.at(row).IsBlank()) return false;
    return !Verdict(row, column).error.empty();
}

RowState MeasurementDocument::StateOf(std::size_t row) const {
    if (rows_.at(row).IsBlank()) return RowState::Blank;
    for (const Column column : {Column::Temperature, Column::Rate, Column::RateUncertainty, Column::TemperatureUncertainty})
        if (IsBad(row, column)) return RowState::Bad;
    return rows_[row].inFit ? RowState::Fitted : RowState::LeftOut;
}

std::string MeasurementDocument::CellMessage(std::size_t row, Column column) const {
    if (row >= rows_.size() || !IsBad(row, column)) return {};
    return InputError(static_cast<int>(row) + 1, static_cast<int>(column) + 1, Verdict(row, column).error).Message();
}

const DocumentPoints& MeasurementDocument::Points() const {
    if (points_) return *points_;
    DocumentPoints points;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const RowState state = StateOf(row);
        if (state == RowState::Blank) continue;
        ++points.measuredRows;
        if (state == RowState::Bad) {
            points.badRows.push_back(row);
            continue;
        }
        const auto value = [&](Column column) { return Verdict(row, column).value.value_or(0); };
        const Point point{value(Column::Temperature), value(Column::Rate), value(Column::RateUncertainty),
                          value(Column::TemperatureUncertainty)};
        points.plotted.push_back({row, point, state == RowState::Fitted});
        if (state == RowState::Fitted) points.fitted.push_back(point);
        else ++points.leftOut;
    }
    points_ = std::move(points);
    return *points_;
}

std::optional<std::string> MeasurementDocument::MostlyBadWarning() const {
    return MostlyBadRowsText(Points(), separator_);
}

CellValue MeasurementDocument::GibbsVerdict() const {
    if (IsBlankCell(gibbsText_)) return {};
    CellValue celsius = ReadTemperature(gibbsText_, separator_, units_.temperature);
    if (!celsius.value) celsius.error = "ΔG‡ bei der Mitte des Bereichs: " + celsius.error;
    return celsius;
}

void MeasurementDocument::ChooseMethod(Method method) {
    if (method != method_) Stale();
    method_ = method;
}

void MeasurementDocument::ChooseConstants(const Constants& constants) {
    if (constants.name != constants_.name) Stale();
    constants_ = constants;
}

void MeasurementDocument::SetGibbsTemperature(std::string text) {
    if (text != gibbsText_) Stale();
    gibbsText_ = std::move(text);
}

void MeasurementDocument::ChooseMonteCarlo(MonteCarloChoice choice) {
    if (!(choice == monteCarlo_)) Stale();
    monteCarlo_ = choice;
}

void MeasurementDocument::Refit(FitScope scope) {
    const bool all = scope == FitScope::AllMethods;
    if (fitted_ && (allFitted_ || !all)) return;
    const DocumentPoints& points = Points();
    if (const std::optional<std::string> warning = MostlyBadWarning()) {
        fits_.clear();
        for (const Method method : AllMethods) fits_.push_back({method, std::nullopt, *warning});
        monteCarloNote_.clear();
        fitted_ = allFitted_ = true;
        return;
    }
    FitOptions options{.constants = constants_, .gibbsCelsius = GibbsVerdict().value, .decimalSeparator = separator_};
    const auto chosen = static_cast<std::size_t>(method_);
    if (fitted_) {
        // The chosen method's text is current, with its Monte Carlo intervals: the others only.
        std::vector<MethodFit> current = std::move(fits_);
        fits_ = FitEach(points.fitted, AllMethods, options);
        for (const Method method : ResultTextMethods(method_))
            fits_[static_cast<std::size_t>(method)] = std::move(current[static_cast<std::size_t>(method)]);
        allFitted_ = true;
        return;
    }
    monteCarloNote_.clear();
    const bool uncertain = !points.fitted.empty() &&
                           std::all_of(points.fitted.begin(), points.fitted.end(), [](const Point& p) { return p.uK > 0; });
    if (monteCarlo_.samples > 0 && !uncertain) monteCarloNote_ = std::string(MonteCarloNeedsUncertainties);
    const bool drawn = monteCarlo_.samples > 0 && uncertain;

    // Without Monte Carlo the chosen method is fitted with the rest; with it, once, apart.
    std::vector<Method> plain = all ? std::vector<Method>(AllMethods.begin(), AllMethods.end()) : ResultTextMethods(method_);
    if (drawn) std::erase(plain, method_);
    fits_.clear();
    for (const Method method : AllMethods) fits_.push_back({method, std::nullopt, std::string(NotFittedYet)});
    for (MethodFit& fit : FitEach(points.fitted, plain, options)) fits_[static_cast<std::size_t>(fit.method)] = std::move(fit);
    if (drawn) {
        options.monteCarloSamples = monteCarlo_.samples;
        options.monteCarloSeed = monteCarlo_.seed;
        const Method chosenOnly[] = {method_};
        fits_[chosen] = std::move(FitEach(points.fitted, chosenOnly, options).front());
    }
    fitted_ = true;
    allFitted_ = all;
}

const MethodFit& MeasurementDocument::ChosenFit() const {
    if (fits_.empty()) {
        static const MethodFit none{Method::Relative, std::nullopt, std::string(NotFittedYet)};
        return none;
    }
    return fits_[static_cast<std::size_t>(method_)];
}

DocumentChange MeasurementDocument::SetCell(std::size_t row, Column column, std::string text) {
    row = std::min(row, rows_.size());
    MeasurementRow changed = row < rows_.size() ? rows_[row] : MeasurementRow{};
    if (column == Column::InFit) {
        const std::optional<bool> inFit = InFitValue(text);
        if (!inFit) return {};
        changed.inFit = *inFit;
    } else {
        changed.*TextOf(column) = std::move(text);
        // u(T) typed anew is the row's last cell: what a paste put beyond it goes.
        if (column == Column::TemperatureUncertainty) changed.surplus.clear();
    }
    if (row < rows_.size() && changed == rows_[row]) return {};
    if (row == rows_.size() && changed.IsBlank()) return {};
    return Push({"Eingabe", row, row < rows_.size() ? std::vector{rows_[row]} : std::vector<MeasurementRow>{},
                 {std::move(changed)}, units_, units_, separator_, separator_});
}

EditOutcome MeasurementDocument::Paste(std::size_t row, Column column, std::string_view text) {
    row = std::min(row, rows_.size());
    const PastedText pasted = ReadPastedText(text, {.usualDecimalSeparator = separator_});
    EditOutcome outcome{{}, pasted.notes, 0};
    Step step{"Einfügen", row, {}, {}, units_, units_, separator_, pasted.decimalSeparator};
    if (pasted.headed) {
        const MeasurementReading& reading = *pasted.headed;
        step.unitsAfter = units_;
        if (reading.layout.temperatureUnit) step.unitsAfter.temperature = *reading.layout.temperatureUnit;
        if (reading.layout.rateUnit) step.unitsAfter.rate = *reading.layout.rateUnit;
        if (reading.layout.Has(Column::RateUncertainty))
            step.unitsAfter.relativeRateUncertainty = reading.layout.relativeRateUncertainty;
        step.inserted = reading.rows;
    } else {
        for (std::size_t line = 0; line < pasted.lines.size(); ++line) {
            const std::size_t at = row + line;
            MeasurementRow changed = at < rows_.size() ? rows_[at] : MeasurementRow{};
            const std::vector<std::string>& cells = pasted.lines[line].cells;
            changed.surplus.clear();  // the line pasted anew is the row's now
            for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                const std::size_t target = static_cast<std::size_t>(column) + cell;
                if (target < static_cast<std::size_t>(Column::InFit)) {
                    changed.*TextOf(static_cast<Column>(target)) = cells[cell];
                } else if (const std::optional<bool> inFit = InFitValue(cells[cell]);
                           target == static_cast<std::size_t>(Column::InFit) && inFit) {
                    changed.inFit = *inFit;
                } else if (!cells[cell].empty()) {
                    ++outcome.cellsNotTaken;
                    changed.surplus += (changed.surplus.empty() ? "" : "\t") + cells[cell];
                }
            }
            step.inserted.push_back(std::move(changed));
        }
    }
    if (outcome.cellsNotTaken > 0)
        outcome.notes.push_back(std::to_string(outcome.cellsNotTaken) +
                                " Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten; ihre "
                                "Zeilen sind ungültig");
    const std::size_t replaced = std::min(rows_.size() - row, step.inserted.size());
    step.removed.assign(rows_.begin() + static_cast<std::ptrdiff_t>(row),
                        rows_.begin() + static_cast<std::ptrdiff_t>(row + replaced));
    if (step.removed == step.inserted && step.unitsAfter == units_ && step.separatorAfter == separator_)
        return outcome;
    outcome.change = Push(std::move(step));
    return outcome;
}

DocumentChange MeasurementDocument::ClearCells(const std::vector<CellPlace>& cells) {
    std::size_t first = rows_.size(), last = 0;
    for (const CellPlace& cell : cells) {
        if (cell.row >= rows_.size() || cell.column == Column::InFit) continue;
        first = std::min(first, cell.row);
        last = std::max(last, cell.row);
    }
    if (first == rows_.size()) return {};
    Step step{"Zellen leeren", first,
              {rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.begin() + static_cast<std::ptrdiff_t>(last + 1)},
              {}, units_, units_, separator_, separator_};
    step.inserted = step.removed;
    for (const CellPlace& cell : cells)
        if (cell.row < rows_.size() && cell.column != Column::InFit) (step.inserted[cell.row - first].*TextOf(cell.column)).clear();
    if (step.inserted == step.removed) return {};
    return Push(std::move(step));
}

DocumentChange MeasurementDocument::InsertRows(std::size_t row, std::size_t count) {
    if (count == 0) return {};
    return Push({"Zeilen einfügen", std::min(row, rows_.size()), {}, std::vector<MeasurementRow>(count), units_,
                 units_, separator_, separator_});
}

DocumentChange MeasurementDocument::RemoveRows(std::size_t row, std::size_t count) {
    if (row >= rows_.size() || count == 0) return {};
    const std::size_t removed = std::min(count, rows_.size() - row);
    return Push({"Zeilen löschen", row,
                 {rows_.begin() + static_cast<std::ptrdiff_t>(row),
                  rows_.begin() + static_cast<std::ptrdiff_t>(row + removed)},
                 {}, units_, units_, separator_, separator_});
}

DocumentChange MeasurementDocument::SetInFit(std::size_t row, bool inFit) {
    if (row >= rows_.size() || rows_[row].inFit == inFit) return {};
    MeasurementRow changed = rows_[row];
    changed.inFit = inFit;
    return Push({inFit ? "Punkt aufnehmen" : "Punkt auslassen", row, {rows_[row]}, {std::move(changed)}, units_,
                 units_, separator_, separator_});
}

DocumentChange MeasurementDocument::SetUnits(const MeasurementUnits& units) {
    if (units == units_) return {};
    return Push({"Einheiten ändern", 0, {}, {}, units_, units, separator_, separator_});
}

DocumentChange MeasurementDocument::SetDecimalSeparator(char separator) {
    if (separator == separator_) return {};
    return Push({"Dezimaltrennzeichen ändern", 0, {}, {}, units_, units_, separator_, separator});
}

EditOutcome MeasurementDocument::Open(std::string_view bytes, const ReadingChoices& choices) {
    const MeasurementReading reading = ReadMeasurementText(bytes, choices);
    return {Replace(reading), reading.notes, 0};
}

DocumentChange MeasurementDocument::Replace(const MeasurementReading& reading) {
    return Push({"Öffnen", 0, rows_, reading.rows, units_, reading.units, separator_, reading.decimalSeparator});
}

std::string MeasurementDocument::SaveText(bool forSpreadsheet) const {
    return WriteMeasurementText(rows_, units_, WrittenCellSeparator(forSpreadsheet, separator_), separator_);
}

std::string_view MeasurementDocument::UndoName() const noexcept {
    return CanUndo() ? steps_[done_ - 1].name : std::string_view();
}

std::string_view MeasurementDocument::RedoName() const noexcept {
    return CanRedo() ? steps_[done_].name : std::string_view();
}

DocumentChange MeasurementDocument::Undo() {
    if (!CanUndo()) return {};
    --done_;
    return Apply(steps_[done_], false);
}

DocumentChange MeasurementDocument::Redo() {
    if (!CanRedo()) return {};
    ++done_;
    return Apply(steps_[done_ - 1], true);
}

DocumentChange MeasurementDocument::Push(Step step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (saved_ > done_) saved_ = Never;  // the saved state can no longer be reached
    steps_.push_back(std::move(step));
    ++done_;
    return Apply(steps_.back(), true);
}

DocumentChange MeasurementDocument::Apply(const Step& step, bool forward) {
    const MeasurementUnits& units = forward ? step.unitsAfter : step.unitsBefore;
    const char separator = forward ? step.separatorAfter : step.separatorBefore;
    const std::vector<MeasurementRow>& out = forward ? step.removed : step.inserted;
    const std::vector<MeasurementRow>& in = forward ? step.inserted : step.removed;
    const bool reading = !(units == units_) || separator != separator_;
    units_ = units;
    separator_ = separator;
    DocumentChange change = ReplaceRows(step.first, out.size(), in);
    if (reading) {
        std::transform(rows_.begin(), rows_.end(), verdicts_.begin(), [this](const MeasurementRow& row) { return ReadRow(row); });
        change.everyRow = true;
    }
    change.any = true;
    Changed();
    return change;
}

DocumentChange MeasurementDocument::ReplaceRows(std::size_t first, std::size_t count,
                                                const std::vector<MeasurementRow>& rows) {
    const auto uncertain = [](const MeasurementRow& row) {
        return std::array<std::size_t, 2>{!IsBlankCell(row.rateUncertainty), !IsBlankCell(row.temperatureUncertainty)};
    };
    const std::array<std::size_t, 2> before = uncertainRows_;
    const auto begin = static_cast<std::ptrdiff_t>(first);
    const auto end = static_cast<std::ptrdiff_t>(first + count);
    for (auto row = rows_.begin() + begin; row != rows_.begin() + end; ++row) {
        const auto counts = uncertain(*row);
        uncertainRows_[0] -= counts[0];
        uncertainRows_[1] -= counts[1];
    }
    std::vector<RowVerdict> verdicts;
    verdicts.reserve(rows.size());
    for (const MeasurementRow& row : rows) {
        verdicts.push_back(ReadRow(row));
        const auto counts = uncertain(row);
        uncertainRows_[0] += counts[0];
        uncertainRows_[1] += counts[1];
    }
    // Rows changed in place, then those added or taken away behind them: a
    // one-cell edit moves no other row.
    const auto kept = static_cast<std::ptrdiff_t>(std::min(count, rows.size()));
    std::copy_n(rows.begin(), kept, rows_.begin() + begin);
    std::move(verdicts.begin(), verdicts.begin() + kept, verdicts_.begin() + begin);
    if (rows.size() > count) {
        rows_.insert(rows_.begin() + begin + kept, rows.begin() + kept, rows.end());
        verdicts_.insert(verdicts_.begin() + begin + kept, std::make_move_iterator(verdicts.begin() + kept),
                         std::make_move_iterator(verdicts.end()));
    } else {
        rows_.erase(rows_.begin() + begin + kept, rows_.begin() + end);
        verdicts_.erase(verdicts_.begin() + begin + kept, verdicts_.begin() + end);
    }
    DocumentChange change{first, count, rows.size(), false, true};
    // Whether every row needs an uncertainty can change with any row.
    change.everyRow = (before[0] > 0) != (uncertainRows_[0] > 0) || (before[1] > 0) != (uncertainRows_[1] > 0);
    return change;
}

void MeasurementDocument::Changed() noexcept {
    points_.reset();
    Stale();
}

}  // namespace analysis
