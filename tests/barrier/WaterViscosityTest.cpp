// Water's viscosity at 0.1 MPa (barrier/Diffusion.h: the correlation of Huber et
// al., J. Phys. Chem. Ref. Data 38 (2009) 101, section 3.7) against the full IAPWS
// 2008 formulation, written here from the release (IAPWS R12-08, eqs. 10 to 12
// and Tables 1 and 2; its coefficients as jjgomera/iapws, iapws/_iapws.py, and
// geco-bern/rpmodel, R/calc_viscosity_h2o.R, print them; the correlation's four
// terms as ovinc/aquasol, aquasol/water/formulas/viscosity_atm.py, prints them),
// which is first held to the release's check values.
#include <barrier/Diffusion.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// η(T, ρ) in µPa·s without the critical enhancement (μ2 = 1, as the release
// recommends outside the critical region).
double Iapws2008(double kelvin, double density) {
    const double t = kelvin / 647.096, d = density / 322.0;
    constexpr std::array<double, 4> h0{1.67752, 2.20462, 0.6366564, -0.241605};
    double sum0 = 0;
    for (std::size_t i = 0; i < h0.size(); ++i) sum0 += h0[i] / std::pow(t, static_cast<double>(i));
    const double dilute = 100 * std::sqrt(t) / sum0;
    // H_ij, i the power of (1/T̄ − 1), j that of (ρ̄ − 1); the 21 that are not zero.
    constexpr struct { int i, j; double h; } h1[] = {
        {0, 0, 5.20094e-1},  {1, 0, 8.50895e-2},  {2, 0, -1.08374},    {3, 0, -2.89555e-1}, {0, 1, 2.22531e-1},
        {1, 1, 9.99115e-1},  {2, 1, 1.88797},     {3, 1, 1.26613},     {5, 1, 1.20573e-1},  {0, 2, -2.81378e-1},
        {1, 2, -9.06851e-1}, {2, 2, -7.72479e-1}, {3, 2, -4.89837e-1}, {4, 2, -2.57040e-1}, {0, 3, 1.61913e-1},
        {1, 3, 2.57399e-1},  {0, 4, -3.25372e-2}, {3, 4, 6.98452e-2},  {4, 5, 8.72102e-3},  {3, 6, -4.35673e-3},
        {5, 6, -5.93264e-4},
    };
    double sum1 = 0;
    for (const auto& term : h1) sum1 += term.h * std::pow(1 / t - 1, term.i) * std::pow(d - 1, term.j);
    return dilute * std::exp(d * sum1);
}

TEST(WaterViscosity, TheFormulationHereGivesTheReleasesCheckValues) {
    // IAPWS R12-08, Table 4: η in µPa·s at T in K and ρ in kg/m³, six decimals.
    const struct {
        double kelvin, density, viscosity;
    } points[] = {
        {298.15, 998, 889.735100},   {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
        {433.15, 1, 14.538324},      {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
        {873.15, 100, 35.802262},    {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
        {1173.15, 100, 47.640433},   {1173.15, 400, 64.154608},
    };
    for (const auto& p : points)
        EXPECT_NEAR(Iapws2008(p.kelvin, p.density), p.viscosity, 5e-7) << p.kelvin << " K, " << p.density << " kg/m³";
}

TEST(WaterViscosity, TheCorrelationAt01MPaFollowsTheFormulation) {
    // The liquid's density on the saturation line (Perry's Chemical Engineers'
    // Handbook, 9th ed., Table 2-135, from IAPWS-95, mol/dm³ × 18.015268 g/mol),
    // which at 0.1 MPa differs by less than 5e-5: η changes by less than 1e-5 with it.
    // Measured here, the correlation stays within 1.1e-4 of the formulation from 0 to 97 °C.
    const struct {
        double kelvin, molesPerLitre;
    } liquid[] = {
        {273.16, 55.497}, {280, 55.501}, {290, 55.440}, {300, 55.315}, {310, 55.139}, {320, 54.919},
        {330, 54.662},    {340, 54.371}, {350, 54.049}, {360, 53.698}, {370, 53.321},
    };
    for (const auto& p : liquid) {
        const double full = Iapws2008(p.kelvin, p.molesPerLitre * 18.015268) * 1e-6;
        EXPECT_NEAR(barrier::WaterViscosity(p.kelvin) / full, 1, 2e-4) << p.kelvin << " K";
    }
}

}  // namespace
