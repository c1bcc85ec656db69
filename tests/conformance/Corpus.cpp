#include "Corpus.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace conformance {

std::vector<Case> CasesIn(const std::filesystem::path& folder) {
    std::vector<Case> cases;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".json" || path.extension() == ".choices") continue;
        cases.push_back({path.filename().string(), path, std::filesystem::path(path.string() + ".json"),
                         std::filesystem::path(path.string() + ".choices")});
    }
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
    return cases;
}

// A file that is not there has no bytes: a case without choices.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace conformance
