#!/usr/bin/env bash
# Runs every fuzz target over its corpus in the repo for a bounded, repeatable time: a fixed seed,
# a fixed number of runs, a time cap as a safety net. New inputs go to a scratch folder, never into
# the repo's corpus. The run counts fit well inside the cap on a CI machine; a slow machine stops
# at the cap instead. Usage: fuzz/run-fuzzers.sh <folder of the built fuzz targets> [run scale %]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1"
scale="${2:-100}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
# target:runs[:longest input in bytes, 4096 by default]
for entry in SaveReaderFuzz:3000 CampaignContainerFuzz:1000 ContentLoaderFuzz:1000 InputScriptFuzz:20000 \
             LanguageTextFuzz:8000 NavMeshCacheFuzz:20000:8192 GltfModelFuzz:2000 TacticalGridFuzz:1000; do
  name="${entry%%:*}"
  rest="${entry#*:}"
  runs=$(( ${rest%%:*} * scale / 100 ))
  maxlen=4096
  [ "$rest" != "${rest#*:}" ] && maxlen="${rest#*:}"
  mkdir -p "$scratch/$name"
  echo "== $name"
  if ! "$bin/$name" -seed=1 -runs="$runs" -max_total_time=20 -max_len="$maxlen" -timeout=10 \
       -artifact_prefix="$scratch/" "$scratch/$name" "$here/corpus/$name" >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log"
    echo "$name failed"
    status=1
  else
    tail -n 1 "$scratch/$name.log"
  fi
done
exit $status
