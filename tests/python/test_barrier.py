"""rate_from_barrier, barrier_from_rate, kappa_eckart and kappa_wigner: the
core's values (tests/barrier, checked there against mpmath and published
values), arrays in their shape, and bad input named by its keyword."""
import numpy as np
import pytest

import ardelvik

# The example of `ardelvik-cli barrier --help`; κ of tests/barrier/EckartOracle.inc.
EXAMPLE = dict(dG_unit="kcal/mol", molecularity=2, standard_state="1atm", sigma=3, tunnel="eckart",
               frequency=986.79, energies=[0, 3.3, -13.1], energy_unit="kcal/mol", radii=[2.59, 2.71],
               viscosity=0.891)
KAPPA_298 = 2.4934199805186116107


def test_example_itemised():
    r = ardelvik.rate_from_barrier(17.26, 25, **EXAMPLE)
    activated = 1.38546089228365749 * 24.4654036970381298 * 3 * KAPPA_298
    limit = 7423055709.23778559
    assert r["k"] == pytest.approx(activated * limit / (activated + limit), rel=1e-9)
    assert [c["name"] for c in r["corrections"]] == ["standardState", "degeneracy", "tunnelling", "diffusion"]
    assert r["corrections"][0]["dG"] == pytest.approx(-1.89432844549414570, rel=1e-12)
    assert r["kUnit"] == "L/(mol·s)" and r["standardState"] == "1 atm" and r["kStandardState"] == "1 mol/L"
    assert r["crossoverT"] == pytest.approx(225.96, abs=0.01)
    assert any("Eckart-Integral auf 1e-10 genau" in note for note in r["notes"])
    back = ardelvik.barrier_from_rate(r["k"], 25, **EXAMPLE)
    assert back["dG"] == pytest.approx(17.26, rel=1e-12)


def test_arrays_keep_their_shape():
    T = np.array([[0.0, 25.0], [50.0, 75.0]])
    r = ardelvik.rate_from_barrier(80, T, tunnel="wigner", frequency=1500)
    assert r["k"].shape == T.shape and r["kappa"].shape == T.shape
    assert r["kappa"] == pytest.approx(ardelvik.kappa_wigner(1500, T))
    assert isinstance(ardelvik.kappa_wigner(1500, 25), float)
    curve = ardelvik.kappa_eckart(986.79, [0, 3.3, -13.1], np.linspace(0, 100, 100), energy_unit="kcal/mol")
    assert curve.shape == (100,) and np.all(np.diff(curve) < 0)
    assert ardelvik.kappa_eckart(986.79, [0, 3.3, -13.1], 25, energy_unit="kcal/mol") == pytest.approx(KAPPA_298, rel=1e-9)


@pytest.mark.parametrize("call, message", [
    (lambda: ardelvik.rate_from_barrier(0, 25), "dG: ΔG‡ = 0 kJ/mol ist keine Barriere"),
    (lambda: ardelvik.rate_from_barrier(10, 25, molecularity=2, radii=[2, 2], viscosity=-0.5),
     "viscosity: Die Viskosität muss über 0 liegen, nicht -0.5 mPa·s"),
    (lambda: ardelvik.rate_from_barrier(10, 25, tunnel="bell"), "tunnel: 'bell' kennt das Programm nicht"),
    (lambda: ardelvik.rate_from_barrier(10, 25, tunnel="wigner"), "frequency: Die Tunnelkorrektur braucht"),
    (lambda: ardelvik.kappa_eckart(1000, [0, -1, -13], 25), "energies: Die Energien ergeben keine Barriere"),
    (lambda: ardelvik.kappa_wigner(1000, 25, T_unit="F"), "T_unit: 'F' kennt das Programm nicht"),
    (lambda: ardelvik.barrier_from_rate(1e14, 25), "k: k = 1e+14 ergäbe ΔG‡ ≤ 0"),
])
def test_bad_input_is_named(call, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(").replace(")", r"\)").replace("+", r"\+")):
        call()
