"""fit, fit_all, read_points and the result object, on the published dithionate
data (Lente, Fábián and Poë, New J. Chem. 29 (2005) 759) that the analysis
library's own tests use."""

import math

import numpy as np
import pytest

import ardelvik
from conftest import DITHIONATE_K, DITHIONATE_T, METHODS


def test_published_values_to_every_printed_digit():
    # The paper's table: eyring 120.27 ± 0.15 kJ/mol, 11.33 ± 0.45 J/(mol K);
    # gibbs 120.25 ± 0.16, 11.29 ± 0.46.
    for method, printed in [("eyring", (120.27, 0.15, 11.33, 0.45)), ("gibbs", (120.25, 0.16, 11.29, 0.46))]:
        result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, method)
        got = (result.dH.value, result.dH.se, result.dS.value, result.dS.se)
        assert tuple(f"{v:.2f}" for v in got) == tuple(f"{v:.2f}" for v in printed), method


def test_the_result_object_holds_what_the_fit_found():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring", at=25)
    assert (result.method, result.constants, result.n) == ("eyring", "ardelvik", 9)
    assert result.parameter_names == ("dH", "dS")
    low, high = result.dH.ci95
    assert low < result.dH.value < high
    assert math.isclose(high - result.dH.value, result.t95 * result.dH.se)
    assert result.covariance.shape == (2, 2)
    assert result.correlation == pytest.approx(
        result.covariance[0, 1] / math.sqrt(result.covariance[0, 0] * result.covariance[1, 1]))
    assert result.dG.T == 25 and f"{result.dG.value:.3f}" == "116.890"
    assert result.dG_at(25) == result.dG and result.dG_at("25") == result.dG
    assert isinstance(result.residuals, np.ndarray) and result.residuals.shape == (9,)
    assert result.units == {"T": "°C", "k": "L/(mol·s)"}
    assert list(result.T) == DITHIONATE_T and list(result.k) == DITHIONATE_K


def test_the_default_method_is_relative_and_dG_defaults_to_the_middle():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K)
    assert result.method == "relative" and result.dG.T == 70


def test_arrhenius_has_Ea_and_lnA_and_says_so_when_asked_for_dH():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "arrhenius")
    assert result.parameter_names == ("Ea", "lnA")
    assert result.Ea.value == pytest.approx(123.1, abs=0.1)
    with pytest.raises(AttributeError, match="'arrhenius' hat Ea und lnA, nicht dH"):
        result.dH


def test_two_points_are_exact_without_errors():
    result = ardelvik.fit([25, 35], [1.4658153e-4, 4.3175088e-4], "nonlinear")
    assert f"{result.dH.value:.3f}" == "80.000" and f"{result.dS.value:.3f}" == "-50.000"
    assert (result.dH.se, result.dH.ci95, result.covariance, result.correlation) == (None, None, None, None)
    assert np.isnan(result.band([1 / 300])).all()
    entry = result.to_dict()
    assert entry["dH"]["se"] is None and entry["dH"]["ci95"] is None and entry["correlation"] is None


def test_fit_all_is_every_method_in_order_and_each_equals_its_own_fit():
    results = ardelvik.fit_all(DITHIONATE_T, DITHIONATE_K, constants="codata2018")
    assert [r.method for r in results] == METHODS
    for result in results:
        assert result.to_dict() == ardelvik.fit(DITHIONATE_T, DITHIONATE_K, result.method,
                                                constants="codata2018").to_dict()


def test_array_likes_of_every_kind_give_the_same_fit():
    reference = ardelvik.fit(DITHIONATE_T, DITHIONATE_K).to_dict()
    assert ardelvik.fit(np.array(DITHIONATE_T), np.array(DITHIONATE_K)).to_dict() == reference
    assert ardelvik.fit(tuple(int(t) for t in DITHIONATE_T), DITHIONATE_K).to_dict() == reference
    pandas = pytest.importorskip("pandas")
    frame = pandas.DataFrame({"T": DITHIONATE_T, "k": DITHIONATE_K})
    assert ardelvik.fit(frame["T"], frame["k"]).to_dict() == reference


