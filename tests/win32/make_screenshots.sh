#!/usr/bin/env bash
# Takes the native window's screenshots under Wine on a private Xvfb and
# saves them as PNG: the start on the sample library, "<all>", a sorted
# column, a row's context menu and the empty list's note.
# Usage: make_screenshots.sh SCREENSHOTS_EXE OUT_FOLDER
#   SCREENSHOTS_EXE  the win32_screenshots program of a Windows build; the
#                    window shows the bundled sample library
# The Wine prefix gets two settings first: "Courier New" drawn with Liberation
# Mono (as fontconfig does for the Qt window; Wine has no Courier New), and
# title bars drawn by Wine itself, since Xvfb runs no window manager.
set -euo pipefail
exe=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
sample=$here/../../examples/include
export WINEDEBUG=-all WINEDLLOVERRIDES=winedbg.exe=d
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One display for every Wine program of the run: a wineserver started by
# the settings without a display would leave the window none to open on.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  wine reg add "HKCU\Software\Wine\Fonts\Replacements" /v "Courier New" \
    /d "Liberation Mono" /f > /dev/null &&
  wine reg add "HKCU\Software\Wine\X11 Driver" /v Decorated /d N /f \
    > /dev/null &&
  wine "$1" "$(winepath -w "$2")" "$(winepath -w "$3")" > /dev/null
' sh "$exe" "$sample" "$work"
for bmp in "$work"/*.bmp; do
  name=$(basename "$bmp" .bmp)
  python3 "$here/bmp_to_png.py" "$bmp" "$out/$name.png"
  echo "$out/$name.png"
done
