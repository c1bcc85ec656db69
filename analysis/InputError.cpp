#include <analysis/InputError.h>

#include <utility>

namespace analysis {
namespace {

std::string Place(int line, int column) {
    if (line <= 0) return "";
    std::string place = "Zeile " + std::to_string(line);
    if (column > 0) place += ", Spalte " + std::to_string(column);
    return place + ": ";
}

}  // namespace

InputError::InputError(int line, int column, std::string detail)
    : numtext::Exception(Place(line, column) + detail),
      line_(line),
      column_(column),
      detail_(std::move(detail)) {}

}  // namespace analysis
