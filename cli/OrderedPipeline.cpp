#include "OrderedPipeline.h"

#include <algorithm>

namespace cli {

unsigned MachineCores() noexcept {
    if (!ThreadsAvailable) return 1;
    return std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads);
}

void AddThreadsOption(CLI::App& command, unsigned& threads) {
    threads = MachineCores();
    command
        .add_option("--threads", threads,
                    "Rechnende Threads, 1 bis " + std::to_string(MaxThreads) +
                        "; ohne Angabe so viele, wie der Rechner Kerne hat. Die Ausgabe ist bei jeder Anzahl dieselbe")
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const bool digits = !text.empty() && text.size() <= 4 &&
                                    std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
                if (digits && std::stoul(text) >= 1 && std::stoul(text) <= MaxThreads) return std::string();
                return "'" + text + "' ist keine Anzahl von Threads (1 bis " + std::to_string(MaxThreads) + ")";
            },
            "", ""));
}

}  // namespace cli
