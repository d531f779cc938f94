#!/usr/bin/env bash
# The Windows program lists exactly what the Linux program lists: the same
# bytes on standard output and the same exit status, on the sample library,
# on a generated tree of 2,000 files and on the sample library under a
# Cyrillic folder name, with TZ=UTC for both. Compared: `--list --category
# "<all>"` in tsv, csv and json, `--list` and `--entries` for every category.
# Usage: listing_compare_test.sh LINUX_TARNLIB WINDOWS_TARNLIB GEN_TREE_TOOL
#                                SAMPLE_DIR [WINE]
# WINE runs the Windows program (default: wine; cmake/wine-run.sh in ctest),
# in a UTF-8 locale, so that Wine hands it the Cyrillic name as UTF-16.
set -uo pipefail
linux=$1
windows=$2
gen_tree=$3
sample=$4
wine=${5:-wine}
export TZ=UTC WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"winedbg.exe=d;mscoree=d;mshtml=d"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
runs=0

# same LABEL ARGUMENTS...: runs both programs and compares their output
# bytes and statuses; the first differing line is shown.
same() {
  local label=$1
  shift
  "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
  local linux_status=$?
  LC_ALL=C.UTF-8 $wine "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err"
  local windows_status=$?
  runs=$((runs + 1))
  if [[ $linux_status != "$windows_status" ]]; then
    echo "$label: exit status $linux_status on Linux, $windows_status on Windows" >&2
    cat "$work/windows.err" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$work/linux.out" "$work/windows.out"; then
    echo "$label: the outputs differ (Linux <, Windows >):" >&2
    diff "$work/linux.out" "$work/windows.out" | head -6 >&2
    failures=$((failures + 1))
  elif [[ ! -s "$work/linux.out" ]]; then
    echo "$label: no output" >&2
    failures=$((failures + 1))
  fi
}

# compare_tree NAME DIR: every comparison on one include folder.
compare_tree() {
  local name=$1 dir=$2 format category
  for format in tsv csv json; do
    same "$name <all> $format" --list --category "<all>" --format "$format" "$dir"
  done
  for category in "<all>" "<root>" crt api mfc lib; do
    same "$name $category entries" --entries --category "$category" "$dir"
    same "$name $category list" --list --category "$category" "$dir"
  done
}

compare_tree sample "$sample"

"$gen_tree" "$work/t2k" 2000 1 >/dev/null || { echo "cannot generate the tree" >&2; exit 1; }
compare_tree t2k "$work/t2k"

# A reader that stops early ends the listing quietly with status 0, as on
# Linux: the tree's JSON is far more than a pipe holds, so the program is
# still writing when `head` goes.
head_status=$(LC_ALL=C.UTF-8 $wine "$windows" --list --category "<all>" \
  --format json "$work/t2k" 2>"$work/windows.err" | head -c 100 >/dev/null
  echo "${PIPESTATUS[0]}")
runs=$((runs + 1))
if [[ $head_status != 0 || -s "$work/windows.err" ]]; then
  echo "t2k | head -c 100: exit status $head_status" >&2
  cat "$work/windows.err" >&2
  failures=$((failures + 1))
fi

# A TZ that the Windows C run-time cannot read is not handed to it: the
# system's zone applies, which Wine takes from the host's TZ, so both
# programs show the same dates for moments just before midnight UTC in
# summer and in winter (the run-time would read "Europe/Berlin" as UTC with
# daylight saving: a day early for both).
berlin="$work/berlin"
mkdir -p "$berlin/crt/e"
echo '#include "crt\e\s.h"' >"$berlin/StdTarn.h"
echo x >"$berlin/crt/e/s.h"
echo x >"$berlin/crt/e/w.h"
touch -d "2021-07-01 22:30 UTC" "$berlin/crt/e/s.h" "$berlin/StdTarn.h"
touch -d "2021-01-15 23:30 UTC" "$berlin/crt/e/w.h"
TZ=Europe/Berlin same "Europe/Berlin dates" --list --category "<all>" "$berlin"

cyrillic="$work/Библиотека Тарн"
mkdir "$cyrillic"
cp -R "$sample" "$cyrillic/include"
compare_tree cyrillic "$cyrillic/include"

if ((failures)); then
  echo "listing comparison: $failures of $runs differ" >&2
  exit 1
fi
echo "listing comparison: $runs runs, all identical"
