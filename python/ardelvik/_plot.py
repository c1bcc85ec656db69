"""The Eyring plot of a fit in matplotlib: ln(k/T) against 1/T with the fitted
line (for heat-capacity the curve its ΔCp‡ bends it into), its 95 % band, the
points' uncertainties as error bars where they were fitted with them, and the
residuals below. matplotlib is optional: only plot() needs it."""

import numpy as np

_CELSIUS_OFFSET = 273.15


def axes_with_residuals(ax=None):
    """`ax` (or a new figure's axes) and an axes for the residuals appended below it."""
    try:
        import matplotlib.pyplot as plt
        from mpl_toolkits.axes_grid1 import make_axes_locatable
    except ImportError as missing:
        raise ImportError("plot() braucht matplotlib (Debian: python3-matplotlib)") from missing

    if ax is None:
        _, ax = plt.subplots(figsize=(6.4, 5.6))
    return ax, make_axes_locatable(ax).append_axes("bottom", size="30%", pad=0.15, sharex=ax)


def plot(result, ax=None):
    """Draws the Eyring plot of this fit and returns (ax, residual_ax).

    Into `ax` when given (the residuals in an axes appended below it), else
    into a new figure. Needs matplotlib; ImportError says so when it is missing.

    >>> ax, residual_ax = ardelvik.fit(T, k, "eyring").plot()
    >>> ax.figure.savefig("eyring.png")
    """
    ax, residual_ax = axes_with_residuals(ax)

    kelvin = result.T + _CELSIUS_OFFSET
    x = 1 / kelvin
    # Dense enough that heat-capacity's curve shows as one, not as a polygon.
    grid = np.linspace(x.min(), x.max(), 200)
    line = result.line(grid)
    band = result.band(grid)
    y = np.log(result.k / kelvin)
    if result.u_k is None:
        ax.plot(x, y, "o", label="Messwerte")
    else:
        # u(ln(k/T)) = u(k)/k; u(1/T) = u(T)/T².
        x_error = None if result.u_T is None else result.u_T / kelvin**2
        ax.errorbar(x, y, yerr=result.u_k / result.k, xerr=x_error, fmt="o", capsize=2, label="Messwerte")
    ax.plot(grid, line, "-", label=f"{result.method}")
    if np.all(np.isfinite(band)):
        ax.fill_between(grid, line - band, line + band, alpha=0.25, label="95-%-Band")
    ax.set_ylabel("ln(k/T)")
    ax.legend()
    ax.tick_params(labelbottom=False)

    residual_ax.axhline(0, color="0.5", linewidth=0.8)
    residual_ax.plot(x, result.residuals, "o")
    residual_ax.set_xlabel("1/T (1/K)")
    residual_ax.set_ylabel(f"Residuen {result.residual_unit}")
    return ax, residual_ax
