#!/usr/bin/env bash
# Cross-builds TarnLib's Windows tests and runs them under Wine through
# ctest, the comparison of the Windows listings with the Linux program's
# included (a small Linux build of the program and the tree generator is
# made for it in build-windows-linux). Installs what is missing.
# Usage: scripts/test-windows.sh [TEST_NAME...]
#   without names: builds everything and runs every test;
#   with names (e.g. CodePage_test): builds and runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --windows --window
source scripts/windows-env.sh
linux_build=$windows_build-linux
cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARN_BUILD_APP=OFF -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCH=ON >/dev/null
cmake --build "$linux_build" --target tarnlib gen_tree_tool
configure_windows_build -DTARN_LINUX_BUILD="$PWD/$linux_build"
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
# five minutes instead of stopping the run. A test that fails is run once
# more: under load, Wine has been seen to end a test program at its start
# with no output at all, and the same program to pass when run again. The
# failed attempt stays in the log; a test that fails twice fails the run.
ctest --test-dir "$windows_build" --output-on-failure -j2 --timeout 300 \
  --repeat until-pass:2 "${selection[@]}"