# T_unit, k_unit, how T and k are given, why
UNIT_CASES = [
    ("K", None, lambda T, k: (T + 273.15, k), "T in kelvin"),
    ("C", "1/min", lambda T, k: (T, 60 * k), "k per minute"),
    ("C", "M^-1 s^-1", lambda T, k: (T, k), "another spelling of L/(mol·s)"),
    ("K", "L/(mol·h)", lambda T, k: (T + 273.15, 3600 * k), "both"),
]


@pytest.mark.parametrize("T_unit, k_unit, given, why", UNIT_CASES, ids=[c[3] for c in UNIT_CASES])
def test_units_are_converted_before_the_fit(T_unit, k_unit, given, why):
    T, k = given(np.array(DITHIONATE_T), np.array(DITHIONATE_K))
    for method in ("eyring", "relative", "arrhenius"):
        reference = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, method)
        result = ardelvik.fit(T, k, method, T_unit=T_unit, k_unit=k_unit)
        first, second = reference.parameter_names
        assert getattr(result, first).value == pytest.approx(getattr(reference, first).value, rel=1e-9)
        assert result.dG.value == pytest.approx(reference.dG.value, rel=1e-9)
    assert result.units["T"] == ("K" if T_unit == "K" else "°C")
    # ln A is for A in seconds and mol/L, as every parameter, whatever unit k was given in.
    assert result.lnA.value == pytest.approx(reference.lnA.value, rel=1e-9)


def test_line_and_band_follow_the_fit():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring")
    x = 1 / (np.array(DITHIONATE_T) + 273.15)
    # Eyring residuals are ln(k/T) minus the line.
    assert np.allclose(np.log(np.array(DITHIONATE_K) / (np.array(DITHIONATE_T) + 273.15)) - result.line(x),
                       result.residuals, atol=1e-12)
    band = result.band(x)
    assert (band > 0).all() and band[4] < band[0]  # narrowest in the middle


def test_read_points_reads_what_the_command_line_reads(tmp_path):
    path = tmp_path / "dithionat.csv"
    path.write_text("T;k\n" + "".join(f"{t:g};{k:g}\n".replace(".", ",") for t, k in zip(DITHIONATE_T, DITHIONATE_K)),
                    encoding="utf-8")
    T, k = ardelvik.read_points(path, ",")
    assert list(T) == DITHIONATE_T and list(k) == DITHIONATE_K
    assert ardelvik.fit(*ardelvik.read_points(str(path), ",")).n == 9


def test_read_points_names_file_line_and_column(tmp_path):
    path = tmp_path / "daten.csv"
    path.write_text("T;k\n50;9,54e-7\n55;0\n", encoding="utf-8")
    with pytest.raises(ardelvik.InputError) as raised:
        ardelvik.read_points(path, ",")
    assert str(raised.value) == f"{path}: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein"
    assert (raised.value.line, raised.value.column) == (3, 2)
    with pytest.raises(FileNotFoundError):
        ardelvik.read_points(tmp_path / "fehlt.csv")


def test_repr_and_html_show_the_programs_text():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring")
    assert repr(result) == f"<ardelvik.FitResult\n{result.text('.')}>"
    for expected in ["Eyring („eyring“)", "120.27 ± 0.15", "119.91 bis 120.63", "11.33 ± 0.45", "R²"]:
        assert expected in repr(result)
    assert "120,27 ± 0,15" in result.text(",")
    page = result._repr_html_()
    assert page.startswith("<h4>Verfahren</h4>")
    assert "<tr><td>ΔS‡</td><td>11.33 ± 0.45</td><td>10.28 bis 12.39</td><td>J/(mol·K)</td></tr>" in page


