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
    # ln A is stated in the unit k was given in.
    factor = {None: 1, "1/min": 1 / 60, "M^-1 s^-1": 1, "L/(mol·h)": 1 / 3600}[k_unit]
    assert result.lnA.value == pytest.approx(reference.lnA.value - np.log(factor), rel=1e-9)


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


def test_repr_and_html_show_the_table():
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "eyring")
    text = repr(result)
    for expected in ["eyring", "ΔH‡ (kJ/mol)", "120.27 ± 0.15", "119.91 bis 120.63", "11.33 ± 0.45", "R²"]:
        assert expected in text
    page = result._repr_html_()
    assert page.startswith("<table") and "120.27 ± 0.15" in page and "<td>ΔS‡ (J/(mol·K))</td>" in page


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
