#!/usr/bin/env bash
# Times a whole library scan on a generated tree with a warm cache, side by
# side with grep, find and a minimal reference scan, and prints the ratios.
#
# Usage: bench/scan_tree.sh [TARNLIB_EXECUTABLE]
#   With an executable, `tarnlib --list --category "<all>" TREE` is timed too.
# Environment: BUILD   build folder holding bench/ tools (default: build)
#              FILES   files in the generated tree (default: 20000)
#              SEED    generator seed (default: 1)
#              RUNS    timed runs per command (default: 11)
#
# The commands run round-robin, so a change of machine load hits all of them
# alike. Each figure is the median of RUNS runs: wall-clock seconds and CPU
# seconds (user + system). On a busy machine the CPU figures are the steadier.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
files=${FILES:-20000}
seed=${SEED:-1}
runs=${RUNS:-11}
tarnlib=${1:-}
tools=$build/bench

for tool in gen_tree_tool scan_walk_tool scan_reference_tool; do
  if [[ ! -x $tools/$tool ]]; then
    echo "missing $tools/$tool (cmake --build $build --target $tool)" >&2
    exit 2
  fi
done
if [[ -n $tarnlib && ! -x $tarnlib ]]; then
  echo "not an executable: $tarnlib" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/include
"$tools/gen_tree_tool" "$tree" "$files" "$seed" >&2

# The same eight extensions, in any letter case, for grep and for find.
grep_filter=()
find_filter=()
for ext in h cpp c clw dsp dsw rc lib; do
  glob='*.'
  for ((i = 0; i < ${#ext}; i++)); do
    ch=${ext:i:1}
    glob+="[$ch${ch^^}]"
  done
  grep_filter+=(--include="$glob")
  find_filter+=(-o -iname "*.$ext")
done
find_filter=("${find_filter[@]:1}")
pattern='VERSION_[A-Z0-9_.]+[[:space:]]*"[^"]*"'

run_scan() { "$tools/scan_walk_tool" "$tree"; }
run_grep() { grep -r -E "$pattern" "${grep_filter[@]}" "$tree" || true; }
run_find() { find "$tree" -type f \( "${find_filter[@]}" \) | cat; }
run_reference() { "$tools/scan_reference_tool" "$tree"; }
run_tarnlib() { "$tarnlib" --list --category '<all>' "$tree"; }

commands=(scan grep find reference)
[[ -n $tarnlib ]] && commands+=(tarnlib)

scan_counts=$(run_scan)
reference_counts=$(run_reference)
echo "scan:      $scan_counts" >&2
echo "reference: $reference_counts" >&2
if [[ $scan_counts != "$reference_counts" ]]; then
  echo "the scan and the reference disagree: not timing a wrong scan" >&2
  exit 1
fi
echo "grep:      $(run_grep | wc -l) matching lines" >&2

# Warm the cache: every command reads the whole tree twice before timing.
for name in "${commands[@]}"; do
  for _ in 1 2; do "run_$name" > /dev/null 2>&1; done
done

TIMEFORMAT='%R %U %S'
for ((run = 0; run < runs; run++)); do
  for name in "${commands[@]}"; do
    timing=$( { time "run_$name" > /dev/null 2>&1; } 2>&1 )
    read -r wall user sys <<< "$timing"
    echo "$wall" >> "$work/$name.wall"
    awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f\n", u + s }' \
      >> "$work/$name.cpu"
  done
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A wall cpu
for name in "${commands[@]}"; do
  wall[$name]=$(median "$work/$name.wall")
  cpu[$name]=$(median "$work/$name.cpu")
done

declare -A labels=([scan]="scan (walk + stat + GetFileVersion)" [grep]="grep -r -E"
                   [find]="find | cat (names only)" [reference]="reference scan"
                   [tarnlib]="tarnlib --list --category <all>")
echo "tree: $files files, seed $seed; median of $runs runs; LC_ALL=${LC_ALL:-} LANG=${LANG:-}"
printf '%-40s %9s %9s\n' command "wall s" "cpu s"
for name in "${commands[@]}"; do
  printf '%-40s %9s %9s\n' "${labels[$name]}" "${wall[$name]}" "${cpu[$name]}"
done
ratio() {
  awk -v a="${wall[$1]}" -v b="${wall[$2]}" -v c="${cpu[$1]}" -v d="${cpu[$2]}" \
    -v label="$1 / $2" 'BEGIN {
      printf "%-40s %9.2f %9.2f\n", label, (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }'
}
printf '%-40s %9s %9s\n' ratio wall cpu
ratio scan grep
ratio scan reference
ratio scan find
ratio reference grep
if [[ -n $tarnlib ]]; then
  ratio tarnlib grep
  ratio tarnlib scan
fi
