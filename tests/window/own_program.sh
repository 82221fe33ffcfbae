#!/usr/bin/env bash
# The window plays in a program of its own: vrbol itself needs no SDL (nor what SDL brings),
# so the terminal and replays never load it, and vrbol --window without vrbol-window beside
# it says what is missing and exits 2 instead of starting anything.
set -uo pipefail
vrbol=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

needed=$(readelf -d "$vrbol" | grep NEEDED)
[ -n "$needed" ] || fail "readelf lists no NEEDED libraries of $vrbol"
grep -i 'sdl\|pulse\|asound' <<<"$needed" && fail "vrbol needs the window's libraries"
loaded=$(ldd "$vrbol")
grep -i 'sdl' <<<"$loaded" && fail "vrbol loads SDL"

# A copy alone in a directory: no vrbol-window beside it.
cp "$vrbol" "$work/vrbol"
XDG_DATA_HOME=$work/data "$work/vrbol" --window --scale 2 >"$work/out" 2>&1
status=$?
[ "$status" = 2 ] || fail "vrbol --window without vrbol-window exits $status, not 2"
grep -qF "$work/vrbol-window" "$work/out" || fail "the message does not name the missing program: $(cat "$work/out")"
[ "$(wc -l <"$work/out")" = 1 ] || fail "more than the one line: $(cat "$work/out")"
[ -e "$work/data" ] && fail "vrbol made the player's directory before finding no window program"
exit $failed
