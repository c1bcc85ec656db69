"""Bad input: each a clear exception naming what is wrong, never a crash."""

import os
import signal
import threading

import numpy as np
import pytest

import ardelvik
from conftest import DITHIONATE_K, DITHIONATE_T

NAN, INF = float("nan"), float("inf")
T3, K3 = [50, 60, 70], [1e-3, 2e-3, 3e-3]

# call, exception, text in the message, why
BAD_CALLS = [
    (lambda: ardelvik.rate(dH=80, dS=-50), TypeError, "Die Angaben passen zu keiner Rechnung", "a panel's entry missing"),
    (lambda: ardelvik.rate(dH=80, dS=-50, T=25, T2=3), TypeError, "rate(k1=, T1=, dS=, T2=)", "entries of two panels"),
    (lambda: ardelvik.rate(dH=[1, 2], dS=[1, 2, 3], T=25), ValueError, "shape mismatch", "shapes that do not broadcast"),
    (lambda: ardelvik.rate(dH="80", dS=-50, T=25), TypeError, "dH: Zahlen erwartet", "a text where numbers go"),
    (lambda: ardelvik.rate(dH=[80, "x"], dS=-50, T=25), TypeError, "dH: Zahlen erwartet", "a text inside an array"),
    (lambda: ardelvik.rate(dH=80 + 1j, dS=-50, T=25), TypeError, "complex128", "complex numbers"),
    (lambda: ardelvik.rate(dH=[80, None], dS=-50, T=25), TypeError, "object", "None inside an array"),
    (lambda: ardelvik.rate(dH=80, dS=-50, T=NAN), ardelvik.ConversionError, "'nan' ist kein", "NaN"),
    (lambda: ardelvik.rate(dH=[80, -INF], dS=-50, T=25), ardelvik.ConversionError, "'-inf' ist kein", "infinity"),
    (lambda: ardelvik.rate(dH=80, dS=-50, T=25, errors="ignore"), ValueError, "errors: 'raise' oder 'nan'", "errors"),
    (lambda: ardelvik.rate_text(4, ["1"]), ValueError, "panel: 1, 2 oder 3, nicht 4", "no such panel"),
    (lambda: ardelvik.rate_text(1, ["80", "-50"]), ValueError, "3 Texte erwartet", "too few texts"),
    (lambda: ardelvik.rate_text(1, "80"), TypeError, "eine Folge von Texten", "one text for all"),
    (lambda: ardelvik.rate_text(1, [80, -50, 25]), TypeError, "dH: ein Text", "numbers where texts go"),
    (lambda: ardelvik.rate_text(1, {"dH": "1", "dS": "1"}), ValueError, "'T' fehlt", "a name missing"),
    (lambda: ardelvik.rate_text(1, {"dH": "1", "dS": "1", "T": "1", "k1": "1"}), ValueError,
     "'k1' gehört nicht zu dieser Rechnung", "a name of another panel"),
    (lambda: ardelvik.rate_text(1, ["1", "1", "1"], ".."), ardelvik.InputError,
     "decimal_separator: ',' oder '.', nicht '..'", "a separator"),
    (lambda: ardelvik.rate_text(1, ["1", "1", "1"], "€"), ardelvik.InputError, "',' oder '.', nicht '€'",
     "a separator of two bytes"),
    (lambda: ardelvik.format_result(5e-7, "e"), ardelvik.InputError, "decimal_separator: ',' oder '.', nicht 'e'",
     "a separator that would make '5e788E+08' of a number"),
    (lambda: ardelvik.parse_number("1", "\0"), ardelvik.InputError, "decimal_separator: ',' oder '.', nicht '\\x00'",
     "NUL as a separator, shown escaped"),
    (lambda: ardelvik.read_points("x.csv", ";"), ardelvik.InputError, "decimal_separator: ',' oder '.', nicht ';'",
     "the cell separator as decimal separator"),
    (lambda: ardelvik.parse_number("1", 1), TypeError, "decimal_separator: ',' oder '.' oder None, nicht int",
     "a number as a separator"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], "eyrin"), ValueError,
     "method: 'eyrin' gibt es nicht; möglich: eyring, gibbs, nonlinear, relative, arrhenius", "an unknown method"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], constants="CODATA2018"), ValueError,
     "constants: 'CODATA2018' gibt es nicht", "constants' names are exact"),
    (lambda: ardelvik.fit([50, 60, 70], [1e-3, 2e-3]), ValueError, "gleich viele Werte erwartet, nicht 3 und 2",
     "lengths that differ"),
    (lambda: ardelvik.fit([[50, 60]], [[1e-3, 2e-3]]), ValueError, "eine Reihe von Werten erwartet", "a 2-D T"),
    (lambda: ardelvik.fit(50, 1e-3), ValueError, "eine Reihe von Werten erwartet", "a scalar"),
    (lambda: ardelvik.fit([50, NAN], [1e-3, 2e-3]), ardelvik.InputError, "Punkt 2: T = nan ist keine endliche Zahl",
     "NaN in T"),
    (lambda: ardelvik.fit([50, 60], [1e-3, INF]), ardelvik.InputError, "Punkt 2: k = inf", "infinity in k"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 0]), ardelvik.InputError, "Punkt 2: k muss größer als 0 sein", "k = 0"),
    (lambda: ardelvik.fit([50], [1e-3]), ardelvik.InputError, "Zu wenige Messpunkte: 1", "one point"),
    (lambda: ardelvik.fit([50, 50], [1e-3, 2e-3]), ardelvik.InputError, "Alle Temperaturen sind gleich", "one T"),
    (lambda: ardelvik.fit(["50", "60"], [1e-3, 2e-3]), TypeError, "T: Zahlen erwartet", "texts for T"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], at=-300), ValueError,
     "at: '-300' ist keine gültige Temperatur: T muss über -273", "at below 0 K"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], at="abc"), ValueError, "at: 'abc' ist kein", "at as a bad text"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], at=NAN), ValueError, "at: 'nan' ist kein", "at as NaN"),
    (lambda: ardelvik.fit(DITHIONATE_T, DITHIONATE_K).line("x"), TypeError, "x: Zahlen erwartet", "line of texts"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], T_unit="F"), ValueError, "T_unit: 'F' kennt das Programm nicht",
     "an unknown temperature unit"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], k_unit="kg/s"), ValueError, "k_unit: 'kg/s' kennt das Programm nicht",
     "an unknown rate unit"),
    (lambda: ardelvik.fit([50, 60], [1e-3, 2e-3], k_unit=60), TypeError, "k_unit: ein Text", "a number as a unit"),
    (lambda: ardelvik.fit([1, 2], [1e-3, 2e-3], T_unit="K", method="eyring", at=None).dG_at(-274), ValueError,
     "T: '-274' ist keine gültige Temperatur", "dG below 0 K"),
    (lambda: ardelvik.fit(T3, K3, u_k=[1e-5, 1e-5]), ValueError,
     "u_k: eine Zahl oder so viele Werte wie k (3), nicht die Form (2,)", "u_k shorter than k"),
    (lambda: ardelvik.fit(T3, K3, u_k=[[1e-5] * 3]), ValueError, "u_k: eine Zahl oder so viele Werte wie k (3), nicht "
     "die Form (1, 3)", "u_k as a table"),
    (lambda: ardelvik.fit(T3, K3, u_k=[1e-5, -1e-5, 1e-5]), ardelvik.InputError,
     "Punkt 2, u_k: '-1e-05' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein", "a negative u_k"),
    (lambda: ardelvik.fit(T3, K3, u_k=[1e-5, 1e-5, NAN]), ardelvik.InputError,
     "Punkt 3, u_k: 'nan' ist kein gültiger Gleitkommawert", "NaN in u_k"),
    (lambda: ardelvik.fit(T3, K3, u_k=0), ardelvik.InputError, "Punkt 1, u_k: '0' ist keine gültige Unsicherheit",
     "u_k given as 0 is no weight"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e308, k_unit="cm³/(molecule·s)"), ardelvik.InputError,
     "Punkt 1, u_k: '1e+308' ist keine gültige Unsicherheit", "a u_k beyond the range once converted"),
    (lambda: ardelvik.fit(T3, K3, u_k=["1e-5"] * 3), TypeError, "u_k: Zahlen erwartet", "u_k as texts"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, u_T=[0.1, -0.1, 0.1]), ardelvik.InputError,
     "Punkt 2: u(T) muss 0 oder größer sein", "a negative u_T"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, u_T=[0.1, 0.1]), ValueError, "u_T: eine Zahl oder so viele Werte wie k",
     "u_T shorter than k"),
    (lambda: ardelvik.fit(T3, K3, u_T=0.1), ardelvik.InputError, "Punkt 1: u(T) ohne u(k)", "u_T without u_k"),
    (lambda: ardelvik.fit(T3, K3, u_k_relative=True), ValueError, "u_k fehlt", "u_k_relative without u_k"),
    (lambda: ardelvik.fit(T3, [1e-3, 0, 3e-3], u_k=5, u_k_relative=True), ardelvik.InputError,
     "Punkt 2: k muss größer als 0 sein", "a bad k is named, not its relative u_k"),
    (lambda: ardelvik.fit(T3, K3, "heat-capacity"), ardelvik.InputError,
     "Zu wenige Messpunkte: 3; diese Anpassung braucht mindestens vier", "heat-capacity with three points"),
    (lambda: ardelvik.fit([50, 50, 60, 60], K3 + [4e-3], "heat-capacity"), ardelvik.InputError,
     "Nur zwei verschiedene Temperaturen; diese Anpassung braucht mindestens drei", "heat-capacity on two T"),
    (lambda: ardelvik.fit(T3, K3, "eyring", T0=60), ValueError,
     "T0 ist die Bezugstemperatur von heat-capacity; 'eyring' hat keine", "T0 for a straight fit"),
    (lambda: ardelvik.fit(DITHIONATE_T, DITHIONATE_K, "heat-capacity", T_unit="K", T0=0), ValueError,
     "T0: '0' ist keine gültige Temperatur: T muss über 0 K liegen", "T0 at 0 K in kelvin"),
    (lambda: ardelvik.fit(T3, K3, monte_carlo=10), ardelvik.InputError, "Monte Carlo braucht Unsicherheiten",
     "Monte Carlo without uncertainties"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=-1), ardelvik.InputError,
     "Monte Carlo: die Zahl der Ziehungen muss 0 oder mehr sein", "a negative number of samples"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=10, seed=-1), ValueError,
     "seed: eine ganze Zahl von 0 bis 2**64 - 1, nicht -1", "a negative seed"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=10, seed=2**64), ValueError, "seed: eine ganze Zahl",
     "a seed beyond 64 bits"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=10, seed=True), ValueError, "nicht True", "a seed that is a bool"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=10, seed=1.5), ValueError, "nicht 1.5", "a seed that is a float"),
    (lambda: ardelvik.fit_all(T3, K3, T_unit="Kelvins"), ValueError, "T_unit: 'Kelvins' kennt das Programm nicht",
     "fit_all's units are checked alike"),
    # monte_carlo=2**31-1 grew the interpreter to gigabytes; 10**12 gave pybind's English "incompatible function arguments"
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=2**31 - 1), ardelvik.InputError,
     "Monte Carlo: die Zahl der Ziehungen darf höchstens 10000000 sein", "draws that would fill the memory"),
    (lambda: ardelvik.fit_all(T3, K3, u_k=1e-5, monte_carlo=10**12), ardelvik.InputError,
     "Monte Carlo: die Zahl der Ziehungen darf höchstens 10000000 sein", "draws beyond a C int"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=-10**30), ardelvik.InputError,
     "Monte Carlo: die Zahl der Ziehungen muss 0 oder mehr sein", "draws below 64 bits"),
    (lambda: ardelvik.fit(T3, K3, u_k=1e-5, monte_carlo=1e3), TypeError, "monte_carlo: eine ganze Zahl, nicht 1000.0",
     "draws as a float"),
    # a hundred thousand parentheses ended the interpreter by the overflow of the stack
    (lambda: ardelvik.fit(T3, K3, k_unit="(" * 100000), ardelvik.InputError,
     "k_unit: die Einheit '" + "(" * 40 + "…" + "(" * 40 + "' hat mehr als 8 Klammern ineinander", "deep nesting"),
    # a lone surrogate gave an English RuntimeError or TypeError
    (lambda: ardelvik.parse_number("1\ud800"), ardelvik.InputError,
     "text: '1\\xED\\xA0\\x80' enthält ein einzelnes Surrogat (U+D800) und ist so kein Text", "a surrogate in a text"),
    (lambda: ardelvik.rate_text(1, ["80", "-50\udcff", "25"]), ardelvik.InputError, "dS: '-50\\xED\\xB3\\xBF' enthält "
     "ein einzelnes Surrogat (U+DCFF)", "in an entry, named by its input"),
    (lambda: ardelvik.rate(**{"dH": 80, "dS\ud800": -50, "T": 25}), ardelvik.InputError, "rate: 'dS\\xED\\xA0\\x80' "
     "enthält", "in a keyword's name"),
    (lambda: ardelvik.rate_text(1, {"dH": "80", "dS\udcff": "-50", "T": "25"}), ardelvik.InputError,
     "entries: 'dS\\xED\\xB3\\xBF' enthält", "in a key of the entries"),
    (lambda: ardelvik.table(dH="80", dS="-50", T="0:10:5\ud800"), ardelvik.InputError, "T: '0:10:5\\xED\\xA0\\x80' "
     "enthält ein einzelnes Surrogat", "in a table's range"),
    (lambda: ardelvik.rate(dH=80, dS=-50, T=25, errors="nan\ud800"), ardelvik.InputError, "errors: 'nan\\xED",
     "in errors="),
    (lambda: ardelvik.fit(T3, K3, "eyring\ud800"), ardelvik.InputError, "method: 'eyring\\xED\\xA0\\x80' enthält",
     "in the method"),
    (lambda: ardelvik.fit(T3, K3, T_unit="K\ud800"), ardelvik.InputError, "T_unit: 'K\\xED", "in T's unit"),
    (lambda: ardelvik.fit(T3, K3, k_unit="1/s\ud800"), ardelvik.InputError, "k_unit: '1/s\\xED", "in k's unit"),
    (lambda: ardelvik.fit_all(T3, K3, constants="ardelvik\ud800"), ardelvik.InputError, "constants: 'ardelvik\\xED",
     "in the constants"),
    (lambda: ardelvik.fit(T3, K3, at="25\ud800"), ardelvik.InputError, "at: '25\\xED", "in at as a text"),
    (lambda: ardelvik.rate_text(1, ["80", "-50", "25"], ",\ud800"), ardelvik.InputError, "decimal_separator: "
     "',\\xED\\xA0\\x80' enthält", "in the separator"),
    # masked arrays lost their mask silently
    (lambda: ardelvik.fit(np.ma.masked_array(T3, [0, 1, 0]), K3), TypeError,
     "T: ein maskiertes Array (numpy.ma), dessen Maske hier verloren ginge", "a masked T"),
    (lambda: ardelvik.fit(T3, K3, u_k=np.ma.masked_invalid([1e-5, NAN, 1e-5])), TypeError,
     "u_k: ein maskiertes Array", "a masked u_k"),
    (lambda: ardelvik.rate(dH=np.ma.masked_greater([80, 900], 100), dS=-50, T=25), TypeError,
     "dH: ein maskiertes Array", "a masked entry of rate"),
]


