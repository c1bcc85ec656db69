"""Bad input: each a clear exception naming what is wrong, never a crash."""

import numpy as np
import pytest

import ardelvik
from conftest import DITHIONATE_K, DITHIONATE_T

NAN, INF = float("nan"), float("inf")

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
    (lambda: ardelvik.rate_text(1, ["1", "1", "1"], ".."), ValueError, "ein Zeichen, nicht '..'", "a separator"),
    (lambda: ardelvik.rate_text(1, ["1", "1", "1"], "€"), ValueError, "ein Zeichen", "a separator of two bytes"),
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
