# Telling when the game in tmux has taken a key and waits for input again, from /proc:
# the program has blocked again since the key was sent, and is blocked in poll without a
# timeout, which the terminal host does only when the game has nothing left to do but wait
# for input (its delays poll with a timeout). Sourced after tmux_session.sh; set `pid`.
pid=""
# Each file of /proc is read in one go: read a byte at a time, it is made anew for each
# byte and its lines slide while the program runs.
switches() {
  local status
  status=$(< "/proc/$pid/status") || return 0
  status=${status#*voluntary_ctxt_switches:}
  echo $((${status%%$'\n'*}))
}
# Blocked in poll with a timeout of -1 (as an int, as the kernel may show it), or in ppoll
# with none.
waits_for_input() {
  local call nr fds count timeout rest
  call=$(< "/proc/$pid/syscall") 2>/dev/null || return 1
  read -r nr fds count timeout rest <<< "$call"
  [[ ("$nr" == 7 && ("$timeout" == 0xffffffff || "$timeout" == 0xffffffffffffffff)) || ("$nr" == 271 && "$timeout" == 0x0) ]]
}
# Has blocked again since `before` switches, and waits for input.
settled_since() {
  local before=$1
  local now
  now=$(switches)
  [[ -n "$now" ]] || fail "the game has ended"
  ((now > before)) && waits_for_input
}
wait_for_game() {
  for _ in $(seq 2000); do
    waits_for_input && return 0
    sleep 0.005
  done
  fail "the game never waited for input"
}
# Sends one key (or text, with -l) and waits until the game has taken it and waits again.
# A click key sent again right after itself waits as a hand would: the terminal host takes
# one that comes sooner for the keyboard's repeat of a held key.
last_sent=""
send() {
  local before
  if [[ "$*" == "$last_sent" && "$*" =~ ^(Enter|BSpace|DC|-l\ \ )$ ]]; then sleep 0.15; fi
  last_sent="$*"
  before=$(switches)
  keys "$@"
  for _ in $(seq 2000); do
    settled_since "$before" && return 0
    sleep 0.002
  done
  fail "the game did not take: $*"
}

