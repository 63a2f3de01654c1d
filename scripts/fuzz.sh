#!/usr/bin/env bash
# Fuzzes the formula interpreter with the sanitizers on.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
# BUILD_DIR is a build with -DLUMORA_FUZZ=ON made by clang. The seed corpus is
# copied, so the run never changes fuzz/corpus; any crash, sanitizer report or
# timeout fails the run and leaves the input that caused it in the work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}
fuzzer=$build/bin/lumora-fuzz-formel
[ -x "$fuzzer" ] || { echo "fuzz.sh: $fuzzer not found (configure with -DLUMORA_FUZZ=ON)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-fuzz.XXXXXX")
mkdir -p "$work/corpus" "$work/artefakte"
cp fuzz/corpus/* "$work/corpus/"

if "$fuzzer" "$work/corpus" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
     -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artefakte/" \
     >"$work/log" 2>&1; then
  grep -E '^(stat::number_of_executed_units|Done)' "$work/log" || true
  echo "fuzz.sh: no crash in $seconds s"
  rm -rf "$work"
else
  tail -n 60 "$work/log"
  echo "fuzz.sh: the fuzzer found a fault; inputs in $work/artefakte" >&2
  exit 1
fi
