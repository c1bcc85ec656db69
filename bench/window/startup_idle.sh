#!/usr/bin/env bash
# Measures the real program under Xvfb and openbox:
#   - time from start to the main window being mapped (median of N runs),
#   - proportional set size (PSS) once the window is shown,
#   - processor time and wake-ups (context switches, all threads) over 5 s idle.
# Usage: startup_idle.sh <path to ardelvik> [runs, default 10]
set -euo pipefail
program=$1
runs=${2:-10}
source "$(dirname "$0")/../../tests/e2e/X11Session.sh"
caption="Ardelvik V 1.0 von Stravenko"

now_ns() { date +%s%N; }
mapped() { xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
close_program() {
    xdotool key alt+F4
    wait "$program_pid" 2>/dev/null || true
}

StartX11Session
startups=()
for ((run = 1; run <= runs; run++)); do
    start=$(now_ns)
    StartProgram "$program"
    until mapped; do
        kill -0 "$program_pid" 2>/dev/null || { echo "the program ended before its window appeared" >&2; exit 1; }
    done
    startups+=($(( ($(now_ns) - start) / 1000000 )))
    if ((run < runs)); then close_program; fi
done
median=$(printf '%s\n' "${startups[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
echo "start to mapped window: median ${median} ms over $runs runs (all: ${startups[*]})"

sleep 1
echo "PSS once shown: $(awk '/^Pss:/ {print $2}' "/proc/$program_pid/smaps_rollup") KiB"

ticks_before=$(cpu_ticks "$program_pid")
wakeups_before=$(wakeups "$program_pid")
sleep 5
ticks=$(($(cpu_ticks "$program_pid") - ticks_before))
echo "idle 5 s: processor time $((ticks * 1000 / $(getconf CLK_TCK))) ms, wake-ups $(($(wakeups "$program_pid") - wakeups_before))"
close_program
