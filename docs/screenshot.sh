#!/usr/bin/env bash
# Takes docs/main-window.png from the real program under Xvfb: panel 1 computed
# with 80, -50 and 25. Needs ImageMagick's import besides the test tools.
# Usage: docs/screenshot.sh <path to ardelvik>
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/X11Session.sh"
StartX11Session
StartProgram "$1"
window=$(WaitForWindow "Ardelvik V 1.0 von Stravenko")
xdotool windowactivate --sync "$window"
xdotool type --delay 30 "80"; xdotool key Tab; xdotool type --delay 30 -- "-50"; xdotool key Tab
xdotool type --delay 30 "25"; xdotool key Tab Tab space
sleep 0.3
import -window "$window" -frame "$(dirname "$0")/main-window.png"
xdotool key alt+F4
wait "$program_pid"
