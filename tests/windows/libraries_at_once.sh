#!/usr/bin/env bash
# Two builds of the Windows libraries at once into one empty cache (two clones, make test
# beside make windows) both succeed and name the same complete prefixes: the second waits
# for the first and uses its work. Then a checkout that builds zlib another way builds zlib,
# and libpng on it, anew beside the old ones, and reuses SDL2.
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
[ $failed -eq 0 ] || exit 1

# The same script with zlib's configure given one more option (its default, so it builds).
other=$work/other
mkdir -p "$other/scripts" "$other/cmake"
cp "$source_dir/cmake/mingw-w64-x86_64.cmake" "$other/cmake/"
sed 's|./configure --static |./configure --static --libdir="$2/lib" |' "$source_dir/scripts/windows-libraries" \
  >"$other/scripts/windows-libraries"
cmp -s "$source_dir/scripts/windows-libraries" "$other/scripts/windows-libraries" &&
  { echo "FAIL: the test found no zlib configure line to change"; exit 1; }
XDG_CACHE_HOME=$work/cache bash "$other/scripts/windows-libraries" >"$work/out3" 2>"$work/err3" ||
  { echo "FAIL: the build with zlib changed failed:"; tail -n 20 "$work/err3"; exit 1; }
IFS=';' read -ra changed <"$work/out3"
[ "${changed[0]}" != "${prefixes[0]}" ] || { echo "FAIL: zlib built another way kept its prefix ${prefixes[0]}"; failed=1; }
[ "${changed[1]}" != "${prefixes[1]}" ] || { echo "FAIL: libpng on the new zlib kept its prefix ${prefixes[1]}"; failed=1; }
[ "${changed[2]}" = "${prefixes[2]}" ] || { echo "FAIL: SDL2 moved to ${changed[2]}"; failed=1; }
grep -q "Building libsdl2" "$work/err3" && { echo "FAIL: SDL2 was built again"; failed=1; }
for prefix in "${prefixes[@]}" "${changed[@]}"; do
  [ -f "$prefix/.built" ] && [ -d "$prefix/lib" ] || { echo "FAIL: $prefix is not a complete library"; failed=1; }
done
[ $failed -eq 0 ] && echo "two builds of the Windows libraries at once both succeed; a changed build makes new prefixes"
exit $failed
