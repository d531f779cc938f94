#!/bin/sh
# Runs a window test program (under Wine, given as the command) on the X
# server named by DISPLAY, or on a private Xvfb when none is set. With a
# private Xvfb the test gets a Wine prefix of its own: a wineserver kept
# running for the main prefix without a display would give the dialog no
# desktop to open on, and the test would wait forever.
set -eu
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
WINEPREFIX="${WINEPREFIX:-$HOME/.wine}-display"
export WINEPREFIX
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
