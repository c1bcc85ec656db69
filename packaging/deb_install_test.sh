#!/usr/bin/env bash
# Builds the .deb, installs it into a fresh root folder, checks what it holds
# and that Debian provides every package it depends on, then starts the
# installed programs under Xvfb and waits for their windows: the calculator,
# and the Eyring analysis by its desktop entry's command.
#   deb_install_test.sh <build folder> <application id> <main window caption>
set -euo pipefail
build=$1
app_id=$2
caption=$3
source "$(dirname "$0")/../tests/e2e/X11Session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

StartX11Session
work=$(mktemp -d)
trap 'StopX11Session; rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack"
deb=$(ls "$work"/out/*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

for file in usr/bin/ardelvik "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/32x32/apps/$app_id.png" "usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done
analyse_id=org.ardelvik.Analyse
for file in usr/bin/ardelvik-analyse "usr/share/applications/$analyse_id.desktop" \
            "usr/share/metainfo/$analyse_id.metainfo.xml" "usr/share/icons/hicolor/16x16/apps/$analyse_id.png" \
            "usr/share/icons/hicolor/256x256/apps/$analyse_id.png"; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done
head -1 "$root/usr/share/doc/ardelvik/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the package has no machine-readable /usr/share/doc/ardelvik/copyright"
[ ! -e "$root/usr/include" ] && [ -z "$(find "$root" -name '*.a')" ] || fail "the package holds development files"

# Every dependency must be a Debian package installed here, or one that an
# installed package provides; none may tie the package to one exact Qt release.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'qt6-base-abi' <<<"$depends" && fail "the package is tied to one Qt release: $depends"
# Qt's German texts come from a package no library links to.
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "the package does not bring Qt's German texts: $depends"
provided=$(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' | awk '$1 == "ii" {$1 = ""; print}' |
           tr ',' '\n' | sed 's/(.*)//' | tr -d ' ' | sort -u)
for name in $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/:any//' | tr -d ' ' | sort -u); do
    dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q 'install ok installed' ||
        grep -qx "$name" <<<"$provided" || fail "dependency $name is not installed"
done

# The Python module, where the build has one: in the interpreter's folder, and
# importable from there.
if compgen -G "$build/python/ardelvik/_core*.so" >/dev/null; then
    init=$(find "$root/usr/lib" -path '*/dist-packages/ardelvik/__init__.py' | head -1)
    [ -n "$init" ] || fail "the package lacks the Python module ardelvik"
    grep -q 'python3-numpy' <<<"$depends" || fail "the package does not bring numpy for the Python module: $depends"
    [ "$(PYTHONPATH=$(dirname "$(dirname "$init")") /usr/bin/python3 -c \
        'import ardelvik; print(ardelvik.rate_text(1, ["80", "-50", "25"], "."))')" = 1.466E-04 ] ||
        fail "the installed Python module"
fi

# The command-line program, and fit in the program it hands fit to.
for file in usr/bin/ardelvik-cli usr/libexec/ardelvik/ardelvik-cli-charts usr/share/man/man1/ardelvik-cli.1; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done
[ "$(LC_ALL=C "$root/usr/bin/ardelvik-cli" rate --dH 80 --dS -50 --T 25)" = 1.466E-04 ] ||
    fail "the installed ardelvik-cli rate"
printf '25;1.4658153e-4\n35;4.3175088e-4\n' | LC_ALL=C "$root/usr/bin/ardelvik-cli" fit --format json |
    grep -q '"method": "eyring"' || fail "the installed ardelvik-cli fit"

StartProgram "$root/usr/bin/ardelvik"
window=$(WaitForWindow "$caption")
[ -n "$window" ] || fail "the installed program showed no window"
xdotool windowactivate --sync "$window" key alt+F4
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the installed program did not end on close"

# As a launcher starts it without a file: the field code %f stands for none.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$analyse_id.desktop")
command=${command/\%f/}
StartProgram env PATH="$root/usr/bin:$PATH" $command
window=$(WaitForWindow "Ardelvik Eyring-Analyse")
[ -n "$window" ] || fail "the installed analysis ($command) showed no window"
xdotool windowactivate --sync "$window" key alt+F4
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the installed analysis did not end on close"
echo "PASS: $(basename "$deb")"
