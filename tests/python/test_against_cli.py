"""The module against the real ardelvik-cli: fits of the published dithionate data
(Lente, Fábián and Poë, New J. Chem. 29 (2005) 759) equal `fit --format json` to
the bit for every method, and table equals `table` row for row."""

import json
import math
import os
import subprocess

import pytest

import ardelvik
from conftest import DITHIONATE_K, DITHIONATE_T, METHODS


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
@pytest.mark.parametrize("method", METHODS)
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
    # The CLI fits what the module fits from the converted points; only ln A is
    # stated in the file's unit, 1/min.
    for entry, result in zip(document["fits"], results):
        expected = result.to_dict()
        if result.method == "arrhenius":
            assert entry["lnA"]["value"] == pytest.approx(expected["lnA"]["value"] + math.log(60), rel=1e-12)
            entry["lnA"], expected["lnA"] = None, None
        assert entry == expected


def test_fit_all_is_the_cli_without_a_method(data_file):
    document = json.loads(cli("fit", str(data_file), "--format", "json"))
    assert [r.to_dict() for r in ardelvik.fit_all(DITHIONATE_T, DITHIONATE_K)] == document["fits"]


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
