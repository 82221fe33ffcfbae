#!/usr/bin/env bash
# Runs one replay case: a folder with script.txt, optional files/ for the game directory
# (and an optional list of pictures taken out of it, `missing`),
# and expected/ with every file the run must produce (screens the script writes,
# trace.txt, transcript.txt, saved games). VRBOL_UPDATE_EXPECTED=1 writes expected/ from the run instead.
# VRBOL_REPLAY_LANG=en plays the case in English: its screens and transcript are compared with
# expected.en/, and its trace and saves with the Czech run's, for a language changes words only.
# VRBOL_REPLAY_EXPECTED=FOLDER compares with FOLDER in place of expected/ or expected.en/.
# Names after the third argument restrict the comparison to those expected files (for a
# run on the game's own pictures, whose screens differ from the plain test pictures).
set -euo pipefail
case_dir=$1 vrbol=$2 pictures=$3
shift 3
only=("$@")
lang=${VRBOL_REPLAY_LANG:-cs}
expected_dir=$case_dir/expected
[ "$lang" = cs ] || expected_dir=$case_dir/expected.$lang
# A run on other pictures than the plain test pictures names its own screens' folder.
[ -z "${VRBOL_REPLAY_EXPECTED:-}" ] || expected_dir=$case_dir/$VRBOL_REPLAY_EXPECTED
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$pictures"/. "$work"/
[ -d "$case_dir/files" ] && cp -r "$case_dir/files/." "$work"/
# A case may name pictures the game must not find, one a line, in a file `missing`.
[ -f "$case_dir/missing" ] && while read -r name; do rm -f "$work/$name"; done < "$case_dir/missing"
cd "$work"
mouse=present
[ -f "$case_dir/mouse" ] && mouse=$(cat "$case_dir/mouse")
set +e
"$vrbol" --replay "$case_dir/script.txt" --lang "$lang" --dir "$work" --trace trace.txt --transcript transcript.txt --mouse "$mouse" 2>stderr.txt
status=$?
set -e
if [ $status -ne 0 ]; then
  echo "vrbol exited with $status"; cat stderr.txt; exit 1
fi
if [ "${VRBOL_UPDATE_EXPECTED:-}" = 1 ] && [ ${#only[@]} -eq 0 ]; then
  mkdir -p "$expected_dir"
  for f in "$expected_dir"/*; do [ -e "$f" ] && cp "$(basename "$f")" "$f"; done
  [ "$lang" != cs ] || [ -e "$expected_dir/trace.txt" ] || cp trace.txt "$expected_dir/"
  for f in *.screen; do [ -e "$f" ] && cp "$f" "$expected_dir/"; done
  exit 0
fi
failed=0
expected_files=("$expected_dir"/*)
if [ "$lang" != cs ]; then
  for f in "$case_dir"/expected/trace.txt "$case_dir"/expected/*.sav; do [ -e "$f" ] && expected_files+=("$f"); done
fi
for expected in "${expected_files[@]}"; do
  name=$(basename "$expected")
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then continue; fi
  if [ ! -e "$name" ]; then
    echo "missing: $name"; failed=1
  elif ! cmp -s "$expected" "$name"; then
    echo "differs: $name"; diff "$expected" "$name" | head -40 || true; failed=1
  fi
done
exit $failed
