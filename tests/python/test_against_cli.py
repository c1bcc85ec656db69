"""The module against the real ardelvik-cli: fits of the published dithionate data
(Lente, Fábián and Poë, New J. Chem. 29 (2005) 759) equal `fit --format json` to
the bit for every method, weighted by uncertainties or not, and table equals
`table` row for row."""

import json
import os
import subprocess

import numpy as np
import pytest

import ardelvik
from conftest import ALL_METHODS, DITHIONATE_K, DITHIONATE_T, METHODS


def cli(*arguments):
    program = os.environ.get("ARDELVIK_CLI")
    if not program:
        pytest.fail("ARDELVIK_CLI is not set: run the tests through ctest")
    done = subprocess.run([program, "--decimal-separator", ".", *arguments], capture_output=True, text=True,
                          env={**os.environ, "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen"})
    assert done.returncode == 0, done.stderr
    return done.stdout


@pytest.fixture(scope="module")
def data_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("data") / "dithionat.csv"
    path.write_text("T;k\n" + "".join(f"{t!r};{k!r}\n" for t, k in zip(DITHIONATE_T, DITHIONATE_K)), encoding="utf-8")
    return path


# options of fit, the module's keywords, why
FIT_CASES = [
    ([], {}, "the defaults"),
    (["--constants", "codata2018"], {"constants": "codata2018"}, "the other constants"),
    (["--at", "25"], {"at": 25}, "dG at a temperature given"),
    (["--k-unit", "1/min"], {"k_unit": "1/min"}, "k per minute, ln A in it"),
]


@pytest.mark.parametrize("options, keywords, why", FIT_CASES, ids=[c[2] for c in FIT_CASES])
@pytest.mark.parametrize("method", ALL_METHODS)
def test_fit_to_dict_is_the_cli_json_entry(data_file, method, options, keywords, why):
    document = json.loads(cli("fit", str(data_file), "--format", "json", "--method", method, *options))
    T, k = ardelvik.read_points(data_file, ".")
    result = ardelvik.fit(T, k, method, **keywords)
    assert (result.constants, result.n) == (document["constants"], document["n"])
    assert result.to_dict() == document["fits"][0]


def test_kelvin_and_units_are_read_as_the_cli_reads_them(tmp_path):
    path = tmp_path / "kelvin.csv"
    path.write_text("T in K;k in 1/min\n" + "".join(f"{t + 273.15!r};{60 * k!r}\n"
                                                    for t, k in zip(DITHIONATE_T, DITHIONATE_K)), encoding="utf-8")
    document = json.loads(cli("fit", str(path), "--format", "json"))
    T, k = ardelvik.read_points(path, ".")
    results = ardelvik.fit_all(T, k, k_unit="1/s")
    assert document["units"] == {"T": "K", "k": "1/min"}
    # The CLI fits what the module fits from the converted points, ln A for A
    # in 1/s in both, whatever unit the file's k is in.
    for entry, result in zip(document["fits"], results):
        assert entry == result.to_dict()


def test_fit_all_is_the_cli_without_a_method(data_file):
    document = json.loads(cli("fit", str(data_file), "--format", "json"))
    assert [r.to_dict() for r in ardelvik.fit_all(DITHIONATE_T, DITHIONATE_K)] == document["fits"]


def measurement_file(directory, name, header, columns):
    """A file of the columns' numbers, each the text that reads back as the same double."""
    path = directory / name
    lines = [";".join(repr(float(value)) for value in row) for row in zip(*columns)]
    path.write_text(header + "\n" + "\n".join(lines) + "\n", encoding="utf-8")
    return path


T, K = np.array(DITHIONATE_T), np.array(DITHIONATE_K)
U_K = K * 0.04  # absolute, in L/(mol·s)
PERCENT = np.linspace(3, 6, len(K))
U_T = np.full(len(T), 0.2)

