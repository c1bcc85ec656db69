#!/usr/bin/env bash
# ardelvik-cli batch --panel 1 against the same computation in awk, in one run:
# rows per second of each (best of the interleaved runs) with ardelvik-cli on one
# thread and on every core, the ratios, the load of the machine before and after,
# how many results' digits differ and the first row that does, and the peak
# resident memory of ardelvik-cli at each size (flat memory: the same at every
# size). Both of ardelvik-cli's outputs must be the same bytes.
#   bench/cli/batch_vs_awk.sh <ardelvik-cli> <run_measured> [rows ...]   (default: 10000 1000000)
# Both read the same rows (dH;dS;T, "." as the decimal separator) and write each
# row with its k; awk is the system's (Debian's default is mawk), with
# printf "%.3E" in double precision. The first row is one where awk's digits are
# not the window's: k is the Number nearest 1.0585, which the window shows as
# 1.059E+00 (rounded to 18 digits first, 1.05850000000000000), while awk's
# double arithmetic lands 14 units lower and prints 1.058E+00.
set -euo pipefail
cli=$1
measure=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 1000000)
runs=${RUNS:-3}
awk_program=$(readlink -f "$(command -v awk)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# k = exp(ln TK + ln(kB/h) + dS/R - 1000 dH/(R TK)): the window's formula and constants.
awk_rate='BEGIN { FS = ";" }
{ TK = $3 + 273.15
  printf "%s\t%s\t%s\t%.3E\n", $1, $2, $3, exp(log(TK) + 23.759971 + $2 / 8.31441 - 1000 * $1 / (8.31441 * TK)) }'

best() { sort -n | head -1; }  # the least of the numbers on standard input

echo "awk: $awk_program"
for rows in "${sizes[@]}"; do
  input=$work/rows-$rows
  "$awk_program" -v n="$rows" 'BEGIN { srand(1); print "72.88264764512213;4.09e-15;25"
    for (i = 1; i < n; i++) printf "%.2f;%.2f;%.1f\n", 40 + 100 * rand(), -100 + 150 * rand(), 100 * rand() }' >"$input"
  : >"$work/ours.times"
  : >"$work/cores.times"
  : >"$work/awk.times"
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  for ((run = 0; run < runs; run++)); do
    "$measure" "$work/figures" "$cli" batch --panel 1 --threads 1 "$input" >"$work/ours" || [ $? -eq 1 ]
    cat "$work/figures" >>"$work/ours.times"
    "$measure" "$work/figures" "$cli" batch --panel 1 "$input" >"$work/cores" || [ $? -eq 1 ]
    cat "$work/figures" >>"$work/cores.times"
    "$measure" "$work/figures" "$awk_program" "$awk_rate" "$input" >"$work/awk"
    cat "$work/figures" >>"$work/awk.times"
  done
  [ "$(wc -l <"$work/ours")" -eq "$rows" ] && [ "$(wc -l <"$work/awk")" -eq "$rows" ] ||
    { echo "batch_vs_awk: a program lost rows" >&2; exit 1; }
  cmp -s "$work/ours" "$work/cores" || { echo "batch_vs_awk: one thread and every core wrote different rows" >&2; exit 1; }
  ours_wall=$(cut -d' ' -f1 "$work/ours.times" | best)
  cores_wall=$(cut -d' ' -f1 "$work/cores.times" | best)
  awk_wall=$(cut -d' ' -f1 "$work/awk.times" | best)
  ours_cpu=$(cut -d' ' -f2 "$work/ours.times" | best)
  awk_cpu=$(cut -d' ' -f2 "$work/awk.times" | best)
  peak=$(cut -d' ' -f3 "$work/ours.times" "$work/cores.times" | sort -n | tail -1)
  differing=$(paste "$work/ours" "$work/awk" | "$awk_program" -F'\t' '$4 != $8' | wc -l)
  "$awk_program" -v rows="$rows" -v ours="$ours_wall" -v cores="$cores_wall" -v awk="$awk_wall" \
    -v ours_cpu="$ours_cpu" -v awk_cpu="$awk_cpu" -v peak="$peak" -v differing="$differing" \
    -v ncores="$(nproc)" -v load="$load_before" -v load_after="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
      printf "%d rows (load %s before, %s after):\n", rows, load, load_after
      printf "  one thread: ardelvik-cli %.0f rows/s, awk %.0f rows/s, ratio %.2f (processor time: %.3f s, %.3f s, ratio %.2f)\n",
             rows / ours, rows / awk, awk / ours, ours_cpu, awk_cpu, awk_cpu / ours_cpu
      printf "  %d cores:   ardelvik-cli %.0f rows/s, ratio %.2f to awk, %.2f to one thread\n",
             ncores, rows / cores, awk / cores, ours / cores
      printf "  peak RSS %d KiB; %d results differ\n", peak, differing }'
  paste "$input" "$work/ours" "$work/awk" | "$awk_program" -F'\t' '$5 != $9 && !shown {
    printf "  first difference: %s -> ardelvik-cli %s, awk %s\n", $1, $5, $9; shown = 1 }'
done
