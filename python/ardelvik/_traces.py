"""What the kinetic traces' results add in Python: the plot of a trace with its
fit and residuals, the two-step Eyring fit as the existing FitResult, and
records for pandas."""

import numpy as np

from ._plot import axes_with_residuals


def plot_trace(result, ax=None):
    """Draws the trace, its fitted curve and the residuals below; returns (ax, residual_ax).

    Points left out of the fit (before the dead time, or beyond initial-rate's
    part) are drawn hollow. Needs matplotlib.

    >>> ax, residual_ax = ardelvik.fit_trace(t, y).plot()
    """
    ax, residual_ax = axes_with_residuals(ax)
    t, y, fitted = result.t, result.y, result.fitted
    used = result.in_fit
    ax.plot(t[used], y[used], "o", markersize=3, label="Messwerte")
    if not used.all():
        ax.plot(t[~used], y[~used], "o", markersize=3, markerfacecolor="none", label="nicht angepasst")
    order = np.argsort(t)
    ax.plot(t[order], fitted[order], "-", label=f"{result.model}: k = {result.k.value:.4g} {result.k_unit}")
    ax.set_ylabel("Signal")
    ax.legend()
    residual_ax.axhline(0, color="0.6", linewidth=0.8)
    residual_ax.plot(t[used], result.residuals[used], "o", markersize=3)
    residual_ax.set_xlabel("t in s")
    residual_ax.set_ylabel("Residuen")
    return ax, residual_ax


def eyring(result, method="eyring"):
    """The two-step Eyring fit of the conditions' k(T) with their u(k), as ardelvik.fit gives it."""
    from ._core import fit
    return fit(result.eyring_T, result.eyring_k, method, u_k=result.eyring_u_k, k_unit=result.eyring_k_unit)


def to_records(result):
    """One dict per trace: name, T, c, k, u_k, error; pandas.DataFrame(result.to_records()) makes a table."""
    return [
        {"name": name, "T": T, "c": None if np.isnan(c) else c, "k": None if np.isnan(k) else k,
         "u_k": None if np.isnan(u) else u, "error": error}
        for name, T, c, k, u, error in zip(result.names, result.T, result.c, result.k, result.u_k, result.errors)
    ]
