#include "ChartsHandover.h"

#include <analysis/OutputFile.h>
#include <numtext/Faults.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace cli {

void RunChartsProgramInstead(const std::vector<std::string>& arguments) {
    constexpr const char* Name = "ardelvik-cli-charts";
    std::vector<std::string> argv{Name};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    int failure = ENOENT;
    for (const std::filesystem::path& program : {here / Name, here / ARDELVIK_CLI_CHARTS_FROM_BIN / Name}) {
        execv(program.c_str(), pointers.data());
        if (errno != ENOENT) failure = errno;
    }
    throw numtext::Exception(std::string("Für --plot und --report fehlt ") + Name + ": " + analysis::SystemErrorText(failure));
}

}  // namespace cli
