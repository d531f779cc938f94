#!/usr/bin/env bash
# Checks the Windows installer the way a user meets it, under Wine and
# without a display: a 64-bit program, a silent install into a chosen
# folder, the installed program's listing of its sample library against the
# build's own listing of the same files, the Start-menu shortcut, the
# uninstaller's entry in Add or Remove Programs (64-bit registry), then a
# silent uninstall after which only the file the "user" made in the folder
# may be left.
# Every Wine call has a time limit, so a stuck installer fails the check
# instead of hanging it.
# Usage: scripts/check_installer.sh [INSTALLER]
#   default: the tarnlib-*-win64.exe in the Windows build folder; the
#   build's tarnlib.exe gives the expected rows.
set -euo pipefail
cd "$(dirname "$0")/.."
# A prefix of its own, made afresh: nothing an earlier run or the tests left
# can be mistaken for the installer's work, and a failed run leaves the
# tests' prefix as it was.
build=${TARN_WINDOWS_BUILD:-build-windows}
[[ $build == /* ]] || build=$PWD/$build
export WINEPREFIX=$build/wine-installer
rm -rf "$WINEPREFIX"
source scripts/windows-env.sh
installer=${1:-$(ls "$windows_build"/tarnlib-*-win64.exe 2>/dev/null | head -1)}
[[ -f $installer ]] || { echo "check_installer: no installer found" >&2; exit 1; }
built_program=$windows_build/bin/tarnlib.exe
unset DISPLAY WAYLAND_DISPLAY
export TZ=UTC

failures=0
fail() {
  echo "check_installer: $*" >&2
  failures=$((failures + 1))
}
# wine_run SECONDS PROGRAM ARGS...: Wine with a time limit.
wine_run() {
  local limit=$1
  shift
  timeout --kill-after=10 "$limit" wine "$@" </dev/null
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarnLib'
has_key() { wine_run 60 reg query "$1" >/dev/null 2>&1; }

# A 64-bit installer: the PE header's machine field is x86-64 (0x8664).
pe_offset=$(od -An -tu4 -j60 -N4 "$installer" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_offset + 4)) -N2 "$installer" | tr -d ' ')
[[ $machine == 8664 ]] || fail "the installer is not a 64-bit program (machine $machine)"

start_wine
trap stop_wine EXIT
# No space in the name: Wine quotes an argument that holds one, and the
# installer takes /D= only unquoted.
windows_dir='C:\TarnCheck'
dir=$WINEPREFIX/drive_c/TarnCheck

echo "== installing $(basename "$installer") silently into $windows_dir"
# /D= must come last.
wine_run 300 "$installer" /S "/D=$windows_dir" ||
  { echo "check_installer: the installer failed ($?)" >&2; exit 1; }
for file in bin/tarnlib.exe share/tarnlib/include/StdTarn.h README.md \
            Uninstall.exe; do
  [[ -f $dir/$file ]] || fail "not installed: $file"
done
if ((failures)); then
  echo "check_installer: the installation is incomplete; nothing more to check" >&2
  exit 1
fi

# The installed program finds its sample library beside its own folder and
# lists the same files, versions and sizes as the build's program lists
# for the source's sample (the dates are those of the copies).
columns() { cut -f1,2,3,5 | tr -d '\r'; }
installed_rows=$(wine_run 120 "$dir/bin/tarnlib.exe" --list --category '<all>' |
  columns) || fail "the installed program failed"
expected_rows=$(wine_run 120 "$built_program" --list --category '<all>' \
  examples/include | columns) || fail "the built program failed"
if [[ $installed_rows != "$expected_rows" ]]; then
  fail "the installed program lists other rows:"
  diff <(echo "$expected_rows") <(echo "$installed_rows") | head -8 >&2
elif (($(wc -l <<<"$installed_rows") < 10)); then
  fail "the installed program lists only: $installed_rows"
fi

# The shortcut: in the Start menu of all users (the installer runs as an
# administrator) or of the user, pointing at the installed program.
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" \
  -path '*Start Menu/Programs/*' -name 'Tarn Library.lnk' 2>/dev/null | head -1)
if [[ -z $shortcut ]]; then
  fail "no Start-menu shortcut 'Tarn Library'"
elif ! grep -aq 'TarnCheck\\bin\\tarnlib.exe' "$shortcut" &&
     ! iconv -f UTF-16LE -t UTF-8 "$shortcut" 2>/dev/null |
       grep -aq 'TarnCheck\\bin\\tarnlib.exe'; then
  fail "the shortcut does not start $windows_dir\\bin\\tarnlib.exe"
fi

# Add or Remove Programs: the uninstaller's entry, in the 64-bit registry.
uninstall_string=$(wine_run 60 reg query "$uninstall_key" /v UninstallString \
  2>/dev/null | tr -d '\r' | grep UninstallString || true)
[[ $uninstall_string == *'TarnCheck\Uninstall.exe'* ]] ||
  fail "no uninstaller entry naming $windows_dir\\Uninstall.exe ($uninstall_string)"
display_name=$(wine_run 60 reg query "$uninstall_key" /v DisplayName \
  2>/dev/null | tr -d '\r' | grep DisplayName || true)
[[ $display_name == *'Tarn Library'* ]] || fail "no display name ($display_name)"

echo "== uninstalling silently"
echo "my own notes" >"$dir/My notes.txt"
# The uninstaller copies itself to the temporary folder and runs from
# there, so its end is waited for by what it removes, with a limit.
wine_run 120 "$dir/Uninstall.exe" /S || fail "the uninstaller failed ($?)"
for ((waited = 0; waited < 120; waited += 2)); do
  [[ -e $dir/Uninstall.exe ]] || has_key "$uninstall_key" || break
  sleep 2
done
left=$(cd "$dir" 2>/dev/null && find . -mindepth 1 | sort) ||
  left="nothing: the folder is gone"
[[ $left == './My notes.txt' ]] ||
  fail "the installation folder should hold only the user's file; it holds $left"
[[ -z $shortcut || ! -e $shortcut ]] || fail "the shortcut is left: $shortcut"
[[ -z $shortcut || ! -e $(dirname "$shortcut") ]] ||
  fail "the Start-menu folder is left: $(dirname "$shortcut")"
has_key "$uninstall_key" && fail "the uninstaller's entry is left"
has_key 'HKLM\Software\TarnLib developers\TarnLib' &&
  fail "the installation folder's registry entry is left"

if ((failures)); then
  echo "check_installer: $failures problems (the prefix is kept:" \
       "$WINEPREFIX)" >&2
  exit 1
fi
stop_wine
rm -rf "$WINEPREFIX"
echo "installer check: installed, listed, shortcut and uninstaller entry" \
     "present, uninstalled leaving only the user's file"