@pytest.mark.parametrize("call, error, text, why", BAD_CALLS, ids=[c[3] for c in BAD_CALLS])
def test_bad_input_raises_a_clear_exception(call, error, text, why):
    with pytest.raises(error) as raised:
        call()
    assert text in str(raised.value)


def test_every_failure_is_an_ardelvik_error_or_a_builtin_one():
    assert issubclass(ardelvik.ConversionError, ValueError) and issubclass(ardelvik.InputError, ValueError)
    assert issubclass(ardelvik.ZeroDivideError, ZeroDivisionError)
    import builtins
    assert issubclass(ardelvik.OverflowError, builtins.OverflowError)
    for cls in (ardelvik.ConversionError, ardelvik.InvalidOperationError, ardelvik.ZeroDivideError,
                ardelvik.OverflowError, ardelvik.InputError):
        assert issubclass(cls, ardelvik.Error)


def test_a_nan_entry_names_its_input_and_element():
    with pytest.raises(ardelvik.ConversionError) as raised:
        ardelvik.rate(dH=[[80, 80], [80, 80]], dS=[[0, 0], [0, NAN]], T=25)
    assert (raised.value.entry, raised.value.index) == ("dS", (1, 1))
    assert raised.value.__notes__ == ["bei dS, Element (1, 1)"]


