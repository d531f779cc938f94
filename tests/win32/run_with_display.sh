#!/bin/sh
# Runs a window test program (under Wine, given as the command) on the X
# server named by DISPLAY, or on a private Xvfb when none is set.
set -eu
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
