// Columns of points as numpy arrays: what read_points returns and a fit
// result's T, k, u_k and u_T show.
#pragma once

#include <analysis/Point.h>

#include <pybind11/numpy.h>

#include <vector>

namespace pyardelvik {

inline pybind11::array_t<double> ArrayOf(const std::vector<double>& values) {
    return pybind11::array_t<double>(static_cast<pybind11::ssize_t>(values.size()), values.data());
}

// `of(point)` for every point:  Column(points, [](const Point& p) { return p.k; })
template <typename Of>
pybind11::array_t<double> Column(const std::vector<analysis::Point>& points, Of of) {
    std::vector<double> values;
    values.reserve(points.size());
    for (const analysis::Point& point : points) values.push_back(of(point));
    return ArrayOf(values);
}

}  // namespace pyardelvik
