#!/usr/bin/env bash
# The listing on a slow file system: generated trees mounted through the
# latency-injecting FUSE pass-through (bench/latency_fs), every operation
# waiting DELAY before it is served and nothing cached, so each run is cold.
# For each tree and delay it prints, side by side, the wall-clock seconds of
# `tarnlib --list --category "<all>"`, `grep -r -o` (compare.sh's pattern),
# `rg -o -j 64` (when installed), `find -type f` and the lean concurrent
# probe (64 requests in flight: the floor), each as a ratio to the listing,
# and checks that the listing through the mount is byte-identical to the
# local one. With WINDOWS_EXE it also times the Windows program under Wine
# on the same mount (as Z:\...), for the trees up to WINDOWS_SIZES, and
# checks its listing against the local one as well.
#
# Usage: bench/slow_fs.sh
# Environment:
#   BUILD    build folder holding bench/ tools (default: build)
#   TARNLIB  the listing program (default: $BUILD/bin/tarnlib when built,
#            else $BUILD/bench/scan_walk_tool); tarnlib is given --list
#   SIZES    tree sizes (default: "2000 20000")
#   DELAYS   delays in milliseconds (default: "0 0.2 1 5")
#   PROBE    requests in flight of the probe (default: 64)
#   PIN      a command put in front of the file system and of every tool,
#            e.g. "taskset -c 0" to keep them all on one core (default: none)
#   WINDOWS_EXE    tarnlib.exe of a Windows build (scripts/test-windows.sh's
#                  build folder, bin/tarnlib.exe); run with Wine and the
#                  Wine prefix of that build folder
#   WINDOWS_SIZES  the tree sizes it is timed on (default: 2000)
#   COUNTS   1: print what the file system served for each listing (its
#            operations by kind, and how many waited at once)
#   GREP     0: leave grep out ("-" in its column): at 5 ms on 20,000
#            files it alone takes some 20 minutes (default: 1)
# Needs /dev/fuse and the right to mount (root, or fusermount3): without
# them it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
tools=$build/bench
sizes=(${SIZES:-2000 20000})
delays=(${DELAYS:-0 0.2 1 5})
probe=${PROBE:-64}
read -r -a pin <<< "${PIN:-}"
windows_exe=${WINDOWS_EXE:-}
windows_sizes=" ${WINDOWS_SIZES:-2000} "
export LC_ALL=C TZ=UTC

if [[ ! -c /dev/fuse ]]; then
  echo "slow_fs.sh: skipped: /dev/fuse is missing (no FUSE here)"
  exit 0
fi
if [[ ! -x $tools/latency_fs ]]; then
  echo "slow_fs.sh: skipped: $tools/latency_fs is not built" \
    "(libfuse3-dev missing at configure time?)"
  exit 0
fi
tarnlib=${TARNLIB:-}
if [[ -z $tarnlib ]]; then
  tarnlib=$build/bin/tarnlib
  [[ -x $tarnlib ]] || tarnlib=$tools/scan_walk_tool
fi
for tool in gen_tree_tool lean_probe_tool; do
  if [[ ! -x $tools/$tool ]]; then
    echo "missing $tools/$tool (cmake --build $build --target $tool)" >&2
    exit 2
  fi
done
if [[ $(basename "$tarnlib") == tarnlib ]]; then
  list=("${pin[@]}" "$tarnlib" --list --category "<all>")
else
  list=("${pin[@]}" "$tarnlib" --category "<all>")
fi
if [[ -n $windows_exe ]]; then
  if ! command -v wine >/dev/null || [[ ! -f $windows_exe ]]; then
    echo "slow_fs.sh: no Wine or no $windows_exe: the Windows column is left out"
    windows_exe=
  else
    windows_exe=$(realpath "$windows_exe")
    TARN_WINDOWS_BUILD=$(dirname "$(dirname "$windows_exe")")
    export TARN_WINDOWS_BUILD
    source scripts/windows-env.sh
    start_wine
  fi
fi

# The extensions and pattern of compare.sh.
grep_filter=()
for ext in h hpp hxx inl c cpp cxx txt; do
  grep_filter+=(--include="*.$(sed 's/./[&\u&]/g' <<< "$ext")")
done
pattern='VERSION_[A-Z0-9_.]+[[:space:]]*"[^"]*"'
have_rg=$(command -v rg || true)

