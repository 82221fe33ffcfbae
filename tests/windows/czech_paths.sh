#!/usr/bin/env bash
# A folder with Czech letters and a space: the replay script, the game directory (--dir), the
# screen dump (--dump) and the transcript (--transcript) are all there, and the Windows
# program writes what the Linux one writes for the same case.
#   czech_paths.sh WINDOWS-VRBOL LINUX-VRBOL CASE-DIR PICTURES
set -euo pipefail
windows=$1 linux=$2 case_dir=$3 pictures=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run VRBOL DIR
  mkdir -p "$2"
  cp -r "$pictures"/. "$2"/
  [ -d "$case_dir/files" ] && cp -r "$case_dir/files/." "$2"/
  cp "$case_dir/script.txt" "$2/skript hry.txt"
  (cd "$2" && "$1" --replay "$2/skript hry.txt" --dir "$2" --dump "$2/výpis obrazovky.txt" \
     --transcript "$2/přepis textů.txt" >/dev/null 2>"$2/chyby.txt") || { echo "FAIL: $1 ended with $?"; cat "$2/chyby.txt"; exit 1; }
}
run "$linux" "$work/linux"
run "$windows" "$work/Žluťoučký kůň úpěl"
failed=0
for file in "výpis obrazovky.txt" "přepis textů.txt"; do
  if [ ! -s "$work/Žluťoučký kůň úpěl/$file" ]; then
    echo "FAIL: the Windows program wrote no '$file'"; failed=1
  elif ! cmp -s "$work/linux/$file" "$work/Žluťoučký kůň úpěl/$file"; then
    echo "FAIL: '$file' differs from the Linux program's"; failed=1
  fi
done
# The saves the case writes land in the game directory.
for save in "$case_dir"/expected/*.sav; do
  [ -e "$save" ] || continue
  cmp -s "$save" "$work/Žluťoučký kůň úpěl/$(basename "$save")" || { echo "FAIL: $(basename "$save") not saved there"; failed=1; }
done
exit $failed
