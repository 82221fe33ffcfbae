#!/usr/bin/env bash
# make play on a fresh clone, by a player with a new home: its build step must leave the game
# and every picture it plays from, or the game opens on a missing picture and shows nothing.
# A compiler launcher in CMAKE_CXX_COMPILER_LAUNCHER (make test's compiler cache) is handed on.
#   tests/install/fresh_clone_play.sh SOURCE-REPOSITORY WORK-DIR [JOBS]
set -uo pipefail
source_repository=$1 work=$2 jobs=${3:-$(nproc)}
rm -rf "$work" && mkdir -p "$work/home" || exit 1
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source_repository" "$work/clone" || { echo "FAIL: git clone $source_repository"; exit 1; }
# The build step of make play, without starting the game.
env -i PATH="$PATH" HOME="$work/home" TERM=dumb ${CMAKE_CXX_COMPILER_LAUNCHER:+CMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} make -s -C "$work/clone" play-build JOBS="$jobs" \
  >"$work/make.log" 2>&1 || { cat "$work/make.log"; echo "FAIL: make play-build"; exit 1; }
failed=0
[ -x "$work/clone/build/vrbol" ] || { echo "FAIL: no build/vrbol"; failed=1; }
sources=("$work"/clone/data/pictures/*.pic)
[ ${#sources[@]} -eq 36 ] || { echo "FAIL: ${#sources[@]} picture sources, the game has 36"; failed=1; }
# Run from the build tree, the game plays from the build's picture folder.
for source in "${sources[@]}"; do
  name=$(basename "$source" .pic).obr
  [ -s "$work/clone/build/pictures/$name" ] || { echo "FAIL: build/pictures/$name is missing"; failed=1; }
done
[ $failed -eq 0 ] && echo "make play on a fresh clone: the game and its ${#sources[@]} pictures"
exit $failed
