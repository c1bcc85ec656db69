#!/usr/bin/env bash
# Measures the Eyring analysis window against the calculator in one interleaved
# run under Xvfb and openbox: start to viewable window, processor time to it,
# PSS once shown, processor time and wake-ups over 5 s idle and over 5 s after
# 10 s idle. Prints the medians and the ratios analysis/calculator.
# Usage: analyse_startup_idle.sh <build folder> [runs, default 10]
set -euo pipefail
source "$1/bench/window/BuiltTree.sh"  # program, caption, map_watch
analyse=$1/analyse/ardelvik-analyse
runs=${2:-10}
here=$(dirname "$0")
source "$here/../../tests/e2e/X11Session.sh"
StartX11Session
source "$here/Measure.sh"

labels=(ardelvik-analyse ardelvik)
declare -A titles=([ardelvik-analyse]="Ardelvik Eyring-Analyse" [ardelvik]=$caption)
declare -A commands=([ardelvik-analyse]=$analyse [ardelvik]=$program)

# The first start of each warms the caches: not counted.
for label in "${labels[@]}"; do MeasureStart "$label" "${titles[$label]}" "${commands[$label]}"; done
: >"$results"
for ((run = 0; run < runs; run++)); do
    for ((i = 0; i < ${#labels[@]}; i++)); do
        label=${labels[(run + i) % ${#labels[@]}]}  # each takes the first place in turn
        if ((run == runs - 1)); then MeasureRun "$label" "${titles[$label]}" "${commands[$label]}"
        else MeasureStart "$label" "${titles[$label]}" "${commands[$label]}"; fi
    done
done
echo "rows: label start_ms start_cpu_ms PSS_KiB USS_KiB cpu_ms wakeups (0-5 s) cpu_ms wakeups (10-15 s)"
cat "$results"
echo
Summarise ardelvik-analyse
