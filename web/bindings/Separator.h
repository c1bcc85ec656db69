// The page names its decimal separator as a one-character text.
#pragma once

#include <string>

namespace web {

// "," → ','; any other text → '.', the separator of a page without a German locale.
inline char SeparatorOf(const std::string& text) { return text == "," ? ',' : '.'; }

}  // namespace web
