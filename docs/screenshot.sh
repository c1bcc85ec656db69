#!/usr/bin/env bash
# Takes a screenshot of the real program under Xvfb: panel 1 computed with 80,
# -50 and 25. An optional scale factor (1.5, 2) scales the whole window as a
# high-resolution screen would. Needs ImageMagick's import besides the test tools.
# Usage: docs/screenshot.sh <path to ardelvik> [scale [output.png]]
#   docs/screenshot.sh build/app/ardelvik            -> docs/main-window.png
#   docs/screenshot.sh build/app/ardelvik 2          -> docs/main-window-2x.png
set -euo pipefail
program=$1
scale=${2:-1}
docs=$(dirname "$0")
if [ "$scale" = 1 ]; then default=$docs/main-window.png; else default=$docs/main-window-${scale}x.png; fi
output=${3:-$default}
source "$docs/../tests/e2e/X11Session.sh"
StartX11Session
StartProgram env QT_SCALE_FACTOR="$scale" "$program"
window=$(WaitForWindow "Ardelvik V 1.0 von Stravenko")
xdotool windowactivate --sync "$window"
xdotool type --delay 30 "80"; xdotool key Tab; xdotool type --delay 30 -- "-50"; xdotool key Tab
xdotool type --delay 30 "25"; xdotool key Tab Tab space
sleep 0.3
import -window "$window" -frame "$output"
xdotool key alt+F4
wait "$program_pid"
