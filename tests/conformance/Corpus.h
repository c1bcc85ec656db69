// The cases of the conformance corpus: every file in the folder but the answers
// (".json") and the choices (".choices") is an input, "<input>.json" beside it
// its expected answer and "<input>.choices", where there is one, the choices the
// results are shown under (DocumentAnswer.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace conformance {

struct Case {
    std::string name;  // the input's file name
    std::filesystem::path input;
    std::filesystem::path answer;
    std::filesystem::path choices;  // need not exist: the defaults
};

std::vector<Case> CasesIn(const std::filesystem::path& folder);  // sorted by name

std::string FileBytes(const std::filesystem::path& path);

}  // namespace conformance
