# Sourced by the Windows scripts: the cross build's folder and a Wine that
# behaves in scripts and under ctest.
#   - Each build tree has its own Wine prefix, created once, up front (the
#     first start takes several seconds and must not count against a test's
#     timeout).
#   - wineserver is started persistent (-p), and Wine's services by a first
#     program, before any test: otherwise the first test starts them with
#     its pipes inherited, and ctest waits on those pipes until its timeout.
#   - winedbg is disabled (cmake/wine-run.sh does the same for ctest): with
#     it, a crashing program can exit 0.
windows_build=${TARN_WINDOWS_BUILD:-build-windows}
case $windows_build in
  /*) export WINEPREFIX=${WINEPREFIX:-$windows_build/wine} ;;
  *) export WINEPREFIX=${WINEPREFIX:-$PWD/$windows_build/wine} ;;
esac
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
  # Status 2: a server of this prefix is running already, which will do.
  wineserver -p600 </dev/null >/dev/null 2>&1 || (($? == 2))
  # The first program of a session starts Wine's services, which keep the
  # descriptors they inherit: let that be a program whose descriptors are
  # /dev/null, not a test whose pipes ctest waits on.
  wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
}

stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
}
