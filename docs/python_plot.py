#!/usr/bin/python3
"""Draws docs/python-eyring-plot.png, the picture of the README's Python example:
PYTHONPATH=build/python docs/python_plot.py docs/python-eyring-plot.png"""

import sys

import matplotlib

matplotlib.use("Agg")

import ardelvik  # noqa: E402

T = [50, 55, 60, 65, 70, 75, 80, 85, 90]
k = [9.54e-7, 1.91e-6, 3.76e-6, 7.33e-6, 1.38e-5, 2.56e-5, 4.71e-5, 8.43e-5, 1.47e-4]
ax, _ = ardelvik.fit(T, k, "eyring", at=25).plot()
ax.set_title("Dithionat, 50 bis 90 °C")
ax.figure.savefig(sys.argv[1], dpi=100, bbox_inches="tight")
