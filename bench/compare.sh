#!/usr/bin/env bash
# The listing side by side with what a user would type instead, in one run:
# `tarnlib --list` (category <all> and crt) against grep, ripgrep (when
# installed), the reference scan and the lean probe (the floor: walk, open,
# stat, one read, close, nothing else), on generated trees, on both cores
# and on one core, wall clock and processor time (user + system), plus the
# cost per listed file from the small tree to the large one. The load
# average is printed before and after: figures taken on a busy machine say
# so.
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
# the median ratio is printed with the lowest and highest, for the wall
# clock of the whole process (the listing may use two cores) and for its
# processor time (all threads, the kernel's included).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
tools=$build/bench
tarnlib=${TARNLIB:-$tools/scan_walk_tool}
runs=${RUNS:-9}
sizes=(${SIZES:-2000 20000 100000})
export LC_ALL=C

for tool in gen_tree_tool scan_reference_tool lean_probe_tool; do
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
run_probe() { "$tools/lean_probe_tool" "$1"; }
run_all1() { taskset -c 0 "$tarnlib" "${list_args[@]}" --category '<all>' "$1"; }
run_grep1() { taskset -c 0 grep -r -o -E "$pattern" "${grep_filter[@]}" "$1" || true; }
run_rg1() { taskset -c 0 rg -o --no-ignore --hidden -uu "${rg_filter[@]}" "$pattern" "$1" || true; }
run_probe1() { taskset -c 0 "$tools/lean_probe_tool" --threads 1 "$1"; }

# Wall-clock and processor seconds of one run ("WALL CPU"), output
# discarded: bash's own timer, which counts the children of a function.
timed() {
  local TIMEFORMAT='%3R %3U %3S'
  { time "$@" > /dev/null 2>&1; } 2> "$scratch/time"
  awk '{ printf "%.4f %.4f\n", $1, $2 + $3 }' "$scratch/time"
}
# Wall-clock seconds of one run.
seconds() { timed "$@" | awk '{ print $1 }'; }

# Median, lowest and highest of the numbers in a file.
summary() {
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    printf "%.3f %.3f %.3f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# compare A B TREE: paired alternating runs; prints one line: the medians
# of each side and of the per-pair ratios (with their spread), wall clock
# first, then processor time.
compare() {
  local a=$1 b=$2 tree=$3 label="$1 / $2" file=$scratch/pair
  : > "$file.a"; : > "$file.b"; : > "$file.r"
  timed "run_$a" "$tree" > /dev/null
  timed "run_$b" "$tree" > /dev/null
  for ((run = 0; run < runs; run++)); do
    local ta tb
    if ((run % 2)); then
      tb=$(timed "run_$b" "$tree"); ta=$(timed "run_$a" "$tree")
    else
      ta=$(timed "run_$a" "$tree"); tb=$(timed "run_$b" "$tree")
    fi
    echo "$ta" >> "$file.a"
    echo "$tb" >> "$file.b"
    echo "$ta $tb" | awk '{ printf "%.4f %.4f\n", $1 / $3, ($4 > 0 ? $2 / $4 : 0) }' >> "$file.r"
  done
  local column wall=() cpu=()
  for column in 1 2; do
    local ma mb mr lr hr
    read -r ma _ _ < <(cut -d' ' -f$column "$file.a" > "$file.c"; summary "$file.c")
    read -r mb _ _ < <(cut -d' ' -f$column "$file.b" > "$file.c"; summary "$file.c")
    read -r mr lr hr < <(cut -d' ' -f$column "$file.r" > "$file.c"; summary "$file.c")
    if ((column == 1)); then wall=("$ma" "$mb" "$mr" "$lr-$hr"); else cpu=("$ma" "$mb" "$mr" "$lr-$hr"); fi
  done
  printf '%-8s %-14s | %7s %7s %6s %-11s | %7s %7s %6s %s\n' \
    "$(basename "$tree")" "$label" "${wall[@]}" "${cpu[@]}"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
echo "listing: $tarnlib ${list_args[*]}; $runs pairs each; seconds"
printf '%-8s %-14s | %7s %7s %6s %-11s | %7s %7s %6s %s\n' tree "a / b" \
  "wall a" "wall b" ratio spread "cpu a" "cpu b" ratio spread
for size in "${sizes[@]}"; do
  ((size >= 20000)) || continue
  tree=$trees/t$size
  compare all grep "$tree"
  compare crt grep "$tree"
  compare all probe "$tree"
  compare all ref "$tree"
  [[ -n $have_rg ]] && compare all rg "$tree"
  compare all1 grep1 "$tree"
  compare all1 probe1 "$tree"
  [[ -n $have_rg ]] && compare all1 rg1 "$tree"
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
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
