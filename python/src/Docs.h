// The module's docstrings: what help(ardelvik.<name>) shows.
#pragma once

namespace pyardelvik::docs {

inline constexpr const char* Rate = R"doc(rate(*, errors="raise", threads=None, **entries)

k from one panel's entries as Numbers (floats), computed as the window computes
it: in the 80-bit extended format, one rounded step at a time, only the result
rounded to a float. The keywords choose the panel:

    rate(dH=, dS=, T=)          k at T from dH (kJ/mol) and dS (J/(mol K))
    rate(k1=, T1=, dS=, T2=)    k2 at T2 from k1 at T1 and dS
    rate(k1=, T1=, dH=, T2=)    k2 at T2 from k1 at T1 and dH

Temperatures in degrees Celsius, k in L/(mol s). Each entry is a number or an
array-like; arrays broadcast as in numpy, and the result is then a float64
array of their shape (a float for scalars only). The interpreter is released
while an array computes, and a large one is computed on every core: threads=N
chooses how many threads share it (1: the calling thread alone), None one
for every 20,000 elements up to the machine's cores. The results, and the
element a fault names, are the same for any number of threads.

A fault raises ardelvik.InvalidOperationError, ZeroDivideError or
OverflowError with the program's German message; a NaN or infinite entry
raises ConversionError. For arrays the exception's `index` names the first
failing element. With errors="nan" every failing element is NaN instead.

>>> ardelvik.rate(dH=80, dS=-50, T=25)
0.00014658153...
>>> ardelvik.rate(dH=80, dS=-50, T=[25, 35])
array([0.00014658, 0.00043175])
>>> ardelvik.rate(dH=-1687, dS=0, T=25)
Traceback (most recent call last):
ardelvik._errors.OverflowError: Gleitkommaüberlauf
>>> ardelvik.rate(k1=[1.466e-4, 0], T1=25, dS=-50, T2=35, errors="nan")
array([0.0004318,       nan])
)doc";

inline constexpr const char* RateText = R"doc(rate_text(panel, entries, decimal_separator=None)

The result field's text after the panel's "Rechnen", from the fields' texts,
exactly as the window and `ardelvik-cli rate` show it. `panel` is 1, 2 or 3;
`entries` the input texts in reading order, or a dict by name (panel 1: dH, dS,
T; 2: k1, T1, dS, T2; 3: k1, T1, dH, T2). Texts are read with
`decimal_separator`, by default the locale's (LC_ALL, LC_NUMERIC, LANG);
given, it is "," or ".".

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
15 4,622E-05
25 1,466E-04
35 4,318E-04
45 1,189E-03
)doc";

inline constexpr const char* FitResultClass = R"doc(The result of a fit.

The parameters as Estimate(value, se, ci95), by name: dH and dS (kJ/mol,
J/(mol K)); Ea and lnA for arrhenius; dH, dS (both at T0) and dCp (J/(mol K))
for heat-capacity. parameter_names says which a fit has; another raises
AttributeError. se and ci95 are None for as many points as parameters, fitted
without uncertainties. dG is GibbsEnergy(T, value, se, ci95) at the temperature
asked for (the middle of the data's range by default), T in T_unit.

Also: correlation (of the first two parameters), covariance (numpy, None where
se is), r2, residuals (numpy, in residual_unit), t95, n, units, constants, the
points as fitted (T in °C, k in seconds and mol/L, u_k and u_T or None), and:

    weighted      True when the fit was weighted by u_k
    chi2, chi2_reduced, chi2_p   χ², χ²/(n - p) and P(χ² ≥ observed): weighted
                  fits with more points than parameters; None otherwise
    T0            heat-capacity's reference temperature in T_unit; None otherwise
    f_test        heat-capacity's FTest(F, p) of its curvature against the
                  straight fit with the same weights; aicc and aicc_straight
                  the two fits' AICc (None for n ≤ 4 and n ≤ 3)
    monte_carlo   {parameter: (2.5 %, 97.5 %)} of the Monte Carlo refits, when
                  asked for; None otherwise

to_dict() is the entry of `ardelvik-cli fit --format json`; plot() draws the
Eyring plot (matplotlib).
)doc";

inline constexpr const char* FitResultText = R"doc(text(decimal_separator=None)

The fit as the program's report states it, in its German texts: the method,
the constants, the results (each value with its standard error, its 95 %
interval and its unit; ln A for A in the unit the fit takes k in), the notes
and the correlations; temperatures in T_unit. decimal_separator "," or ".",
None for the locale's. repr() shows it with ".".
)doc";

inline constexpr const char* GibbsEnergyAt = R"doc(dG_at(T)

ΔG‡ at T (in the fit's T_unit, as `at`) from this fit, with its standard error.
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
every number the same double and the keys in the same order: method, the
parameters (value, se, ci95), then where the fit has them T0, chi2,
chi2Reduced, chi2P, fTest (F, p), aicc, aiccStraight and monteCarlo
({parameter: [low, high]}), then correlation, dG (T, value, se), r2 and
residuals; None where the JSON has null.
)doc";

