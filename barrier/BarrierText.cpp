#include <barrier/BarrierText.h>

#include <analysis/DoubleText.h>
#include <analysis/FitText.h>
#include <analysis/Units.h>
#include <numtext/NumberText.h>

#include <algorithm>
#include <cmath>

namespace barrier {
namespace {

std::string Short(double value, char separator) { return analysis::ShortText(value, separator); }

// k and other values spanning decades as the calculator shows results: 1,466E-04.
std::string Scientific(double value, char separator) { return numtext::FormatExponent(value, 4, 2, separator); }

// Four significant digits for a factor or a barrier term: 24,47, -1,894, 3.
std::string Digits4(double value, char separator) {
    std::string text = analysis::GeneralText(value, 4);
    if (text.find('e') != std::string::npos) return Scientific(value, separator);
    std::replace(text.begin(), text.end(), '.', separator);
    return text == "-0" ? "0" : text;
}

std::string Full(double value, char separator) {
    std::string text = analysis::ShortestText(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string Json(double value) { return std::isfinite(value) ? analysis::ShortestText(value) : "null"; }

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

double Celsius(double kelvin) { return kelvin - analysis::CelsiusOffset; }

std::string TemperatureText(double kelvin, char separator) {
    return Short(kelvin, separator) + " K (" + Short(Celsius(kelvin), separator) + " °C)";
}

// The short title of a correction's column in a table over temperatures.
std::string_view ColumnTitle(CorrectionKind kind) {
    switch (kind) {
        case CorrectionKind::StandardState: return "Standardzustand";
        case CorrectionKind::Degeneracy: return "σ";
        case CorrectionKind::Tunnelling: return "κ";
        case CorrectionKind::Diffusion: return "Diffusion";
    }
    return "";
}

// Display width of UTF-8 text: its code points but the combining marks
// (U+0300 to U+036F, the tilde of ν̃), which take no column.
std::size_t Width(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;
        const bool combining = (byte == 0xCC || (byte == 0xCD && i + 1 < text.size() &&
                                                 static_cast<unsigned char>(text[i + 1]) < 0xB0));
        if (!combining) ++width;
    }
    return width;
}

std::string Kelvin(double kelvin, char separator) { return analysis::DecimalText(kelvin, 2, separator) + " K"; }

std::string Table(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i) widths.push_back(0);
            widths[i] = std::max(widths[i], Width(row[i]));
        }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]) + 3, ' ');
        }
        text += line + "\n";
    }
    return text;
}

std::string Header(const BarrierRate& rate, EnergyUnit unit, char separator) {
    const BarrierConditions& c = rate.conditions;
    return "Konstanten: " + ConstantsText(*c.constants, separator) + "\n" + "ΔG‡ = " +
           Short(rate.barrier / JoulePerMole(unit), separator) + " " + std::string(EnergyUnitName(unit)) +
           ", Standardzustand " + std::string(StandardStateName(c.standardState)) + ", Molekularität " +
           std::to_string(c.molecularity) + "\n";
}

// k, and for bimolecular and termolecular steps also per molecule, the unit gas
// kinetics quotes: 1 L/(mol·s) = 1000/N_A cm³/(molecule·s).
std::string KText(const BarrierRate& rate, char separator) {
    const int m = rate.conditions.molecularity;
    std::string text = "k = " + Scientific(rate.rate, separator) + " " + std::string(RateUnitName(m));
    if (m == 1) return text;
    const double perMolecule = rate.rate * std::pow(1000 / Avogadro, m - 1);
    return text + ", Standardzustand 1 mol/L\n  = " + Scientific(perMolecule, separator) +
           (m == 2 ? " cm³/(Molekül·s)" : " cm⁶/(Molekül²·s)");
}

std::string JsonObject(const BarrierRate& rate, EnergyUnit unit, bool withConstants) {
    const BarrierConditions& c = rate.conditions;
    const double perUnit = JoulePerMole(unit);
    std::string json = "{";
    if (withConstants) json += "\"constants\": " + JsonString(c.constants->name) + ", ";
    json += "\"T\": " + Json(c.kelvin) + ", \"dG\": " + Json(rate.barrier / perUnit) +
            ", \"energyUnit\": " + JsonString(EnergyUnitName(unit)) +
            ", \"standardState\": " + JsonString(StandardStateName(c.standardState)) +
            ", \"molecularity\": " + std::to_string(c.molecularity) + ", \"k\": " + Json(rate.rate) +
            ", \"kUnit\": " + JsonString(RateUnitName(c.molecularity)) + ", \"kStandardState\": \"1 mol/L\"" +
            ", \"kappa\": " + Json(rate.kappa) + ", \"tunnelling\": " + JsonString(TunnellingModelName(c.tunnelling)) +
            ", \"crossoverT\": " + (rate.crossoverKelvin ? Json(*rate.crossoverKelvin) : "null") +
            ", \"corrections\": [";
    for (std::size_t i = 0; i < rate.corrections.size(); ++i) {
        const Correction& k = rate.corrections[i];
        json += std::string(i ? ", " : "") + "{\"name\": " + JsonString(CorrectionId(k.kind)) +
                ", \"factor\": " + Json(k.factor) + ", \"dG\": " + Json(k.barrier / perUnit) +
                ", \"kBefore\": " + Json(k.rateBefore) + ", \"kAfter\": " + Json(k.rateAfter) + "}";
    }
    json += "], \"notes\": [";
    const std::vector<std::string> notes = Notes(rate, '.');
    for (std::size_t i = 0; i < notes.size(); ++i) json += std::string(i ? ", " : "") + JsonString(notes[i]);
    return json + "]}";
}

}  // namespace

