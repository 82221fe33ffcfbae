#!/usr/bin/env bash
# Runs every fuzz target for FUZZ_SECONDS (default 60) each, one after another, starting
# from its seeds, the project's own files and the regression inputs. New inputs go to
# BUILD/fuzz/corpus/TARGET, crashes to BUILD/fuzz/crashes/; the committed folders are
# only read. Usage: fuzz/campaign.sh BUILD [TARGET...]
set -euo pipefail
build=$1
shift
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_reader picture_loader replay_script terminal_input picture_source art_import)
failed=()
for target in "${targets[@]}"; do
  corpus=$build/fuzz/corpus/$target crashes=$build/fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  mapfile -t start < "$build/fuzz/$target.corpus"
  echo "== $target: $seconds s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "${start[@]}"; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz/crashes/)" >&2
  exit 1
fi
