#!/usr/bin/env bash
# A build without the terminal and the window host (as on a machine without ncursesw or
# SDL2) still builds the game, and its command line offers only the hosts it has.
set -euo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$source_dir" -B "$build" -DVRBOL_TERMINAL=OFF -DVRBOL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target vrbol -j "$(nproc)" >/dev/null
help=$("$build/vrbol" --help)
grep -q -- '--replay SCRIPT' <<<"$help" || { echo "FAIL: --help lacks the replay host"; exit 1; }
if grep -qE -- '--window|\(no flag\)' <<<"$help"; then echo "FAIL: --help names a host not built"; exit 1; fi
set +e
out=$("$build/vrbol" 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] && grep -q 'use --replay' <<<"$out" || { echo "FAIL: play without a host: $status $out"; exit 1; }
echo "hosts are optional: all checks passed"
