#!/usr/bin/env bash
# Measures our program against the calculators a user would pick instead,
# Debian's galculator (GTK) and speedcrunch (Qt), in one interleaved run under
# Xvfb and openbox: start to viewable window, PSS once shown, processor time
# and wake-ups over 5 s idle and over 5 s after 10 s idle. Prints the medians
# and the ratios ours/peer. Installs the peers when they are missing.
# Usage: compare_peers.sh <path to ardelvik> [runs, default 10]
set -euo pipefail
program=$1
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

labels=(ardelvik galculator speedcrunch)
declare -A titles=([ardelvik]="Ardelvik V 1.0 von Stravenko" [galculator]=galculator [speedcrunch]=SpeedCrunch)
declare -A commands=([ardelvik]=$program [galculator]=galculator [speedcrunch]=speedcrunch)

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
