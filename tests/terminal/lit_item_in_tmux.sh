#!/usr/bin/env bash
# What the game draws before it waits is on the terminal while it waits: the menu item
# the pointer came to in one motion report is lit, and so is the quit question's answer,
# with no further input.
set -euo pipefail
export LC_ALL=C.UTF-8
vrbol=$1 pictures=$2
source "$(dirname "$0")/tmux_session.sh"

# Yellow on blue, as xterm-256color gives it, just before the text.
lit() { t capture-pane -p -e -t test | sed -n 25p | grep -qF $'\e[48;5;19m'"$1"; }

start_in_street "$vrbol" "$pictures"
move 75 24     # from the room straight onto Konec
wait_until lit " Ko"
click 75 24    # the question, with the answer under the held pointer lit
wait_until lit " <Ne> "
click 75 24    # No
wait_until row_starts 25 " Load  Save                                                    Inventář  Konec"
kill -TERM "$(program_pid)"
expect_terminal_restored
echo "lit items in a terminal: all checks passed"