def test_random_arrays_with_specials_never_crash_and_agree_with_scalars():
    # A fuzz-like pass: random values, a share of them NaN, infinite, zero,
    # huge or tiny, in random shapes; errors="nan" must give each element what
    # its scalar call gives, and errors="raise" the first of those failures.
    rng = np.random.default_rng(2026)
    specials = np.array([NAN, INF, -INF, 0.0, -0.0, 1e308, -1e308, 5e-324, -273.15, -1687.0])
    keys = [("dH", "dS", "T"), ("k1", "T1", "dS", "T2"), ("k1", "T1", "dH", "T2")]
    for _ in range(60):
        names = keys[rng.integers(3)]
        shape = tuple(rng.integers(1, 5, rng.integers(1, 3)))
        entries = {}
        for name in names:
            values = rng.normal(0, 10.0 ** rng.integers(0, 4), shape)
            mask = rng.random(shape) < 0.2
            values[mask] = rng.choice(specials, mask.sum())
            entries[name] = values
        got = ardelvik.rate(errors="nan", **entries)
        first_failure = None
        for index in np.ndindex(shape):
            try:
                expected = ardelvik.rate(**{n: float(v[index]) for n, v in entries.items()})
            except ardelvik.Error as failure:
                assert np.isnan(got[index])
                first_failure = first_failure or (index, type(failure))
                continue
            assert float.hex(float(got[index])) == float.hex(expected)
        if first_failure:
            with pytest.raises(first_failure[1]) as raised:
                ardelvik.rate(**entries)
            assert raised.value.index == first_failure[0]


