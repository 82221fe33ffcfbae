#!/usr/bin/env bash
# The game in a real terminal: tmux runs vrbol on a directory of small pictures made here,
# plays it with keys and SGR mouse reports, and reads the screen back.
set -euo pipefail
export LC_ALL=C.UTF-8  # columns below count characters, not bytes
vrbol=$1
source "$(dirname "$0")/tmux_session.sh"

game_dir=$scratch/game
mkdir "$game_dir"

# A picture file: 2000 cells of character and attribute, row by row; `text` (bytes of the
# game's code page, escapes allowed) stands at the top left, the rest is blank.
make_picture() {
  local file=$1 text attribute=$3 cells="" k
  text=$(printf '%b' "$2")
  LC_ALL=C
  for ((k = 0; k < 2000; k++)); do
    if ((k < ${#text})); then cells+=${text:k:1}$attribute; else cells+=" $attribute"; fi
  done
  printf '%s' "$cells" > "$game_dir/$file"
  LC_ALL=C.UTF-8
}
# Intro pictures, the first holding what would be escape sequences if they reached the
# terminal; the street with two Czech letters in the game's code page.
make_picture Lx.obr 'INTRO 1 \x1b]2;PWNED\x07\x1b[2J' $'\x1f'
make_picture uvadi.obr 'INTRO 2' $'\x1f'
make_picture vrbolan.obr 'INTRO 3' $'\x1f'
make_picture pribeh4.obr 'INTRO 4' $'\x1f'
make_picture budova4.obr 'ULICE \x87\x9e' $'\x17'

# The status line: the text centred on row 25 with the menu bar around it.
status_shows() {
  local line
  line=$(row 25)
  [[ "${line:$(($2 - 1)):${#1}}" == "$1" ]]
}
start_game() {
  keys "clear" Enter
  wait_until row_starts 1 "$prompt"
  launch "$vrbol" --dir "$game_dir"
  wait_until row_starts 1 "INTRO 1"
}
enter_street() {
  start_game
  click 40 12 2  # a right click skips the rest of the intro
  wait_until row_starts 1 "ULICE čŘ"
}

start_session
start_game
row_is 1 "INTRO 1 ←]2;PWNED•←[2J" || fail "control bytes of a picture"
[[ "$(flag pane_title)" != PWNED ]] || fail "a picture reached the terminal as control bytes"

# The intro advances on a click and skips the rest on a right click.
click 10 10
wait_until row_starts 1 "INTRO 2"
click 10 10 0
wait_until row_starts 1 "INTRO 3"
click 10 10 2
wait_until row_starts 1 "ULICE čŘ"
wait_until row_is 25 " Load  Save                            &                       Inventář  Konec"
screen_has "INTRO 4" && fail "the fourth picture was shown"

# The street: the idle status, then hotspot labels at their columns.
move 35 18
wait_until status_shows "Hurá do školy" 34
move 72 13
wait_until status_shows " & Směrovka" 35

# A speech window, and gone on a click.
click 72 13
wait_until row_is 2 "    ║          Doufám, že ji nechceš absolutně přesměrovat !         ║"
title=$(row 1)
[[ "$title" == "ULIC╔═"*"═╗" && "${title:32:8}" == " Pokec: " ]] || fail "the speech window's frame and title"
click 30 8
wait_until row_starts 1 "ULICE čŘ"

# F1: the help over the street, naming the game directory; a key closes it unseen by the
# game, and the street is as it was.
before=$(screen)
keys F1
wait_until screen_has "vrbol: nápověda · help"
screen_has " $game_dir " || fail "the help does not say where the saves are"
keys Escape
wait_until eval '[[ "$(screen)" == "$before" ]]'
click 72 13  # the game goes on as before the help
wait_until screen_has "Doufám, že ji nechceš absolutně přesměrovat !"
click 30 8
wait_until row_starts 1 "ULICE čŘ"

# F2: the last lines the game said, over the street; Enter closes it unseen by the game
# (which would take it for a click), and the street is as it was.
before=$(screen)
keys F2
wait_until screen_has "vrbol: poslední texty · last texts"
screen_has "║ Pokec: Doufám, že ji nechceš absolutně přesměrovat ! " || fail "F2 does not show the speech line"
screen_has "║ & Směrovka " || fail "F2 does not show the last label"
keys Enter
wait_until eval '[[ "$(screen)" == "$before" ]]'
sleep 0.3
[[ "$(screen)" == "$before" ]] || fail "the key that closed the last texts reached the game"

# Saving: Czech letters typed as UTF-8 reach the name prompt as the game's bytes.
move 8 24
wait_until status_shows "Save" 8
click 8 24
wait_until screen_has "********* Zrušit ********"
click 30 9  # the third position
wait_until screen_has " Nové Jméno "
raw "Žák€"
wait_until eval 'line=$(row 11); [[ "${line:31:4}" == "Žák " ]]'
[[ "$(flag cursor_flag) $(flag cursor_x),$(flag cursor_y)" == "1 34,10" ]] ||
  fail "the text cursor is not after the name: $(flag cursor_flag) $(flag cursor_x),$(flag cursor_y)"
keys Enter
wait_until test -s "$game_dir/vrbol3.sav"
[[ "$(head -c 4 "$game_dir/vrbol3.sav" | od -An -tx1 | tr -d ' ')" == "92a06bff" ]] ||
  fail "the save name is not Žák in the game's code page"
wait_until row_starts 1 "ULICE čŘ"

# A name typed on the keypad, which the game has in application mode: digits and signs.
[[ "$(flag keypad_flag)" == 1 ]] || fail "the keypad is not in application mode"
click 8 24
wait_until screen_has "********* Zrušit ********"
click 30 10  # the fourth position
wait_until screen_has " Nové Jméno "
keys KP1 KP9 KP0 KP+ KP- KP* KP/ KP.
wait_until eval 'line=$(row 11); [[ "${line:31:9}" == "190+-*/. " ]]'
keys KPEnter
wait_until test -s "$game_dir/vrbol4.sav"
[[ "$(head -c 9 "$game_dir/vrbol4.sav")" == "190+-*/.$(printf '\xff')" ]] || fail "the keypad's name is not in the save"
wait_until row_starts 1 "ULICE čŘ"

# A resize to 79x24 pauses behind a message; back, it goes on where it was.
before=$(screen)
t resize-window -t test -x 79 -y 24
wait_until screen_has "Zvětšete okno alespoň na 80×25"
click 72 13  # not for the game: no speech window may follow
t resize-window -t test -x 78 -y 24  # the input above has been read once this shows
wait_until screen_has "(78×24)"
t resize-window -t test -x 80 -y 25
wait_until row_starts 1 "ULICE čŘ"
sleep 0.5
[[ "$(screen)" == "$before" ]] || fail "the street changed across the pause"

# The menu's quit question answered Yes: the terminal restored, the prompt back.
move 75 24
wait_until status_shows "Konec" 74
click 75 24
wait_until screen_has "Chcete opravdu skončit ? <Ano>  <Ne>"
move 10 24  # the pointer is held on column 55 (Yes) or 56 (No)
wait_until screen_has " <Ano> "
click 10 24
expect_terminal_restored

# Esc on the first picture skips the intro too.
start_game
keys Escape
wait_until row_starts 1 "ULICE čŘ"

# Signals end the game with the terminal restored.
kill -TERM "$(program_pid)"
expect_terminal_restored
start_game
keys C-c
expect_terminal_restored

# They do so too while the terminal's output is stopped (Ctrl-S) and the game is held in a
# write to it: the output is started again and the terminal restored.
program_gone() { [[ ! -e /proc/$1 ]]; }
for signal in TERM INT HUP; do
  start_game
  keys Escape
  wait_until row_starts 1 "ULICE čŘ"
  keys C-s
  for column in 70 72 74 10 72; do move "$column" 13; done  # labels the game writes, and waits on
  sleep 0.3
  pid=$(program_pid)
  kill -"$signal" "$pid"
  wait_until program_gone "$pid"
  expect_terminal_restored
done

# F12: a screenshot into the player's pictures, numbered, and said once the game is over.
pictures=$scratch/home/Pictures
mkdir -p "$pictures"
keys "clear" Enter
wait_until row_starts 1 "$prompt"
launch HOME="$scratch/home" "$vrbol" --dir "$game_dir"
wait_until row_starts 1 "INTRO 1"
keys F12
wait_until test -s "$pictures/vrbol-001.png"
keys F12
wait_until test -s "$pictures/vrbol-002.png"
[[ "$(row 1)" == "INTRO 1"* ]] || fail "the screenshot disturbed the screen"
keys C-c
wait_until prompt_is_back
for n in 001 002; do
  [[ "$(head -c 4 "$pictures/vrbol-$n.png" | od -An -c | tr -d ' ')" == "211PNG" ]] || fail "vrbol-$n.png is no PNG"
  grep -qx "vrbol: screenshot saved as $pictures/vrbol-$n.png" "$stderr_log" || fail "not said: $(cat "$stderr_log")"
done
: > "$stderr_log"
expect_terminal_restored

# Without a mouse in the terminal the keyboard points, so the game finds a driver and plays.
keys "clear" Enter
wait_until row_starts 1 "$prompt"
TERM_FOR_TEST=ansi launch "$vrbol" --dir "$game_dir"
keys Escape
wait_until row_starts 1 "ULICE čŘ"
keys C-c
expect_terminal_restored
[ -s "$stderr_log" ] && fail "a terminal without a mouse: $(cat "$stderr_log")"
: > "$stderr_log"

# A terminal that cannot place the cursor cannot show the game: a usage error, with the
# terminal left as it was.
for term in dumb no-such-terminal; do
  keys "clear" Enter
  wait_until row_starts 1 "$prompt"
  TERM_FOR_TEST=$term launch "$vrbol" --dir "$game_dir"
  wait_until prompt_is_back
  keys "echo status \$?" Enter
  wait_until screen_has "status "
  screen_has "status 2" || fail "TERM=$term: not a usage error"
  grep -q "TERM=$term.*cannot show the game; play in a window with --window" "$stderr_log" ||
    fail "TERM=$term: $(cat "$stderr_log")"
  : > "$stderr_log"
  expect_terminal_restored
done
echo "game in a terminal: all checks passed"
