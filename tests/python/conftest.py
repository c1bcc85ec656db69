"""What every test of the module shares: the package under test, the core's
own results, and a guard that a run which collects nothing fails loudly."""

import json
import os
import pathlib
import subprocess
import sys

import pytest

import ardelvik

DITHIONATE_T = [50.0, 55.0, 60.0, 65.0, 70.0, 75.0, 80.0, 85.0, 90.0]
DITHIONATE_K = [9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4]
METHODS = ["eyring", "gibbs", "nonlinear", "relative", "arrhenius"]  # fit_all's, in its order
ALL_METHODS = METHODS + ["heat-capacity"]
FAULT_CLASSES = {
    "EConvertError": ardelvik.ConversionError,
    "EInvalidOp": ardelvik.InvalidOperationError,
    "EZeroDivide": ardelvik.ZeroDivideError,
    "EOverflow": ardelvik.OverflowError,
}


def pytest_configure(config):
    # An installed copy of the package would pass for the one just built.
    expected = os.environ.get("ARDELVIK_PYTHON_DIR")
    if expected:
        loaded = pathlib.Path(ardelvik.__file__).resolve().parent.parent
        if loaded != pathlib.Path(expected).resolve():
            raise pytest.UsageError(f"ardelvik loaded from {loaded}, not from the build's {expected}")


def pytest_sessionfinish(session, exitstatus):
    # pytest ends with 5 when it collects nothing; say why, so that a renamed file
    # or a wrong folder fails the run in the open instead of in a bare exit code.
    if session.testscollected == 0:
        sys.stderr.write("\nKeine Tests gesammelt: die Testdateien fehlen oder wurden nicht gefunden.\n")
        session.exitstatus = pytest.ExitCode.NO_TESTS_COLLECTED


def oracle(*arguments, stdin=""):
    """The output lines of the core's own program (core_oracle)."""
    program = os.environ.get("ARDELVIK_CORE_ORACLE")
    if not program:
        pytest.fail("ARDELVIK_CORE_ORACLE is not set: run the tests through ctest")
    done = subprocess.run([program, *arguments], input=stdin, capture_output=True, text=True, check=True)
    return done.stdout.splitlines()


@pytest.fixture(scope="session")
def panel_cases():
    return [json.loads(line) for line in oracle("panel-cases")]
