#!/usr/bin/env bash
# Measures the real program under Xvfb and openbox: the time from start to the
# main window being viewable and the PSS once shown (every run), and processor
# time and wake-ups over 5 s idle and again after 10 s idle (the last run).
# Usage: startup_idle.sh <build folder> [runs, default 10]
set -euo pipefail
source "$1/bench/window/BuiltTree.sh"  # program, caption, map_watch
runs=${2:-10}
here=$(dirname "$0")
source "$here/../../tests/e2e/X11Session.sh"
StartX11Session
source "$here/Measure.sh"

MeasureStart warm-up "$caption" "$program"
: >"$results"
for ((run = 1; run < runs; run++)); do MeasureStart ardelvik "$caption" "$program"; done
MeasureRun ardelvik "$caption" "$program"
echo "start to window (ms): $(awk '{printf "%s ", $2}' "$results")"
Summarise ardelvik