scratch=$(mktemp -d)
mount_point=$scratch/mnt
mkdir -p "$mount_point"
fs_pid=
unmount() {
  if [[ -n $fs_pid ]]; then
    fusermount3 -u "$mount_point" 2>/dev/null || umount "$mount_point" || true
    wait "$fs_pid" 2>/dev/null || true
    fs_pid=
  fi
}
trap 'unmount; rm -rf "$scratch"; [[ -z $windows_exe ]] || stop_wine' EXIT

# Mounts $1 with a delay of $2 microseconds; waits until it serves.
mount_slow() {
  LATENCY_FS_COUNTS=${COUNTS:-} "${pin[@]}" "$tools/latency_fs" "$1" \
    "$mount_point" "$2" -f 2>"$scratch/fs.log" &
  fs_pid=$!
  for _ in $(seq 100); do
    mountpoint -q "$mount_point" && return 0
    sleep 0.05
  done
  echo "slow_fs.sh: skipped: cannot mount through FUSE here:" >&2
  cat "$scratch/fs.log" >&2
  exit 0
}

# Seconds of wall clock of one run of "$@", its output dropped.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  echo "$start $end" | awk '{printf "%.2f", $2 - $1}'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-6s %9s %16s %16s %16s %16s %16s\n' tree delay "<all> s" \
  "grep -r -o" "rg -o -j 64" "find -type f" "probe $probe" "Wine <all>"
for size in "${sizes[@]}"; do
  tree=$scratch/tree$size
  "$tools/gen_tree_tool" "$tree" "$size" >/dev/null
  "${list[@]}" "$tree" > "$scratch/local.txt" 2>/dev/null || true
  for delay in "${delays[@]}"; do
    mount_slow "$tree" "$(awk -v d="$delay" 'BEGIN{printf "%d", d * 1000}')"
    t_list=$(seconds "${list[@]}" "$mount_point")
    if [[ -n ${COUNTS:-} ]]; then
      unmount
      echo "  served for the listing: $(tr '\n' ' ' < "$scratch/fs.log")"
      mount_slow "$tree" "$(awk -v d="$delay" 'BEGIN{printf "%d", d * 1000}')"
    fi
    "${list[@]}" "$mount_point" > "$scratch/slow.txt" 2>/dev/null || true
    same=$(cmp -s <(sed "s#$mount_point#TREE#g" "$scratch/slow.txt") \
      <(sed "s#$tree#TREE#g" "$scratch/local.txt") && echo "" || echo " DIFFERENT")
    t_grep=-
    [[ ${GREP:-1} != 0 ]] &&
      t_grep=$(seconds "${pin[@]}" grep -r -o -E "$pattern" "${grep_filter[@]}" \
        "$mount_point")
    t_rg=-
    [[ -n $have_rg ]] &&
      t_rg=$(seconds "${pin[@]}" rg -o -j 64 -uu "$pattern" "$mount_point")
    t_find=$(seconds "${pin[@]}" find "$mount_point" -type f)
    t_probe=$(seconds "${pin[@]}" "$tools/lean_probe_tool" --concurrent \
      "$probe" "$mount_point")
    t_wine=-
    if [[ -n $windows_exe && $windows_sizes == *" $size "* ]]; then
      windows_path="Z:${mount_point//\//\\}"
      t_wine=$(seconds "${pin[@]}" wine "$windows_exe" --list --category "<all>" \
        "$windows_path")
      "${pin[@]}" wine "$windows_exe" --list --category "<all>" "$windows_path" \
        > "$scratch/wine.txt" 2>/dev/null || true
      cmp -s "$scratch/wine.txt" "$scratch/local.txt" || same+=" DIFFERENT(Wine)"
    fi
    ratio() {
      [[ $1 == - ]] && { echo "-"; return; }
      awk -v t="$1" -v l="$t_list" \
        'BEGIN{printf "%6.2f (%5.2fx)", t, (l > 0 ? t / l : 0)}'
    }
    printf '%-6s %-6s %9s %16s %16s %16s %16s %16s%s\n' "$size" "${delay}ms" \
      "$t_list" "$(ratio "$t_grep")" "$(ratio "$t_rg")" "$(ratio "$t_find")" \
      "$(ratio "$t_probe")" "$(ratio "$t_wine")" "$same"
    unmount
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "(ratio: the tool's time over the listing's; DIFFERENT: the listing"
echo " through the mount differs from the local one)"
