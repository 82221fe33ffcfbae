#!/usr/bin/env bash
# make deb builds a lintian-clean package of the games layout whose dependencies come from
# the libraries the programs link; unpacked into a scratch root, the packaged game finds its
# own pictures and plays its intro on them exactly as the built game does.
set -uo pipefail
source_dir=$1
built_vrbol=$2
built_pictures=$3
jobs=${4:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }
source "$(dirname "$0")/../install/installed_game.sh"

env -u MAKEFLAGS -u MFLAGS make -s -C "$source_dir" deb DEB="$work/deb" JOBS="$jobs" >"$work/make.log" 2>&1 ||
  { cat "$work/make.log"; echo "FAIL make deb"; exit 1; }
deb=$(ls "$work"/deb/vrbol_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL make deb made no vrbol_*.deb"; exit 1; }

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libncursesw6 libpng16; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/vrbol ./usr/games/vrbol-window ./usr/games/vrbol-picture ./usr/share/games/vrbol/pictures/budova4.obr \
  ./usr/share/man/man6/vrbol-window.6.gz \
  ./usr/share/man/man6/vrbol.6.gz ./usr/share/man/man1/vrbol-picture.1.gz \
  ./usr/share/applications/cz.vrbol.Vrbol.desktop ./usr/share/metainfo/cz.vrbol.Vrbol.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/vrbol.png ./usr/share/doc/vrbol/copyright; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/bin/\|^\./usr/share/vrbol/\|/doc/vrbol/COPYING' <<<"$contents" &&
  fail "the package has files outside the games layout or a second licence"

root=$work/root
dpkg-deb -x "$deb" "$root"
check_installed_game "$root/usr" "$built_vrbol" "$built_pictures" "$work"
exit $failed
