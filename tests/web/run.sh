#!/usr/bin/env bash
# The web build's tests: every replay case under node on the page's own vrbol.js, then the
# page in headless Chromium: with a mouse and a keyboard (browser_test.js), as a phone
# plays it (phone_test.js), with gamepads (gamepad_test.js), and the whole game by touch
# (touch_walkthrough.js).
#   tests/web/run.sh NATIVE-BUILD WEB-BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native=$(cd "$1" && pwd) web=$(cd "$2" && pwd)
replay=$here/../replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_case.sh takes a program; this one is node on the web build.
printf '#!/bin/sh\nexec node %q %q "$@"\n' "$here/vrbol-node.js" "$web/vrbol.js" >"$work/vrbol"
chmod +x "$work/vrbol"
run_one() {  # run_one CASE-DIR [PICTURES EXPECTED...]
  local case=$1 pictures=${2:-$native/test-pictures}
  if out=$(timeout 120 bash "$replay/run_case.sh" "$case" "$work/vrbol" "$pictures" "${@:3}" 2>&1); then
    echo "ok    node replay $(basename "$case")"
  else
    echo "FAIL  node replay $(basename "$case")"; echo "$out"; return 1
  fi
}
export -f run_one
export native work replay
failed=0
printf '%s\n' "$replay"/*/script.txt | xargs -n1 dirname |
  xargs -P "$(nproc)" -I{} bash -c 'run_one {}' || failed=1
run_one "$replay/walkthrough" "$native/pictures" vrbol1.sav || failed=1
# In English on the game's own pictures: the English variants beside them.
VRBOL_REPLAY_LANG=en VRBOL_REPLAY_EXPECTED=expected.en.game_pictures run_one "$replay/walkthrough" "$native/pictures" \
  intro.screen story.screen street.screen canteen.screen vrbol1.sav || failed=1

# The page in a real browser.
chromium=${CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ]; then
  echo "FAIL  no Chromium at $chromium: the page cannot be tested (scripts/install-deps web installs it)"
  exit 1
fi
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  echo "FAIL  puppeteer-core is not installed in tests/web (scripts/install-deps web installs it)"
  exit 1
fi
# The walkthrough by touch takes a minute or more, so it runs beside the others.
CHROMIUM=$chromium node "$here/touch_walkthrough.js" "$web/site" & walkthrough=$!
CHROMIUM=$chromium node "$here/browser_test.js" "$web/site" "$native" || failed=1
CHROMIUM=$chromium node "$here/phone_test.js" "$web/site" || failed=1
CHROMIUM=$chromium node "$here/by_ear_test.js" "$web/site" || failed=1
CHROMIUM=$chromium node "$here/gamepad_test.js" "$web/site" || failed=1
wait $walkthrough || failed=1
exit $failed
