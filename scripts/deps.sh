#!/usr/bin/env bash
# Installs the Debian packages that building and testing TarnLib needs.
# Asks dpkg first and touches apt only when something is missing.
# Usage: scripts/deps.sh [--window] [--windows] [--bench]
#   --window   adds Xvfb for a real window
#   --bench    adds what only the benchmarks build on: libfuse3 for the
#              slow file system (whose test of a server dying mid-scan then
#              runs too) and {fmt} for the toolkit's peers
#   --windows  adds the Windows cross build: mingw-w64's posix-thread g++,
#              Wine to run its programs, GoogleTest's sources and NSIS
# Waits up to TARN_APT_LOCK_WAIT seconds (600) while another apt or dpkg
# holds the package manager.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libicu-dev
          libgtest-dev libbenchmark-dev fonts-liberation clang
          libclang-rt-14-dev liburing-dev
          man-db groff-base bash-completion dpkg-dev desktop-file-utils
          appstream)
for option in "$@"; do
  case $option in
    --window) packages+=(xvfb xauth) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64 googletest
                          nsis) ;;
    --bench) packages+=(libfuse3-dev fuse3 libfmt-dev) ;;
    *) echo "deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

# How long to wait for another apt or dpkg (an unattended upgrade, a second
# build) to let go of the package manager's locks before giving up.
lock_wait=${TARN_APT_LOCK_WAIT:-600}

# apt_get ARGS...: apt-get that waits for the locks instead of failing. apt
# waits for dpkg's lock itself (DPkg::Lock::Timeout); the lists lock of
# `update` is not covered by that in every apt, so a run that failed on a
# lock is repeated until the same deadline.
apt_get() {
  local deadline=$((SECONDS + lock_wait)) log status
  log=$(mktemp)
  while :; do
    status=0
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" \
      2>"$log" || status=$?
    cat "$log" >&2
    ((status)) || break
    if ! grep -qi 'lock' "$log" || ((SECONDS >= deadline)); then
      rm -f "$log"
      return "$status"
    fi
    echo "deps.sh: the package manager is busy; waiting (at most" \
         "$((deadline - SECONDS)) s more)" >&2
    sleep 5
  done
  rm -f "$log"
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
