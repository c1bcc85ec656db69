#include "FitCommand.h"

#include "UsageError.h"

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

// The method asked for; empty for all.
std::optional<analysis::Method> ChosenMethod(const std::string& name) {
    if (name == "all") return std::nullopt;
    if (const auto method = analysis::MethodByName(name)) return method;
    throw UsageError("--method: '" + name + "' gibt es nicht; möglich: " + MethodNames());
}

const analysis::Constants* ChosenConstants(const std::string& name) {
    if (const analysis::Constants* constants = analysis::ConstantsByName(name)) return constants;
    throw UsageError("--constants: '" + name + "' gibt es nicht; möglich: " + ConstantsNames());
}

FitFormat ChosenFormat(const std::string& name, bool csv) {
    if (csv && name != "tsv" && name != "text") throw UsageError("--csv gibt Spalten aus, nicht " + name);
    if (csv || name == "tsv") return FitFormat::Columns;
    if (name == "text") return FitFormat::Text;
    if (name == "json") return FitFormat::Json;
    throw UsageError("--format: '" + name + "' gibt es nicht; möglich: text, tsv, json");
}

}  // namespace

FitCommand::FitCommand(CLI::App& program, FitRunner runFit)
    : Command(program.add_subcommand("fit", "Aktivierungsparameter aus gemessenen k bei mehreren Temperaturen")),
      runFit_(runFit) {
    parser_->add_option("DATEI", path_, "zwei Spalten T (°C) und k (L/(mol·s)); - für die Standardeingabe")
        ->type_name("")
        ->capture_default_str();
    parser_->add_option("--method", method_, "Anpassung: " + MethodNames() + " (alle nebeneinander)")
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--at", at_, "ΔG‡ bei dieser Temperatur in °C (sonst: Mitte der Messwerte)")->type_name("T");
    parser_->add_option("--constants", constants_, "Konstanten: " + ConstantsNames())
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--format", format_, "Ausgabe: text, tsv oder json")->type_name("FORMAT")->capture_default_str();
    parser_->add_flag("--csv", csv_, "tsv mit Spalten durch ';' (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    parser_->add_option("--plot", plot_, "Eyring-Auftragung als Bild (.png oder .svg); bei all die von eyring")
        ->type_name("DATEI");
    parser_->footer(
        "\nBeispiel: printf 'T;k\\n50;9,54e-7\\n70;1,38e-5\\n90;1,47e-4\\n' | ardelvik-cli fit --method eyring");
}

int FitCommand::Run() {
    const FitRequest request{
        .path = path_,
        .method = ChosenMethod(method_),
        .at = parser_->count("--at") ? std::optional(at_) : std::nullopt,
        .constants = ChosenConstants(constants_),
        .format = ChosenFormat(format_, csv_),
        .csv = csv_,
        .plot = plot_,
    };
    return runFit_(request);
}

}  // namespace cli
