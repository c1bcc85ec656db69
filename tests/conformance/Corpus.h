// The cases of the conformance corpus: every file in the folder but the answers
// (".json") is an input, and "<input>.json" beside it its expected answer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace conformance {

struct Case {
    std::string name;  // the input's file name
    std::filesystem::path input;
    std::filesystem::path answer;
};

std::vector<Case> CasesIn(const std::filesystem::path& folder);  // sorted by name

std::string FileBytes(const std::filesystem::path& path);

}  // namespace conformance
