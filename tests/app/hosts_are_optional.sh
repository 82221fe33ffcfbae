#!/usr/bin/env bash
# A build without the terminal and the window host (as on a machine without ncursesw or
# SDL2) still builds the game, and its command line offers only the hosts it has. It runs
# its build-time programs from the native build given, as a cross build does.
#   tests/app/hosts_are_optional.sh SOURCE-DIR NATIVE-BUILD BUILD-DIR [JOBS]
set -euo pipefail
source_dir=$1 native_build=$2 build=$3 jobs=${4:-$(nproc)}
rm -rf "$build"
cmake -S "$source_dir" -B "$build" -DVRBOL_TERMINAL=OFF -DVRBOL_WINDOW=OFF -DBUILD_TESTING=OFF \
  -DVRBOL_NATIVE_TOOLS="$native_build" >/dev/null
cmake --build "$build" --target vrbol pictures -j "$jobs" >/dev/null
[ -s "$build/pictures/budova4.obr" ] || { echo "FAIL: the pictures were not compiled"; exit 1; }
for tool in src/vga/vrbol_make_font_tables tools/vrbol_make_icon; do
  [ ! -e "$build/$tool" ] || { echo "FAIL: $tool was built instead of taken from the native build"; exit 1; }
done
help=$("$build/vrbol" --help)
grep -q -- '--replay SCRIPT' <<<"$help" || { echo "FAIL: --help lacks the replay host"; exit 1; }
if grep -qE -- '--window|\(no flag\)' <<<"$help"; then echo "FAIL: --help names a host not built"; exit 1; fi
set +e
out=$("$build/vrbol" 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] && grep -q 'use --replay' <<<"$out" || { echo "FAIL: play without a host: $status $out"; exit 1; }
echo "hosts are optional: all checks passed"
