#!/usr/bin/env bash
# Enter held down in a terminal clicks once: the repeats the terminal sends, here all in one
# go as a busy terminal may hand them over, open the street's speech once, and it still
# waits for its click.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2
source "$(dirname "$0")/tmux_session.sh"

transcript=$scratch/transcript.txt
start_in_street "$vrbol" "$pictures" --transcript "$transcript"
move 20 13
wait_until screen_has "Windousy"
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter
wait_until screen_has "okenní tabulky"
sleep 0.5
said=$(grep -c '^Pokec:' "$transcript" || true)
[[ "$said" == 1 ]] || fail "a held Enter said the line $said times"
screen_has "okenní tabulky" || fail "the speech did not wait for its click"
kill -TERM "$(program_pid)"
expect_terminal_restored
echo "a held Enter in a terminal: all checks passed"
