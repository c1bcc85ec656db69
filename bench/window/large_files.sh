#!/usr/bin/env bash
# The analysis window against ardelvik-cli fit on the same files of 1,000,
# 10,000 and 100,000 rows, in one run: the window's time to open a file until
# its results are painted, to leave a row out, to take a typed cell and to undo
# it, its peak memory; the command line's wall time and peak memory for the
# file. Prints the machine's load before and after, one row per size, the
# medians of the runs, and the ratios window/CLI.
# Usage: large_files.sh <build folder> [runs, default 3] [sizes, default "1000 10000 100000"]
set -euo pipefail
build=$1
runs=${2:-3}
sizes=${3:-1000 10000 100000}
cli=$build/cli/ardelvik-cli
window=$build/bench/window/analyse_open_bench
run_measured=$build/bench/cli/run_measured
# The programs read and write German numbers; the figures are written and summed in C's.
export LC_ALL=C QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
german=(env LC_ALL=de_DE.UTF-8)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A measured series: k rising with T as an activation enthalpy of 60 kJ/mol
# makes it, with 5 % scatter, the same for every run (awk's seeded rand).
write_rows() {
    awk -v n="$1" 'BEGIN {
        srand(7); print "T in °C;k in 1/s"
        for (i = 0; i < n; i++) {
            T = 20 + 60 * i / n; K = T + 273.15
            k = 2.08e10 * K * exp(-60000 / (8.31441 * K) - 100 / 8.31441) * (1 + 0.05 * (rand() - 0.5))
            line = sprintf("%.4f;%.6e", T, k); gsub(/\./, ",", line); print line
        }
    }' >"$2"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

echo "load before: $(uptime)"
printf '%-8s %10s %12s %9s %9s %10s %9s %10s %10s %10s\n' rows open_ms leave_out_ms edit_ms undo_ms peak_MiB cli_ms cli_MiB open/cli mem_limit
for n in $sizes; do
    file=$work/rows$n.csv
    write_rows "$n" "$file"
    : >"$work/window" && : >"$work/cli"
    for ((run = 0; run < runs; run++)); do
        "${german[@]}" "$window" "$file" 2>/dev/null >>"$work/window"
        "$run_measured" "$work/figures" "${german[@]}" "$cli" fit "$file" >/dev/null
        cat "$work/figures" >>"$work/cli"
    done
    open=$(awk '{print $1}' "$work/window" | median)
    leave=$(awk '{print $2}' "$work/window" | median)
    edit=$(awk '{print $3}' "$work/window" | median)
    undo=$(awk '{print $4}' "$work/window" | median)
    peak=$(awk '{print $5}' "$work/window" | median)
    cli_ms=$(awk '{print $1 * 1000}' "$work/cli" | median)
    cli_kib=$(awk '{print $3}' "$work/cli" | median)
    awk -v n="$n" -v o="$open" -v l="$leave" -v e="$edit" -v u="$undo" -v p="$peak" -v c="$cli_ms" -v m="$cli_kib" 'BEGIN {
        printf "%-8d %10d %12d %9d %9d %10.1f %9.0f %10.1f %10.2f %10.1f\n", n, o, l, e, u, p / 1024, c, m / 1024, o / c, (2 * m / 1024 + 80)
    }'
done
echo "load after: $(uptime)"
echo "Goals: open within 2 s and 3 x cli_ms; leave_out within 500 ms; peak_MiB within mem_limit (2 x cli_MiB + 80)."
