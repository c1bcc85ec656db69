#include "Columns.h"

namespace cli {

void SplitColumns(std::string_view line, char decimalSeparator, std::vector<std::string_view>& columns) {
    columns.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsColumnSeparator(line[i], decimalSeparator)) continue;
        columns.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    columns.push_back(line.substr(start));
}

char OutputColumnSeparator(bool csv, char decimalSeparator) noexcept {
    if (!csv) return '\t';
    return decimalSeparator == '.' ? ',' : ';';
}

}  // namespace cli
