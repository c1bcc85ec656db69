#include "FitCommand.h"

#include "FitRun.h"
#include "UsageError.h"

#include <analysis/InputError.h>

#include <string_view>

namespace cli {
namespace {

std::string MethodNames() {
    std::string names;
    for (analysis::Method method : analysis::AllMethods) names += std::string(analysis::MethodName(method)) + ", ";
    return names + "all";
}

std::string ConstantsNames() {
    std::string names;
    for (const analysis::Constants* constants : analysis::AllConstants)
        names += (names.empty() ? "" : ", ") + std::string(constants->name);
    return names;
}

// The core's lookup, its failure a usage error under the option's name.
template <typename Lookup>
decltype(auto) Named(std::string_view option, Lookup lookup) {
    try {
        return lookup();
    } catch (const analysis::InputError& error) {
        throw UsageError(std::string(option) + ": " + error.Message());
    }
}

// The method asked for; empty for all.
std::optional<analysis::Method> ChosenMethod(const std::string& name) {
    if (name == "all") return std::nullopt;
    return Named("--method", [&] { return analysis::MethodNamed(name); });
}

const analysis::Constants* ChosenConstants(const std::string& name) {
    return &Named("--constants", [&]() -> const analysis::Constants& { return analysis::ConstantsNamed(name); });
}

std::optional<analysis::TemperatureUnit> ChosenTemperatureUnit(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Named("--T-unit", [&] { return analysis::TemperatureUnitNamed(text); });
}

std::optional<analysis::RateUnit> ChosenRateUnit(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Named("--k-unit", [&] { return analysis::RateUnitNamed(text); });
}

FitFormat ChosenFormat(const std::string& name, bool csv) {
    if (csv && name != "tsv" && name != "text") throw UsageError("--csv gibt Spalten aus, nicht " + name);
    if (csv || name == "tsv") return FitFormat::Columns;
    if (name == "text") return FitFormat::Text;
    if (name == "json") return FitFormat::Json;
    throw UsageError("--format: '" + name + "' gibt es nicht; möglich: text, tsv, json");
}

}  // namespace

FitCommand::FitCommand(CLI::App& program, FitFileWriter writeFiles)
    : Command(program.add_subcommand("fit", "Aktivierungsparameter aus gemessenen k bei mehreren Temperaturen")),
      writeFiles_(writeFiles) {
    parser_->add_option("DATEI", path_,
                        "Spalten T und k, dazu u(k), u(T), Im Fit, benannt in einer Kopfzeile; - für die Standardeingabe")
        ->type_name("")
        ->capture_default_str();
    parser_->add_option("--method", method_, "Anpassung: " + MethodNames() + " (alle nebeneinander)")
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--at", at_, "ΔG‡ bei dieser Temperatur in °C (sonst: Mitte der Messwerte)")->type_name("T");
    parser_->add_option("--T0", referenceCelsius_, "Bezugstemperatur von heat-capacity in °C (sonst: Mitte der Messwerte)")
        ->type_name("T");
    parser_->add_option("--monte-carlo", monteCarloSamples_,
                        "Intervalle auch aus N Ziehungen innerhalb der Unsicherheiten (braucht eine Spalte u(k))")
        ->type_name("N");
    parser_->add_option("--seed", seed_, "Startwert der Ziehungen, für wiederholbare Intervalle")
        ->type_name("ZAHL")
        ->capture_default_str();
    parser_->add_option("--T-unit", temperatureUnit_, "Einheit von T, wo die Kopfzeile keine nennt: C oder K (sonst C)")
        ->type_name("C|K");
    parser_->add_option("--k-unit", rateUnit_,
                        "Einheit von k, wo die Kopfzeile keine nennt, etwa 1/min, M^-1 s^-1 (sonst L/(mol·s))")
        ->type_name("EINHEIT");
    parser_->add_option("--constants", constants_, "Konstanten: " + ConstantsNames())
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--format", format_, "Ausgabe: text, tsv oder json")->type_name("FORMAT")->capture_default_str();
    parser_->add_flag("--csv", csv_, "tsv mit Spalten durch ';' (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    parser_->add_option("--plot", plot_, "Eyring-Auftragung als Bild (.png oder .svg); bei all die von eyring")
        ->type_name("DATEI");
    parser_->add_option("--report", report_,
                        "Bericht als PDF (A4): Daten, Verfahren, Ergebnisse, Auftragung; bei all der von eyring")
        ->type_name("DATEI");
    parser_->footer(
        "\nKopfzeilen etwa 'T in K;k in 1/min;u(k) in %;Im Fit'; ohne sie T in °C und k in L/(mol·s)\n"
        "(oder was --T-unit und --k-unit sagen). Gerechnet wird in s und mol/L.\n"
        "Beispiel: printf 'T;k\\n50;9,54e-7\\n70;1,38e-5\\n90;1,47e-4\\n' | ardelvik-cli fit --method eyring");
}

int FitCommand::Run() {
    if (monteCarloSamples_ < 0) throw UsageError("--monte-carlo: die Zahl der Ziehungen muss 0 oder mehr sein");
    const FitRequest request{
        .path = path_,
        .decimalSeparatorChosen = parser_->get_parent()->count("--decimal-separator") > 0,
        .method = ChosenMethod(method_),
        .at = parser_->count("--at") ? std::optional(at_) : std::nullopt,
        .referenceCelsius = parser_->count("--T0") ? std::optional(referenceCelsius_) : std::nullopt,
        .monteCarloSamples = monteCarloSamples_,
        .seed = seed_,
        .temperatureUnit = ChosenTemperatureUnit(temperatureUnit_),
        .rateUnit = ChosenRateUnit(rateUnit_),
        .constants = ChosenConstants(constants_),
        .format = ChosenFormat(format_, csv_),
        .csv = csv_,
        .plot = plot_,
        .report = report_,
    };
    return RunFit(request, writeFiles_);
}

}  // namespace cli
