#!/usr/bin/env bash
# A tree without a build input stops at the configure step, naming the missing file and the
# Debian package that brings it, and not deep in the build on a missing make rule.
#   tests/configure/missing_inputs.sh SOURCE-DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The variable naming the input, and the package that message must name.
cases=(
  "VRBOL_IBM_FONT console-data"
  "VRBOL_CZECH_FONT console-setup-linux"
)
for case in "${cases[@]}"; do
  read -r variable package <<<"$case"
  missing=$work/nowhere/$variable.psf.gz
  if out=$(cmake -S "$source_dir" -B "$work/$variable" "-D$variable=$missing" 2>&1); then
    echo "FAIL: configured without $variable"; failed=1; continue
  fi
  grep -qF "$missing" <<<"$out" && grep -qF "$package" <<<"$out" ||
    { echo "FAIL: without $variable the message names not $missing and $package:"; echo "$out"; failed=1; }
done
exit $failed