# header, the file's columns, options of fit, the module's arguments (T, k and keywords), why
WEIGHTED_CASES = [
    ("T;k;u(k)", (T, K, U_K), [], (T, K, dict(u_k=U_K)), "u(k) absolute"),
    ("T;k;u(k) in %", (T, K, PERCENT), [], (T, K, dict(u_k=PERCENT, u_k_relative=True)), "u(k) in % of k"),
    ("T;k;u(k);u(T)", (T, K, U_K, U_T), [], (T, K, dict(u_k=U_K, u_T=U_T)), "u(T) refitted into the weights"),
    ("T in K;k in 1/min;u(k) in %", (T + 273.15, 60 * K, PERCENT), [],
     (T + 273.15, 60 * K, dict(u_k=PERCENT, u_k_relative=True, T_unit="K", k_unit="1/min")), "units and u(k) in %"),
    ("T;k in 1/min;u(k)", (T, 60 * K, 60 * U_K), ["--constants", "codata2018", "--at", "25"],
     (T, 60 * K, dict(u_k=60 * U_K, k_unit="1/min", constants="codata2018", at=25)), "u(k) in k's unit"),
    ("T;k;u(k)", (T, K, U_K), ["--monte-carlo", "300", "--seed", "7"],
     (T, K, dict(u_k=U_K, monte_carlo=300, seed=7)), "Monte Carlo, seeded"),
]


@pytest.mark.parametrize("header, columns, options, arguments, why", WEIGHTED_CASES, ids=[c[4] for c in WEIGHTED_CASES])
@pytest.mark.parametrize("method", ALL_METHODS)
def test_weighted_fits_equal_the_cli_json_entry(tmp_path, method, header, columns, options, arguments, why):
    path = measurement_file(tmp_path, "gewichtet.csv", header, columns)
    document = json.loads(cli("fit", str(path), "--format", "json", "--method", method, *options))
    T_given, k_given, keywords = arguments
    result = ardelvik.fit(T_given, k_given, method, **keywords)
    assert result.weighted and result.units == document["units"]
    entry = result.to_dict()
    assert entry == document["fits"][0] and list(entry) == list(document["fits"][0])  # keys in the JSON's order


def test_read_points_gives_the_cli_its_uncertainties(tmp_path):
    path = measurement_file(tmp_path, "gewichtet.csv", "T;k;u(k) in %;u(T)", (T, K, PERCENT, U_T))
    document = json.loads(cli("fit", str(path), "--format", "json", "--method", "heat-capacity"))
    points = ardelvik.read_points(path, ".")
    result = ardelvik.fit(points.T, points.k, "heat-capacity", u_k=points.u_k, u_T=points.u_T)
    assert result.to_dict() == document["fits"][0]


# --T0 (°C), the module's T0, why
REFERENCE_CASES = [
    ("60", dict(T0=60), "T0 given"),
    ("47.5", dict(T0=47.5), "T0 a fraction, not among the data's temperatures"),
]


@pytest.mark.parametrize("given, keywords, why", REFERENCE_CASES, ids=[c[2] for c in REFERENCE_CASES])
def test_heat_capacity_at_a_reference_temperature_equals_the_cli(data_file, given, keywords, why):
    document = json.loads(cli("fit", str(data_file), "--format", "json", "--method", "heat-capacity", "--T0", given))
    result = ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", **keywords)
    assert result.T0 == float(given)
    assert result.to_dict() == document["fits"][0]


def test_monte_carlo_interval_of_ln_a_is_in_the_unit_of_k_as_ln_a(tmp_path):
    path = measurement_file(tmp_path, "minuten.csv", "T;k in 1/min;u(k) in %", (T, 60 * K, PERCENT))
    document = json.loads(cli("fit", str(path), "--format", "json", "--method", "arrhenius",
                              "--monte-carlo", "300"))
    result = ardelvik.fit(T, 60 * K, "arrhenius", k_unit="1/min", u_k=PERCENT, u_k_relative=True, monte_carlo=300)
    low, high = result.monte_carlo["lnA"]
    assert low < result.lnA.value < high  # the module's interval lies about its own ln A
    assert result.to_dict() == document["fits"][0]


@pytest.mark.parametrize("entries", [
    {"dH": "80", "dS": "-50", "T": "-300:400:12.5"},
    {"k1": "1.466E-4", "T1": "25", "dS": "-50", "T2": "0:1:0.1"},
    {"k1": "1.466E-4", "T1": "-280:-260:2", "dH": "80", "T2": "35"},
], ids=["panel 1 through absolute zero", "panel 2 on a decimal grid", "panel 3, failing rows below 0 K"])
def test_table_is_the_cli_table_row_for_row(entries):
    options = [f"--{key}={text}" for key, text in entries.items()]
    done = subprocess.run([os.environ["ARDELVIK_CLI"], "--decimal-separator", ".", "table", *options],
                          capture_output=True, text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
    rows = [line.split("\t") for line in done.stdout.splitlines()[1:]]
    assert rows == [[r.T_text, r.text] for r in ardelvik.table(decimal_separator=".", **entries)]
