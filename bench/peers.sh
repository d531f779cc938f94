#!/usr/bin/env bash
# The toolkit against its peers (bench/peers/): installs the library of a
# built tree into a prefix inside it, builds the peers benchmark against
# that installation as a user would, and runs it. Arguments after the build
# folder go to the benchmark (for example --benchmark_filter=Hex).
# Usage: bench/peers.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
prefix=$(realpath -m "$build")/peers-prefix
cmake --build "$build" --target tarn_charset tarn_platform \
  tarn_string tarn_text tarn_walk tarn_scanf tarn_convert tarn_catalogue \
  >/dev/null
cmake --install "$build" --component dev --prefix "$prefix" >/dev/null
cmake -S bench/peers -B "$build/peers-bench" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
if ! out=$(cmake --build "$build/peers-bench" 2>&1); then
  echo "$out" >&2
  exit 1
fi
exec "$build/peers-bench/peers_bench" "$@"