# file text, read_points' keywords, exception, message, why
BAD_FILES = [
    ("T in K;k\n300;1e-3\n310;2e-3\n", dict(T_unit="C"), ardelvik.InputError,
     "Zeile 1, Spalte 1: die Kopfzeile nennt K, angegeben ist aber °C", "a unit that contradicts the header"),
    ("T;k;u(k)\n50;1e-3;1e-4\n60;2e-3;0\n", {}, ardelvik.InputError,
     "Zeile 3, Spalte 3: '0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein", "a u(k) of 0"),
    ("T;k\n50;1e-3\n60;2e-3\n", dict(k_unit="kg/s"), ValueError, "k_unit: 'kg/s' kennt das Programm nicht",
     "an unknown rate unit"),
    ("T;k\n50;1e-3\n60;2e-3\n", dict(T_unit=1), TypeError, "T_unit", "a number as a unit"),
    ("T;k in " + "(" * 100000 + "1/s" + ")" * 100000 + "\n50;1e-3\n60;2e-3\n", {}, ardelvik.InputError,
     "Zeile 1, Spalte 2: 'k in " + "(" * 35 + "…" + ")" * 40 + "': die Einheit '" + "(" * 40 + "…" + ")" * 40
     + "' hat mehr als 8 Klammern ineinander", "a header of a hundred thousand parentheses"),
    ("T;k\n50;1\x00\n60;2e-3\n", {}, ardelvik.InputError, "Zeile 2, Spalte 2: '1\\x00' ist kein gültiger "
     "Gleitkommawert", "a NUL byte in a cell, shown escaped"),
]


