"""A fit result as a small table: text for repr(), HTML for notebooks."""

import html
import math

# The parameters as the program names them for people, with their units.
_TITLES = {
    "dH": ("ΔH‡", "kJ/mol"),
    "dS": ("ΔS‡", "J/(mol·K)"),
    "dCp": ("ΔCp‡", "J/(mol·K)"),
    "Ea": ("Ea", "kJ/mol"),
    "lnA": ("ln A", ""),
}


def _decimals(se):
    """Places that show the error to two significant digits; three without an error."""
    if se is None or se == 0 or not math.isfinite(se):
        return 3
    return max(0, 1 - math.floor(math.log10(abs(se))))


def _estimate_cells(value, se, ci95):
    places = _decimals(se)
    shown = f"{value:.{places}f}" + ("" if se is None else f" ± {se:.{places}f}")
    interval = "–" if ci95 is None else f"{ci95[0]:.{places}f} bis {ci95[1]:.{places}f}"
    return shown, interval


def _title(name, result):
    label, unit = _TITLES[name]
    if result.T0 is not None and name in ("dH", "dS"):
        label += "(T₀)"  # heat-capacity's enthalpy and entropy hold at T0 only
    return f"{label} ({unit})" if unit else label


def _optional_rows(result):
    """What only some fits have: heat-capacity's T0 and F test, χ² with uncertainties, Monte Carlo intervals."""
    table = []
    if result.T0 is not None:
        table.append((f"T0 ({result.units['T']})", f"{result.T0:g}", ""))
    if result.f_test is not None:
        table.append(("F-Test der Krümmung", f"{result.f_test.F:.3f}, p = {result.f_test.p:.4f}", ""))
    if result.chi2_reduced is not None:
        table.append(("χ²/(n − p)", f"{result.chi2_reduced:.3f}, p = {result.chi2_p:.4f}", ""))
    for name, (low, high) in (result.monte_carlo or {}).items():
        places = _decimals(getattr(result, name).se)
        table.append((f"{_TITLES[name][0]} Monte Carlo", "", f"{low:.{places}f} bis {high:.{places}f}"))
    return table


def rows(result):
    """(quantity, value, 95 % interval) for each line of the table."""
    table = []
    for name in result.parameter_names:
        table.append((_title(name, result), *_estimate_cells(*getattr(result, name))))
    table += _optional_rows(result)
    dG = result.dG
    table.append((f"ΔG‡ bei {dG.T:g} {result.units['T']} (kJ/mol)", *_estimate_cells(dG.value, dG.se, dG.ci95)))
    correlation = "–" if result.correlation is None else f"{result.correlation:.4f}"
    table.append(("Korrelation", correlation, ""))
    table.append(("R²", f"{result.r2:.6f}", ""))
    table.append(("n", str(result.n), ""))
    return table


def heading(result):
    return f"{result.method} (Konstanten {result.constants})"


def as_text(result):
    table = [("", heading(result), "95-%-Intervall")] + rows(result)
    widths = [max(len(row[i]) for row in table) for i in range(3)]
    lines = ["   ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip() for row in table]
    return "\n".join(lines)


def as_html(result):
    def cells(row, tag):
        return "".join(f"<{tag}>{html.escape(cell)}</{tag}>" for cell in row)

    body = "".join(f"<tr>{cells(row, 'td')}</tr>" for row in rows(result))
    head = f"<tr>{cells(('', heading(result), '95-%-Intervall'), 'th')}</tr>"
    return f"<table class=\"ardelvik-fit\">{head}{body}</table>"
