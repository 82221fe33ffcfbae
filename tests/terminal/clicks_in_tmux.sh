#!/usr/bin/env bash
# Clicks as terminals send them: a click-only terminal reports no motion, so the press on
# a menu item comes in the same report as the pointer's arrival there; and in a terminal
# larger than the game's screen, a press beside or below it is no press at all.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1
source "$(dirname "$0")/tmux_session.sh"

game_dir=$scratch/game
mkdir "$game_dir"
# A picture that names itself at the top left, white on blue elsewhere blank.
named_picture() {
  { printf '%s' "$1" | sed 's/./&\x17/g' | xargs -0 printf '%b'
    head -c $((4000 - 2 * ${#1})) /dev/zero | tr '\0' '\027' | sed 's/\x17\x17/ \x17/g'; } > "$game_dir/$1.obr"
}
for p in Lx uvadi vrbolan pribeh4 budova4 vuro3; do named_picture "$p"; done

start_street() {
  keys "clear" Enter
  wait_until row_starts 1 "$prompt"
  launch "$vrbol" --dir "$game_dir"
  wait_until row_starts 1 Lx
  click 40 12 2  # skip the intro
  wait_until row_starts 1 budova4
}

start_session

# No motion reports at all: each click is one press and one release where it happens.
start_street
click 2 24
wait_until screen_has "********* Zrušit ********"
click 30 17  # cancelled
wait_until screen_has " & "
click 75 24
wait_until screen_has "Chcete opravdu skončit ? <Ano>  <Ne>"
click 10 24
expect_terminal_restored

# A terminal larger than 80x25: presses right of the screen and below it do nothing.
t resize-window -t test -x 100 -y 30
start_street
click 90 10      # right of the screen: the street's right-edge exit must not answer
click 40 27      # below the bottom row: no menu item
click 75 28
click 10 28
sleep 0.5
row_starts 1 budova4 || fail "a press right of the game's screen left the street"
screen_has "Chcete opravdu" && fail "a press below the game's screen asked to quit"
click 79 10      # the edge itself still leads on
wait_until row_starts 1 vuro3
kill -TERM "$(program_pid)"
expect_terminal_restored
echo "clicks in a terminal: all checks passed"
