#!/usr/bin/env bash
# Takes the native window's screenshots under Wine on a private Xvfb and
# saves them as PNG: the start on the sample library, "<all>", a sorted
# column, a row's context menu and the empty list's note.
# Usage: make_screenshots.sh SCREENSHOTS_EXE OUT_FOLDER [FONTS [DPI]]
#   SCREENSHOTS_EXE  the win32_screenshots program of a Windows build; the
#                    window shows the bundled sample library
#   FONTS            "mapped" (the default): "Courier New" drawn with
#                    Liberation Mono, as fontconfig does for the Qt window;
#                    "default": Wine's own substitute, as a new prefix has it
#   DPI              dots per inch of the Wine desktop (default 96)
# The Wine prefix gets its settings first: the font above, the DPI, and
# title bars drawn by Wine itself, since Xvfb runs no window manager.
set -euo pipefail
exe=$1 out=$2 fonts=${3:-mapped} dpi=${4:-96}
here=$(cd "$(dirname "$0")" && pwd)
sample=$here/../../examples/include
export WINEDEBUG=-all WINEDLLOVERRIDES=winedbg.exe=d
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One display for every Wine program of the run: a wineserver started by
# the settings without a display would leave the window none to open on.
xvfb-run -a -s "-screen 0 1600x1200x24" sh -c '
  if [ "$4" = mapped ]; then
    wine reg add "HKCU\Software\Wine\Fonts\Replacements" /v "Courier New" \
      /d "Liberation Mono" /f > /dev/null
  else
    wine reg delete "HKCU\Software\Wine\Fonts\Replacements" \
      /v "Courier New" /f > /dev/null 2>&1 || true
  fi &&
  wine reg add "HKCU\Control Panel\Desktop" /v LogPixels /t REG_DWORD \
    /d "$5" /f > /dev/null &&
  wine reg add "HKCU\Software\Wine\X11 Driver" /v Decorated /d N /f \
    > /dev/null &&
  wine "$1" "$(winepath -w "$2")" "$(winepath -w "$3")" > /dev/null
' sh "$exe" "$sample" "$work" "$fonts" "$dpi"
for bmp in "$work"/*.bmp; do
  name=$(basename "$bmp" .bmp)
  python3 "$here/bmp_to_png.py" "$bmp" "$out/$name.png"
  echo "$out/$name.png"
done
