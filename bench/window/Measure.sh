# Sourced after the build's bench/window/BuiltTree.sh (for map_watch),
# tests/e2e/X11Session.sh and StartX11Session: measures one desktop program at
# a time on the session's display.
#   MeasureRun <label> <window title> <command...>
# starts the program, then appends one row to $results:
#   label, start to viewable window (ms), processor time of all its threads until
#   then (ms; steadier than the former on a busy machine), PSS and USS 1 s after
#   (KiB), processor time (ms)
#   and wake-ups over the first 5 s idle, the same over 5 s after 10 s idle.
#   Summarise <label of ours>  prints the medians per label and the ratios ours/peer
#   (cpu_ms, wakeups: over 0-5 s idle; late_cpu, late_wake: over 10-15 s idle).
# Wake-ups are context switches summed over all threads; processor time comes
# from the scheduler's nanosecond account, not the 10 ms tick.

settle_seconds=1
idle_window_seconds=5
late_idle_seconds=10

measure_dir=$(mktemp -d)
results=$measure_dir/results
: >"$results"
# A private home, so the peers' saved settings neither leak out nor differ
# between runs.
export HOME=$measure_dir/home
mkdir -p "$HOME/.config" "$HOME/.cache"

microseconds() { echo $((${EPOCHREALTIME/./})); }
# Per thread "id processor-ns context-switches", so that a thread which starts
# or ends within a window neither counts twice nor makes the sum go back.
threads_account() {
    local task
    for task in /proc/"$1"/task/*; do
        { read -r ns _ <"$task/schedstat" &&
            echo "${task##*/} $ns $(awk '/ctxt_switches/ {n += $2} END {print n}' "$task/status")"; } 2>/dev/null || true
    done
}
# PSS and the private part (USS), which other processes sharing the libraries do not change.
memory_kib() { awk '/^Pss:/ {pss = $2} /^Private_/ {uss += $2} END {print pss, uss}' "/proc/$1/smaps_rollup"; }

# Starts the program and waits for its window; sets program_pid, window, start_ms
# and start_cpu_ms.
StartAndTime() {
    local title=$1 mapped_file=$measure_dir/mapped started watcher
    shift
    : >"$mapped_file"
    "$map_watch" "$title" >"$mapped_file" &
    watcher=$!
    until grep -q ready "$mapped_file"; do sleep 0.001; done
    started=$(microseconds)
    StartProgram "$@"
    if ! wait "$watcher"; then
        echo "$* showed no window titled '$title'" >&2
        return 1
    fi
    local mapped
    read -r mapped window < <(tail -1 "$mapped_file")
    start_ms=$(awk -v us=$((mapped - started)) 'BEGIN {printf "%.1f", us / 1000}')
    start_cpu_ms=$(threads_account "$program_pid" | awk '{ns += $2} END {printf "%.1f", ns / 1e6}')
}

# Prints "processor ms, wake-ups" of the program over the next idle window.
IdleWindow() {
    local before
    before=$(threads_account "$program_pid")
    sleep "$idle_window_seconds"
    awk 'NR == FNR {ns[$1] = $2; n[$1] = $3; next}
         {cpu += $2 - ns[$1]; wakeups += $3 - n[$1]}
         END {printf "%.1f %d", cpu / 1e6, wakeups}' <(echo "$before") <(threads_account "$program_pid")
}

# Asks the program to close through the window manager; stops it if it does not.
CloseProgram() {
    xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    local running=() pid
    for pid in "${pids[@]}"; do [ "$pid" = "$program_pid" ] || running+=("$pid"); done
    pids=("${running[@]}")
}

MeasureRun() {
    local label=$1 title=$2 shown memory early late
    shift 2
    StartAndTime "$title" "$@" || return 1
    shown=$(microseconds)
    sleep "$settle_seconds"
    memory=$(memory_kib "$program_pid")
    early=$(IdleWindow)
    sleep "$(awk -v s=$((shown + (settle_seconds + late_idle_seconds) * 1000000 - $(microseconds))) \
        'BEGIN {printf "%.3f", (s > 0 ? s / 1e6 : 0)}')"
    late=$(IdleWindow)
    echo "$label $start_ms $start_cpu_ms $memory $early $late" >>"$results"
    CloseProgram
}

# A quick run: start to window and PSS only.
MeasureStart() {
    local label=$1 title=$2
    shift 2
    StartAndTime "$title" "$@" || return 1
    sleep "$settle_seconds"
    echo "$label $start_ms $start_cpu_ms $(memory_kib "$program_pid") - - - -" >>"$results"
    CloseProgram
}

Summarise() {
    awk -v ours="$1" '
        function median(label, column,   n, i, j, v, t) {
            n = 0
            for (i = 1; i <= rows; i++)
                if (lab[i] == label && val[i, column] != "-") v[++n] = val[i, column] + 0
            if (n == 0) return "-"
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        {
            rows++; lab[rows] = $1; for (c = 2; c <= 9; c++) val[rows, c] = $c
            if (!($1 in seen)) { seen[$1] = 1; order[++labels] = $1; count[$1] = 0 }
            count[$1]++
        }
        END {
            split("start_ms start_cpu PSS_MiB USS_MiB cpu_ms wakeups late_cpu late_wake", head, " ")
            printf "%-22s %4s", "median of", "runs"; for (c = 1; c <= 8; c++) printf " %9s", head[c]; print ""
            for (l = 1; l <= labels; l++) {
                printf "%-22s %4d", order[l], count[order[l]]
                for (c = 2; c <= 9; c++) {
                    m[order[l], c] = median(order[l], c)
                    if (m[order[l], c] == "-") printf " %9s", "-"
                    else printf " %9.1f", c == 4 || c == 5 ? m[order[l], c] / 1024 : m[order[l], c]
                }
                print ""
            }
            for (l = 1; l <= labels; l++) {
                if (order[l] == ours) continue
                printf "%-22s %4s", ours "/" order[l], ""
                for (c = 2; c <= 9; c++) {
                    a = m[ours, c]; b = m[order[l], c]
                    if (a == "-" || b == "-") printf " %9s", "-"
                    else if (b == 0) printf " %9s", a == 0 ? "0/0" : "inf"
                    else printf " %9.2f", a / b
                }
                print ""
            }
        }' "$results"
}
