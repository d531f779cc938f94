#!/usr/bin/env bash
# Cross-builds TarnLib's Windows tests and runs them under Wine through
# ctest. Installs what is missing.
# Usage: scripts/test-windows.sh [TEST_NAME...]
#   without names: builds everything and runs every test;
#   with names (e.g. CodePage_test): builds and runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --windows
source scripts/windows-env.sh
configure_windows_build
if (($#)); then
  cmake --build "$windows_build" --target "$@"
  selection=(-R "^($(IFS='|'; echo "$*"))\$")
else
  cmake --build "$windows_build"
  selection=()
fi
start_wine
trap stop_wine EXIT
# A test that hangs (a Wine service holding a pipe, a deadlock) fails after
# five minutes instead of stopping the run.
ctest --test-dir "$windows_build" --output-on-failure -j2 --timeout 300 \
  "${selection[@]}"
