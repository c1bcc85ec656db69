#!/usr/bin/env bash
# End to end: the real program's error box for an empty field, then panel 1
# typed, computed, read back as a user would (copy and paste), reset, and the
# program closed through the window manager.
set -euo pipefail
program=$1
source "$(dirname "$0")/X11Session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

# Positions in the window's client area: panel 1 lies at (8, 8).
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; sleep 0.1; }
click_rechnen_1() { click $((8 + 232 + 37)) $((8 + 72 + 12)); }
click_ruecksetzen_1() { click $((8 + 320 + 37)) $((8 + 72 + 12)); }
click_edit() { click $((8 + $1 + 32)) $((8 + $2 + 10)); }  # left, top of the field in panel 1
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
copy_field() { click_edit "$1" "$2"; xdotool key ctrl+a ctrl+c; sleep 0.1; clipboard; }
# The focused field's edit menu, opened by the menu key; an entry is picked by
# its mnemonic, which closes the menu.
menu_open() { xdotool search --onlyvisible --class '^ardelvik$' | grep -vqx "$window"; }
menu_entry() {
    xdotool key Menu
    for _ in $(seq 100); do menu_open && break; sleep 0.05; done
    menu_open || fail "the menu key opened no menu"
    xdotool key "$1"
    for _ in $(seq 40); do menu_open || break; sleep 0.05; done
    menu_open && fail "the menu has no entry with the mnemonic $1"
    sleep 0.1
}

StartX11Session
StartProgram "$program"
window=$(WaitForWindow "Ardelvik V 1.0 von Stravenko")
[ -n "$window" ] || fail "the main window did not appear"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
expect "client area" "$size" "425x417"
# The frame, caption included, is centred on the screen (within a pixel).
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r client_x client_y < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,/ /gp')
[ -n "${bottom:-}" ] || fail "the window manager gave no frame extents"
frame_x=$((client_x - left)); frame_y=$((client_y - top))
centred_x=$(((screen_w - (425 + left + right)) / 2)); centred_y=$(((screen_h - (417 + top + bottom)) / 2))
off_x=$((frame_x - centred_x)); off_y=$((frame_y - centred_y))
((off_x * off_x <= 1 && off_y * off_y <= 1)) ||
    fail "frame at $frame_x,$frame_y, centred would be $centred_x,$centred_y (extents $left $right $top $bottom)"
# Task lists that label a window by its icon name show the application title.
expect "icon name" "$(xprop -id "$window" -notype _NET_WM_ICON_NAME)" '_NET_WM_ICON_NAME = "ardelvik"'
xdotool windowactivate --sync "$window"

# The caret starts in Edit1, which stays empty; Enter on Rechnen opens the box.
xdotool key Tab; xdotool type --delay 30 -- "-50"
xdotool key Tab; xdotool type --delay 30 "25"
xdotool key Tab Tab Return
box=$(WaitForWindow "ardelvik")  # the application title, from the executable's name
[ -n "$box" ] || fail "no error box titled with the application title"
xdotool key ctrl+c
sleep 0.1
copied=$(clipboard)
grep -qx "ardelvik" <<<"$copied" || fail "caption not copied: $copied"
grep -qx "'' ist kein gültiger Gleitkommawert." <<<"$copied" || fail "text not copied: $copied"
xdotool key Return
for _ in $(seq 100); do xdotool search --onlyvisible --name '^ardelvik$' >/dev/null || break; sleep 0.05; done
xdotool search --onlyvisible --name '^ardelvik$' >/dev/null && fail "Enter did not close the box"
expect "Edit2 after the box" "$(copy_field 96 48)" "-50"
expect "Edit3 after the box" "$(copy_field 96 72)" "25"

click_edit 96 24
xdotool type --delay 30 "80"
click_rechnen_1
xdotool key Tab ctrl+c  # Tab from Rechnen enters the result field, selecting it
sleep 0.1
expect "result of 80, -50, 25" "$(clipboard)" "1,466E-04"
# The menus are Qt's German ones, read by their entries' mnemonics (the English
# "&Copy", "Cu&t" and "&Undo" have other letters): &Kopieren in the result field.
printf 'nothing copied' | xclip -i -selection clipboard
menu_entry k
expect "Kopieren in the result field's menu" "$(clipboard)" "1,466E-04"

fields=("96 24" "96 48" "96 72" "272 24")  # Edit1, Edit2, Edit3, Edit4
texts=("80" "-50" "25" "1,466E-04")
for i in "${!fields[@]}"; do
    expect "field at ${fields[i]} before Rücksetzen" "$(copy_field ${fields[i]})" "${texts[i]}"
done
click_ruecksetzen_1
# Copying from an empty field leaves the clipboard as it was.
printf 'nothing copied' | xclip -i -selection clipboard
for field in "${fields[@]}"; do
    expect "field at $field after Rücksetzen" "$(copy_field $field)" "nothing copied"
done

# &Ausschneiden and &Rückgängig in an input field's menu.
click_edit 96 24
xdotool type --delay 30 "80"
xdotool key ctrl+a
menu_entry a
expect "clipboard after Ausschneiden" "$(clipboard)" "80"
printf 'nothing copied' | xclip -i -selection clipboard
expect "Edit1 after Ausschneiden" "$(copy_field 96 24)" "nothing copied"
menu_entry r
expect "Edit1 after Rückgängig" "$(copy_field 96 24)" "80"

xdotool key alt+F4
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end on the close request"
wait "$program_pid" || status=$?
expect "exit code" "$status" "0"
echo "PASS"
