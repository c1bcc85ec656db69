#!/usr/bin/python3
"""Times ardelvik.rate over 10^6 array elements, on every core and on one thread,
against the same loop in C++ (rate_loop, one thread) and against NumPy's own
double-precision Eyring formula, and the
fits on 1,000 points: fit_all, heat-capacity weighted by u(k), and eyring with
Monte Carlo refits. Best of several interleaved repetitions.

    PYTHONPATH=build/python bench/python/rate_bench.py build/bench/python/rate_loop [ROWS] [REPETITIONS]
"""

import os
import subprocess
import sys
import tempfile
import time

import numpy as np

import ardelvik

R, LN_KB_H, CELSIUS = 8.31441, 23.759971, 273.15


def numpy_eyring(dH, dS, T):
    """The textbook formula in double precision, as a notebook would write it."""
    TK = T + CELSIUS
    return TK * np.exp(LN_KB_H + dS / R - 1000 * dH / (R * TK))


def fnv_hash(values):
    h = 1469598103934665603
    for bits in values.view(np.uint64).tolist():
        h = ((h ^ bits) * 1099511628211) % (1 << 64)
    return f"{h:016x}"


def best_of(repetitions, run):
    best = float("inf")
    for _ in range(repetitions):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    rate_loop = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    repetitions = int(sys.argv[3]) if len(sys.argv) > 3 else 7

    rng = np.random.default_rng(18)
    dH, dS, T = rng.uniform(40, 160, rows), rng.uniform(-150, 100, rows), rng.uniform(-20, 150, rows)
    with tempfile.NamedTemporaryFile(suffix=".f64", delete=False) as file:
        np.stack([dH, dS, T], axis=1).tofile(file)
    try:
        ours = one_thread = numpys = cpp = float("inf")
        cpp_hash = None
        for _ in range(repetitions):  # interleaved, so that a load change hits all alike
            ours = min(ours, best_of(1, lambda: ardelvik.rate(dH=dH, dS=dS, T=T, errors="nan")))
            one_thread = min(one_thread, best_of(1, lambda: ardelvik.rate(dH=dH, dS=dS, T=T, errors="nan", threads=1)))
            numpys = min(numpys, best_of(1, lambda: numpy_eyring(dH, dS, T)))
            seconds, cpp_hash = subprocess.run([rate_loop, file.name, "1"], capture_output=True, text=True,
                                               check=True).stdout.split()
            cpp = min(cpp, float(seconds))
    finally:
        os.unlink(file.name)

    k = ardelvik.rate(dH=dH, dS=dS, T=T, errors="nan")
    same_bits = fnv_hash(k) == cpp_hash
    theirs = numpy_eyring(dH, dS, T)
    differ_in_bits = int(np.count_nonzero(k != theirs))
    sample = slice(0, min(rows, 100_000))
    differ_in_digits = sum(ardelvik.format_result(a, ".") != ardelvik.format_result(b, ".")
                           for a, b in zip(k[sample].tolist(), theirs[sample].tolist()))

    print(f"rate over {rows} elements, best of {repetitions}:")
    print(f"  ardelvik.rate   {ours:8.4f} s  {rows / ours / 1e6:6.2f} M rows/s   on {os.cpu_count()} cores: "
          f"{one_thread / ours:.2f} times one thread's speed")
    print(f"  ... threads=1   {one_thread:8.4f} s  {rows / one_thread / 1e6:6.2f} M rows/s")
    print(f"  C++ loop        {cpp:8.4f} s  {rows / cpp / 1e6:6.2f} M rows/s   binding costs "
          f"{100 * (one_thread / cpp - 1):+.1f} % on one thread")
    print(f"  NumPy (double)  {numpys:8.4f} s  {rows / numpys / 1e6:6.2f} M rows/s   ardelvik/NumPy time ratio {ours / numpys:.2f}")
    print(f"  results equal the C++ loop's bit for bit: {'yes' if same_bits else 'NO'}")
    print(f"  NumPy's double results differ from the exact ones in {differ_in_bits} of {rows} "
          f"({100 * differ_in_bits / rows:.1f} %), in the four shown digits in "
          f"{differ_in_digits} of the first {sample.stop}")

    points = 1000
    T_fit = np.linspace(10, 90, points)
    k_fit = ardelvik.rate(dH=80, dS=-50, T=T_fit) * np.exp(rng.normal(0, 0.02, points))
    fit_seconds = best_of(repetitions, lambda: ardelvik.fit_all(T_fit, k_fit))
    print(f"fit_all of {points} points (all five methods), best of {repetitions}: {1000 * fit_seconds:.2f} ms")
    weighted = dict(u_k=2, u_k_relative=True)
    curved_seconds = best_of(repetitions, lambda: ardelvik.fit(T_fit, k_fit, "heat-capacity", **weighted))
    print(f"heat-capacity of {points} points, weighted by u(k) = 2 %, best of {repetitions}: "
          f"{1000 * curved_seconds:.2f} ms")
    samples = 1000
    sampled_seconds = best_of(repetitions, lambda: ardelvik.fit(T_fit, k_fit, "eyring", monte_carlo=samples,
                                                                **weighted))
    print(f"eyring of {points} points with {samples} Monte Carlo refits, best of {repetitions}: "
          f"{1000 * sampled_seconds:.1f} ms")
    return 0 if same_bits else 1


if __name__ == "__main__":
    sys.exit(main())
