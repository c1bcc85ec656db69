#include "FitCommand.h"

#include "Columns.h"
#include "FitReport.h"
#include "PlotFile.h"
#include "Streams.h"
#include "UsageError.h"

#include <analysis/FitInput.h>
#include <analysis/InputError.h>
#include <numtext/Faults.h>
#include <numtext/NumberText.h>

#include <optional>
#include <vector>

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

const analysis::Constants& ChosenConstants(const std::string& name) {
    if (const analysis::Constants* constants = analysis::ConstantsByName(name)) return *constants;
    throw UsageError("--constants: '" + name + "' gibt es nicht; möglich: " + ConstantsNames());
}

std::vector<analysis::Point> ReadPointsOf(const std::string& path, char decimalSeparator) {
    const std::string text = ReadText(path);
    try {
        return analysis::ReadPoints(text, decimalSeparator);
    } catch (const analysis::InputError& error) {
        throw numtext::Exception((path == "-" ? "Standardeingabe" : path) + ": " + error.Message());
    }
}

}  // namespace

FitCommand::FitCommand(CLI::App& program)
    : Command(program.add_subcommand("fit", "Aktivierungsparameter aus gemessenen k bei mehreren Temperaturen")) {
    parser_->add_option("DATEI", path_, "zwei Spalten T (°C) und k (L/(mol·s)); - für die Standardeingabe")
        ->type_name("")
        ->capture_default_str();
    parser_->add_option("--method", method_, "Anpassung: " + MethodNames() + " (alle nebeneinander)")
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--at", at_, "ΔG‡ bei dieser Temperatur in °C (sonst: Mitte der Messwerte)")
        ->type_name("T");
    parser_->add_option("--constants", constants_, "Konstanten: " + ConstantsNames())
        ->type_name("NAME")
        ->capture_default_str();
    CLI::Option* format =
        parser_->add_option("--format", format_, "Ausgabe: text, tsv oder json")->type_name("FORMAT")->capture_default_str();
    parser_->add_flag("--csv", csv_, "wie tsv, Spalten durch ';' (durch ',', wo das Dezimaltrennzeichen '.' ist)")
        ->excludes(format);
    parser_->add_option("--plot", plot_, "Eyring-Auftragung als Bild (.png oder .svg); bei all die von eyring")
        ->type_name("DATEI");
    parser_->footer(
        "\nBeispiel: printf 'T;k\\n50;9,54e-7\\n70;1,38e-5\\n90;1,47e-4\\n' | ardelvik-cli fit --method eyring");
}

int FitCommand::Run() {
    const std::optional<analysis::Method> method = ChosenMethod(method_);
    analysis::FitOptions options{.constants = ChosenConstants(constants_)};
    if (format_ != "text" && format_ != "tsv" && format_ != "json")
        throw UsageError("--format: '" + format_ + "' gibt es nicht; möglich: text, tsv, json");
    const char decimalSeparator = numtext::DecimalSeparator();
    if (parser_->count("--at")) {
        const analysis::CellValue at = analysis::ReadTemperature(at_, decimalSeparator);
        if (!at.value) throw numtext::Exception("--at: " + at.error);
        options.gibbsCelsius = at.value;
    }

    const std::vector<analysis::Point> points = ReadPointsOf(path_, decimalSeparator);
    const std::vector<analysis::FitResult> fits =
        method ? std::vector{analysis::Fit(points, *method, options)} : analysis::FitAll(points, options);

    Output out;
    if (csv_ || format_ == "tsv")
        out << FitAsColumns(fits, decimalSeparator, OutputColumnSeparator(csv_, decimalSeparator));
    else if (format_ == "json")
        out << FitAsJson(fits);
    else
        out << FitAsText(points, fits, decimalSeparator);
    out.Flush();

    if (!plot_.empty()) {
        const auto plotted = std::find_if(fits.begin(), fits.end(), [&](const analysis::FitResult& fit) {
            return fit.method == method.value_or(analysis::Method::Eyring);
        });
        WriteEyringPlot(points, *plotted, plot_, decimalSeparator);
    }
    return 0;
}

}  // namespace cli
