"""The conformance corpus read by ardelvik-cli fit and by ardelvik.read_points,
each against the document's answer written down beside the case (README.md).
Both run under a German locale, as the answers were written: "," usual."""

import json
import os
import pathlib
import subprocess

import pytest

CASES = pathlib.Path(__file__).parent / "cases"
INPUTS = sorted(path for path in CASES.iterdir() if path.suffix not in (".json", ".choices"))


def answer(path):
    return json.loads(pathlib.Path(str(path) + ".json").read_text(encoding="utf-8"))


def first_bad(expected):
    """The message of a program that stops at the first bad cell (the corpus has none in rows left out)."""
    bad = expected["bad"][0]
    return f"Zeile {bad['line']}, Spalte {bad['column']}: {bad['message']}"


def cli(path, output_format="json"):
    program = os.environ.get("ARDELVIK_CLI")
    if not program:
        pytest.skip("ARDELVIK_CLI is not set: the CLI runner needs ardelvik-cli")
    environment = dict(os.environ, LC_ALL="de_DE.UTF-8")
    return subprocess.run([program, "fit", str(path), "--method", "relative", "--format", output_format],
                          capture_output=True, text=True, env=environment)


@pytest.mark.parametrize("path", INPUTS, ids=[path.name for path in INPUTS])
def test_cli_reads_the_case_as_the_document(path):
    expected = answer(path)
    run = cli(path)
    if "error" in expected:
        assert run.returncode == 1
        assert run.stderr == f"{path}: {expected['error']}.\n"
        return
    if expected["bad"]:
        assert run.returncode == 1
        assert run.stderr.startswith(f"{path}: {first_bad(expected)}"), run.stderr
        return
    for note in expected["notes"]:
        assert f"{path}: {note}" in run.stderr
    if "failure" in expected["fit"]:
        return  # the guard is the document's; the CLI has no bad rows to count here
    document = json.loads(run.stdout)
    assert run.returncode == 0, run.stderr
    assert document["n"] == expected["fitted"] and document["leftOut"] == expected["leftOut"]
    assert document["units"] == {"T": expected["units"]["T"], "k": expected["units"]["k"]}
    fit = document["fits"][0]
    assert (fit["dH"]["value"], fit["dS"]["value"]) == (expected["fit"]["dH"], expected["fit"]["dS"])
    assert cli(path, "text").stdout == expected["texts"]["summary"]


@pytest.mark.parametrize("path", INPUTS, ids=[path.name for path in INPUTS])
def test_python_reads_the_case_as_the_document(path, monkeypatch):
    monkeypatch.setenv("LC_ALL", "de_DE.UTF-8")
    import ardelvik

    expected = answer(path)
    if "error" in expected:
        with pytest.raises(ardelvik.InputError) as raised:
            ardelvik.read_points(path)
        assert str(raised.value) == f"{path}: {expected['error']}"
        return
    if expected["bad"]:
        with pytest.raises(ardelvik.InputError) as raised:
            ardelvik.read_points(path)
        assert str(raised.value) == f"{path}: {first_bad(expected)}"
        return
    points = ardelvik.read_points(path)
    assert list(points.notes) == expected["notes"]
    assert len(points.T) == expected["fitted"] and points.left_out == expected["leftOut"]
    assert points.units == {"T": expected["units"]["T"], "k": expected["units"]["k"]}
    if points.u_k is None and "dH" in expected["fit"]:
        fit = ardelvik.fit(points.T, points.k, "relative")
        assert (fit.dH.value, fit.dS.value) == (expected["fit"]["dH"], expected["fit"]["dS"])
        assert fit.text() == expected["texts"]["sections"]
        assert repr(fit) == f"<ardelvik.FitResult\n{fit.text('.')}>"
