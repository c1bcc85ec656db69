"""The small value types of ardelvik's results."""

from typing import NamedTuple, Optional, Tuple


class Estimate(NamedTuple):
    """A fitted value with its standard error and 95 % interval (None for a fit of two points)."""

    value: float
    se: Optional[float]
    ci95: Optional[Tuple[float, float]]


class GibbsEnergy(NamedTuple):
    """ΔG‡ in kJ/mol at T (°C), with its standard error and 95 % interval."""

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
