"""The exception classes of ardelvik: the program's failures, each with its German message."""

import builtins


class Error(Exception):
    """Base of every failure the program reports; str() is its German message.

    For an element of an array computation, `index` is that element's index
    (a tuple, empty for scalars) and `entry` the input's name where one input
    is to blame; both are None otherwise.
    """

    index = None
    entry = None


class ConversionError(Error, ValueError):
    """A text (or a NaN or infinite value) that is no number: "'abc' ist kein gültiger Gleitkommawert"."""


class MathError(Error, ArithmeticError):
    """A fault of the arithmetic."""


class InvalidOperationError(MathError):
    """"Ungültige Gleitkommaoperation": a logarithm of a negative value, say."""


class ZeroDivideError(MathError, ZeroDivisionError):
    """"Gleitkommadivision durch Null"."""


class OverflowError(MathError, builtins.OverflowError):
    """"Gleitkommaüberlauf": a result beyond the float range."""


class InputError(Error, ValueError):
    """Data that cannot be read or fitted, with the place: line and column from 1, 0 for none.

    "Zeile 3, Spalte 2: '0' ist kein gültiges k: k muss größer als 0 sein"
    """

    def __init__(self, message, line=0, column=0):
        super().__init__(message)
        self.line = line
        self.column = column
