#!/usr/bin/env bash
# The whole game by the keyboard alone in a real terminal: tmux types the keys of the
# key-only walkthrough into vrbol on the plain test pictures, with no mouse report at all,
# and the game must save the same final game, byte for byte, as the mouse walkthrough.
#
# Each key is typed only once the game has taken the one before and is waiting for input
# again, as a player who watches the screen would. Keys typed while the game shows
# something without reading (an intro picture, a speech window on its way) may be thrown
# away by the game, as they were on DOS, so pacing by time would make the test flaky.
# "Waiting" is read from /proc: the program has blocked again since the key was sent, and
# is blocked in poll without a timeout, which the terminal host does only when the game
# has nothing left to do but wait for input (its delays poll with a timeout).
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2 keys_script=$3 expected_save=$4
source "$(dirname "$0")/tmux_session.sh"

skipped=77  # ctest's SKIP_RETURN_CODE for this test

game_dir=$scratch/game
mkdir "$game_dir"
cp -r "$pictures"/. "$game_dir"/

# The arrows and Enter of the replay script, by their names for tmux.
declare -A tmux_key=([UP]=Up [DOWN]=Down [LEFT]=Left [RIGHT]=Right [ENTER]=Enter [TAB]=Tab [ESC]=Escape)

source "$(dirname "$0")/game_waits.sh"

start_session
launch "$vrbol" --dir "$game_dir"
wait_until screen_has "[ Lx.obr ]"
pid=$(program_pid)
[[ -n "$pid" ]] || fail "no game process"
if ! [[ -r /proc/$pid/syscall ]] || ! read -r _ < "/proc/$pid/syscall" 2>/dev/null; then
  echo "SKIP: /proc/PID/syscall cannot be read here, so the game's waits cannot be told"
  exit $skipped
fi
wait_for_game

# The script's moves start from the middle of the screen, where a script puts the pointer;
# a terminal that never reported the mouse leaves it at the top left. The first arrow is
# typed in the street, once the intro (which takes Enter as a key) is past.
placed=""
place_pointer() {
  local k
  for k in S-Right S-Right S-Right S-Right S-Right S-Down Down Down Down Down; do send "$k"; done
  [[ "$(row 25)" == *" & "* ]] || fail "the pointer is not on the street's blank middle"
  placed=yes
}

while read -r word rest; do
  case "$word" in
    key)
      [[ -n "${tmux_key[$rest]:-}" ]] || fail "no tmux name for key $rest"
      [[ -n "$placed" || "$rest" == ENTER ]] || place_pointer
      send "${tmux_key[$rest]}"
      ;;
    type)
      text=${rest#\"}
      send -l "${text%\"}"
      ;;
    "" | "#"* | wait | screen) ;;  # the game's own waits are waited for anyway
    *) fail "a script line the test does not know: $word $rest" ;;
  esac
done < "$keys_script"

wait_until test -s "$game_dir/vrbol1.sav"
wait_for_game
cmp "$expected_save" "$game_dir/vrbol1.sav" || fail "the save differs from the mouse walkthrough's"
screen_has "[ zorgl.obr ]" || fail "the classroom is not shown at the end"

keys C-c
expect_terminal_restored
echo "the walkthrough by keys alone saved the same game"
