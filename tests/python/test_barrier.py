"""rate_from_barrier, barrier_from_rate, barrier_from_time, kappa_eckart and kappa_wigner: the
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


# Each time's k by the integrated rate law, computed here, then ΔG‡ = −RT·ln(k·h/(kB·T)) at 1 mol/L.
@pytest.mark.parametrize("time, keywords, k, why", [
    ("1h", {}, np.log(2) / 3600, "a half-life, first order"),
    ("2.5 d", {}, np.log(2) / (2.5 * 86400), "a half-life in days, with a space"),
    ("30min", {"conversion": 0.9}, -np.log(0.1) / 1800, "the time to 90 %"),
    ("10 min", {"conversion": 0.5, "molecularity": 2, "concentrations": [0.1]}, 0.5 / (600 * 0.1 * 0.5),
     "second order, [A]0 = [B]0"),
    ("10 min", {"conversion": 0.9, "molecularity": 2, "concentrations": [0.1, 0.2]},
     np.log(0.1 * 0.11 / (0.2 * 0.01)) / (600 * 0.1), "second order, [B]0 = 2 [A]0: [A] = 0.01, [B] = 0.11"),
])
def test_barrier_from_a_time_as_the_command_line_gives_it(time, keywords, k, why):
    r = ardelvik.barrier_from_time(time, 25, **keywords)
    assert r["k"] == pytest.approx(k, rel=1e-12), why
    assert r["dG"] == pytest.approx(ardelvik.barrier_from_rate(k, 25, **{
        key: value for key, value in keywords.items() if key == "molecularity"})["dG"], rel=1e-12), why
    kelvin, kB, h, NA = 298.15, 1.380649e-23, 6.62607015e-34, 6.02214076e23  # CODATA 2018, exact
    assert r["dG"] == pytest.approx(-kB * NA * kelvin * np.log(k * h / (kB * kelvin)) / 1000, rel=1e-12), why


def test_barrier_from_a_time_over_temperatures():
    T = np.array([0.0, 25.0, 50.0])
    r = ardelvik.barrier_from_time("1h", T)
    assert r["dG"].shape == T.shape and np.all(np.diff(r["dG"]) > 0)
    assert r["dG"][1] == pytest.approx(94.232, abs=5e-4)


@pytest.mark.parametrize("call, message", [
    (lambda: ardelvik.barrier_from_time("1,5", 25), "time: '1,5' ist keine Zeit: eine Zahl und eine Einheit"),
    (lambda: ardelvik.barrier_from_time("-1h", 25), "time: Die Zeit '-1h' muss über 0 liegen"),
    (lambda: ardelvik.barrier_from_time("1h", 25, conversion=1.5), "conversion: "),
    (lambda: ardelvik.barrier_from_time("1h", 25, molecularity=2), "concentrations: Anfangskonzentrationen"),
    (lambda: ardelvik.barrier_from_time("1h", 25, concentrations=[0.1]), "concentrations: Anfangskonzentrationen"),
    (lambda: ardelvik.barrier_from_time("1h", 25, molecularity=3, concentrations=[0.1]), "molecularity: "),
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


def test_a_time_is_a_text_with_its_unit():
    with pytest.raises(TypeError, match="time: ein Text, nicht int"):
        ardelvik.barrier_from_time(3600, 25)