std::string_view CorrectionId(CorrectionKind kind) noexcept {
    switch (kind) {
        case CorrectionKind::StandardState: return "standardState";
        case CorrectionKind::Degeneracy: return "degeneracy";
        case CorrectionKind::Tunnelling: return "tunnelling";
        case CorrectionKind::Diffusion: return "diffusion";
    }
    return "";
}

std::string CorrectionName(const Correction& correction, const BarrierRate& rate, char separator) {
    const BarrierConditions& c = rate.conditions;
    switch (correction.kind) {
        case CorrectionKind::StandardState:
            if (c.standardState == StandardState::Molar) return "Standardzustand 1 mol/L (keine Umrechnung)";
            return "Standardzustand " + std::string(StandardStateName(c.standardState)) + " → 1 mol/L";
        case CorrectionKind::Degeneracy: return "Entartung σ = " + Short(c.degeneracy, separator);
        case CorrectionKind::Tunnelling:
            if (c.tunnelling == TunnellingModel::None) return "Tunneln (keines)";
            return "Tunneln (" + std::string(TunnellingModelName(c.tunnelling)) + ", ν̃ = " +
                   Short(std::abs(c.wavenumber), separator) + "i cm⁻¹)";
        case CorrectionKind::Diffusion:
            return "Diffusionsgrenze (Collins–Kimball, k_D = " + Scientific(rate.diffusion->rate, separator) +
                   " L/(mol·s))";
    }
    return "";
}

std::vector<std::string> Notes(const BarrierRate& rate, char separator) {
    const BarrierConditions& c = rate.conditions;
    std::vector<std::string> notes;
    if (rate.eckart)
        notes.push_back("Eckart-Integral auf " + Short(EckartTolerance, separator) + " genau (Fehlerschranke " +
                        Digits4(rate.eckart->relativeError, separator) + "), " +
                        (rate.eckart->multiplePrecision ? "in 50 Stellen (Boost.Multiprecision), da doppelte "
                                                          "Genauigkeit hier nicht reicht"
                                                        : "in doppelter Genauigkeit"));
    if (rate.crossoverKelvin && c.kelvin < *rate.crossoverKelvin)
        notes.push_back("T = " + Short(c.kelvin, separator) + " K liegt unter der Übergangstemperatur T_c = " +
                        Kelvin(*rate.crossoverKelvin, separator) +
                        ": dort überwiegt das Tunneln durch die Barriere, und " +
                        (c.tunnelling == TunnellingModel::Wigner
                             ? "die Formel von Wigner ist außerhalb ihres Gültigkeitsbereichs"
                             : "ein eindimensionales Eckart-Profil ist außerhalb seines Gültigkeitsbereichs"));
    if (c.tunnelling == TunnellingModel::Wigner && rate.kappa > 2)
        notes.push_back("κ nach Wigner = " + Digits4(rate.kappa, separator) +
                        " übersteigt 2: die Näherung gilt nur für kleine Korrekturen, hier ist sie außerhalb ihres "
                        "Gültigkeitsbereichs");
    if (rate.diffusion) {
        if (c.diffusion && !c.diffusion->viscosity)
            notes.push_back("η von Wasser bei " + Short(Celsius(c.kelvin), separator) + " °C nach Huber et al. (2009): " +
                            Digits4(rate.diffusion->viscosity * 1e3, separator) + " mPa·s");
        const Correction& last = rate.corrections.back();
        if (last.factor < 0.5)
            notes.push_back("Diffusionskontrolliert: k_D ist kleiner als das aktivierte k, k hängt mehr von der "
                            "Viskosität als von ΔG‡ ab");
    }
    return notes;
}

std::string ConstantsText(const analysis::Constants& constants, char separator) {
    std::string text = std::string(constants.name) + " (R = " + Short(constants.gasConstant, separator) +
                       " J/(mol·K), ln(kB/h) = " + Short(constants.lnBoltzmannOverPlanck, separator) + ")";
    if (constants.name == analysis::Codata2018.name) return text + ", exakt nach SI";
    return text + "; Tunneln und Diffusion mit kB, h, c und N_A exakt nach SI";
}

std::string_view RateUnitName(int molecularity) noexcept { return analysis::FittedRateUnitName(molecularity); }

