#!/usr/bin/env bash
# Two commands timed in alternating pairs: wall clock and CPU (user +
# system) of each run, with the median of each side and of the per-pair
# ratios. Output of the commands is discarded.
#
# Usage: bench/paired.sh [-n RUNS] [-l LABEL] 'COMMAND A' 'COMMAND B'
#   RUNS pairs (default 9), after one warm-up run of each; LABEL names the
#   line (default: the two commands). Each command is one shell word,
#   run by bash -c.
set -euo pipefail

runs=9
label=
while getopts n:l: option; do
  case $option in
    n) runs=$OPTARG ;;
    l) label=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if (($# != 2)); then
  echo "usage: $0 [-n RUNS] [-l LABEL] 'COMMAND A' 'COMMAND B'" >&2
  exit 2
fi
a=$1
b=$2
label=${label:-"$a / $b"}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: appends "wall cpu" to the side's file.
timed() {
  /usr/bin/time -f '%e %U %S' -o "$scratch/t" bash -c "$1" > /dev/null 2>&1 || true
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$scratch/t" >> "$2"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'
}

timed "$a" /dev/null
timed "$b" /dev/null
: > "$scratch/a"
: > "$scratch/b"
for ((run = 0; run < runs; run++)); do
  if ((run % 2)); then
    timed "$b" "$scratch/b"; timed "$a" "$scratch/a"
  else
    timed "$a" "$scratch/a"; timed "$b" "$scratch/b"
  fi
done
paste "$scratch/a" "$scratch/b" |
  awk '{ printf "%.4f %.4f\n", ($3 > 0 ? $1 / $3 : 0), ($4 > 0 ? $2 / $4 : 0) }' \
  > "$scratch/r"
wa=$(cut -d' ' -f1 "$scratch/a" | median)
ca=$(cut -d' ' -f2 "$scratch/a" | median)
wb=$(cut -d' ' -f1 "$scratch/b" | median)
cb=$(cut -d' ' -f2 "$scratch/b" | median)
wr=$(cut -d' ' -f1 "$scratch/r" | median)
cr=$(cut -d' ' -f2 "$scratch/r" | median)
printf '%-40s wall %6s / %6s = %5s   cpu %6s / %6s = %5s\n' \
  "$label" "$wa" "$wb" "$wr" "$ca" "$cb" "$cr"
