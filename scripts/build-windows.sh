#!/usr/bin/env bash
# Cross-builds the Windows program build-windows/bin/tarnlib.exe with
# mingw-w64 (static runtime: it runs on a Windows machine with nothing
# installed). Installs what is missing. Extra arguments go to cmake's
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --windows
source scripts/windows-env.sh
configure_windows_build "$@"
cmake --build "$windows_build" --target tarnlib
echo "built $windows_build/bin/tarnlib.exe"