def test_ln_A_and_residuals_of_k_are_in_the_unit_the_fit_takes_k_in():
    for k_unit, unit in [("1/min", "1/s"), ("L/(mol·min)", "L/(mol·s)")]:
        text = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "arrhenius", k_unit=k_unit).text(".")
        line = next(line for line in text.splitlines() if line.startswith("ln A "))
        assert line.endswith(f"A in {unit}"), (k_unit, text)
        assert ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "nonlinear", k_unit=k_unit).residual_unit == unit


# value, se, separator, text, why
ESTIMATE_TEXTS = [
    (-0.0001, None, ".", "0.000", "no minus before a zero"),
    (0.0625, None, ".", "0.063", "half away from zero on the exact value"),
    (0.0625, None, ",", "0,063", "the separator asked for"),
    (120.2664, 0.1532, ".", "120.27 ± 0.15", "the error to two significant digits"),
    (1.0, 1e-20, ".", "1.000000000000000 ± 0.000000000000000", "at most 15 places"),
]


@pytest.mark.parametrize("value, se, separator, text, why", ESTIMATE_TEXTS, ids=[c[4] for c in ESTIMATE_TEXTS])
def test_an_estimates_text_is_the_programs(value, se, separator, text, why):
    assert ardelvik.Estimate(value, se, None).text(separator) == text


def test_plot_draws_points_line_band_and_residuals(tmp_path):
    pytest.importorskip("matplotlib")
    import matplotlib.pyplot as plt

    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring")
    ax, residual_ax = result.plot()
    assert len(ax.lines) == 2 and len(ax.collections) == 1  # points and line, the band
    assert np.array_equal(residual_ax.lines[-1].get_ydata(), result.residuals)
    ax.figure.savefig(tmp_path / "eyring.png")
    assert (tmp_path / "eyring.png").stat().st_size > 0
    _, given = plt.subplots()
    assert result.plot(given)[0] is given
    plt.close("all")


U_K = [0.04 * k for k in DITHIONATE_K]


def test_heat_capacity_has_dCp_T0_and_its_curvature_tests():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity")
    assert result.parameter_names == ("dH", "dS", "dCp") and result.covariance.shape == (3, 3)
    assert result.parameter_units[2] == "J/(mol K)"
    low, high = result.dCp.ci95
    assert low < result.dCp.value < high
    assert result.T0 == 70  # the middle of the data's range by default
    assert 0 <= result.f_test.p <= 1 and result.f_test.F >= 0
    assert result.aicc is not None and result.aicc_straight is not None
    # Unweighted: no χ²; the straight comparisons are heat-capacity's alone.
    assert (result.chi2, result.chi2_reduced, result.chi2_p, result.monte_carlo) == (None, None, None, None)
    straight = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "relative")
    assert (straight.T0, straight.f_test, straight.aicc) == (None, None, None)
    with pytest.raises(AttributeError, match="'relative' hat dH und dS, nicht dCp"):
        straight.dCp


def test_heat_capacity_at_T0_takes_T0_in_the_unit_of_T():
    celsius = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", T0=60)
    kelvin = ardelvik.fit(np.array(DITHIONATE_T) + 273.15, DITHIONATE_K, "heat-capacity", T_unit="K", T0=333.15)
    assert kelvin.T0 == pytest.approx(333.15, abs=1e-9)  # given and shown in T_unit
    assert kelvin.dH.value == pytest.approx(celsius.dH.value, rel=1e-9)
    # The enthalpy at T0 moves with T0 by ΔCp‡ (T - T0); ΔCp‡ itself does not.
    middle = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity")
    assert celsius.dCp.value == pytest.approx(middle.dCp.value, rel=1e-6)
    assert celsius.dH.value == pytest.approx(middle.dH.value + middle.dCp.value * (60 - 70) / 1000, rel=1e-9)


