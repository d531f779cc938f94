#!/usr/bin/env bash
# Renders app/icons/tarnlib.svg into the committed PNGs tarnlib-<size>.png,
# one per hicolor size. Run it after changing the SVG (needs rsvg-convert,
# from the Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" tarnlib.svg \
    --output "tarnlib-$size.png"
done
