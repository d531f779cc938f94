#!/usr/bin/env bash
# Peak resident memory of the Qt window once it shows every row of a tree:
# starts `tarnlib --category CATEGORY TREE` on the display, waits until the
# window's process has been idle for a second (the scan, the fill and the
# sorts are over), prints its peak (VmHWM) and its current resident size,
# and closes it. The window runs in a child of the program; both are shown.
#
# Usage: bench/window_memory.sh TREE [CATEGORY]   (default category <all>)
# Environment: BUILD (default build); DISPLAY, or an Xvfb is started here.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:?usage: bench/window_memory.sh TREE [CATEGORY]}
category=${2:-<all>}
tarnlib=${BUILD:-build}/bin/tarnlib
program=
# shellcheck source=bench/display.sh
source bench/display.sh
cleanup() {
  [[ -n $program ]] && pkill -P "$program" 2>/dev/null
  [[ -n $program ]] && kill "$program" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  return 0
}
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

"$tarnlib" --category "$category" "$tree" >/dev/null 2>&1 </dev/null &
program=$!
window=
for _ in $(seq 100); do
  sleep 0.1
  window=$(pgrep -P "$program" | head -1 || true)
  [[ -n $window ]] && break
done
if [[ -z $window ]]; then
  echo "the window did not start" >&2
  exit 1
fi
idle=0 last=-1
while ((idle < 10)); do
  sleep 0.1
  now=$(cpu_ticks "$window")
  if ((now == last)); then idle=$((idle + 1)); else idle=0; fi
  last=$now
done
for pid in "$program" "$window"; do
  role=program
  [[ $pid == "$window" ]] && role=window
  awk -v role="$role" '/^VmHWM|^VmRSS/ { v[$1] = $2 }
    END { printf "%s: peak %.1f MB, now %.1f MB\n", role, v["VmHWM:"] / 1024,
          v["VmRSS:"] / 1024 }' "/proc/$pid/status"
done