inline constexpr const char* Fit = R"doc(fit(T, k, method="relative", *, u_k=None, u_k_relative=False, u_T=None, T_unit="C", k_unit=None, constants="ardelvik", at=None, T0=None, monte_carlo=0, seed=1)

Activation parameters fitted to rate constants k measured at temperatures T,
as the analysis window and `ardelvik-cli fit` fit them. T and k are
array-likes of equal length (lists, numpy arrays, pandas Series).

method: eyring, gibbs, nonlinear, relative (weights 1/k², the default),
arrhenius, or heat-capacity (dH and dS at T0 and the activation heat capacity
dCp; needs four points at three temperatures or more).

T_unit: "C" or "K". k_unit: the unit k was measured in, as `--k-unit` takes it
("1/s", "1/min", "L/(mol·s)", "M^-1 s^-1", "cm³/(molecule·s)", …; None:
L/(mol·s)); k is converted to seconds and mol/L before the fit, so dH, dS and
dG refer to those (standard state 1 mol/L), while ln A is given in k's unit.

u_k: the standard uncertainties of k, one a point or one number for all,
absolute in k's unit; with u_k_relative=True in % of k (as a file's column
"u(k) in %"). Every u_k must be above 0. They weight the fit, each method in
its own quantity, and are taken as absolute: se without s², ci95 from the
normal distribution, and χ². u_T: T's uncertainties in K (0 for none), one a
point or one for all; they need u_k.

constants: "ardelvik" (the window's) or "codata2018". at: the temperature of
dG in T_unit (a number, or a text as a field holds it), and the result's dG.T
in T_unit too. T0: heat-capacity's reference temperature in T_unit, default
the middle of the data's range.
monte_carlo: N refits (0 to 10000000) with every k (and T where u_T is given)
drawn within its uncertainty, for percentile intervals (needs u_k); the same
seed (0 to 2**64 - 1) gives the same intervals on every machine. Ctrl+C ends a
long one with KeyboardInterrupt.

The result's T and k are the points as fitted, in °C and in seconds and mol/L.
Bad data raise ardelvik.InputError with the program's message ("Punkt 3: k
muss größer als 0 sein", "Punkt 2, u_k: '-1e-07' ist keine gültige
Unsicherheit: u(k) muss größer als 0 sein"); bad arguments ValueError or
TypeError naming the argument; a masked array with masked values is refused
(its mask would be lost: pass the valid points alone). The interpreter is
released while the fit runs.

>>> T = [50, 55, 60, 65, 70, 75, 80, 85, 90]
>>> k = [9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4]
>>> result = ardelvik.fit(T, k, "eyring", at=25)
>>> round(result.dH.value, 2), round(result.dH.se, 2)
(120.27, 0.15)
>>> result.dG
GibbsEnergy(T=25.0, value=116.88..., se=0.0204..., ci95=(116.84..., 116.93...))
>>> curved = ardelvik.fit(T, k, "heat-capacity", u_k=4, u_k_relative=True, monte_carlo=1000, seed=2)
>>> curved.dCp
Estimate(value=-41.99..., se=178.03..., ci95=(-390.94..., 306.94...))
>>> curved.T0, curved.f_test
(70.0, FTest(F=3.1629..., p=0.1256...))
>>> curved.monte_carlo["dCp"]
(-410.40..., 288.36...)
)doc";

inline constexpr const char* FitAll = R"doc(fit_all(T, k, *, u_k=None, u_k_relative=False, u_T=None, T_unit="C", k_unit=None, constants="ardelvik", at=None, monte_carlo=0, seed=1)

fit() by every two-parameter method, as `ardelvik-cli fit` without --method:
a list in the order eyring, gibbs, nonlinear, relative, arrhenius; the first
failure raises. heat-capacity is fit() on its own.
)doc";

inline constexpr const char* ReadPoints = R"doc(read_points(path, decimal_separator=None, *, T_unit=None, k_unit=None)

The measurements of a file as `ardelvik-cli fit` and the analysis window read
it: columns T and k, optionally u(k) (absolute, or "u(k) in %"), u(T) and
"Im Fit", named in a header line that may also name their units. T_unit and
k_unit are the units of a file whose header names none (as --T-unit and
--k-unit; a header that names another is an error).

Returns ardelvik.Points: T in °C, k in seconds and mol/L, u_k in k's unit
there (None without the column), u_T in K (likewise), `units` as the file
named them, `left_out` the rows whose "Im Fit" says "nein", `notes` what the
reading assumed or switched. Without decimal_separator the numbers are read
with the separator they plainly use (said in a note), else the locale's. It unpacks as
(T, k), as read_points returned before it read uncertainties:

>>> T, k = ardelvik.read_points("dithionat.csv")
>>> points = ardelvik.read_points("gewichtet.csv")
>>> ardelvik.fit(points.T, points.k, "heat-capacity", u_k=points.u_k, u_T=points.u_T)

A bad line raises ardelvik.InputError naming the file, line and column:
"daten.csv: Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein".
)doc";

}  // namespace pyardelvik::docs