std::string BarrierAsText(std::span<const BarrierRate> rates, EnergyUnit unit, char separator) {
    if (rates.empty()) return "";
    const BarrierRate& first = rates.front();
    std::string text = Header(first, unit, separator);
    const std::string unitName(EnergyUnitName(unit));
    if (rates.size() == 1) {
        text = text.substr(0, text.find('\n') + 1) + "T = " + TemperatureText(first.conditions.kelvin, separator) +
               "\n" + text.substr(text.find('\n') + 1);
        text += "kB·T/h·e^(−ΔG‡/RT) = " + Scientific(first.transitionStateRate, separator) + " " +
                std::string(RateUnitName(first.conditions.molecularity)) + "\n\n";
        std::vector<std::vector<std::string>> rows{{"Korrektur", "Faktor", "ΔG‡ (" + unitName + ")", "k davor", "k danach"}};
        for (const Correction& c : first.corrections)
            rows.push_back({CorrectionName(c, first, separator), Digits4(c.factor, separator),
                            Digits4(c.barrier / JoulePerMole(unit), separator), Scientific(c.rateBefore, separator),
                            Scientific(c.rateAfter, separator)});
        text += Table(rows) + "\n" + KText(first, separator) + "\n";
        text += "κ = " + Digits4(first.kappa, separator) + "\n";
        if (first.crossoverKelvin) text += "T_c = " + Kelvin(*first.crossoverKelvin, separator) + "\n";
        const std::vector<std::string> notes = Notes(first, separator);
        if (!notes.empty()) text += "Hinweise\n";
        for (const std::string& note : notes) text += note + "\n";
        return text;
    }
    if (first.crossoverKelvin) text += "T_c = " + Kelvin(*first.crossoverKelvin, separator) + "\n";
    text += "\n";
    std::vector<std::vector<std::string>> rows{
        {"T (K)", "T (°C)", "k (" + std::string(RateUnitName(first.conditions.molecularity)) + ")", "κ"}};
    for (const Correction& c : first.corrections)
        if (c.kind != CorrectionKind::Tunnelling) rows.front().emplace_back(ColumnTitle(c.kind));
    for (const BarrierRate& rate : rates) {
        std::vector<std::string> row{Short(rate.conditions.kelvin, separator), Short(Celsius(rate.conditions.kelvin), separator),
                                     Scientific(rate.rate, separator), Digits4(rate.kappa, separator)};
        for (const Correction& c : rate.corrections)
            if (c.kind != CorrectionKind::Tunnelling) row.push_back(Digits4(c.factor, separator));
        rows.push_back(std::move(row));
    }
    text += Table(rows);
    bool titled = false;
    for (const BarrierRate& rate : rates)
        for (const std::string& note : Notes(rate, separator)) {
            if (!titled) text += "\nHinweise\n";
            titled = true;
            text += Short(Celsius(rate.conditions.kelvin), separator) + " °C: " + note + "\n";
        }
    return text;
}

std::string BarrierAsColumns(std::span<const BarrierRate> rates, EnergyUnit unit, char separator, char columnSeparator) {
    if (rates.empty()) return "";
    const BarrierRate& first = rates.front();
    const std::string unitName(EnergyUnitName(unit));
    std::vector<std::string> header{"Konstanten", "T (K)", "ΔG‡ (" + unitName + ")", "Standardzustand", "Molekularität",
                                    "k (" + std::string(RateUnitName(first.conditions.molecularity)) + ")", "κ",
                                    "T_c (K)"};
    for (const Correction& c : first.corrections) {
        header.push_back(std::string(CorrectionId(c.kind)) + " Faktor");
        header.push_back(std::string(CorrectionId(c.kind)) + " ΔG‡ (" + unitName + ")");
    }
    const auto line = [columnSeparator](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? std::string(1, columnSeparator) : "") + cells[i];
        return text + "\n";
    };
    std::string text = line(header);
    for (const BarrierRate& rate : rates) {
        std::vector<std::string> row{std::string(rate.conditions.constants->name), Full(rate.conditions.kelvin, separator),
                                     Full(rate.barrier / JoulePerMole(unit), separator),
                                     std::string(StandardStateName(rate.conditions.standardState)),
                                     std::to_string(rate.conditions.molecularity), Full(rate.rate, separator),
                                     Full(rate.kappa, separator),
                                     rate.crossoverKelvin ? Full(*rate.crossoverKelvin, separator) : ""};
        for (const Correction& c : rate.corrections) {
            row.push_back(Full(c.factor, separator));
            row.push_back(Full(c.barrier / JoulePerMole(unit), separator));
        }
        text += line(row);
    }
    return text;
}

std::string BarrierAsJson(std::span<const BarrierRate> rates, EnergyUnit unit) {
    if (rates.size() == 1) return JsonObject(rates.front(), unit, true) + "\n";
    std::string json = "{\"constants\": " +
                       JsonString(rates.empty() ? DefaultConstants.name : rates.front().conditions.constants->name) +
                       ", \"results\": [";
    for (std::size_t i = 0; i < rates.size(); ++i) json += (i ? ", " : "") + JsonObject(rates[i], unit, false);
    return json + "]}\n";
}

}  // namespace barrier
