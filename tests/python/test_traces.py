"""Kinetic traces from Python: fit_trace against NIST's Misra1a (certified
values, https://www.itl.nist.gov/div898/strd/nls/data/misra1a.shtml), the
bad-input messages, and fit_traces equal to `ardelvik-cli traces --format json`
to the bit, per trace, per condition, two-step and global."""

import json
import os
import pathlib
import subprocess

import numpy as np
import pytest

import ardelvik

DATA = pathlib.Path(__file__).resolve().parent.parent / "traces" / "simulated-wide.csv"
MISRA_X = [77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8, 378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0]
MISRA_Y = [10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02, 44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78]


def test_fit_trace_gives_misra1a_certified_values():
    fit = ardelvik.fit_trace(MISRA_X, MISRA_Y, y0=0)
    assert fit.k.value == pytest.approx(5.5015643181e-04, rel=5e-7)
    assert fit.k.se == pytest.approx(7.2668688436e-06, rel=5e-7)
    assert fit.parameters["yinf"].value == pytest.approx(2.3894212918e02, rel=5e-7)
    assert fit.parameters["yinf"].se == pytest.approx(2.7070075241e00, rel=5e-7)
    assert fit.parameters["y0"].se is None  # given, not fitted
    assert fit.residuals == pytest.approx(np.array(MISRA_Y) - fit.curve(MISRA_X), abs=1e-12)


def test_t_unit_scales_time_and_dead_time():
    t_ms = np.linspace(0, 5000, 120)
    y = 1 + np.exp(-0.8 * t_ms / 1000) + 1e-3 * np.cos(t_ms)
    in_s = ardelvik.fit_trace(t_ms / 1000, y, dead_time=0.5)
    in_ms = ardelvik.fit_trace(t_ms, y, t_unit="ms", dead_time=500)
    assert in_ms.k.value == pytest.approx(in_s.k.value, rel=1e-8)  # times rounded apart, the solver stops as close
    assert in_ms.n == in_s.n < 120


@pytest.mark.parametrize("call, error, message", [
    (lambda: ardelvik.fit_trace([0, 1, 2], [1, 0.5, 0.3]), ardelvik.InputError,
     "Kurve 'Kurve': zu wenige Punkte für exp1: 3, gebraucht werden mindestens 4"),
    (lambda: ardelvik.fit_trace([0, 1, 2, 3], [1, 2, 3, 4], "exp3"), ValueError,
     "model: 'exp3' gibt es nicht; möglich: exp1, exp2, second-order, initial-rate"),
    (lambda: ardelvik.fit_trace([0, 1, 2, 3], [1, 2, 3, 4], t_unit="d"), ValueError,
     "t_unit: 'd' kennt das Programm nicht; möglich: s, ms, µs, min, h"),
    (lambda: ardelvik.fit_traces("t;A;T\n0;x;25\n", decimal_separator=","), ardelvik.Error,
     "Tabelle: Zeile 2, Spalte 2: 'x' ist kein gültiger Gleitkommawert"),
])
def test_bad_input_says_what_and_where(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert message in str(raised.value)


def cli_json():
    program = os.environ.get("ARDELVIK_CLI")
    if not program:
        pytest.fail("ARDELVIK_CLI is not set: run the tests through ctest")
    done = subprocess.run([program, "--decimal-separator", ",", "traces", "--global", "--format", "json", str(DATA)],
                          capture_output=True, text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def test_fit_traces_equals_the_command_line_to_the_bit():
    expected = cli_json()
    result = ardelvik.fit_traces(str(DATA), global_fit=True, decimal_separator=",")
    assert result.names == [trace["name"] for trace in expected["traces"]]
    assert list(result.k) == [trace["k"]["value"] for trace in expected["traces"]]
    assert list(result.u_k) == [trace["k"]["se"] for trace in expected["traces"]]
    assert [tuple(trace.k_profile) for trace in result.traces] == [tuple(t["kProfile"]) for t in expected["traces"]]
    assert list(result.condition_k) == [c["k"]["value"] for c in expected["conditions"]]
    eyring = next(entry for entry in expected["eyring"]["fits"] if entry["method"] == "eyring")
    assert result.eyring.dH.value == eyring["dH"]["value"]
    assert result.eyring.dH.se == eyring["dH"]["se"]
    assert result.global_fit["dH"].value == expected["global"]["dH"]["value"]
    assert result.global_fit["dS"].se == expected["global"]["dS"]["se"]
    assert [a["agrees"] for a in result.global_fit["agreement"]] == [True, True]
    assert result.to_records()[0] == {"name": "15 °C", "T": 15.0, "c": None, "k": result.k[0], "u_k": result.u_k[0],
                                      "error": None}