@pytest.mark.parametrize("locale, text", [("de_DE.UTF-8", "47,5"), ("C", "47.5")])
def test_T0_as_a_fields_text_is_read_with_the_locales_separator(monkeypatch, locale, text):
    monkeypatch.setenv("LC_ALL", locale)
    given = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", T0=text)
    assert given.T0 == 47.5
    assert given.to_dict() == ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", T0=47.5).to_dict()


def test_uncertainties_weight_the_fit_and_give_chi2():
    unweighted = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring")
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring", u_k=U_K)
    assert result.weighted and not unweighted.weighted
    assert result.dH.value != unweighted.dH.value
    assert result.chi2 == pytest.approx(result.chi2_reduced * (result.n - 2))
    assert 0 <= result.chi2_p <= 1
    assert np.array_equal(result.u_k, U_K) and result.u_T is None and unweighted.u_k is None
    # With absolute uncertainties the interval is the normal's, not Student's.
    assert result.dH.ci95[1] - result.dH.value == pytest.approx(1.959964 * result.dH.se, rel=1e-6)


# the same uncertainties given two ways, why
SAME_UNCERTAINTIES = [
    (dict(u_k=4, u_k_relative=True), dict(u_k=[4] * 9, u_k_relative=True), "one relative value for every point"),
    (dict(u_k=[4] * 9, u_k_relative=True), dict(u_k=U_K), "4 % of k is 0.04 k"),
    (dict(u_k=np.array(U_K) * 60, k_unit="1/min"), dict(u_k=U_K), "u(k) in k's unit"),
    (dict(u_k=U_K, u_T=0), dict(u_k=U_K), "u(T) = 0 is none"),
]


@pytest.mark.parametrize("one, other, why", SAME_UNCERTAINTIES, ids=[c[2] for c in SAME_UNCERTAINTIES])
def test_uncertainties_given_either_way_fit_alike(one, other, why):
    scale = 60 if one.get("k_unit") == "1/min" else 1
    first = ardelvik.fit(DITHIONATE_T, np.array(DITHIONATE_K) * scale, "nonlinear", **one)
    second = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "nonlinear", **other)
    assert first.dH.value == pytest.approx(second.dH.value, rel=1e-12)
    assert first.dH.se == pytest.approx(second.dH.se, rel=1e-9)


def test_monte_carlo_is_repeatable_by_its_seed():
    run = lambda seed: ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", u_k=U_K, monte_carlo=200, seed=seed)
    first, again, other = run(5), run(5), run(6)
    assert list(first.monte_carlo) == ["dH", "dS", "dCp"]
    assert first.monte_carlo == again.monte_carlo and first.monte_carlo != other.monte_carlo
    for name, (low, high) in first.monte_carlo.items():
        assert low < getattr(first, name).value < high, name
    big_seed = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring", u_k=U_K, monte_carlo=20, seed=2**64 - 1)
    assert set(big_seed.monte_carlo) == {"dH", "dS"}
    numpys = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", u_k=U_K, monte_carlo=np.int64(200),
                          seed=np.uint64(5))
    assert numpys.monte_carlo == first.monte_carlo


def test_fit_all_takes_the_uncertainties_for_every_method():
    results = ardelvik.fit_all(DITHIONATE_T, DITHIONATE_K, u_k=4, u_k_relative=True)
    assert [r.method for r in results] == METHODS and all(r.weighted for r in results)
    for result in results:
        assert result.to_dict() == ardelvik.fit(DITHIONATE_T, DITHIONATE_K, result.method, u_k=4,
                                                u_k_relative=True).to_dict()