@pytest.mark.parametrize("text, keywords, error, message, why", BAD_FILES, ids=[c[4] for c in BAD_FILES])
def test_read_points_refuses(tmp_path, text, keywords, error, message, why):
    path = tmp_path / "daten.csv"
    path.write_text(text, encoding="utf-8")
    with pytest.raises(error) as raised:
        ardelvik.read_points(path, ".", **keywords)
    assert message in str(raised.value)


def test_unaligned_arrays_give_the_bits_of_aligned_ones():
    # A view at an odd offset made misaligned loads (UBSan); such arrays are copied where they come in.
    def unaligned(values):
        array = np.frombuffer(b"\0" + np.asarray(values, float).tobytes(), float, offset=1)
        assert not array.flags.aligned
        return array

    T, k = np.array(DITHIONATE_T), np.array(DITHIONATE_K)
    assert ardelvik.fit(unaligned(T), unaligned(k), "eyring", u_k=unaligned(0.03 * k)).to_dict() == \
        ardelvik.fit(T, k, "eyring", u_k=0.03 * k).to_dict()
    assert ardelvik.rate(dH=unaligned([80, 90]), dS=unaligned([-50, -40]), T=25).tobytes() == \
        ardelvik.rate(dH=[80, 90], dS=[-50, -40], T=25).tobytes()


