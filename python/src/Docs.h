// The module's docstrings: what help(ardelvik.<name>) shows.
#pragma once

namespace pyardelvik::docs {

inline constexpr const char* Rate = R"doc(rate(*, errors="raise", **entries)

k from one panel's entries as Numbers (floats), computed as the window computes
it: in the 80-bit extended format, one rounded step at a time, only the result
rounded to a float. The keywords choose the panel:

    rate(dH=, dS=, T=)          k at T from dH (kJ/mol) and dS (J/(mol K))
    rate(k1=, T1=, dS=, T2=)    k2 at T2 from k1 at T1 and dS
    rate(k1=, T1=, dH=, T2=)    k2 at T2 from k1 at T1 and dH

Temperatures in degrees Celsius, k in L/(mol s). Each entry is a number or an
array-like; arrays broadcast as in numpy, and the result is then a float64
array of their shape (a float for scalars only). The interpreter is released
while an array computes.

A fault raises ardelvik.InvalidOperationError, ZeroDivideError or
OverflowError with the program's German message; a NaN or infinite entry
raises ConversionError. For arrays the exception's `index` names the first
failing element. With errors="nan" every failing element is NaN instead.

>>> ardelvik.rate(dH=80, dS=-50, T=25)
0.00014658152...
>>> ardelvik.rate(dH=80, dS=-50, T=[25, 35])
array([0.00014658, 0.00043181])
>>> ardelvik.rate(dH=-1687, dS=0, T=25)
Traceback (most recent call last):
ardelvik._errors.OverflowError: Gleitkommaüberlauf
>>> ardelvik.rate(k1=[1.466e-4, 0], T1=25, dS=-50, T2=35, errors="nan")
array([0.00043181,        nan])
)doc";

inline constexpr const char* RateText = R"doc(rate_text(panel, entries, decimal_separator=None)

The result field's text after the panel's "Rechnen", from the fields' texts,
exactly as the window and `ardelvik-cli rate` show it. `panel` is 1, 2 or 3;
`entries` the input texts in reading order, or a dict by name (panel 1: dH, dS,
T; 2: k1, T1, dS, T2; 3: k1, T1, dH, T2). Texts are read with
`decimal_separator`, by default the locale's (LC_ALL, LC_NUMERIC, LANG).

Failures raise the program's exceptions: ConversionError for the topmost text
that is no number ("'abc' ist kein gültiger Gleitkommawert"), and the
arithmetic faults.

>>> ardelvik.rate_text(1, ["80", "-50", "25"], decimal_separator=",")
'1,466E-04'
>>> ardelvik.rate_text(2, {"k1": "1.466E-4", "T1": "25", "dS": "-50", "T2": "35"}, ".")
'4.318E-04'
)doc";

inline constexpr const char* ParseNumber = R"doc(parse_number(text, decimal_separator=None)

The Number (float) an entry field yields for `text`: the window's entry
grammar, correctly rounded. A text that is no number raises ConversionError;
one beyond the float range OverflowError.

>>> ardelvik.parse_number(" -1,5 ", ",")
-1.5
>>> ardelvik.parse_number("1.5", ",")
Traceback (most recent call last):
ardelvik._errors.ConversionError: '1.5' ist kein gültiger Gleitkommawert
)doc";

inline constexpr const char* FormatResult = R"doc(format_result(k, decimal_separator=None)

The text a result field shows for `k`: four significant digits, at least two
exponent digits.

>>> ardelvik.format_result(1.4658153e-4, ",")
'1,466E-04'
>>> ardelvik.format_result(float("inf"))
'INF'
)doc";

inline constexpr const char* Table = R"doc(table(*, decimal_separator=None, **entries)

Rows over a temperature range, as `ardelvik-cli table`: the keywords of one
panel as texts (see rate), one temperature a range "start:stop:step" in
degrees Celsius. A list of TableRow(T_text, text, T, k): the temperature's
text and the result field's text, or the failure's text for that row (k then
None). A bad entry raises once, before any row.