# file text, read_points' keywords, expected (T, k, u_k, u_T, units, left out), why
READ_CASES = [
    ("T;k\n50;2e-3\n60;4e-3\n", {}, ([50, 60], [2e-3, 4e-3], None, None, ("°C", "L/(mol·s)"), 0), "no uncertainties"),
    ("T;k;u(k) in %\n50;2e-3;5\n60;4e-3;5\n", {}, ([50, 60], [2e-3, 4e-3], [1e-4, 2e-4], None, ("°C", "L/(mol·s)"), 0),
     "u(k) in % becomes absolute"),
    ("T/K;k in 1/min;u(k);u(T)\n300;6;0.6;0.1\n310;12;1.2;0\n", {},
     ([300 - 273.15, 310 - 273.15], [0.1, 0.2], [0.01, 0.02], [0.1, 0], ("K", "1/min"), 0), "units of the header"),
    ("T;k;Im Fit\n50;1;ja\n55;2;nein\n60;3;ja\n", {}, ([50, 60], [1, 3], None, None, ("°C", "L/(mol·s)"), 1),
     "a row left out is counted"),
    ("300;6\n310;12\n", dict(T_unit="K", k_unit="1/min"),
     ([300 - 273.15, 310 - 273.15], [0.1, 0.2], None, None, ("K", "1/min"), 0), "units for a file without header"),
]


@pytest.mark.parametrize("text, keywords, expected, why", READ_CASES, ids=[c[3] for c in READ_CASES])
def test_read_points_returns_what_the_file_holds(tmp_path, text, keywords, expected, why):
    path = tmp_path / "daten.csv"
    path.write_text(text, encoding="utf-8")
    points = ardelvik.read_points(path, ".", **keywords)
    T, k, u_k, u_T, (T_unit, k_unit), left_out = expected
    assert np.allclose(points.T, T, rtol=0, atol=1e-12) and np.allclose(points.k, k, rtol=1e-15, atol=0)
    for got, want in [(points.u_k, u_k), (points.u_T, u_T)]:
        assert (got is None) if want is None else np.allclose(got, want, rtol=1e-15, atol=0)
    assert points.units == {"T": T_unit, "k": k_unit} and points.left_out == left_out
    unpacked_T, unpacked_k = points
    assert unpacked_T is points.T and unpacked_k is points.k


def test_plot_of_heat_capacity_draws_its_curve_and_the_error_bars():
    pytest.importorskip("matplotlib")
    import matplotlib.pyplot as plt

    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", u_k=U_K, u_T=0.2)
    ax, _ = result.plot()
    curve = ax.lines[-1]
    x, y = curve.get_xdata(), curve.get_ydata()
    assert len(x) == 200 and np.allclose(y, result.line(x))
    # A straight line's second differences vanish; the fitted ΔCp‡ bends this one.
    assert np.abs(np.diff(y, 2)).max() > 1e3 * np.finfo(float).eps * np.abs(y).max()
    (errorbars,) = ax.containers
    assert errorbars.has_yerr and errorbars.has_xerr
    plt.close("all")


def test_repr_shows_what_only_some_fits_have():
    text = repr(ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", u_k=U_K, monte_carlo=50))
    for expected in ["ΔCp‡ ", "T₀ ", "Die Krümmung", "χ²/(n − p)", "ΔCp‡ (Monte Carlo)"]:
        assert expected in text
    assert "T₀" not in repr(ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring"))


def test_at_and_dG_are_in_T_unit_as_T0_is():
    kelvin_T = np.array(DITHIONATE_T) + 273.15
    kelvin = ardelvik.fit(kelvin_T, DITHIONATE_K, "eyring", T_unit="K", at=320)
    celsius = ardelvik.fit(kelvin_T - 273.15, DITHIONATE_K, "eyring", at=320 - 273.15)
    assert kelvin.dG.T == pytest.approx(320, abs=1e-9)
    assert kelvin.dG.value == pytest.approx(celsius.dG.value, rel=1e-12)
    assert kelvin.dG_at(298.15).value == pytest.approx(celsius.dG_at(25).value, rel=1e-12)
    assert "ΔG‡ bei 320 K" in repr(kelvin)
