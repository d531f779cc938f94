# Sourced by the Windows scripts: the cross build's folder and a Wine that
# behaves in scripts and under ctest.
#   - Each build tree has its own Wine prefix, created once, up front (the
#     first start takes several seconds and must not count against a test's
#     timeout).
#   - wineserver is started persistent (-p) before any test: otherwise the
#     first program starts it with the test's pipes inherited, and ctest can
#     wait on those pipes for as long as Wine's services live.
#   - winedbg is disabled (cmake/wine-run.sh does the same for ctest): with
#     it, a crashing program can exit 0.
windows_build=${TARN_WINDOWS_BUILD:-build-windows}
export WINEPREFIX=${WINEPREFIX:-$PWD/$windows_build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"

# configure_windows_build: configures $windows_build for the cross build.
configure_windows_build() {
  cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake "$@"
}

# start_wine: creates the prefix when missing and keeps wineserver running
# until stop_wine (or 10 minutes without clients, whichever is first).
start_wine() {
  mkdir -p "$WINEPREFIX"
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "== creating the Wine prefix $WINEPREFIX" >&2
    wineboot -i >/dev/null 2>&1 </dev/null
  fi
  wineserver -p600 </dev/null >/dev/null 2>&1
}

stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
}
