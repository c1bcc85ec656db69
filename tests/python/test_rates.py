"""rate and rate_text against the core: every panel case, and arrays bit for bit
against the core's formula in a plain C++ loop."""

import numpy as np
import pytest

import ardelvik
from conftest import FAULT_CLASSES, oracle

PANEL_KEYS = {1: ("dH", "dS", "T"), 2: ("k1", "T1", "dS", "T2"), 3: ("k1", "T1", "dH", "T2")}


def test_rate_text_equals_the_core_on_every_panel_case(panel_cases):
    assert panel_cases, "the core's panel cases are empty"
    for case in panel_cases:
        expected = case["result"]
        if ":" in expected:
            name, message = expected.split(": ", 1)
            with pytest.raises(FAULT_CLASSES[name]) as raised:
                ardelvik.rate_text(case["panel"], case["inputs"], ",")
            assert str(raised.value) == message, case
        else:
            assert ardelvik.rate_text(case["panel"], case["inputs"], ",") == expected, case


def test_rate_text_takes_entries_by_name_as_in_reading_order(panel_cases):
    for case in panel_cases:
        if ":" in case["result"]:
            continue
        by_name = dict(zip(PANEL_KEYS[case["panel"]], case["inputs"]))
        assert ardelvik.rate_text(case["panel"], by_name, ",") == case["result"], case


def random_entries(panel, count, rng):
    """Entries over the ranges users type, with values that fault mixed in."""
    T = rng.uniform(-50, 300, count)
    if panel == 1:
        columns = [rng.uniform(-200, 400, count), rng.uniform(-300, 300, count), T]
        columns[0][::97] = -1687  # overflow
    else:
        k1 = 10.0 ** rng.uniform(-12, 6, count)
        k1[::89] = 0.0  # division by zero
        k1[::83] *= -1  # invalid for panel 3, and for panel 2 with T1 above -273.15
        T2 = rng.uniform(-50, 300, count)
        T2[::79] = -300.0  # ln of a negative kelvin
        middle = rng.uniform(-300, 300, count) if panel == 2 else rng.uniform(-200, 400, count)
        columns = [k1, T, middle, T2]
    return columns


# None: the default, one thread for these 2,000 elements; 3 and 7 split them unevenly.
@pytest.mark.parametrize("threads", [None, 1, 2, 3, 7])
@pytest.mark.parametrize("panel", [1, 2, 3])
def test_arrays_equal_the_core_loop_bit_for_bit_faults_as_nan(panel, threads):
    rng = np.random.default_rng(panel)
    columns = random_entries(panel, 2000, rng)
    rows = "\n".join(" ".join(float.hex(float(c[i])) for c in columns) for i in range(len(columns[0])))
    expected = oracle("rates", str(panel), stdin=rows + "\n")
    got = ardelvik.rate(errors="nan", threads=threads, **dict(zip(PANEL_KEYS[panel], columns)))
    assert got.shape == (2000,)
    faults = 0
    for i, (value, core) in enumerate(zip(got, expected)):
        if core in FAULT_CLASSES:
            faults += 1
            assert np.isnan(value), (i, core)
        else:
            assert float.hex(float(value)) == float.hex(float.fromhex(core)), i
    assert faults > 0, "the sample holds no fault, so errors='nan' went untested"


@pytest.mark.parametrize("panel", [1, 2, 3])
def test_errors_raise_reports_the_first_fault_with_its_index(panel):
    columns = random_entries(panel, 500, np.random.default_rng(10 + panel))
    nan_results = ardelvik.rate(errors="nan", **dict(zip(PANEL_KEYS[panel], columns)))
    first = int(np.flatnonzero(np.isnan(nan_results))[0])
    scalar_entries = {key: float(c[first]) for key, c in zip(PANEL_KEYS[panel], columns)}
    with pytest.raises(ardelvik.MathError) as scalar:
        ardelvik.rate(**scalar_entries)
    for threads in (1, 2, 8):  # the first fault lies in the first part; in every part, faults lie
        with pytest.raises(type(scalar.value)) as raised:
            ardelvik.rate(threads=threads, **dict(zip(PANEL_KEYS[panel], columns)))
        assert raised.value.index == (first,), threads
        assert str(raised.value) == str(scalar.value)


