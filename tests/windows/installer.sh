#!/usr/bin/env bash
# The installer under wine, in a prefix of this test's own (made afresh, so no other test
# races it), every wine program with the address space unrandomised, as vrbol.in says why:
#   installer.sh install SETUP PREFIX WRAPPER   installs silently, checks the program, its
#       Start-menu shortcut and its Apps & features entry, and writes WRAPPER, which runs the
#       program the shortcut points at
#   installer.sh uninstall PREFIX               uninstalls silently: all is gone but the saves
set -euo pipefail
# Runs itself under setarch -R unless it already is (0x40000: the kernel's ADDR_NO_RANDOMIZE).
[ $(( 0x$(cat /proc/self/personality) & 0x40000 )) -ne 0 ] || exec setarch -R "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
phase=$1
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\vrbol'
fail() { echo "FAIL: $*"; exit 1; }
windows_variable() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }

if [ "$phase" = install ]; then
  setup=$2 wrapper=$4
  export WINEPREFIX=$3
  rm -rf "$WINEPREFIX" && mkdir -p "$(dirname "$WINEPREFIX")"
  wine "$setup" /S || fail "the installer ended with $?"
  wineserver -w
  programs=$(unix_path "$(windows_variable LOCALAPPDATA)\\Programs\\vrbol")
  for file in vrbol.exe vrbol-picture.exe COPYING.txt uninstall.exe pictures/budova4.obr; do
    [ -s "$programs/$file" ] || fail "the installer left no $file in $programs"
  done
  [ ! -e "$programs/portable.txt" ] || fail "an installed copy is not portable: its saves go to %APPDATA%"
  link=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\vrbol.lnk")
  [ -f "$link" ] || fail "no Start-menu shortcut at $link"
  { read -r target; read -r folder; read -r icon; } < <("$here/windows_files.py" shortcut "$link")
  [ "$(unix_path "$target")" -ef "$programs/vrbol.exe" ] || fail "the shortcut points at '$target'"
  [ "$(unix_path "$folder")" -ef "$programs" ] || fail "the shortcut starts in '$folder'"
  [ "$(unix_path "$icon")" -ef "$programs/vrbol.exe" ] || fail "the shortcut's icon is '$icon'"
  entry=$(wine reg query "$key" | tr -d '\r') || fail "no Apps & features entry"
  grep -q 'DisplayName *REG_SZ *vrbol$' <<<"$entry" || fail "the entry has no name: $entry"
  grep -q 'QuietUninstallString *REG_SZ *".*uninstall.exe" /S$' <<<"$entry" || fail "no silent uninstall: $entry"
  printf '#!/bin/sh\nWINEPREFIX=%q WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=%q exec setarch -R wine %q "$@"\n' \
    "$WINEPREFIX" "$WINEDLLOVERRIDES" "$target" >"$wrapper"
  chmod +x "$wrapper"
  "$wrapper" --version | grep -q '^vrbol [0-9]' || fail "the program the shortcut points at does not start"
  wineserver -w
  echo "installed: $target"
elif [ "$phase" = uninstall ]; then
  export WINEPREFIX=$2
  programs=$(unix_path "$(windows_variable LOCALAPPDATA)\\Programs\\vrbol")
  saves=$(unix_path "$(windows_variable APPDATA)\\vrbol")
  link=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\vrbol.lnk")
  mkdir -p "$saves" && echo "a saved game" >"$saves/vrbol1.sav"
  wine "$programs/uninstall.exe" /S || fail "the uninstaller ended with $?"
  wineserver -w  # it runs on from a copy of itself in the temporary folder
  [ ! -e "$programs" ] || fail "the uninstaller left $(ls -A "$programs")"
  [ ! -e "$link" ] || fail "the uninstaller left the Start-menu shortcut"
  if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left the Apps & features entry"; fi
  [ "$(cat "$saves/vrbol1.sav" 2>/dev/null)" = "a saved game" ] || fail "the uninstaller took the saves"
  wineserver -k
  echo "uninstalled, the saves kept"
else
  echo "usage: installer.sh install SETUP PREFIX WRAPPER | uninstall PREFIX" >&2
  exit 2
fi
