# Helpers for tests that run a program in a real terminal: a private tmux server with one
# 80x25 window holding an interactive shell, keys and SGR mouse reports sent to it, and
# the screen read back. Sourced by the tmux tests.

tmux_cmd=(tmux -L "vrbol-test-$$-$RANDOM" -f /dev/null)
prompt='PROMPT$'
scratch=$(mktemp -d)            # the test's own files, removed at the end
stderr_log=$scratch/stderr.txt  # what the programs write to stderr: sanitizer reports among others
: > "$stderr_log"
trap 'stop_session; rm -rf "$scratch"' EXIT

t() { "${tmux_cmd[@]}" "$@"; }

stop_session() { t kill-server 2>/dev/null || true; }

start_session() {
  stop_session
  t new-session -d -x 80 -y 25 -s test \
    "env -i PATH=/usr/bin:/bin HOME=${HOME:-/tmp} TERM=screen PS1='$prompt ' bash --norc --noprofile -i"
  t set -s escape-time 0
  t set -g status off
  wait_until prompt_is_back
}

screen() { t capture-pane -p -t test; }
row() { screen | sed -n "$1p"; }  # 1-based
coloured_row() { t capture-pane -p -e -t test | sed -n "$1p"; }
flag() { t display -p -t test "#{$1}"; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen >&2
  exit 1
}

# Waits until the command given succeeds; a program that never gets there fails the test
# after 10 seconds, so that a fault can never hang the run.
wait_until() {
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  fail "gave up waiting for: $*"
}

screen_has() { screen | grep -qF -- "$1"; }
row_is() { [[ "$(row "$1")" == "$2" ]]; }
row_starts() { [[ "$(row "$1")" == "$2"* ]]; }
prompt_is_back() { [[ "$(screen | grep -v '^$' | tail -n 1)" == "$prompt"* ]]; }

# Runs a command line in the shell of the window, with a terminal type whose mouse
# reports are SGR, as the reports sent below are.
launch() {
  t send-keys -t test -l "TERM=${TERM_FOR_TEST:-xterm-256color} LANG=C.UTF-8 $* 2>>$stderr_log"
  t send-keys -t test Enter
}

# The process that the shell runs in the foreground (its child; /proc, as a minimal
# system may lack pgrep).
program_pid() {
  local shell stat pid comm state ppid rest
  shell=$(flag pane_pid)
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest < "$stat" 2>/dev/null || continue
    if [[ "$ppid" == "$shell" ]]; then echo "$pid"; return; fi
  done
}

keys() { t send-keys -t test "$@"; }
raw() { t send-keys -t test -l "$1"; }

# Mouse reports at a 0-based cell: button 0 left, 1 middle, 2 right. A click is one write,
# as a terminal sends it: a release sent after the program has ended would be typed into
# the shell, which no terminal does once mouse reporting is off.
report() { printf '\e[<%d;%d;%d%s' "$3" $(($1 + 1)) $(($2 + 1)) "$4"; }
press() { raw "$(report "$1" "$2" "${3:-0}" M)"; }
release() { raw "$(report "$1" "$2" "${3:-0}" m)"; }
move() { raw "$(report "$1" "$2" 35 M)"; }
click() { raw "$(report "$1" "$2" "${3:-0}" M)$(report "$1" "$2" "${3:-0}" m)"; }

# After the program has ended: the terminal is as the shell had it. A program that was
# made to crash (argument "crashed") may have reported it on stderr.
expect_terminal_restored() {
  wait_until prompt_is_back
  if [[ "${1:-}" == crashed ]]; then : > "$stderr_log"; fi
  [[ ! -s "$stderr_log" ]] || fail "the program wrote to stderr: $(cat "$stderr_log")"
  [[ "$(flag alternate_on)" == 0 ]] || fail "still on the alternate screen"
  [[ "$(flag mouse_any_flag)$(flag mouse_standard_flag)$(flag mouse_button_flag)$(flag mouse_sgr_flag)" == 0000 ]] ||
    fail "mouse reporting still on"
  [[ "$(flag cursor_flag)" == 1 ]] || fail "cursor still hidden"
  [[ "$(flag keypad_cursor_flag)$(flag keypad_flag)" == 00 ]] || fail "keypad mode still on"
  t send-keys -t test -l "stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon|isig)' | tr '\n' ' '; echo"
  t send-keys -t test Enter
  wait_until screen_has "isig icanon echo"
  t send-keys -t test -l "clear"
  t send-keys -t test Enter
  wait_until row_starts 1 "$prompt"
}

# The game on the test pictures (given), in a directory of its own, with its intro skipped
# by a right click: the street. More arguments go to the game.
start_in_street() {
  local vrbol=$1 pictures=$2
  shift 2
  mkdir -p "$scratch/game"
  cp -r "$pictures"/. "$scratch/game"/
  start_session
  keys "clear" Enter
  wait_until row_starts 1 "$prompt"
  launch "$vrbol" --dir "$scratch/game" "$@"
  wait_until screen_has "Lx.obr"
  click 40 12 2
  wait_until screen_has "budova4.obr"
}
