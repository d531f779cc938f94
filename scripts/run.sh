#!/usr/bin/env bash
# Builds TarnLib and starts the window on the bundled sample library (or on
# the include directory given as the first argument). Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tarnlib tarnlib_window
exec build/bin/tarnlib "$@"
