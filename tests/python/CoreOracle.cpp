// What the Python tests compare the module with, computed by the core itself:
//
//   core_oracle panel-cases   the panels' compute cases, one JSON object a line:
//                             {"panel": 1, "inputs": ["80", "-50", "25"], "result": "1,466E-04"}
//   core_oracle rates PANEL   for each line of hexadecimal floats (%a) on standard
//                             input, the panel's formula in a plain C++ loop: the
//                             result as %a, or the fault's class name
#include <PanelCases.h>

#include <calc/Panels.h>
#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

void PrintPanelCases() {
    for (const PanelCase& row : PanelCases()) {
        std::string inputs;
        for (const std::string& input : row.inputs) inputs += (inputs.empty() ? "" : ", ") + Json(input);
        std::cout << "{\"panel\": " << row.panel << ", \"inputs\": [" << inputs << "], \"result\": " << Json(row.result)
                  << "}\n";
    }
}

void PrintRates(const calc::Panel& panel) {
    numtext::ResetFloatUnit();
    std::string line;
    std::vector<double> x;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        x.clear();
        for (std::string field; fields >> field;) x.push_back(std::strtod(field.c_str(), nullptr));
        try {
            char hex[40];
            std::snprintf(hex, sizeof hex, "%a", panel.formula(x));
            std::cout << hex << '\n';
        } catch (const numtext::Exception& fault) {
            std::cout << fault.ClassName() << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "panel-cases" && argc == 2) {
        PrintPanelCases();
        return 0;
    }
    if (mode == "rates" && argc == 3) {
        const int panel = std::atoi(argv[2]);
        if (panel >= 1 && panel <= 3) {
            PrintRates(calc::Panels[panel - 1]);
            return 0;
        }
    }
    std::cerr << "usage: core_oracle panel-cases | rates 1|2|3\n";
    return 2;
}
