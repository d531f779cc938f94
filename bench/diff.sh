#!/usr/bin/env bash
# `tarnlib --diff` of two releases against one `tarnlib --list` of one of
# them: two generated trees of 20,000 files (category <all>), the second
# differing from the first in 1% of its listed files, timed in alternating
# pairs with bench/paired.sh, on both cores and pinned to one.
#
# Usage: bench/diff.sh [-n RUNS]
# Environment:
#   BUILD  build folder holding bin/tarnlib and bench/gen_tree_tool
#          (default: build)
#   TREES  folder for the two trees, kept between runs (default: a
#          temporary folder, removed at the end)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=9
while getopts n: option; do
  case $option in
    n) runs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
build=${BUILD:-build}
tarnlib=$build/bin/tarnlib
for tool in "$tarnlib" "$build/bench/gen_tree_tool"; do
  [[ -x $tool ]] || { echo "missing $tool: build it first" >&2; exit 2; }
done
if [[ -n ${TREES:-} ]]; then
  trees=$TREES
  mkdir -p "$trees"
else
  trees=$(mktemp -d)
  trap 'rm -rf "$trees"' EXIT
fi
old=$trees/old
new=$trees/new

# NEW is OLD with every hundredth listed file touched in turn: a new
# version, a few bytes more (the same version), gone, or moved to the next
# entry folder; and as many new files as went away.
make_trees() {
  "$build/bench/gen_tree_tool" "$old" 20000 1 >/dev/null
  rm -rf "$new"
  cp -a "$old" "$new"
  local i=0 file
  while IFS= read -r file; do
    i=$((i + 1))
    ((i % 100 == 0)) || continue
    case $(((i / 100) % 4)) in
      0) sed -i '1s/^/#define VERSION_BENCH_NEW "9.9"\n/' "$new/$file" ;;
      1) printf '// edited\n' >> "$new/$file" ;;
      2) rm "$new/$file"; printf '// added\n' > "$new/${file%.*}_new.h" ;;
      3) mv -n "$new/$file" "$(dirname "$new/$file")/../" 2>/dev/null || true ;;
    esac
  done < <(cd "$old" && find . -type f -iregex '.*\.\(h\|cpp\|c\|clw\|dsp\|dsw\|rc\|lib\)' |
    LC_ALL=C sort)
}
[[ -d $new ]] || make_trees

listed=$("$tarnlib" --list --category '<all>' "$old" | wc -l)
changed=$("$tarnlib" --diff --category '<all>' "$old" "$new" | wc -l || true)
echo "rows listed in OLD: $((listed - 1)); rows reported by --diff: $((changed - 1))"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

# --diff ends with 1 when the trees differ; paired.sh wants a clean exit.
diff_cmd="$tarnlib --diff --category '<all>' $old $new || true"
list_cmd="$tarnlib --list --category '<all>' $old"
bash bench/paired.sh -n "$runs" -l 'diff / list, both cores' \
  "$diff_cmd" "$list_cmd"
bash bench/paired.sh -n "$runs" -l 'diff / list, one core' \
  "taskset -c 0 $diff_cmd" "taskset -c 0 $list_cmd"