>>> for row in ardelvik.table(dH="80", dS="-50", T="15:45:10", decimal_separator=","):
...     print(row.T_text, row.text)
15 4,623E-05
25 1,466E-04
35 4,318E-04
45 1,190E-03
)doc";

inline constexpr const char* FitResultClass = R"doc(The result of a fit.

dH and dS (Ea and lnA for arrhenius) as Estimate(value, se, ci95); se and
ci95 are None for two points. dG is GibbsEnergy(T, value, se, ci95) at the
temperature asked for (the middle of the data's range by default). Also:
correlation, covariance (2x2 numpy array, None for two points), r2,
residuals (numpy, in residual_unit), n, units, constants, the points (T, k),
to_dict() as the entry of `ardelvik-cli fit --format json`, and plot().
)doc";

inline constexpr const char* GibbsEnergyAt = R"doc(dG_at(T)

ΔG‡ at T (degrees Celsius) from this fit, with its standard error.
)doc";

inline constexpr const char* Line = R"doc(line(inverse_kelvin)

The fitted ln(k/T) at x = 1/T (1/K), for every element of the array-like x.
)doc";

inline constexpr const char* Band = R"doc(band(inverse_kelvin)

The half-width of the 95 % confidence band of line() at every x; NaN for a
fit of two points, which has none.
)doc";

inline constexpr const char* ToDict = R"doc(to_dict()

The fit as the entry of `ardelvik-cli fit --format json` in its "fits" list,
every number the same double: method, the two parameters (value, se, ci95),
correlation, dG (T, value, se), r2, residuals; None where the JSON has null.
)doc";

inline constexpr const char* Fit = R"doc(fit(T, k, method="relative", *, T_unit="C", k_unit=None, constants="ardelvik", at=None)

Activation parameters fitted to rate constants k measured at temperatures T,
as the analysis window and `ardelvik-cli fit` fit them. T and k are
array-likes of equal length (lists, numpy arrays, pandas Series). Methods:
eyring, gibbs, nonlinear, relative (weights 1/k², the default), arrhenius.
T_unit: "C" or "K". k_unit: the unit k was measured in, as `--k-unit` takes it
("1/s", "1/min", "L/(mol·s)", "M^-1 s^-1", "cm³/(molecule·s)", …; None:
L/(mol·s)); k is converted to seconds and mol/L before the fit, so dH, dS and
dG refer to those (standard state 1 mol/L), while ln A is given in k's unit.
constants: "ardelvik" (the window's) or "codata2018". at: the temperature of
dG in °C (a number, or a text as a field holds it). The result's T and k are
the points as fitted, in °C and in seconds and mol/L.

Bad data raise ardelvik.InputError with the program's message ("Punkt 3: k
muss größer als 0 sein"); an unknown method or constants ValueError. The
interpreter is released while the fit runs.

>>> T = [50, 55, 60, 65, 70, 75, 80, 85, 90]
>>> k = [9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4]
>>> result = ardelvik.fit(T, k, "eyring", at=25)
>>> round(result.dH.value, 2), round(result.dH.se, 2)
(120.27, 0.15)
>>> result.dG
GibbsEnergy(T=25.0, value=116.89..., se=0.0199..., ci95=(...))
)doc";

inline constexpr const char* FitAll = R"doc(fit_all(T, k, *, T_unit="C", k_unit=None, constants="ardelvik", at=None)

fit() by every method, as a list in the order eyring, gibbs, nonlinear,
relative, arrhenius; the first failure raises.
)doc";

inline constexpr const char* ReadPoints = R"doc(read_points(path, decimal_separator=None)

The points of a file as `ardelvik-cli fit` and the analysis window read it
(T and k, a header line that may name their units), as a tuple of numpy arrays
(T, k) in °C and in seconds and mol/L, whatever units the header names. A bad line
raises ardelvik.InputError naming the file, line and column:
"daten.csv: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein".
)doc";

}  // namespace pyardelvik::docs
