#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and proves the installation
# usable: the example consumer builds against it through the CMake package
# and through pkg-config and prints what it should, and an installed program
# finds its sample library and man page; nothing installed carries the
# source tree's path outside its debugging information. ctest runs it as
# install_test.
# Usage: scripts/check_install.sh [BUILD_DIR]   (default: build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="one thousand two hundred and thirty-four
2 fields: 640 x 480
1.50 Kb of TarnLib"

# check NAME OUTPUT: the consumer's output against the expected lines.
check() {
  if [[ "$2" == "$expected" ]]; then
    echo "ok: consumer built through $1"
  else
    printf 'consumer built through %s printed:\n%s\n' "$1" "$2" >&2
    failures=$((failures + 1))
  fi
}

cmake -S examples/consumer -B "$work/cmake" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
check "find_package(TarnCore)" "$("$work/cmake/tarn_consumer")"

# The library folder's name (lib, lib64, lib/<triplet>) was fixed when the
# build was configured, so look for the .pc file rather than guess.
pc_file=$(find "$prefix" -name tarncore.pc -print -quit)
mkdir "$work/make"
PKG_CONFIG_PATH=$(dirname "$pc_file")${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH} \
  make -s -C "$work/make" -f "$PWD/examples/consumer/Makefile" \
  VPATH="$PWD/examples/consumer" >/dev/null
check "pkg-config tarncore" "$("$work/make/tarn_consumer")"

# The installed program, when the build has one: it runs from the prefix and
# finds the sample library installed beside it.
if [[ -x "$prefix/bin/tarnlib" ]]; then
  listing=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/tarnlib" --list) || true
  if [[ "$listing" == Entry*CrtBase.h* ]]; then
    echo "ok: installed tarnlib lists the sample library"
  else
    printf 'installed tarnlib --list printed:\n%s\n' "$listing" >&2
    failures=$((failures + 1))
  fi
fi

# The installed code must not depend on where it was built: no path of the
# source tree in the libraries or the program (debugging information, which
# packages strip, aside).
while IFS= read -r file; do
  objcopy --strip-debug "$file" "$work/stripped"
  if grep -qF "$PWD/" "$work/stripped"; then
    echo "the source tree's path is compiled into ${file#$prefix/}" >&2
    failures=$((failures + 1))
  fi
done < <(find "$prefix" -type f \( -name '*.a' -o -path '*/bin/*' \))

# missing FILE...: counts a failure when none of the files is installed.
missing() {
  local file
  for file in "$@"; do [[ -f "$prefix/$file" ]] && return; done
  echo "not installed: $1" >&2
  failures=$((failures + 1))
}
missing share/man/man1/tarnlib.1.gz share/man/man1/tarnlib.1
missing share/applications/tarnlib.desktop
missing share/icons/hicolor/scalable/apps/tarnlib.svg

if ((failures)); then
  echo "install check: $failures failed" >&2
  exit 1
fi
echo "install check: passed"
