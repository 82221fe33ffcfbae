#!/usr/bin/env bash
# The build options a packager or a headless machine picks, built with the tests and tested:
# a Release build with warnings as errors (the optimiser warns where the default build does
# not), and without the window host (its tests must stay out with it). It runs its
# build-time programs from the native build given, as a cross build does.
#   tests/app/build_options.sh SOURCE-DIR NATIVE-BUILD BUILD-DIR [JOBS [TEST-JOBS]]
set -uo pipefail
source_dir=$1 native_build=$2 build=$3 jobs=${4:-$(nproc)} test_jobs=${5:-${4:-$(nproc)}}
mkdir -p "$build"
log=$build/build-options.log
{ cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVRBOL_WERROR=ON -DVRBOL_WINDOW=OFF \
    -DBUILD_TESTING=ON -DVRBOL_NATIVE_TOOLS="$native_build" &&
  cmake --build "$build" -j "$jobs"; } >"$log" 2>&1 ||
  { tail -n 40 "$log"; echo "FAIL: the Release build without the window host does not build (log: $log)"; exit 1; }
[ ! -e "$build/tests/window/window_unit_tests" ] || { echo "FAIL: the window host's tests were built without it"; exit 1; }
ctest --test-dir "$build" --output-on-failure -j "$test_jobs" || { echo "FAIL: the Release build without the window host"; exit 1; }
