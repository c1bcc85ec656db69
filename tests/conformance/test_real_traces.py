"""Real kinetic traces through ardelvik-cli traces and ardelvik.fit_traces: the
source's runs of tests/traces/data/kimetics/ (README.md there) in one long
table, fitted by exp1 with the global fit, against the expected values beside
the table, which the site's runner (real-traces.test.mjs) and the window read
too. The fits are checked against an independent computation by SciPy, and the
activation enthalpy against the source's own way to it.

After a change of the fits, write the expected values anew and read the difference:

    ARDELVIK_CLI=build/cli/ardelvik-cli /usr/bin/python3 tests/conformance/test_real_traces.py --write
"""

import json
import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest
from scipy import optimize

DATA = pathlib.Path(__file__).resolve().parent.parent / "traces" / "data" / "kimetics"
TABLE = DATA / "kimetics-methanol.csv"
EXPECTED = DATA / "kimetics-methanol.expected.json"


def cli_program():
    program = os.environ.get("ARDELVIK_CLI")
    if not program:
        pytest.skip("ARDELVIK_CLI is not set: the CLI runner needs ardelvik-cli")
    return program


def cli(*arguments):
    environment = dict(os.environ, LC_ALL="de_DE.UTF-8")
    return subprocess.run([cli_program(), "traces", *arguments], capture_output=True, text=True, env=environment)


def cli_answer():
    """What ardelvik-cli traces --global answers of the table: JSON and the report, its notes without the path."""
    document = cli("--global", "--format", "json", str(TABLE))
    report = cli("--global", str(TABLE))
    assert document.returncode == 0 and report.returncode == 0, document.stderr + report.stderr
    return json.loads(document.stdout), report.stdout.replace(f"{TABLE}: ", "")


def expected_of(document, report):
    eyring = next(fit for fit in document["eyring"]["fits"] if fit["method"] == "eyring")
    return {
        "table": TABLE.name,
        "request": {"model": "exp1", "global": True, "decimalSeparator": ","},
        "traces": [{"name": t["name"], "T": t["T"], "k": t["k"]} for t in document["traces"]],
        "conditions": [{"T": c["T"], "k": c["k"]} for c in document["conditions"]],
        "eyring": {"method": "eyring", "dH": eyring["dH"], "dS": eyring["dS"]},
        "global": {"dH": document["global"]["dH"], "dS": document["global"]["dS"]},
        "report": report,
    }


@pytest.fixture(scope="module")
def expected():
    return json.loads(EXPECTED.read_text(encoding="utf-8"))


def test_the_table_is_the_runs_as_exported():
    run = subprocess.run([sys.executable, str(DATA / "assemble.py")], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr


def test_a_run_as_exported_is_refused_by_its_header():
    # The runs name their signal "Z" and their temperature only in the file's name.
    run = cli(str(DATA / "data_10_1.csv"))
    assert run.returncode == 1
    assert run.stderr == (f"{DATA / 'data_10_1.csv'}: Zeile 1, Spalte 2: 'Z' ist keine bekannte Spalte; "
                          "bekannt: t, Signal, T, Kurve, [S], oder je Kurve '25 °C'\n")


def test_cli_gives_the_expected_values_and_report(expected):
    document, report = cli_answer()
    assert expected_of(document, report) == expected


def test_python_gives_the_cli_values_to_the_bit(expected, monkeypatch):
    monkeypatch.setenv("LC_ALL", "de_DE.UTF-8")
    import ardelvik

    result = ardelvik.fit_traces(TABLE, "exp1", global_fit=True)
    assert list(result.names) == [t["name"] for t in expected["traces"]]
    assert list(result.k) == [t["k"]["value"] for t in expected["traces"]]
    assert list(result.condition_k) == [c["k"]["value"] for c in expected["conditions"]]
    assert list(result.condition_u_k) == [c["k"]["se"] for c in expected["conditions"]]
    eyring = result.eyring
    for name in ("dH", "dS"):
        estimate = getattr(eyring, name)
        assert (estimate.value, estimate.se, list(estimate.ci95)) == (
            expected["eyring"][name]["value"], expected["eyring"][name]["se"], expected["eyring"][name]["ci95"])
        shown = result.global_fit[name]
        assert (shown.value, shown.se, list(shown.ci95)) == (
            expected["global"][name]["value"], expected["global"][name]["se"], expected["global"][name]["ci95"])


def runs():
    """The table's runs by name, each (T, t, y), read here without the program."""
    found = {}
    with TABLE.open(encoding="utf-8") as table:
        next(table)
        for line in table:
            t, y, T, name = line.rstrip("\n").split(";")
            run = found.setdefault(name, (int(T), [], []))
            run[1].append(float(t))
            run[2].append(float(y))
    return {name: (T, np.array(t), np.array(y)) for name, (T, t, y) in found.items()}


def decay(t, amplitude, k, offset):
    return offset + amplitude * np.exp(-k * t)


def test_each_k_and_its_error_as_scipy_fits_them(expected):
    table = runs()
    for trace in expected["traces"]:
        _, t, y = table[trace["name"]]
        k = trace["k"]
        p, covariance = optimize.curve_fit(decay, t, y, p0=[1, 1.3 * k["value"], 0], xtol=1e-14, ftol=1e-14,
                                           gtol=1e-14, maxfev=100000)
        assert p[1] == pytest.approx(k["value"], rel=1e-5), trace["name"]
        assert np.sqrt(covariance[1, 1]) == pytest.approx(k["se"], rel=1e-5), trace["name"]


def test_the_sources_own_way_gives_the_same_activation_enthalpy_within_its_error(expected):
    # The source pools a temperature's runs in one exponential fit and draws an
    # unweighted straight line through R·(ln(k/T) − ln(kB/h)) against 1/T.
    by_temperature = {}
    for T, t, y in runs().values():
        pooled = by_temperature.setdefault(T, ([], []))
        pooled[0].extend(t)
        pooled[1].extend(y)
    x, ln_k_per_T = [], []
    for T, (t, y) in sorted(by_temperature.items()):
        p, _ = optimize.curve_fit(decay, np.array(t), np.array(y), p0=[1, 1e-5 * 2 ** ((T - 10) / 5), 0], maxfev=100000)
        x.append(1 / (T + 273.15))
        ln_k_per_T.append(np.log(p[1] * x[-1]))
    design = np.column_stack([x, np.ones_like(x)])
    line, residuals, _, _ = np.linalg.lstsq(design, ln_k_per_T, rcond=None)
    slope_se = np.sqrt(residuals[0] / (len(x) - 2) * np.linalg.inv(design.T @ design)[0, 0])
    R = 8.314462618e-3
    source_dH, source_se = -line[0] * R, slope_se * R
    ours = expected["eyring"]["dH"]
    assert abs(source_dH - ours["value"]) < 2 * np.hypot(source_se, ours["se"])
    assert abs(source_dH - expected["global"]["dH"]["value"]) < 2 * np.hypot(source_se, expected["global"]["dH"]["se"])


if __name__ == "__main__" and "--write" in sys.argv:
    EXPECTED.write_text(json.dumps(expected_of(*cli_answer()), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
