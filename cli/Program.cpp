#include "Program.h"

#include "BarrierCommand.h"
#include "BatchCommand.h"
#include "FitCommand.h"
#include "GermanTexts.h"
#include "ChartsHandover.h"
#include "RateCommand.h"
#include "Streams.h"
#include "TableCommand.h"
#include "TracesCommand.h"
#include "UsageError.h"

#include <numtext/Faults.h>
#include <numtext/NumberText.h>
#include <numtext/QuotedText.h>

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <new>

namespace cli {
namespace {

constexpr const char* ProgramName = "ardelvik-cli";

// An empty field is a field text like any other, but CLI11 takes "--dS=" as
// "--dS" without its value and goes on to eat the next argument: so "--dS=" is
// handed on as "--dS" and an empty argument.
std::vector<std::string> WithEmptyValuesSplit(std::vector<std::string> arguments) {
    std::vector<std::string> split;
    for (std::string& argument : arguments) {
        if (argument.starts_with("--") && argument.size() > 3 && argument.back() == '=' &&
            argument.find('=') == argument.size() - 1) {
            argument.pop_back();
            split.push_back(std::move(argument));
            split.emplace_back();
        } else {
            split.push_back(std::move(argument));
        }
    }
    return split;
}

void ParseArguments(CLI::App& program, std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>(ProgramName)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    program.parse(static_cast<int>(argv.size()), argv.data());
}

void SetSeparator(const std::string& separator) {
    if (separator != "," && separator != ".")
        throw CLI::ValidationError("--decimal-separator", numtext::Quoted(separator) + " geht nicht, nur ',' oder '.'");
    numtext::SetDecimalSeparator(separator[0]);
}

int UsageFailure(const std::string& message, const CLI::App& program) {
    std::string command = ProgramName;
    for (const CLI::App* sub : program.get_subcommands())
        if (sub->parsed()) command += " " + sub->get_name();
    std::cerr << command << ": " << message << "\nMehr dazu: " << command << " --help\n";
    return 2;
}

// Help and version, checked as every output is: onto a full disk they fail.
int Print(const std::string& text) {
    try {
        Output out;
        out << text;
        out.Flush();
        return 0;
    } catch (const numtext::Exception& failure) {
        std::cerr << numtext::MessageWithPeriod(failure.Message()) << '\n';
        return 1;
    }
}

}  // namespace

int RunProgram(std::vector<std::string> arguments, FitFileWriter writeFitFiles, TracesFileWriter writeTracesFiles) {
    CLI::App program("Ardelvik auf der Befehlszeile: Geschwindigkeitskonstanten nach der Eyring-Gleichung, "
                     "wie sie das Fenster rechnet",
                     ProgramName);
    UseGermanTexts(program);
    program.set_version_flag("--version", std::string(ProgramName) + " " ARDELVIK_VERSION,
                             "Version zeigen und beenden");
    program.require_subcommand(1);
    program.fallthrough();  // --decimal-separator also after the command's name
    program.add_option_function<std::string>("--decimal-separator", SetSeparator,
                                             "Dezimaltrennzeichen ',' oder '.' statt dem des Gebietsschemas")
        ->type_name("ZEICHEN");

    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<RateCommand>(program));
    commands.push_back(std::make_unique<TableCommand>(program));
    commands.push_back(std::make_unique<BatchCommand>(program));
    commands.push_back(std::make_unique<FitCommand>(program, writeFitFiles));
    commands.push_back(std::make_unique<TracesCommand>(program, writeTracesFiles));
    commands.push_back(std::make_unique<BarrierCommand>(program));

    try {
        ParseArguments(program, WithEmptyValuesSplit(arguments));
        for (const auto& command : commands) {
            if (!command->Chosen()) continue;
            if (command->NeedsCharts() && !writeFitFiles) RunChartsProgramInstead(arguments);
            return command->Run();
        }
        return 0;
    } catch (const CLI::CallForHelp&) {
        return Print(program.help());
    } catch (const CLI::CallForVersion&) {
        return Print(program.version() + '\n');
    } catch (const CLI::ExtrasError&) {
        std::string extras;  // in their order, which CLI11's message turns round
        for (const std::string& extra : program.remaining(true)) extras += " " + extra;
        return UsageFailure("Unerwartete Angabe:" + extras, program);
    } catch (const CLI::ParseError& error) {
        return UsageFailure(GermanParseError(error), program);
    } catch (const UsageError& error) {
        return UsageFailure(error.what(), program);
    } catch (const numtext::Exception& failure) {
        std::cerr << numtext::MessageWithPeriod(failure.Message()) << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << numtext::MessageWithPeriod(numtext::EOutOfMemory::DefaultMessage) << '\n';
        return 1;
    }
}

}  // namespace cli