def test_large_arrays_on_every_core_equal_one_thread():
    rng = np.random.default_rng(26)
    entries = dict(zip(PANEL_KEYS[1], random_entries(1, 300_000, rng)))
    one = ardelvik.rate(errors="nan", threads=1, **entries)
    assert np.array_equal(ardelvik.rate(errors="nan", **entries), one, equal_nan=True)
    with pytest.raises(ardelvik.OverflowError) as raised:
        ardelvik.rate(**entries)
    assert raised.value.index == (int(np.flatnonzero(np.isnan(one))[0]),)


@pytest.mark.parametrize("threads, error, message", [
    (0, ValueError, "threads: eine Anzahl von 1 bis 1024, nicht 0"),
    (-2, ValueError, "threads: eine Anzahl von 1 bis 1024, nicht -2"),
    (1025, ValueError, "threads: eine Anzahl von 1 bis 1024, nicht 1025"),
    (2.0, TypeError, "threads: eine ganze Zahl ab 1 oder None, nicht float"),
    (True, TypeError, "threads: eine ganze Zahl ab 1 oder None, nicht bool"),
    ("4", TypeError, "threads: eine ganze Zahl ab 1 oder None, nicht str"),
])
def test_threads_outside_their_range_are_refused_by_name(threads, error, message):
    with pytest.raises(error) as raised:
        ardelvik.rate(dH=[80, 90], dS=-50, T=25, threads=threads)
    assert str(raised.value) == message


# Each case: entries, the expected shape, and why it matters.
BROADCAST_CASES = [
    (dict(dH=80, dS=-50, T=25), None, "all scalars give a float"),
    (dict(dH=np.float64(80), dS=-50, T=np.array(25.0)), None, "numpy scalars and 0-d arrays give a float"),
    (dict(dH=80, dS=-50, T=[25, 35]), (2,), "a list broadcasts against scalars"),
    (dict(dH=[[80], [90], [100]], dS=-50, T=[0, 25, 50, 75]), (3, 4), "a column against a row"),
    (dict(dH=np.arange(80, 86)[::2], dS=-50, T=np.full(3, 25)), (3,), "a strided view is read in place"),
    (dict(dH=np.ones((2, 3), dtype=np.float32) * 80, dS=-50, T=np.int64(25)), (2, 3), "float32 and integers widen"),
    (dict(k1=[], T1=25, dS=-50, T2=35), (0,), "an empty array gives an empty array"),
]


@pytest.mark.parametrize("entries, shape, why", BROADCAST_CASES, ids=[c[2] for c in BROADCAST_CASES])
def test_broadcasting_gives_each_element_its_scalar_result(entries, shape, why):
    got = ardelvik.rate(**entries)
    if shape is None:
        assert type(got) is float
        return
    assert isinstance(got, np.ndarray) and got.dtype == np.float64 and got.shape == shape
    arrays = np.broadcast_arrays(*[np.asarray(v, dtype=np.float64) for v in entries.values()])
    for index in np.ndindex(shape):
        scalar = ardelvik.rate(**{key: float(a[index]) for key, a in zip(entries, arrays)})
        assert float.hex(float(got[index])) == float.hex(scalar), index


def test_rate_of_the_documented_example_is_the_windows_number():
    k = ardelvik.rate(dH=80, dS=-50, T=25)
    assert ardelvik.format_result(k, ",") == ardelvik.rate_text(1, ["80", "-50", "25"], ",") == "1,466E-04"


def test_a_fault_leaves_later_computations_as_on_a_fresh_start():
    before = ardelvik.rate(dH=80, dS=-50, T=[25, 35])
    with pytest.raises(ardelvik.OverflowError):
        ardelvik.rate(dH=-1687, dS=0, T=25)
    with pytest.raises(ardelvik.ZeroDivideError):
        ardelvik.rate(k1=0, T1=25, dS=-50, T2=35)
    assert np.array_equal(ardelvik.rate(dH=80, dS=-50, T=[25, 35]), before)
    assert 0.1 + 0.2 == 0.30000000000000004  # the interpreter's own arithmetic is untouched
