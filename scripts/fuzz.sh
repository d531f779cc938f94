#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each, one after the other,
# for a bounded number of runs from its seed corpus in fuzz/corpus/<target>/
# (if any). Usage: scripts/fuzz.sh [RUNS]
# TARN_FUZZ_SECONDS=N runs each target for N seconds instead of RUNS runs;
# TARN_FUZZ_JOBS limits the build's parallel jobs on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
build=${TARN_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARN_FUZZ=ON -DTARN_BUILD_APP=OFF \
  -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCH=OFF
cmake --build "$build" ${TARN_FUZZ_JOBS:+-j "$TARN_FUZZ_JOBS"}
shopt -s nullglob
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  work=$(mktemp -d)
  seeds=()
  [[ -d fuzz/corpus/$name ]] && seeds=(fuzz/corpus/$name)
  if [[ -n ${TARN_FUZZ_SECONDS:-} ]]; then
    bound=(-max_total_time="$TARN_FUZZ_SECONDS")
    echo "-- $name: $TARN_FUZZ_SECONDS seconds"
  else
    bound=(-runs="$runs")
    echo "-- $name: $runs runs"
  fi
  "$target" "${bound[@]}" -max_len=4096 -timeout=10 "$work" "${seeds[@]}" 2>&1 | tail -n 3
  rm -rf "$work"
done
echo "fuzz: all targets finished"
