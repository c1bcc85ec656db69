# Sourced: starts a private Xvfb display with the openbox window manager (its
# screen readable as an XWD file, $session_dir/Xvfb_screen0) and
# stops both (and the program, if started through StartProgram) on exit.
#   StartX11Session; StartProgram <binary>; WaitForWindow <name>

pids=()
StopX11Session() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        # A killed process's status must not end this trap under set -e before
        # the display and the window manager are stopped too.
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session_dir"
}
trap StopX11Session EXIT

StartX11Session() {
    session_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$session_dir
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$session_dir" -nolisten tcp 3>"$session_dir/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 400); do [ -s "$session_dir/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$session_dir/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 400); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return; sleep 0.05; done
    echo "no window manager came up" >&2
    return 1
}

# Starts the program in the German locale on the X display; sets program_pid.
StartProgram() {
    env -u QT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$@" &
    program_pid=$!
    pids+=("$program_pid")
}

# Waits until a window with exactly this name is mapped; prints its id.
WaitForWindow() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
