#include "NormalVariate.h"

#include <cmath>

namespace analysis {

double PortableLog(double x) {
    // x = m 2^e with m in [√½, √2), then ln m = 2 atanh(z), z = (m - 1)/(m + 1), |z| < 0.172.
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // exact: m in [½, 1)
    if (m < 0.70710678118654752) {
        m *= 2;
        --exponent;
    }
    const double z = (m - 1) / (m + 1);
    const double z2 = z * z;
    // z^(2j+1)/(2j+1) summed from the smallest term; 0.172^24/25 is below 2^-64.
    double series = 0;
    for (int j = 11; j >= 0; --j) series = series * z2 + 1.0 / (2 * j + 1);
    constexpr double ln2High = 0.693147180369123816490;   // ln 2 split so e·ln2High is exact
    constexpr double ln2Low = 1.90821492927058770002e-10;
    return exponent * ln2High + (2 * z * series + exponent * ln2Low);
}

double NormalVariate::Uniform() {
    const double fraction = static_cast<double>(engine_() >> 11) * 0x1p-53;  // [0, 1), exact
    return 2 * fraction - 1;
}

double NormalVariate::operator()() {
    if (spare_) {
        const double value = *spare_;
        spare_.reset();
        return value;
    }
    double u = 0, v = 0, s = 0;
    do {
        u = Uniform();
        v = Uniform();
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    const double factor = std::sqrt(-2 * PortableLog(s) / s);  // sqrt is exact in IEEE arithmetic
    spare_ = v * factor;
    return u * factor;
}

}  // namespace analysis
