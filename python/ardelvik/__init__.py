"""The exact core and the Eyring analysis of Ardelvik.

Rate constants from activation parameters with the results of the window to the
last bit (rate, rate_text, table, parse_number, format_result), and activation
parameters fitted to measured rate constants as the analysis window and
`ardelvik-cli fit` fit them (fit, fit_all, read_points), kinetic traces
fitted to k and on to ΔH‡ and ΔS‡ as `ardelvik-cli traces` fits them (fit_trace,
fit_traces), and rate constants from a computed barrier and back, with the
standard state, degeneracy, tunnelling and diffusion limit itemised as
`ardelvik-cli barrier` gives them (rate_from_barrier, barrier_from_rate,
barrier_from_time, kappa_eckart, kappa_wigner).

>>> import ardelvik
>>> ardelvik.rate_text(1, ["80", "-50", "25"], ",")
'1,466E-04'
>>> ardelvik.fit([50, 70, 90], [9.54e-7, 1.38e-5, 1.47e-4], "eyring").dH
Estimate(value=120.2..., se=..., ci95=(..., ...))
"""

from ._errors import (
    ConversionError,
    Error,
    InputError,
    InvalidOperationError,
    MathError,
    OverflowError,
    ZeroDivideError,
)
from ._types import Estimate, FTest, GibbsEnergy, Points, TableRow
from ._core import FitResult, fit, fit_all, format_result, parse_number, rate, rate_text, read_points, table
from ._core import TraceFit, TracesResult, fit_trace, fit_traces
from ._core import barrier_from_rate, barrier_from_time, kappa_eckart, kappa_wigner, rate_from_barrier
from . import _display, _plot, _traces

FitResult.__repr__ = lambda self: f"<ardelvik.FitResult\n{_display.as_text(self)}>"
FitResult._repr_html_ = _display.as_html
FitResult.plot = _plot.plot
TraceFit.plot = _traces.plot_trace
TracesResult.eyring = property(_traces.eyring)
TracesResult.to_records = _traces.to_records

# OverflowError stays out of a star import, which would hide the built-in one.
__all__ = [
    "ConversionError", "Error", "InputError", "InvalidOperationError", "MathError", "ZeroDivideError", "Estimate", "FTest", "GibbsEnergy", "Points", "TableRow", "FitResult", "fit", "fit_all",
    "format_result", "parse_number", "rate", "rate_text", "read_points", "table", "TraceFit", "TracesResult", "fit_trace",
    "fit_traces", "barrier_from_rate", "barrier_from_time", "kappa_eckart", "kappa_wigner", "rate_from_barrier",
]
