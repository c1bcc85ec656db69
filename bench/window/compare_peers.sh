#!/usr/bin/env bash
# Measures our program against the calculators a user would pick instead,
# Debian's galculator (GTK) and speedcrunch (Qt), in one interleaved run under
# Xvfb and openbox: start to viewable window, PSS once shown, processor time
# and wake-ups over 5 s idle and over 5 s after 10 s idle. Prints the medians
# and the ratios ours/peer. Installs the peers when they are missing. An empty
# Qt window runs alongside as the floor that no Qt program here can go below.
# Run it under dbus-run-session to measure as on a desktop with a session bus.
# Usage: compare_peers.sh <build folder> [runs, default 10]
set -euo pipefail
source "$1/bench/window/BuiltTree.sh"  # program, caption, map_watch, empty_qt_window
runs=${2:-10}
here=$(dirname "$0")

missing=()
for peer in galculator speedcrunch; do command -v "$peer" >/dev/null || missing+=("$peer"); done
if [ ${#missing[@]} -gt 0 ]; then
    as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

source "$here/../../tests/e2e/X11Session.sh"
StartX11Session
source "$here/Measure.sh"
labels=(ardelvik galculator speedcrunch empty-qt-window)
declare -A titles=([ardelvik]=$caption [galculator]=galculator [speedcrunch]=SpeedCrunch
                   [empty-qt-window]="Leeres Qt-Fenster")
declare -A commands=([ardelvik]=$program [galculator]=galculator [speedcrunch]=speedcrunch
                     [empty-qt-window]=$empty_qt_window)  # the toolkit's floor

# The first start of each writes its settings and warms the caches: not counted.
for label in "${labels[@]}"; do MeasureStart "$label" "${titles[$label]}" "${commands[$label]}"; done
: >"$results"
for ((run = 0; run < runs; run++)); do
    for ((i = 0; i < ${#labels[@]}; i++)); do
        label=${labels[(run + i) % ${#labels[@]}]}  # each program takes each place in turn
        MeasureRun "$label" "${titles[$label]}" "${commands[$label]}"
    done
done
echo "rows: label start_ms start_cpu_ms PSS_KiB USS_KiB cpu_ms wakeups (0-5 s) cpu_ms wakeups (10-15 s)"
cat "$results"
echo
Summarise ardelvik
