#!/usr/bin/env bash
# Runs one replay case with its clicks in another form of input (input_forms.py): the run
# must produce the very files the case expects as written. Arguments: the form, then those
# of run_case.sh. It only compares: expected files are written from the script as written.
set -euo pipefail
form=$1 case_dir=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for part in files expected mouse missing; do
  [ -e "$case_dir/$part" ] && ln -s "$case_dir/$part" "$work/$part"
done
python3 "$here/input_forms.py" "$form" < "$case_dir/script.txt" > "$work/script.txt"
VRBOL_UPDATE_EXPECTED= "$here/run_case.sh" "$work" "$@"
