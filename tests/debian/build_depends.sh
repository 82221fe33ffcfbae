#!/usr/bin/env bash
# Everything the configure step found and builds with (build-inputs.txt) is in the package's
# Build-Depends: a build daemon installs only those, and a part whose library is missing
# there is left out of the package without a word (the speech service, the window host).
#   tests/debian/build_depends.sh debian/control build/build-inputs.txt
set -euo pipefail
control=$1 inputs=$2
# The field with its continuation lines, one package a line, without versions or architectures.
depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
               on && /^[ \t]/ { print; next } { on = 0 }' "$control" |
  tr ',|' '\n\n' | sed -E 's/[[(<].*//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
failed=0
while read -r package; do
  [ -n "$package" ] || continue
  grep -qxF "$package" <<<"$depends" || { echo "FAIL: the build uses $package, which Build-Depends lacks"; failed=1; }
done <"$inputs"
[ -s "$inputs" ] || { echo "FAIL: $inputs names nothing"; failed=1; }
exit $failed
