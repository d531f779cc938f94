#!/usr/bin/env bash
# Instructions per call of each side of the peers benchmark, counted by
# callgrind: steadier than wall time on a busy machine. Runs every side N
# times and once with none, and prints (Ir(N) - Ir(0)) / N. Needs a built
# peers benchmark (bench/peers.sh) and valgrind.
# Usage: bench/peers_count.sh [BUILD_DIR] [N] [regex of case/side names]
set -euo pipefail
build=${1:-build}
calls=${2:-2000}
filter=${3:-.}
bin="$build/peers-bench/peers_bench"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$tmp/out" \
    "$bin" --calls "$1" "$2" >/dev/null 2>"$tmp/log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/log"
}
printf '%-44s %12s\n' "side" "Ir per call"
"$bin" --benchmark_list_tests=true | grep -E -- "$filter" |
  while IFS= read -r name; do
    base=$(instructions "$name" 0)
    full=$(instructions "$name" "$calls")
    printf '%-44s %12.1f\n' "$name" "$(echo "($full - $base) / $calls" | bc -l)"
  done
