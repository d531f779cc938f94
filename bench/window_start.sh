#!/usr/bin/env bash
# How long the window takes to appear: from the start of the program to the
# moment its window is mapped on the X display (bench/window_start/MapWait),
# for the native Windows window of tarnlib.exe under Wine, beside the floor
# (bench/window_start/MinimalWindow: the same system libraries, one empty
# window, no work), and for the Qt window on Linux when it is built.
#
# Under Wine a program's first window also starts Wine's desktop process
# (explorer.exe /desktop) when none is running, which costs about as much
# again as the whole start. Both states are timed:
#   cold  no Wine program has a window open: each run waits until the last
#         desktop process is gone, so the run starts it;
#   warm  another Wine window stays open (a MinimalWindow titled "holder"),
#         as on Windows, where the desktop is always there.
# tarnlib.exe is timed as it is shipped (stripped, like the ZIP's and the
# installer's copy). Runs alternate between the floor and the program.
#
# Usage: bench/window_start.sh
# Environment:
#   BUILD          Linux build folder with bench/window_map_wait (and
#                  bin/tarnlib with its window, for the Qt line)
#   WINDOWS_BUILD  mingw-w64 build folder with bin/tarnlib.exe
#                  (default: build-windows)
#   TREE           include directory to open (default: examples/include)
#   RUNS           runs of each program in each state (default: 9)
# A display is taken from DISPLAY or, when unset, from an Xvfb started here.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
export TARN_WINDOWS_BUILD=${WINDOWS_BUILD:-build-windows}
tree=${TREE:-examples/include}
runs=${RUNS:-9}
map_wait=$build/bench/window_map_wait
exe=$TARN_WINDOWS_BUILD/bin/tarnlib.exe
for needed in "$map_wait" "$exe"; do
  if [[ ! -x $needed ]]; then
    echo "missing $needed (build it first: see bench/README.md)" >&2
    exit 2
  fi
done
# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh

scratch=$(mktemp -d)
holder=
# shellcheck source=bench/display.sh
source bench/display.sh
cleanup() {
  [[ -n $holder ]] && kill "$holder" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A Wine server started without this display would give the desktop no
# window driver.
stop_wine
start_wine

x86_64-w64-mingw32-strip -o "$scratch/tarnlib.exe" "$exe"
printf '1 24 "%s"\n' "$PWD/win32/tarnlib.exe.manifest" > "$scratch/floor.rc"
x86_64-w64-mingw32-windres "$scratch/floor.rc" -O coff -o "$scratch/floor.res"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -municode -static -DUNICODE \
  -o "$scratch/floor.exe" bench/window_start/MinimalWindow.cpp \
  "$scratch/floor.res" -lcomctl32 -lgdi32 -luser32

desktop_gone() {
  for _ in $(seq 100); do
    pgrep -f 'explorer.exe /desktop' >/dev/null || return 0
    sleep 0.1
  done
  echo "the Wine desktop did not end" >&2
  return 1
}

# time_one STATE FILE COMMAND...: appends the seconds to FILE.
time_one() {
  local state=$1 file=$2
  shift 2
  [[ $state == cold ]] && desktop_gone
  "$map_wait" "Tarn Library" "$@" >> "$file" 2>/dev/null ||
    echo "no window: $*" >&2
}

summary() {
  sort -g "$1" | awk -v label="$2" '{ v[NR] = $1 }
    END { printf "| %s | %.3f | %.3f-%.3f | %d |\n", label,
          v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| state, program | median s | range | runs |"
echo "|---|---|---|---|"
for state in cold warm; do
  if [[ $state == warm ]]; then
    wine "$scratch/floor.exe" holder >/dev/null 2>&1 &
    holder=$!
    sleep 2
  fi
  for _ in $(seq "$runs"); do
    time_one "$state" "$scratch/$state-floor" \
      wine "$scratch/floor.exe" "Tarn Library floor"
    time_one "$state" "$scratch/$state-exe" wine "$scratch/tarnlib.exe" "$tree"
  done
  summary "$scratch/$state-floor" "$state, minimal Win32 window under Wine"
  summary "$scratch/$state-exe" "$state, tarnlib.exe under Wine"
done
kill "$holder" 2>/dev/null || true
holder=
if [[ -x $build/bin/tarnlib && -e $build/bin/tarnlib-window.so ]]; then
  for _ in $(seq "$runs"); do
    time_one qt "$scratch/qt" "$build/bin/tarnlib" "$tree"
  done
  summary "$scratch/qt" "Qt window on Linux (Xvfb)"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
