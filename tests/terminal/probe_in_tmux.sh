#!/usr/bin/env bash
# The terminal host in a real terminal, without the game: the probe shows every byte of
# its font and what the host hands over; tmux sends it keys, mouse reports, resizes and
# signals, and reads the screen back.
set -euo pipefail
probe=$1
source "$(dirname "$0")/tmux_session.sh"

keys_end_with() { [[ "$(row 12)" == *"$1" ]]; }
pointer_is() { [[ "$(row 13)" == "pointer $1"* ]]; }

# Not a terminal: a clear message and status 1, the terminal untouched.
if "$probe" </dev/null >/dev/null 2>"$scratch/no-terminal.txt"; then fail "started without a terminal"; fi
grep -q "needs a terminal" "$scratch/no-terminal.txt" || fail "no message without a terminal: $(cat "$scratch/no-terminal.txt")"

start_session
launch "$probe"
wait_until row_starts 1 "font builtin        mouse driver"
[[ "$(flag mouse_any_flag)$(flag mouse_sgr_flag)" == 11 ]] || fail "every motion is not reported in SGR"

# Every byte of code page 437 as its glyph; control bytes in video memory stay glyphs,
# and the escape sequences they would spell never reach the terminal.
row_is 3 " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" || fail "control bytes of code page 437"
row_is 7 "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ" || fail "code page 437 above 127"
row_is 21 "←]2;PWNED•←[2J←[?1003l" || fail "escape sequences in video memory"
[[ "$(flag pane_title)" != PWNED && "$(flag mouse_any_flag)" == 1 ]] || fail "video memory reached the terminal"
[[ "$(row 25)" == *"#" && "$(row 25 | wc -m)" == 81 ]] || fail "the bottom-right cell"

# The Czech page once the font changes, and 437 again.
keys f
wait_until row_starts 1 "font czech"
row_is 7 "ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘť" || fail "the Czech page"
row_is 9 "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀" || fail "box characters in the Czech page"
keys f
wait_until row_starts 7 "Çüé"

# Keys as DOS gives them: extended keys are 0 and the scan code.
while read -r key expected; do
  keys "$key"
  wait_until keys_end_with "$expected"
done <<'KEYS'
Up 00 48
Down 00 50
Left 00 4b
Right 00 4d
S-Up 00 48
S-Right 00 4d
Home 00 47
End 00 4f
PPage 00 49
NPage 00 51
IC 00 52
DC 00 53
F3 00 3d
F4 00 3e
F5 00 3f
F10 00 44
Enter 0d
BSpace 08
Tab 09
Space 20
KEYS

# Esc comes alone and at once, not as the start of a sequence with the next key.
keys Escape
wait_until keys_end_with " 1b"
keys x
wait_until keys_end_with " 1b 78"

# F1 is the host's: the help over the screen, which keeps every input from the program.
# A key closes it and the screen is as it was; a press closes it too, and neither it nor
# its release reaches the program, only where the pointer went.
before=$(screen)
keys F1
wait_until screen_has "vrbol: nápověda · help"
screen_has "F12         snímek obrazovky (PNG)        screenshot (PNG)" || fail "the help names the host's keys"
keys y
wait_until eval '[[ "$(screen)" == "$before" ]]'
keys F1
wait_until screen_has "nápověda"
press 3 3
wait_until eval '! screen_has "nápověda"'
release 3 3
keys x
wait_until keys_end_with " 1b 78 78"
row_starts 13 "pointer  24  24 buttons 0 changes 0 " || fail "the press on the help reached the program"

# Czech letters typed as UTF-8 arrive as their code-page bytes; what the page lacks is dropped.
raw "čŘžůě€ł!"
wait_until keys_end_with " 87 9e 91 96 88 21"

# A mouse report with far too many numbers is dropped whole; what follows it still arrives.
raw $'\e[<0'"$(printf ';8%.0s' {1..32})"'My'
wait_until keys_end_with " 21 79"

# Every motion, and the button word kept across drags.
while IFS='|' read -r report expected; do
  raw $'\e'"$report"
  wait_until pointer_is "$expected"
