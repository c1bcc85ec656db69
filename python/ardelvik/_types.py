"""The small value types of ardelvik's results."""

from typing import TYPE_CHECKING, Dict, Iterator, NamedTuple, Optional, Tuple

if TYPE_CHECKING:
    import numpy as np


class Estimate(NamedTuple):
    """A fitted value with its standard error and 95 % interval (None for a fit of two points)."""

    value: float
    se: Optional[float]
    ci95: Optional[Tuple[float, float]]

    def text(self, decimal_separator: Optional[str] = None) -> str:
        """The value with its standard error as the program writes it: "120.27 ± 0.15"."""
        from ._core import _estimate_text

        return _estimate_text(self.value, self.se, decimal_separator)


class GibbsEnergy(NamedTuple):
    """ΔG‡ in kJ/mol at T (in the fit's T_unit), with its standard error and 95 % interval."""

    T: float
    value: float
    se: Optional[float]
    ci95: Optional[Tuple[float, float]]


class TableRow(NamedTuple):
    """One row of table(): the temperature as text and as a Number, the result field's text, and k (None on a fault)."""

    T_text: str
    text: str
    T: float
    k: Optional[float]


class FTest(NamedTuple):
    """heat-capacity's F test of its curvature against the straight fit with the same weights: F and P(F' ≥ F)."""

    F: float
    p: float


class Points:
    """The measurements of a file, as read_points reads them.

    T in °C, k in seconds and mol/L, whatever units the file's header names
    (`units` says which it named: {"T": "K", "k": "1/min"}); u_k in k's unit
    here, u_T in K, each None where the file has no such column; `left_out`
    counts the rows whose "Im Fit" says "nein", which are not read; `notes`
    says what the reading assumed or switched, in the program's German words
    ("Ohne Kopfzeile gelesen als T in °C und k in L/(mol·s)").

    It unpacks as (T, k):

    >>> T, k = ardelvik.read_points("daten.csv")
    >>> points = ardelvik.read_points("daten.csv")
    >>> ardelvik.fit(points.T, points.k, u_k=points.u_k, u_T=points.u_T)
    """

    __slots__ = ("T", "k", "u_k", "u_T", "units", "left_out", "notes")
    T: "np.ndarray"
    k: "np.ndarray"
    u_k: "Optional[np.ndarray]"
    u_T: "Optional[np.ndarray]"
    units: Dict[str, str]
    left_out: int
    notes: Tuple[str, ...]

    def __init__(self, T, k, u_k, u_T, units, left_out, notes=()):
        self.T, self.k, self.u_k, self.u_T, self.units, self.left_out = T, k, u_k, u_T, units, left_out
        self.notes = notes

    def __iter__(self) -> "Iterator[np.ndarray]":
        return iter((self.T, self.k))

    def __repr__(self) -> str:
        columns = ", ".join(name for name in ("u_k", "u_T") if getattr(self, name) is not None)
        return (f"<ardelvik.Points: {len(self.T)} Punkte, T in °C, k in s und mol/L"
                f"{', mit ' + columns if columns else ''}; Datei in {self.units['T']} und {self.units['k']}>")
