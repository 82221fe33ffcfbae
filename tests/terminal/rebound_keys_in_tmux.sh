#!/usr/bin/env bash
# Keys of the player's choice in a real terminal: the settings file binds the click to F5,
# so Enter clicks no more and F5 does; its bad bindings are reported once each, by line,
# after the game, and change nothing.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2
source "$(dirname "$0")/tmux_session.sh"

mkdir -p "$scratch/config/vrbol" "$scratch/game"
cp -r "$pictures"/. "$scratch/game"/
cat > "$scratch/config/vrbol/vrbol.conf" <<'CONF'
[keys]
click = F5
jump = F7
help = x
CONF

start_session
keys "clear" Enter
wait_until row_starts 1 "$prompt"
launch "XDG_CONFIG_HOME=$scratch/config" "$vrbol" --dir "$scratch/game"
wait_until screen_has "Lx.obr"
click 40 12 2
wait_until screen_has "budova4.obr"

move 75 24  # on the menu bar's Konec
sleep 0.3
keys Enter
sleep 0.5
screen_has "Chcete opravdu" && fail "Enter still clicks"
keys F5
wait_until screen_has "Chcete opravdu skončit ? <Ano>  <Ne>"
click 10 24
wait_until prompt_is_back
problems=$scratch/problems.txt
mv "$stderr_log" "$problems"
: > "$stderr_log"
expect_terminal_restored

conf=$scratch/config/vrbol/vrbol.conf
grep -qxF "vrbol: $conf:3: unknown action 'jump' (ignored)" "$problems" || fail "the unknown action was not reported: $(cat "$problems")"
grep -qxF "vrbol: $conf:4: x cannot be help: the game reads this key itself (a save's name) (ignored)" "$problems" ||
  fail "the key the game reads was not refused: $(cat "$problems")"
[[ $(grep -c "$conf" "$problems") == 2 ]] || fail "a binding was reported more than once: $(cat "$problems")"
echo "keys of the player's choice in a terminal: all checks passed"
