#!/usr/bin/env bash
# The command line's contract: usage errors exit 2 with the usage line, a malformed replay
# script exits 2 naming SCRIPT:LINE before the game starts, --version and --help answer,
# and a screen written to a .png file is a picture of the VGA screen.
set -uo pipefail
vrbol=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # check NAME EXPECTED_STATUS PATTERN -- COMMAND...
  local name=$1 status=$2 pattern=$3
  shift 4
  local out
  out=$("$@" 2>&1)
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL $name: status $got, output: $out"
    failed=1
  fi
}
printf 'move 1 1\nclick 2 2 sideways\n' >"$work/bad.txt"
printf 'move 1 1\n' >"$work/good.txt"
check "unknown flag" 2 '^usage: vrbol' -- "$vrbol" --frobnicate
check "missing value" 2 '--dir needs a value' -- "$vrbol" --replay "$work/bad.txt" --dir
check "replay flags alone" 2 'go with --replay' -- "$vrbol" --trace x
check "two hosts" 2 'exclude each other' -- "$vrbol" --window --replay "$work/bad.txt"
check "bad mouse" 2 'present, fallback or none' -- "$vrbol" --replay "$work/bad.txt" --mouse maybe
check "bad script line" 2 "^$work/bad.txt:2: " -- "$vrbol" --replay "$work/bad.txt" --dir "$work"
check "missing script" 1 'cannot read the script' -- "$vrbol" --replay "$work/none.txt" --dir "$work"
check "missing game directory" 1 'no such directory' -- "$vrbol" --replay "$work/good.txt" --dir "$work/nowhere"
check "version" 0 '^vrbol [0-9]+\.[0-9]+' -- "$vrbol" --version
check "help names both directories" 0 'player.s directory.*' -- "$vrbol" --help
# A screen command whose file ends in .png writes a picture of the VGA screen, 720x400.
printf 'screen shot.png\n' >"$work/png.txt"
(cd "$work" && "$vrbol" --replay png.txt --dir "$work" >/dev/null 2>&1)
header=$(od -An -tx1 -N24 "$work/shot.png" 2>/dev/null | tr -d ' \n')
if [ "$header" != "89504e470d0a1a0a0000000d49484452000002d000000190" ]; then
  echo "FAIL screen FILE.png: not a 720x400 PNG ($header)"
  failed=1
fi
[ -e "$work/trace.txt" ] && { echo "FAIL: a bad script started the game"; failed=1; }
exit $failed
