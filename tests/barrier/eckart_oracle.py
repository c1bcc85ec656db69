#!/usr/bin/python3
# The Eckart transmission coefficient κ(α1, α2, u) by an independent route: the
# textbook P(E) with its cosh terms as written, in 60 significant digits, and
# mpmath's Gauss–Legendre quadrature over the energy above the upper well, cut
# at the barrier top and at every tenth of it below. Prints the table that
# EckartOracle.inc holds:
#   /usr/bin/python3 tests/barrier/eckart_oracle.py > tests/barrier/EckartOracle.inc
import mpmath as mp

mp.mp.dps = 60

# (α1, α2, u): Johnston and Heicklen's grid corners, the shapes of
# TunnellingTest.cpp's physical cases, an imaginary D, and a deep, cold barrier.
CASES = [
    (0.5, 0.5, 2), (0.5, 20, 16), (1, 1, 8), (2, 2, 10), (2, 20, 16),
    (4, 4, 8), (4, 20, 16), (8, 8, 12), (12, 20, 12), (20, 20, 10), (20, 20, 12),
    (0.3, 0.4, 3),  # 4·α1·α2 < π²: D imaginary
    (60, 80, 30),   # far below the crossover temperature
    (20000, 20000, 0.5),  # β·ΔV1 ≈ 1600: beyond doubles (kept last)
]


def kappa(a1, a2, u):
    a1, a2, u = mp.mpf(a1), mp.mpf(a2), mp.mpf(u)
    s = 1 / mp.sqrt(a1) + 1 / mp.sqrt(a2)
    D = 2 * mp.sqrt(a1 * a2 - mp.pi ** 2 / 4)  # complex where negative: cosh(i·d) = cos d

    def P(xi):
        A = 2 * mp.sqrt(a1 * xi) / s
        B = 2 * mp.sqrt((xi - 1) * a1 + a2) / s
        return 1 - mp.re((mp.cosh(A - B) + mp.cosh(D)) / (mp.cosh(A + B) + mp.cosh(D)))

    b = a1 * u / (2 * mp.pi)  # β·ΔV1
    f = lambda x: P(x / b) * mp.exp(b - x)
    cuts = [b * k / 10 for k in range(11)]
    return mp.quad(f, cuts) + mp.quad(f, [b, b + 10, b + 40, b + 200, mp.inf])


# (ν̃ in cm⁻¹, energies of reactants, transition state, products in kJ/mol, T in K):
# RMG-Py's Eckart test (rmgpy/kinetics/tunnelingTest.py) and the example of
# `ardelvik-cli barrier --help` (kcal/mol × 4.184).
PHYSICAL = [
    (2017.96, (-295.563, -12.7411, -263.7464), T) for T in (300, 500, 1000, 1500, 2000)
] + [(986.79, (0, mp.mpf("3.3") * mp.mpf("4.184"), mp.mpf("-13.1") * mp.mpf("4.184")), mp.mpf("298.15"))]

kB, h, c, NA = mp.mpf("1.380649e-23"), mp.mpf("6.62607015e-34"), mp.mpf(299792458), mp.mpf("6.02214076e23")


def physical(wavenumber, energies, T):
    r, ts, p = (mp.mpf(e) * 1000 for e in energies)
    quantum = h * c * 100 * mp.mpf(wavenumber)  # J
    a1 = 2 * mp.pi * (ts - max(r, p)) / (NA * quantum)
    a2 = 2 * mp.pi * (ts - min(r, p)) / (NA * quantum)
    return kappa(a1, a2, quantum / (kB * mp.mpf(T)))


print("// κ of the Eckart barrier in 60 digits, by tests/barrier/eckart_oracle.py:")
print("//   /usr/bin/python3 tests/barrier/eckart_oracle.py > tests/barrier/EckartOracle.inc")
print("struct ShapeCase { double alpha1, alpha2, u, kappa; };")
print("inline constexpr ShapeCase ShapeCases[] = {")
for a1, a2, u in CASES:
    print(f"    {{{a1}, {a2}, {u}, {mp.nstr(kappa(a1, a2, u), 20)}}},")
print("};")
print("// ν̃ (cm⁻¹), reactants, transition state, products (kJ/mol), T (K), κ")
print("struct PhysicalCase { double wavenumber, reactants, transitionState, products, kelvin, kappa; };")
print("inline constexpr PhysicalCase PhysicalCases[] = {")
for wavenumber, energies, T in PHYSICAL:
    e = ", ".join(mp.nstr(mp.mpf(x), 17) for x in energies)
    print(f"    {{{wavenumber}, {e}, {mp.nstr(mp.mpf(T), 17)}, {mp.nstr(physical(wavenumber, energies, T), 20)}}},")
print("};")
