#!/usr/bin/env bash
# End to end: the Eyring analysis started by its desktop entry's command, a
# published data set pasted from the clipboard by real keys, its results copied
# back as a user would, then every edit undone and the program closed through
# the window manager (nothing unsaved, so it asks nothing); then started by the
# same command on a file of the same data, as a file manager opens one.
#   analyse_e2e.sh <folder of ardelvik-analyse> <desktop entry>
set -euo pipefail
program_dir=$1
entry=$2
source "$(dirname "$0")/X11Session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
has_line() { grep -qxF -- "$2" <<<"$1" || fail "no line '$2' in:"$'\n'"$1"; }
tab=$'\t'
# The copied results are tab-separated cells, as a spreadsheet takes them.
cells() { local IFS=$tab; echo "$*"; }
# The results copied by "Ergebnisse kopieren" once a line matches (grep's
# options `how` and `text`): the keys are pressed again until then (for up to
# 10 s), since a loaded machine may still be handling the keys and clicks before them.
copied_results() {
    local how=$1 text=$2 results
    for ((try = 0; try < 50; try++)); do
        xdotool key ctrl+shift+c
        sleep 0.2
        results=$(clipboard)
        grep -q "$how" -- "$text" <<<"$results" && break
    done
    printf '%s\n' "$results"
}

StartX11Session
entry_command=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$entry_command" ] || fail "no Exec line in $entry"
[[ $entry_command == *" %f" ]] || fail "the entry's command takes no file: $entry_command"
command=${entry_command/\%f/}  # started without a file
StartProgram env PATH="$program_dir:$PATH" $command
window=$(WaitForWindow "Ardelvik Eyring-Analyse")
[ -n "$window" ] || fail "'$command' showed no window titled Ardelvik Eyring-Analyse"
xdotool windowactivate --sync "$window"

# Lente, Fábián and Poë, New J. Chem. 2005, 29, 759: cells as a German spreadsheet copies them.
printf '50,0\t9,54E-07\n55,0\t1,91E-06\n60,0\t3,76E-06\n65,0\t7,33E-06\n70,0\t1,38E-05\n75,0\t2,56E-05\n80,0\t4,71E-05\n85,0\t8,43E-05\n90,0\t1,47E-04\n' |
    xclip -i -selection clipboard
xdotool key ctrl+v  # the table has the focus at start
results=$(copied_results -xF "$(cells n 9)")
has_line "$results" "$(cells n 9)"
has_line "$results" "$(cells "Relativ – k, Gewichte 1/k²" Wert Standardfehler "95 % von" "95 % bis" Einheit)"
has_line "$results" "$(cells ΔH‡ 120,27 0,15 119,91 120,63 kJ/mol)"
has_line "$results" "$(cells ΔS‡ 11,33 0,45 10,27 12,38 "J/(mol·K)")"
has_line "$results" "$(cells "T in °C" "k in L/(mol·s)" "Im Fit" "Residuum (k - k_fit)/k")"

# The point of the last row, T = 90 °C, clicked again and again by the mouse:
# in the plot, where it is the highest point, and in the residuals below it.
# Each click leaves it out or takes it back, and the program stays up.
# Where it lies is read off the screen, with the pointer out of the way.
last_point() {
    xdotool mousemove --sync 1 1
    sleep 0.3
    "$(dirname "$0")/PointsOnScreen.py" "$session_dir/Xvfb_screen0" | awk -v chart="$1" '
        NR == 1 { top_x = $1; top_y = $2; if (chart == "plot") { print; exit } next }
        $2 > top_y + 100 && ($1 - top_x) ^ 2 < 625 { print; exit }'
}
clicks=8
for ((click = 1; click <= clicks; click++)); do
    chart=plot; ((click % 2)) || chart=residuals
    at=$(last_point "$chart")
    [ -n "$at" ] || fail "click $click: no point of T = 90 °C found in the $chart"
    xdotool mousemove --sync $at click 1
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended on click $click, on the $chart at $at"
    if ((click % 2)); then expected=8; else expected=9; fi
    has_line "$(copied_results -xF "$(cells n $expected)")" "$(cells n $expected)"
done

for ((undo = 0; undo <= clicks; undo++)); do xdotool key ctrl+z; done
# The paste undone too: the table is as saved (empty), so closing asks nothing.
no_fit="Keine Anpassung${tab}Zu wenige Messpunkte: 0"
grep -qF -- "$no_fit" <<<"$(copied_results -F "$no_fit")" || fail "a fit of no points in:"$'\n'"$(clipboard)"
xdotool key alt+F4
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end on the close request"
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "exit code $status"

file=$session_dir/dithionat.csv
printf 'T in °C;k in L/(mol·s)\n50,0;9,54E-07\n55,0;1,91E-06\n60,0;3,76E-06\n65,0;7,33E-06\n70,0;1,38E-05\n75,0;2,56E-05\n80,0;4,71E-05\n85,0;8,43E-05\n90,0;1,47E-04\n' >"$file"
StartProgram env PATH="$program_dir:$PATH" ${entry_command/\%f/$file}
window=$(WaitForWindow "Ardelvik Eyring-Analyse – dithionat.csv")
[ -n "$window" ] || fail "'${entry_command/\%f/$file}' showed no window titled with the file's name"
xdotool windowactivate --sync "$window"
results=$(copied_results -xF "$(cells ΔH‡ 120,27 0,15 119,91 120,63 kJ/mol)")
has_line "$results" "$(cells n 9)"
xdotool key alt+F4
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program opened on a file did not end on the close request"
echo "PASS"
