#!/usr/bin/env bash
# Two builds of the Windows libraries at once into one empty cache (two clones, make test
# beside make windows) both succeed and name the same complete prefixes: the second waits
# for the first and uses its work.
#   tests/windows/libraries_at_once.sh SOURCE-DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  XDG_CACHE_HOME=$work/cache bash "$source_dir/scripts/windows-libraries" >"$work/out$run" 2>"$work/err$run" &
  pids[$run]=$!
done
failed=0
for run in 1 2; do
  wait "${pids[$run]}" || { echo "FAIL: run $run failed:"; tail -n 20 "$work/err$run"; failed=1; }
done
[ $failed -eq 0 ] || exit 1
cmp -s "$work/out1" "$work/out2" || { echo "FAIL: the runs name different prefixes:"; cat "$work/out1" "$work/out2"; exit 1; }
IFS=';' read -ra prefixes <"$work/out1"
[ ${#prefixes[@]} -eq 3 ] || { echo "FAIL: not three prefixes: $(cat "$work/out1")"; exit 1; }
for prefix in "${prefixes[@]}"; do
  [ -f "$prefix/.built" ] && [ -d "$prefix/lib" ] || { echo "FAIL: $prefix is not a complete library"; failed=1; }
done
leftovers=$(find "$work/cache/vrbol/mingw/src" -mindepth 1 -maxdepth 1 -type d)
[ -z "$leftovers" ] || { echo "FAIL: private build folders left behind: $leftovers"; failed=1; }
[ $failed -eq 0 ] && echo "two builds of the Windows libraries at once: both succeed"
exit $failed
