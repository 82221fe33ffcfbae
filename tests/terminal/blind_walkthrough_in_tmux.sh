#!/usr/bin/env bash
# The whole game by ear in a real terminal: the blind player of the replay walkthrough
# chooses every key from the game's transcript alone, tmux types it, and the game must
# save the same final game, byte for byte, as the mouse walkthrough. Each key goes in only
# once the game has taken the one before and waits again, as a listener would wait for
# the voice.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2 player=$3 expected_save=$4
source "$(dirname "$0")/tmux_session.sh"

skipped=77  # ctest's SKIP_RETURN_CODE for this test

game_dir=$scratch/game
mkdir "$game_dir"
cp -r "$pictures"/. "$game_dir"/
transcript=$scratch/transcript.txt

declare -A tmux_key=([UP]=Up [ENTER]=Enter [TAB]=Tab)

source "$(dirname "$0")/game_waits.sh"

start_session
launch "$vrbol" --dir "$game_dir" --transcript "$transcript"
wait_until test -s "$transcript"
pid=$(program_pid)
[[ -n "$pid" ]] || fail "no game process"
if ! [[ -r /proc/$pid/syscall ]] || ! read -r _ < "/proc/$pid/syscall" 2>/dev/null; then
  echo "SKIP: /proc/PID/syscall cannot be read here, so the game's waits cannot be told"
  exit $skipped
fi
wait_for_game

coproc PLAYER { python3 "$player" live "$transcript" 2>"$scratch/player.txt"; }
player_pid=$PLAYER_PID
exec {from_player}<&"${PLAYER[0]}" {to_player}>&"${PLAYER[1]}"
while read -r key <&"$from_player"; do
  case "$key" in
    text:*) send -l "${key#text:}" ;;
    ?) send -l "$key" ;;
    *)
      [[ -n "${tmux_key[$key]:-}" ]] || fail "no tmux name for key $key"
      send "${tmux_key[$key]}"
      ;;
  esac
  echo taken >&"$to_player"
done
wait "$player_pid" || fail "the player got lost: $(cat "$scratch/player.txt")"

wait_until test -s "$game_dir/vrbol1.sav"
wait_for_game
cmp "$expected_save" "$game_dir/vrbol1.sav" || fail "the save differs from the mouse walkthrough's"

keys C-c
expect_terminal_restored
echo "the game played by ear saved the same game"
