#!/usr/bin/env bash
# Installs the Debian packages that building and testing TarnLib needs.
# Asks dpkg first and touches apt only when something is missing.
# Usage: scripts/deps.sh [--window] [--windows]
#   --window   adds Xvfb for a real window
#   --windows  adds the Windows cross build: mingw-w64's posix-thread g++,
#              Wine to run its programs, GoogleTest's sources and NSIS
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
    *) echo "deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
