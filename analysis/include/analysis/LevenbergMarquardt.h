// How Eigen's Levenberg-Marquardt (unsupported/Eigen/LevenbergMarquardt) ended,
// read the same way by every fit that runs it: the analysis's nonlinear Eyring
// methods and the kinetic traces' fits. Include it where Eigen is at hand.
#pragma once

#include <unsupported/Eigen/LevenbergMarquardt>

namespace analysis {

// True when the solver stopped at a minimum: the sum of squares or the step
// fell below its tolerances, the residuals are orthogonal to the Jacobian's
// columns, or a tolerance is below what the arithmetic can resolve (as close as
// it gets). False when it ran out of evaluations or was given bad input.
bool ReachedMinimum(Eigen::LevenbergMarquardtSpace::Status status) noexcept;

}  // namespace analysis
