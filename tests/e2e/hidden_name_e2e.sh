#!/usr/bin/env bash
# End to end: the calculator run as ".rates", whose title is empty. Its error
# box must be captioned with that empty title on X11 too, not with the
# executable's name, which Qt puts in place of an empty window title.
#   hidden_name_e2e.sh <ardelvik> <main window caption>
set -euo pipefail
program=$1
caption=$2
source "$(dirname "$0")/X11Session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

StartX11Session
cp "$program" "$session_dir/.rates"
StartProgram "$session_dir/.rates"
window=$(WaitForWindow "$caption")
[ -n "$window" ] || fail "no window titled $caption"
xdotool windowactivate --sync "$window"
xdotool key Tab Tab Tab Tab Return  # Rechnen with every field empty: the box
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --classname '^\.rates$' 2>/dev/null | grep -vx "$window" | head -1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no error box"
sleep 0.2
name=$(xprop -id "$box" WM_NAME _NET_WM_NAME)
grep -qxE 'WM_NAME\(STRING\) = ?' <<<"$name" || fail "box named: $name"
grep -qxE '_NET_WM_NAME\(UTF8_STRING\) = ?' <<<"$name" || fail "box named: $name"
xdotool key Return
echo "PASS"