done <<'MOUSE'
[<35;11;6M| 80  40 buttons 0
[<0;11;6M| 80  40 buttons 1
[<32;21;7M|160  48 buttons 1
[<2;21;7M|160  48 buttons 3
[<0;21;7m|160  48 buttons 2
[<34;30;8M|232  56 buttons 2
[<2;30;8m|232  56 buttons 0
[<1;30;8M|232  56 buttons 4
[<1;30;8m|232  56 buttons 0
MOUSE
# A press and its release that arrive together are still two changes.
click 29 7
wait_until pointer_is "232  56 buttons 0 changes 8 "

# The pointer inverts its cell (light grey on black becomes black on light grey).
pointer_cell=$'\e[38;5;16m\e[48;5;248m╜'
[[ "$(coloured_row 8)" == *"$pointer_cell"* ]] || fail "no pointer at column 29, row 7"
keys p
wait_until eval '[[ "$(coloured_row 8)" != *"$pointer_cell"* ]]'
keys p

# The hardware cursor where the console has it.
keys c
wait_until eval '[[ "$(flag cursor_flag)" == 1 ]]'
[[ "$(flag cursor_x),$(flag cursor_y)" == "4,11" ]] || fail "cursor at $(flag cursor_x),$(flag cursor_y)"
keys c
wait_until eval '[[ "$(flag cursor_flag)" == 0 ]]'

# A tone rings the bell once.
t set-hook -t test alert-bell "run-shell 'echo bell >> $scratch/bells.txt'"
t set -w -t test monitor-bell on
keys b
wait_until row_starts 13 "pointer 232  56 buttons 0 changes 8    bells 1"
wait_until test -s $scratch/bells.txt
[[ "$(wc -l < $scratch/bells.txt)" == 1 ]] || fail "the bell rang $(wc -l < $scratch/bells.txt) times"

# Input keeps coming during a delay.
keys d x
wait_until row_starts 13 "pointer 232  56 buttons 0 changes 8    bells 1 delays 1"
wait_until keys_end_with " 64 78"

# Too small: a notice, nothing reaches the game; large enough: the screen as it was.
before=$(screen)
t resize-window -t test -x 79 -y 24
wait_until screen_has "Zvětšete okno alespoň na 80×25"
screen_has "(79×24)" || fail "the notice names the size"
keys z
press 3 3
t resize-window -t test -x 78 -y 24  # the input above has been read once this shows
wait_until screen_has "(78×24)"
t resize-window -t test -x 80 -y 25
wait_until row_starts 1 "font builtin"
[[ "$(screen)" == "$before" ]] || fail "the screen changed across the pause"
release 3 3  # the press was made on the notice: its release changes no button either
wait_until row_starts 13 "pointer  24  24 buttons 0 changes 8 "

# Ctrl-Z: the shell gets the terminal back; fg: the screen comes back.
keys C-z
wait_until screen_has "Stopped"
expect_terminal_restored
keys "fg" Enter
wait_until row_starts 1 "font builtin"
[[ "$(flag mouse_any_flag)" == 1 && "$(flag alternate_on)" == 1 ]] || fail "the mouse after resuming"
[[ "$(row 12)" == *" 64 78" ]] || fail "input reached the game while it was small or stopped"

# Quitting leaves the terminal as it was.
keys q
expect_terminal_restored
keys "echo status \$?" Enter
wait_until screen_has "status 0"

# A halt leaves the last screen in the terminal, above the prompt.
keys "clear" Enter
wait_until row_starts 1 "$prompt"
launch "$probe"
wait_until row_starts 1 "font builtin"
keys h
wait_until prompt_is_back
screen | grep -qF "←]2;PWNED•←[2J←[?1003l" || fail "the last screen is gone after a halt"
[[ "$(flag pane_title)" != PWNED ]] || fail "the last screen reached the terminal as control bytes"
expect_terminal_restored

# Signals from outside end the program with the terminal restored, also after a mouse
# report whose rest never comes.
for signal in TERM HUP INT QUIT; do
  for pending in "" $'\e[<0;1'; do
    launch "$probe"
    wait_until row_starts 1 "font builtin"
    raw "$pending"
    sleep 0.1
    kill -"$signal" "$(program_pid)"
    expect_terminal_restored
  done
done
for key in C-c 'C-\'; do
  launch "$probe"
  wait_until row_starts 1 "font builtin"
  keys "$key"
  expect_terminal_restored
done

# A crash, or a fatal signal, still gives the terminal back.
launch "$probe"
wait_until row_starts 1 "font builtin"
keys k
expect_terminal_restored crashed
launch "$probe"
wait_until row_starts 1 "font builtin"
kill -SEGV "$(program_pid)"
expect_terminal_restored crashed

# tmux's own terminal type: the mouse reports come in the older X10 form.
TERM_FOR_TEST=tmux-256color launch "$probe"
wait_until row_starts 1 "font builtin        mouse driver"
raw $'\e[MC&%'
wait_until pointer_is " 40  32 buttons 0"
raw $'\e[M +,'
wait_until pointer_is " 80  88 buttons 1"
raw $'\e[M@5,'
wait_until pointer_is "160  88 buttons 1"
raw $'\e[M#5,'
wait_until pointer_is "160  88 buttons 0"
keys Home F3
wait_until keys_end_with " 00 47 00 3d"
keys q
expect_terminal_restored

# A terminal without a mouse: the keyboard points, so a driver answers all the same.
TERM_FOR_TEST=ansi launch "$probe"
wait_until row_starts 1 "font builtin        mouse driver"
keys q
wait_until prompt_is_back
expect_terminal_restored
echo "terminal probe: all checks passed"