def test_a_masked_array_that_masks_nothing_loses_nothing():
    unmasked = np.ma.masked_array(DITHIONATE_T)
    assert ardelvik.fit(unmasked, DITHIONATE_K).to_dict() == ardelvik.fit(DITHIONATE_T, DITHIONATE_K).to_dict()


def test_ctrl_c_ends_a_long_monte_carlo_fit():
    # The fit runs with the interpreter released; the signal's handler runs between two draws and its
    # exception ends the fit. Ten million draws would take minutes: the test's timeout catches a fit not ended.
    class Interrupted(Exception):
        pass

    def interrupted(signum, frame):
        raise Interrupted

    previous = signal.signal(signal.SIGINT, interrupted)
    timer = threading.Timer(0.2, os.kill, (os.getpid(), signal.SIGINT))
    try:
        timer.start()
        with pytest.raises(Interrupted):
            ardelvik.fit_all(DITHIONATE_T, DITHIONATE_K, u_k=1e-7, monte_carlo=10**7)
    finally:
        timer.cancel()
        signal.signal(signal.SIGINT, previous)
    assert ardelvik.fit(DITHIONATE_T, DITHIONATE_K, u_k=1e-7, monte_carlo=10).monte_carlo  # and the module goes on


def test_a_file_name_of_undecodable_bytes_is_shown_escaped(tmp_path):
    # Python holds such a name with surrogates, which UTF-8 cannot; the message gave a RuntimeError.
    path = os.fsdecode(os.fsencode(tmp_path) + b"/daten\xff.csv")
    with open(path, "w", encoding="utf-8") as file:
        file.write("T;k\n50;1e-3\n")
    with pytest.raises(ardelvik.InputError) as raised:
        ardelvik.read_points(path, ",")
    assert "daten\\udcff.csv: Zu wenige Messpunkte: 1" in str(raised.value)
