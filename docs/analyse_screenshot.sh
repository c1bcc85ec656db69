#!/usr/bin/env bash
# Takes a screenshot of the real Eyring analysis under Xvfb with the published
# data set pasted. Needs ImageMagick's import besides the test tools.
# Usage: docs/analyse_screenshot.sh <path to ardelvik-analyse> [output.png]
#   docs/analyse_screenshot.sh build/analyse/ardelvik-analyse   -> docs/analyse-window.png
set -euo pipefail
program=$1
docs=$(dirname "$0")
output=${2:-$docs/analyse-window.png}
source "$docs/../tests/e2e/X11Session.sh"
StartX11Session
StartProgram "$program"
window=$(WaitForWindow "Ardelvik Eyring-Analyse")
xdotool windowactivate --sync "$window"
printf '50,0\t9,54E-07\n55,0\t1,91E-06\n60,0\t3,76E-06\n65,0\t7,33E-06\n70,0\t1,38E-05\n75,0\t2,56E-05\n80,0\t4,71E-05\n85,0\t8,43E-05\n90,0\t1,47E-04\n' |
    xclip -i -selection clipboard
xdotool key ctrl+v
sleep 0.5
import -window "$window" -frame "$output"
xdotool key ctrl+z alt+F4
wait "$program_pid"
