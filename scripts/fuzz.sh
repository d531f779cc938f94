#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus
# in fuzz/corpus/<target>/ (if any), two at a time, for at most RUNS runs or
# TARN_FUZZ_SECONDS seconds each, whichever comes first. Fails when a target
# finds a crash or a broken property; the input is kept under
# $build/fuzz-artifacts/. Usage: scripts/fuzz.sh [RUNS]
#   TARN_FUZZ_SECONDS  time bound per target (default 12)
#   TARN_FUZZ_PARALLEL targets run at once (default 2)
#   TARN_FUZZ_ONLY     a regular expression choosing targets by name
#   TARN_FUZZ_WORK     keep each target's grown corpus in this folder
#   TARN_FUZZ_JOBS     limits the build's parallel jobs on a shared machine
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
seconds=${TARN_FUZZ_SECONDS:-12}
parallel=${TARN_FUZZ_PARALLEL:-2}
build=${TARN_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARN_FUZZ=ON -DTARN_BUILD_APP=OFF \
  -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCH=OFF
cmake --build "$build" ${TARN_FUZZ_JOBS:+-j "$TARN_FUZZ_JOBS"}
artifacts=$build/fuzz-artifacts
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$artifacts"

# Runs one target; its output goes to $logs/<name>.log.
run_target() {
  local target=$1 name work seeds=()
  name=$(basename "$target")
  if [[ -n ${TARN_FUZZ_WORK:-} ]]; then
    work=$TARN_FUZZ_WORK/$name
    mkdir -p "$work"
  else
    work=$logs/$name.corpus
    mkdir "$work"
  fi
  [[ -d fuzz/corpus/$name ]] && seeds=(fuzz/corpus/$name)
  "$target" -runs="$runs" -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -artifact_prefix="$artifacts/$name-" "$work" "${seeds[@]}" \
    >"$logs/$name.log" 2>&1
}

# Prints a finished target's last lines; false when it failed.
report() {
  local name=$1 status=$2
  echo "-- $name (at most $runs runs or $seconds s): status $status"
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done|property broken|ERROR|SUMMARY' \
    "$logs/$name.log" | tail -n 4 || true
  [[ $status -eq 0 ]]
}

shopt -s nullglob
declare -A running=()
failed=()
wait_for_one() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  report "${running[$pid]}" "$status" || failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for target in "$build"/fuzz/*_fuzz; do
  [[ -n ${TARN_FUZZ_ONLY:-} && ! $(basename "$target") =~ $TARN_FUZZ_ONLY ]] &&
    continue
  while (( ${#running[@]} >= parallel )); do wait_for_one; done
  run_target "$target" &
  running[$!]=$(basename "$target")
done
while (( ${#running[@]} > 0 )); do wait_for_one; done
if (( ${#failed[@]} > 0 )); then
  echo "fuzz: failed: ${failed[*]} (inputs in $artifacts)" >&2
  exit 1
fi
echo "fuzz: all targets finished"
