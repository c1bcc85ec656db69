#include <analysis/Constants.h>
#include <analysis/Point.h>

#include <cmath>

namespace analysis {

double InverseKelvin(double celsius) { return 1 / (celsius + CelsiusOffset); }

double EyringOrdinate(const Point& point) {
    return std::log(point.k / (point.celsius + CelsiusOffset));
}

}  // namespace analysis
