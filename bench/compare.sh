#!/usr/bin/env bash
# The listing side by side with what a user would type instead, in one run:
# `tarnlib --list` (category <all> and crt) against grep, ripgrep (when
# installed) and the reference scan, on generated trees, on both cores and
# on one core, plus the cost per listed file from the small tree to the
# large one.
#
# Usage: bench/compare.sh
# Environment:
#   BUILD    build folder holding bench/ tools (default: build)
#   TARNLIB  the listing program (default: $BUILD/bench/scan_walk_tool, the
#            walk alone, for builds without the command line); a program
#            named tarnlib is given --list
#   TREES    where the trees are made and kept between runs (default: a
#            temporary folder removed at the end)
#   RUNS     timed pairs per comparison (default: 9)
#   SIZES    tree sizes (default: "2000 20000 100000")
#
# Every comparison runs its two commands in pairs, alternating which goes
# first, after one warm-up run of each; the ratio of each pair is taken and
# the median ratio is printed with the lowest and highest. Wall-clock time
# of the whole process is what counts (the listing may use two cores).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
tools=$build/bench
tarnlib=${TARNLIB:-$tools/scan_walk_tool}
runs=${RUNS:-9}
sizes=(${SIZES:-2000 20000 100000})
export LC_ALL=C

for tool in gen_tree_tool scan_reference_tool; do
  if [[ ! -x $tools/$tool ]]; then
    echo "missing $tools/$tool (cmake --build $build --target $tool)" >&2
    exit 2
  fi
done
if [[ ! -x $tarnlib ]]; then
  echo "not an executable: $tarnlib" >&2
  exit 2
fi
list_args=()
[[ $(basename "$tarnlib") == tarnlib ]] && list_args=(--list)

if [[ -n ${TREES:-} ]]; then
  trees=$TREES
  mkdir -p "$trees"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
else
  trees=$(mktemp -d)
  scratch=$trees
  trap 'rm -rf "$trees"' EXIT
fi
for size in "${sizes[@]}"; do
  [[ -d $trees/t$size ]] || "$tools/gen_tree_tool" "$trees/t$size" "$size" 1 >&2
done

# The eight extensions in any letter case, as grep and ripgrep globs.
grep_filter=()
rg_filter=()
for ext in h cpp c clw dsp dsw rc lib; do
  grep_filter+=(--include="*.$(sed 's/./[&\u&]/g' <<< "$ext")")
  rg_filter+=(--iglob "*.$ext")
done
pattern='VERSION_[A-Z0-9_.]+[[:space:]]*"[^"]*"'
have_rg=$(command -v rg || true)

run_all() { "$tarnlib" "${list_args[@]}" --category '<all>' "$1"; }
run_crt() { "$tarnlib" "${list_args[@]}" --category crt "$1"; }
run_grep() { grep -r -o -E "$pattern" "${grep_filter[@]}" "$1" || true; }
run_rg() { rg -o --no-ignore --hidden -uu "${rg_filter[@]}" "$pattern" "$1" || true; }
run_ref() { "$tools/scan_reference_tool" "$1"; }
run_all1() { taskset -c 0 "$tarnlib" "${list_args[@]}" --category '<all>' "$1"; }
run_grep1() { taskset -c 0 grep -r -o -E "$pattern" "${grep_filter[@]}" "$1" || true; }

# Wall-clock seconds of one run, output discarded.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", (e - s) / 1e9 }'
}

# Median, lowest and highest of the numbers in a file.
summary() {
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    printf "%.3f %.3f %.3f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# compare A B TREE: paired alternating runs; prints one line.
compare() {
  local a=$1 b=$2 tree=$3 label="$1 / $2" file=$scratch/pair
  : > "$file.a"; : > "$file.b"; : > "$file.r"
  seconds "run_$a" "$tree" > /dev/null
  seconds "run_$b" "$tree" > /dev/null
  for ((run = 0; run < runs; run++)); do
    local ta tb
    if ((run % 2)); then
      tb=$(seconds "run_$b" "$tree"); ta=$(seconds "run_$a" "$tree")
    else
      ta=$(seconds "run_$a" "$tree"); tb=$(seconds "run_$b" "$tree")
    fi
    echo "$ta" >> "$file.a"
    echo "$tb" >> "$file.b"
    awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.4f\n", a / b }' >> "$file.r"
  done
  read -r ma _ _ < <(summary "$file.a")
  read -r mb _ _ < <(summary "$file.b")
  read -r mr lr hr < <(summary "$file.r")
  printf '%-8s %-14s %9s %9s %7s  %s-%s\n' "$(basename "$tree")" "$label" \
    "$ma" "$mb" "$mr" "$lr" "$hr"
}

echo "load: $(uptime)"
echo "listing: $tarnlib ${list_args[*]}; $runs pairs each; wall seconds"
printf '%-8s %-14s %9s %9s %7s  %s\n' tree "a / b" "a s" "b s" ratio "spread"
for size in "${sizes[@]}"; do
  ((size >= 20000)) || continue
  tree=$trees/t$size
  compare all grep "$tree"
  compare crt grep "$tree"
  compare all ref "$tree"
  [[ -n $have_rg ]] && compare all rg "$tree"
  compare all1 grep1 "$tree"
done

# The fixed cost of a run (start-up, an empty folder) is taken off before
# dividing by the files, so that the per-file figures compare across sizes.
mkdir -p "$scratch/empty"
: > "$scratch/one"
for ((run = 0; run < runs; run++)); do seconds run_all "$scratch/empty" >> "$scratch/one"; done
read -r fixed _ _ < <(summary "$scratch/one")
echo "cost per listed file, <all> (median of $runs runs; fixed cost $fixed s taken off):"
for size in "${sizes[@]}"; do
  tree=$trees/t$size
  files=$("$tools/scan_reference_tool" "$tree" | awk '{ print $1 }')
  : > "$scratch/one"
  seconds run_all "$tree" > /dev/null
  for ((run = 0; run < runs; run++)); do seconds run_all "$tree" >> "$scratch/one"; done
  read -r median _ _ < <(summary "$scratch/one")
  awk -v m="$median" -v f="$fixed" -v n="$files" -v t="t$size" \
    'BEGIN { printf "%-8s %7d files %8.3f s %6.2f us/file\n", t, n, m, (m - f) / n * 1e6 }'
done
largest=${sizes[${#sizes[@]}-1]}
peak=$(/usr/bin/time -f %M "$tarnlib" "${list_args[@]}" --category '<all>' \
  "$trees/t$largest" 2>&1 > /dev/null | tail -1)
echo "peak memory, <all> on t$largest: $((peak / 1024)) MB"
if [[ $(basename "$tarnlib") == tarnlib && -d examples/include ]]; then
  echo "fixed start-up on the sample library:"
  compare all ref examples/include
fi
echo "load: $(uptime)"
