#include <analysis/LevenbergMarquardt.h>

namespace analysis {

bool ReachedMinimum(Eigen::LevenbergMarquardtSpace::Status status) noexcept {
    using namespace Eigen::LevenbergMarquardtSpace;
    switch (status) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall: return true;
    default: return false;
    }
}

}  // namespace analysis
