// One measurement, and where it lies on the Eyring plot.
//
//   Point{25, 1.466e-4}:  InverseKelvin(25) = 1/298.15 = 3.35402e-3 1/K
//                         EyringOrdinate(p) = ln(1.466e-4 / 298.15) = -14.5254
#pragma once

namespace analysis {

struct Point {
    double celsius;   // T in °C, above -273.15
    double k;         // 1/s or L/(mol s), above 0
    double uK = 0;    // standard uncertainty of k in k's unit; 0 = none
    double uT = 0;    // standard uncertainty of T in K; 0 = none
};

// 1/T in 1/K, T = celsius + 273.15: the Eyring plot's abscissa.
double InverseKelvin(double celsius);

// ln(k/T), T in K: the Eyring plot's ordinate.
double EyringOrdinate(const Point& point);

}  // namespace analysis
