#include "BarrierCommand.h"

#include "Streams.h"
#include "UsageError.h"

#include <analysis/MeasurementText.h>
#include <barrier/BarrierError.h>
#include <barrier/BarrierText.h>
#include <numtext/NumberText.h>

namespace cli {
namespace {

// The option each quantity is typed into.
std::string_view OptionOf(barrier::Quantity quantity, const barrier::BarrierEntries& entries) {
    using barrier::Quantity;
    const std::string_view time = entries.halfLife ? "--half-life" : "--time";
    switch (quantity) {
        case Quantity::Barrier: return "--dG";
        case Quantity::Rate: return "--k";
        case Quantity::Time: return time;
        case Quantity::Conversion: return "--conversion";
        case Quantity::Concentrations: return "--concentrations";
        case Quantity::Temperature: return "--T";
        case Quantity::Molecularity: return "--molecularity";
        case Quantity::StandardState: return "--standard-state";
        case Quantity::Degeneracy: return "--sigma";
        case Quantity::Frequency: return "--frequency";
        case Quantity::Energies: return "--energies";
        case Quantity::Radii: return "--radii";
        case Quantity::ReactionDistance: return "--reaction-distance";
        case Quantity::Viscosity: return "--viscosity";
        case Quantity::EnergyUnit: return "--dG-unit/--energy-unit";
        case Quantity::TemperatureUnit: return "--T-unit";
        case Quantity::ViscosityUnit: return "--viscosity-unit";
        case Quantity::Tunnelling: return "--tunnel";
        case Quantity::Constants: return "--constants";
    }
    return "";
}

std::optional<std::string> Given(const CLI::App& parser, const char* option, const std::string& text) {
    return parser.count(option) ? std::optional(text) : std::nullopt;
}

}  // namespace

BarrierCommand::BarrierCommand(CLI::App& program)
    : Command(program.add_subcommand("barrier", "k aus einer berechneten Barriere ΔG‡ und zurück, mit Tunneln, "
                                                "Entartung, Standardzustand und Diffusionsgrenze")) {
    barrier::BarrierEntries& e = entries_;
    parser_->add_option("--dG", barrier_, "Freie Aktivierungsenthalpie ΔG‡")->type_name("ZAHL");
    parser_->add_option("--k", rate_, "Geschwindigkeitskonstante k, für ΔG‡ aus k (1/s, L/(mol·s), …)")->type_name("ZAHL");
    parser_->add_option("--half-life", halfLife_, "Halbwertszeit, für ΔG‡ daraus: etwa 1h, 30min, 2,5d")->type_name("ZEIT");
    parser_->add_option("--time", time_, "Zeit bis zum Umsatz --conversion, für ΔG‡ daraus")->type_name("ZEIT");
    parser_->add_option("--conversion", conversion_, "Umsatz von A zur Zeit --time, etwa 0,9")->type_name("ZAHL");
    parser_->add_option("--concentrations", e.concentrations,
                        "Anfangskonzentrationen [A]0 [B]0 in mol/L (zweite Ordnung; eine für [A]0 = [B]0)")
        ->type_name("C")
        ->expected(1, 2);
    parser_->add_option("--dG-unit", e.energyUnit, "Einheit von ΔG‡: kJ/mol, kcal/mol, Hartree")
        ->type_name("EINHEIT")
        ->capture_default_str();
    parser_->add_option("--T", e.temperature, "Temperatur, oder Bereich Anfang:Ende:Schritt")
        ->type_name("T")
        ->capture_default_str();
    parser_->add_option("--T-unit", e.temperatureUnit, "Einheit von T: C oder K")->type_name("C|K")->capture_default_str();
    parser_->add_option("--molecularity", e.molecularity, "Molekularität m: 1, 2 oder 3")
        ->type_name("M")
        ->capture_default_str();
    parser_->add_option("--standard-state", e.standardState, "Standardzustand von ΔG‡: 1M, 1atm oder 1bar")
        ->type_name("ZUSTAND")
        ->capture_default_str();
    parser_->add_option("--sigma", e.degeneracy, "Entartung des Reaktionspfads σ")->type_name("ZAHL")->capture_default_str();
    parser_->add_option("--tunnel", e.tunnelling, "Tunnelkorrektur: none, wigner oder eckart")
        ->type_name("MODELL")
        ->capture_default_str();
    parser_->add_option("--frequency", frequency_,
                        "Imaginäre Frequenz des Übergangszustands in cm⁻¹ (986,79, -986,79 oder 986,79i)")
        ->type_name("NU");
    parser_->add_option("--energies", e.energies, "Energien von Edukten, Übergangszustand und Produkten (für eckart)")
        ->type_name("E")
        ->expected(3);
    parser_->add_option("--energy-unit", e.energiesUnit, "Einheit von --energies (sonst die von --dG-unit)")
        ->type_name("EINHEIT");
    parser_->add_option("--radii", e.radii, "Radien beider Partner in Å: fragt nach der Diffusionsgrenze")
        ->type_name("R")
        ->expected(2);
    parser_->add_option("--reaction-distance", reactionDistance_, "Reaktionsabstand in Å (sonst die Summe der Radien)")
        ->type_name("R");
    parser_->add_option("--viscosity", viscosity_, "Viskosität des Lösungsmittels, oder water für die von Wasser bei T")
        ->type_name("ETA");
    parser_->add_option("--viscosity-unit", e.viscosityUnit, "Einheit der Viskosität: mPa·s oder Pa·s")
        ->type_name("EINHEIT")
        ->capture_default_str();
    parser_->add_option("--constants", e.constants, "Konstanten: codata2018 oder ardelvik (R und kB/h des Rechners)")
        ->type_name("NAME")
        ->capture_default_str();
    parser_->add_option("--format", format_, "Ausgabe: text, tsv oder json")->type_name("FORMAT")->capture_default_str();
    parser_->add_flag("--csv", csv_, "tsv mit Spalten durch ';' (durch ',', wo das Dezimaltrennzeichen '.' ist)");
    parser_->footer(
        "\nk = κ·σ·(kB·T/h)·(c°)^(1−m)·e^(−ΔG‡/RT), k in (L/mol)^(m−1)/s; jede Korrektur einzeln mit Faktor,\n"
        "ΔG‡-Beitrag und k davor und danach. Zahlen mit dem Dezimaltrennzeichen des Gebietsschemas.\n"
        "Beispiele:\n"
        "  ardelvik-cli barrier --dG 17,26 --dG-unit kcal/mol --T 25 --molecularity 2 --standard-state 1atm\n"
        "      --sigma 3 --tunnel eckart --frequency 986,79 --energies 0 3,3 -13,1 --radii 2,59 2,71 --viscosity 0,891\n"
        "  ardelvik-cli barrier --half-life 1h --T 25");
}

int BarrierCommand::Run() {
    if (csv_ && format_ != "tsv" && format_ != "text") throw UsageError("--csv gibt Spalten aus, nicht " + format_);
    if (format_ != "text" && format_ != "tsv" && format_ != "json")
        throw UsageError("--format: '" + format_ + "' gibt es nicht; möglich: text, tsv, json");
    barrier::BarrierEntries entries = entries_;
    entries.barrier = Given(*parser_, "--dG", barrier_);
    entries.rate = Given(*parser_, "--k", rate_);
    entries.halfLife = Given(*parser_, "--half-life", halfLife_);
    entries.time = Given(*parser_, "--time", time_);
    entries.conversion = Given(*parser_, "--conversion", conversion_);
    entries.frequency = Given(*parser_, "--frequency", frequency_);
    entries.reactionDistance = Given(*parser_, "--reaction-distance", reactionDistance_);
    entries.viscosity = Given(*parser_, "--viscosity", viscosity_);
    const char separator = numtext::DecimalSeparator();
    barrier::BarrierComputation computation;
    try {
        computation = barrier::ComputeEntries(entries, separator);
    } catch (const barrier::BarrierError& error) {
        throw numtext::Exception(std::string(OptionOf(error.Concerns(), entries)) + ": " + error.Message());
    }
    Output out;
    if (format_ == "json")
        out << barrier::BarrierAsJson(computation.rates, computation.energyUnit);
    else if (csv_ || format_ == "tsv")
        out << barrier::BarrierAsColumns(computation.rates, computation.energyUnit, separator,
                                         analysis::WrittenCellSeparator(csv_, separator));
    else
        out << barrier::BarrierAsText(computation.rates, computation.energyUnit, separator);
    out.Flush();
    return 0;
}

}  // namespace cli
