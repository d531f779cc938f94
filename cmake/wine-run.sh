#!/bin/sh
# Runs a Windows program under Wine, for ctest and the build.
# Usage: wine-run.sh WINE PROGRAM [ARGUMENTS...]
# The debugger is disabled, since with it a crashing program can exit 0;
# Wine's own diagnostics are silenced so that a test's standard error is
# the program's. The prefix is WINEPREFIX as usual (the scripts give each
# build tree its own).
wine=$1
shift
WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES WINEDEBUG
exec "$wine" "$@"
