#!/usr/bin/env bash
# --record in a real terminal: tmux plays part of the game with SGR mouse reports and keys
# while it is recorded; the recording replays headless to the screen the terminal showed at
# the mark and to the same save, byte for byte. A recording cut off by SIGKILL replays to
# the screen the terminal showed when it was killed.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2
source "$(dirname "$0")/tmux_session.sh"

fresh_directory() {
  rm -rf "$1"
  mkdir "$1"
  cp -r "$pictures"/. "$1"/
}
# The first 25 lines of a dump as capture-pane gives the screen: without trailing blanks.
dump_rows() { head -n 25 "$1" | sed 's/ *$//'; }
screen_rows() { screen | sed 's/ *$//'; }
# Runs an action and waits until the screen has changed and then stayed still.
act() {
  local before
  before=$(screen)
  "$@"
  wait_until eval '[[ "$(screen)" != "$before" ]]'
  settle
}
settle() {
  local last now
  last=$(screen)
  for _ in $(seq 50); do
    sleep 0.15
    now=$(screen)
    [[ "$now" == "$last" ]] && return 0
    last=$now
  done
  fail "the screen never settled"
}
# Replays a recording in a fresh copy of the pictures; its files stay in $scratch/replay.
replay() {
  fresh_directory "$scratch/replay"
  (cd "$scratch/replay" && "$vrbol" --replay "$1" --dir . --dump final.screen 2>>"$stderr_log") ||
    fail "the replay of $1 failed"
}
record() {
  fresh_directory "$scratch/game"
  keys "clear" Enter
  wait_until row_starts 1 "$prompt"
  launch "$vrbol" --dir "$scratch/game" --record "$1"
  wait_until test -s "$1"
  settle
}
# From the intro into the school: four intro pictures, the street, the corridor, the anteroom.
into_the_school() {
  local k
  for k in 1 2 3 4; do act click 40 12; done
  act move 50 5
  act click 36 19
  act click 12 18
}

start_session

# A huge file of a save's name is not read to make the recording's head.
fresh_directory "$scratch/game"
truncate -s 4G "$scratch/game/vrbol9.sav"
keys "clear" Enter
wait_until row_starts 1 "$prompt"
launch "$vrbol" --dir "$scratch/game" --record "$scratch/huge.txt"
wait_until grep -q '^move 0 0' "$scratch/huge.txt"
keys C-c
expect_terminal_restored
grep -qx '# save at the start: vrbol9.sav, 4294967296 bytes, longer than any save the game writes' "$scratch/huge.txt" ||
  fail "the huge save's note: $(grep vrbol9 "$scratch/huge.txt")"
rm "$scratch/game/vrbol9.sav"

# Played, saved and marked; then quit from the menu.
record "$scratch/session.txt"
into_the_school
act click 66 24  # the inventory: the next item, and take it in hand
act click 47 12
act click 32 15
act move 8 24
act click 8 24   # save in the third position as "Žák"
act click 30 9
raw "Žák"
settle
keys Enter
wait_until test -s "$scratch/game/vrbol3.sav"
settle
keys C-F10
wait_until grep -q '^screen mark1.screen' "$scratch/session.txt"
marked=$(screen_rows)
act move 75 24
act click 75 24
move 10 24  # the pointer is held on Yes or No: nothing shows
click 10 24
expect_terminal_restored
grep -q '^# The session ended: the game quit.' "$scratch/session.txt" || fail "no ending noted: $(tail -n 3 "$scratch/session.txt")"
grep -qxF "# played in $scratch/game" "$scratch/session.txt" || fail "the head does not name the directory played in: $(head -n 5 "$scratch/session.txt")"

replay "$scratch/session.txt"
[[ "$(dump_rows "$scratch/replay/mark1.screen")" == "$marked" ]] ||
  fail "the replay's screen at the mark differs: $(diff <(dump_rows "$scratch/replay/mark1.screen") <(echo "$marked"))"
cmp "$scratch/replay/vrbol3.sav" "$scratch/game/vrbol3.sav" || fail "the replay saved another game"
[[ "$(ls "$scratch/replay"/*.sav)" == "$scratch/replay/vrbol3.sav" ]] || fail "the replay wrote other saves"

# Killed in the inventory: everything up to the kill is in the recording.
record "$scratch/killed.txt"
into_the_school
act click 66 24
act click 47 12
shown=$(screen_rows)
kill -KILL "$(program_pid)"
wait_until eval '[[ -z "$(program_pid)" ]]'
t send-keys -t test -l "tput rmcup; stty sane; clear"  # nothing restored the terminal
t send-keys -t test Enter
wait_until prompt_is_back
replay "$scratch/killed.txt"
[[ "$(dump_rows "$scratch/replay/final.screen")" == "$shown" ]] ||
  fail "the killed session replays to another screen: $(diff <(dump_rows "$scratch/replay/final.screen") <(echo "$shown"))"
[[ ! -s "$stderr_log" ]] || fail "stderr: $(cat "$stderr_log")"
