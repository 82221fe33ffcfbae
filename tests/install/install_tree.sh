#!/usr/bin/env bash
# make install's tree: installed into a DESTDIR under a prefix other than the configured one,
# it holds the programs, pictures, manual pages, desktop entry, icons, metadata and documents
# where a games layout puts them; the desktop entry and the metadata pass their validators,
# the manual pages format without a warning, and the installed game, run from elsewhere,
# finds its own pictures and plays them as the built game does.
set -uo pipefail
build=$1
built_pictures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }
source "$(dirname "$0")/installed_game.sh"

root=$work/root
prefix=/opt/vrbol
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
top=$root$prefix

expected=(
  games/vrbol
  games/vrbol-picture
  share/applications/cz.vrbol.Vrbol.desktop
  share/doc/vrbol/COPYING
  share/doc/vrbol/README.md
  share/man/man1/vrbol-picture.1
  share/man/man6/vrbol.6
  share/metainfo/cz.vrbol.Vrbol.metainfo.xml
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/vrbol.png"); done
# The window plays in a program of its own, where the window host is built.
[ -e "$build/vrbol-window" ] && expected+=(games/vrbol-window share/man/man6/vrbol-window.6)
for picture in "$built_pictures"/*.obr; do expected+=("share/games/vrbol/pictures/${picture##*/}"); done
for picture in "$built_pictures"/en/*.obr; do expected+=("share/games/vrbol/pictures/en/${picture##*/}"); done
diff <(printf "${prefix#/}/%s\n" "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the list above (< expected, > installed)"
for program in "$top"/games/*; do [ -x "$program" ] || fail "${program##*/} is not executable"; done

# Every icon is a PNG of its size: the 8-byte signature, then the IHDR's width and height.
for size in "${sizes[@]}"; do
  header=$(od -An -tx1 -N24 "$top/share/icons/hicolor/${size}x${size}/apps/vrbol.png" 2>/dev/null | tr -d ' \n')
  want=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
  [ "$header" = "$want" ] || fail "icon ${size}x${size}: not a ${size}x${size} PNG ($header)"
done

desktop=$top/share/applications/cz.vrbol.Vrbol.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$top/share/metainfo/cz.vrbol.Vrbol.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli rejects the metadata"; }
# The menu starts the installed program by name, in a window, and knows the window the
# game opens (SDL names it after the program).
grep -qx 'Exec=vrbol --window' "$desktop" || fail "the desktop entry does not start vrbol --window"
grep -qx 'StartupWMClass=vrbol' "$desktop" || fail "the desktop entry's StartupWMClass is not the program's name"

for page in share/man/man6/vrbol.6 share/man/man1/vrbol-picture.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$top/$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

check_installed_game "$top" "$build/vrbol" "$built_pictures" "$work"
exit $failed
