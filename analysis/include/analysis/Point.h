// One measurement, and where it lies on the Eyring plot.
//
// k and uK are in seconds and mol/L (1/s, L/(mol s), L²/(mol² s)), whatever unit
// the measurement was written in: the readers convert before a point is made.
// An uncertainty of 0 means none was given.
//
//   Point{25, 1.466e-4}:  InverseKelvin(25) = 1/298.15 = 3.35402e-3 1/K
//                         EyringOrdinate(p) = ln(1.466e-4 / 298.15) = -14.5254
//   Point{25, 1.466e-4, 0.05e-4, 0.1}: k's standard uncertainty 5e-6, T's 0.1 K
#pragma once

namespace analysis {

struct Point {
    double celsius;   // T in °C, above -273.15
    double k;         // in seconds and mol/L, above 0
    double uK = 0;    // standard uncertainty of k, in k's unit; 0: none
    double uT = 0;    // standard uncertainty of T, in K; 0: none
};

// 1/T in 1/K, T = celsius + 273.15: the Eyring plot's abscissa.
double InverseKelvin(double celsius);

// ln(k/T), T in K: the Eyring plot's ordinate.
double EyringOrdinate(const Point& point);

}  // namespace analysis
