#!/usr/bin/env bash
# The command line's contract: usage errors (among them files named on it that cannot be
# read or written) exit 2 with a message before the game starts, a malformed replay script
# exits 2 naming SCRIPT:LINE, a screen that cannot be written ends the run with 1, --version
# and --help answer whatever else is given, and a screen written to a .png file is a
# picture of the VGA screen.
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
printf 'screen %s\n' "$work/nowhere/screen.txt" >"$work/lost_screen.txt"
mkdir "$work/home"
check "unknown flag" 2 '^usage: vrbol' -- "$vrbol" --frobnicate
check "missing value" 2 '--dir needs a value' -- "$vrbol" --replay "$work/bad.txt" --dir
check "replay flags alone" 2 'go with --replay' -- "$vrbol" --trace x
check "bad mouse" 2 'present, fallback or none' -- "$vrbol" --replay "$work/bad.txt" --mouse maybe
check "bad script line" 2 "^$work/bad.txt:2: " -- "$vrbol" --replay "$work/bad.txt" --dir "$work"
check "missing script" 2 'cannot read the script .*none.txt: No such file' -- "$vrbol" --replay "$work/none.txt" --dir "$work"
# Scripts that are no ordinary file, or too long, are refused at once, without reading them.
truncate -s 65M "$work/huge.txt"
check "script a directory" 2 "the script $work is not an ordinary file" -- timeout 10 "$vrbol" --replay "$work" --dir "$work"
check "script a device" 2 'the script /dev/zero is not an ordinary file' -- timeout 10 "$vrbol" --replay /dev/zero --dir "$work"
check "script too long" 2 "the script $work/huge.txt is longer than 64 MiB" -- timeout 10 "$vrbol" --replay "$work/huge.txt" --dir "$work"
rm "$work/huge.txt"
# A huge line is quoted by its first 80 characters.
head -c 1000000 /dev/zero | tr '\0' x >"$work/long_line.txt"
check "huge unknown command" 2 "^$work/long_line.txt:1: unknown command 'x{80}\.\.\.'$" -- "$vrbol" --replay "$work/long_line.txt" --dir "$work"
check "missing game directory" 2 'no such directory' -- "$vrbol" --replay "$work/good.txt" --dir "$work/nowhere"
check "game directory a file" 2 "not a directory: $work/good.txt" -- "$vrbol" --dir "$work/good.txt"
check "play without a player's directory" 2 'with --dir DIR' -- env -i "$vrbol"
check "a player's directory that cannot be made" 1 "cannot make the player.s directory $work/good.txt/.*: Not a directory" -- \
  env -i HOME="$work/good.txt" "$vrbol"
check "unknown language" 2 "--lang takes cs or en, not 'de'" -- "$vrbol" --replay "$work/good.txt" --dir "$work" --lang de
# The settings file is read before the host starts; each bad entry is reported once (the
# terminal this test has not is what stops the game here).
mkdir -p "$work/config/vrbol"
printf 'colour = pink\nlanguage = en\n' >"$work/config/vrbol/vrbol.conf"
settings_errors=$(env -i HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$vrbol" --dir "$work" </dev/null 2>&1 >/dev/null)
if [ "$(grep -c "vrbol.conf:1: unknown setting 'colour' (ignored)" <<<"$settings_errors")" -ne 1 ]; then
  echo "FAIL settings file: $settings_errors"; failed=1
fi
check "dump cannot be written" 2 "cannot write $work/nowhere/d.txt: No such file" -- \
  "$vrbol" --replay "$work/good.txt" --dir "$work" --dump "$work/nowhere/d.txt"
check "trace cannot be written" 2 "cannot write $work: Is a directory" -- \
  "$vrbol" --replay "$work/good.txt" --dir "$work" --trace "$work"
check "screen cannot be written" 1 "cannot write $work/nowhere/screen.txt: No such file" -- \
  "$vrbol" --replay "$work/lost_screen.txt" --dir "$work"
check "help lists the terminal's keys" 0 'keys: F1 help, F2 the game'"'"'s last texts, F9 high-contrast colours, F12 screenshot' -- "$vrbol" --help
# What only a build with the window host can be asked.
if "$vrbol" --help | grep -q -- '--window'; then
  check "two hosts" 2 'exclude each other' -- "$vrbol" --window --replay "$work/bad.txt"
  check "help lists the window's keys" 0 'keys: F1 help, F2 the game'"'"'s last texts, F9 high-contrast colours, F11 square pixels' -- "$vrbol" --help
  for scale in 0 9 2x -1; do
    check "scale $scale" 2 "--scale takes a whole number from 1 to 8, not '$scale'" -- \
      "$vrbol" --window --scale "$scale" --dir "$work"
  done
  check "scale without the window" 2 'go with --window' -- "$vrbol" --scale 2 --dir "$work"
fi
if "$vrbol" --help | grep -q 'play in the terminal'; then
  check "help says how to mend a terminal after kill -9" 0 'kill -9.*|typing reset and Enter' -- "$vrbol" --help
fi
check "version" 0 '^vrbol [0-9]+\.[0-9]+' -- "$vrbol" --version
check "help names both directories" 0 'player.s directory.*' -- "$vrbol" --help
check "help wins over other flags" 0 '^usage: vrbol' -- "$vrbol" --frobnicate --replay --help
check "help without HOME" 0 'player.s directory' -- env -i "$vrbol" --help
check "a relative XDG_DATA_HOME is ignored" 0 "directory, $work/home/.local/share/vrbol," -- \
  env HOME="$work/home" XDG_DATA_HOME=relative "$vrbol" --help
check "an absolute XDG_DATA_HOME is used" 0 "directory, $work/data/vrbol," -- \
  env HOME="$work/home" XDG_DATA_HOME="$work/data" "$vrbol" --help

# A bad script starts nothing: neither the trace nor the dump that a run would write.
"$vrbol" --replay "$work/bad.txt" --dir "$work" --trace "$work/trace.txt" --dump "$work/dump.txt" 2>/dev/null
for file in trace.txt dump.txt; do
  [ -e "$work/$file" ] && { echo "FAIL: a bad script started the game ($file written)"; failed=1; }
done

# A screen command whose file ends in .png writes a picture of the VGA screen, 720x400.
printf 'screen shot.png\n' >"$work/png.txt"
(cd "$work" && "$vrbol" --replay png.txt --dir "$work" >/dev/null 2>&1)
header=$(od -An -tx1 -N24 "$work/shot.png" 2>/dev/null | tr -d ' \n')
if [ "$header" != "89504e470d0a1a0a0000000d49484452000002d000000190" ]; then
  echo "FAIL screen FILE.png: not a 720x400 PNG ($header)"
  failed=1
fi
exit $failed
