#!/usr/bin/env bash
# --speak end to end. Without the service the game says so once on stderr and plays the
# walkthrough to its save all the same; with speech-dispatcher (started for this test) it
# says nothing, and espeak-ng's Czech voice turns a line of the transcript into sound.
# Skipped (status 77) only where speech-dispatcher or espeak-ng is not installed.
set -uo pipefail
vrbol=$1 case_dir=$2 pictures=$3
for tool in speech-dispatcher espeak-ng; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps test)"; exit 77; }
done
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The service the game started for this test listens in the test's own directory.
stop_service() {
  local pids
  pids=$(pgrep -f -- "--socket-path $XDG_RUNTIME_DIR/") && kill -KILL $pids
  rm -rf "$work"
}
trap stop_service EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

play() {  # play DIR: the walkthrough with --speak, stderr to DIR/stderr.txt
  mkdir -p "$1" && cp -r "$pictures"/. "$1"/
  "$vrbol" --replay "$case_dir/script.txt" --dir "$1" --speak 2>"$1/stderr.txt"
}

# libspeechd keeps the message of a failed start for good: no leak of ours.
SPEECHD_ADDRESS=unix_socket:$work/nobody-listens ASAN_OPTIONS=detect_leaks=0 play "$work/alone" || fail "exit status $? without the service"
[ "$(grep -c 'nothing will be spoken' "$work/alone/stderr.txt")" = 1 ] ||
  fail "without the service: $(cat "$work/alone/stderr.txt")"
cmp -s "$work/alone/vrbol1.sav" "$case_dir/expected/vrbol1.sav" || fail "without the service the save differs"

play "$work/spoken" || fail "exit status $? with the service"
[ -s "$work/spoken/stderr.txt" ] && fail "with the service: $(cat "$work/spoken/stderr.txt")"
cmp -s "$work/spoken/vrbol1.sav" "$case_dir/expected/vrbol1.sav" || fail "with the service the save differs"

line=$(grep -m1 ':' "$case_dir/expected/transcript.txt")
espeak-ng -v cs -w "$work/line.wav" "$line" || fail "espeak-ng cannot speak Czech"
[ "$(stat -c %s "$work/line.wav" 2>/dev/null || echo 0)" -gt 44 ] || fail "no sound for: $line"
exit $failed
