"""parse_number, format_result and table: the window's texts."""

import pytest

import ardelvik

# text, separator, the Number or the exception, why
PARSE_CASES = [
    (" -1,5 ", ",", -1.5, "spaces around an entry are the grammar's"),
    (",5", ",", 0.5, "a mantissa may start with the separator"),
    ("1e", ",", 1.0, "an exponent without digits is 0"),
    ("1e-400", ",", 0.0, "below the range rounds to zero silently"),
    ("0.1", ".", 0.1, "correctly rounded"),
    ("1.5", ",", ardelvik.ConversionError, "the other separator is no number"),
    ("nan", ".", ardelvik.ConversionError, "words are rejected"),
    ("1e400", ".", ardelvik.OverflowError, "beyond the float range, as a field reports it"),
]


@pytest.mark.parametrize("text, separator, expected, why", PARSE_CASES, ids=[c[3] for c in PARSE_CASES])
def test_parse_number(text, separator, expected, why):
    if isinstance(expected, type):
        with pytest.raises(expected):
            ardelvik.parse_number(text, separator)
    else:
        assert float.hex(ardelvik.parse_number(text, separator)) == float.hex(expected)


def test_a_rejected_text_is_quoted_whole_in_the_message():
    with pytest.raises(ardelvik.ConversionError, match="^' 1 e3' ist kein gültiger Gleitkommawert$"):
        ardelvik.parse_number(" 1 e3", ".")


# k, separator, text, why
FORMAT_CASES = [
    (1.4658153e-4, ",", "1,466E-04", "four digits, two exponent digits"),
    (1.0585, ".", "1.059E+00", "rounded to 18 digits first, as the window"),
    (1e100, ".", "1.000E+100", "three exponent digits where needed"),
    (-0.0, ".", "0.000E+00", "negative zero shows as zero"),
    (float("inf"), ".", "INF", "infinities are named"),
]


@pytest.mark.parametrize("k, separator, text, why", FORMAT_CASES, ids=[c[3] for c in FORMAT_CASES])
def test_format_result(k, separator, text, why):
    assert ardelvik.format_result(k, separator) == text


@pytest.mark.parametrize("locale, separator", [("de_DE.UTF-8", ","), ("C", ".")])
def test_the_locales_separator_by_default(monkeypatch, locale, separator):
    monkeypatch.setenv("LC_ALL", locale)
    assert ardelvik.rate_text(1, ["80", "-50", "25"]) == f"1{separator}466E-04"
    assert ardelvik.parse_number(f"2{separator}5") == 2.5


def test_table_rows_are_the_panels_results_row_by_row():
    rows = ardelvik.table(k1="1,466E-4", T1="25", dS="-50", T2="15:45:10", decimal_separator=",")
    assert [(r.T_text, r.text) for r in rows] == [
        ("15", "4,623E-05"), ("25", "1,466E-04"), ("35", "4,318E-04"), ("45", "1,190E-03")]
    for row in rows:
        assert row.text == ardelvik.rate_text(2, ["1,466E-4", "25", "-50", row.T_text], ",")
        assert ardelvik.format_result(row.k, ",") == row.text


def test_a_failing_row_costs_only_its_row():
    rows = ardelvik.table(k1="1e-3", T1="25", dS="-50", T2="-280:-260:10", decimal_separator=".")
    assert [(r.T_text, r.text, r.k) for r in rows][0] == ("-280", "Ungültige Gleitkommaoperation.", None)
    assert rows[-1].k is not None


# entries, exception, message start, why
TABLE_ERRORS = [
    (dict(dH="80", dS="-50", T="25"), ValueError, "Eine Temperatur fehlt als Bereich", "no range"),
    (dict(dH="0:1:1", dS="-50", T="25"), ValueError, "dH ist keine Temperatur", "a range that is no temperature"),
    (dict(k1="1", T1="0:1:1", dS="0", T2="0:1:1"), ValueError, "Nur eine Temperatur", "two ranges"),
    (dict(dH="x", dS="-50", T="0:10:5"), ardelvik.ConversionError, "'x' ist kein", "a bad entry, once"),
    (dict(dH="80", dS="-50", T="0:10:0"), ardelvik.InputError, "Die Schrittweite darf nicht 0 sein", "no step"),
    (dict(dH=80, dS="-50", T="0:10:5"), TypeError, "dH: ein Text", "texts as the field holds them"),
]


@pytest.mark.parametrize("entries, error, start, why", TABLE_ERRORS, ids=[c[3] for c in TABLE_ERRORS])
def test_table_refuses(entries, error, start, why):
    with pytest.raises(error) as raised:
        ardelvik.table(decimal_separator=".", **entries)
    assert str(raised.value).startswith(start)
