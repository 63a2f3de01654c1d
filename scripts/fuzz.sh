#!/usr/bin/env bash
# Fuzzes the formula interpreter and the numerics of a typed function with the
# sanitizers on, each target for an equal share of the time.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS [TARGET ...]
# TARGET is formel or numerik (default: both). BUILD_DIR is a build with
# -DLUMORA_FUZZ=ON made by clang. The seed corpora are copied, so the run never
# changes fuzz/; any crash, sanitizer report or input slower than the target's
# timeout fails the run and leaves the input that caused it in the work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [TARGET ...]}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS [TARGET ...]}
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(formel numerik)

# Per target: seed corpus and the longest one input may take. The numerics
# bound their own work to milliseconds; a second under the sanitizers is far
# beyond any input that honours the bound.
declare -A corpus=([formel]=fuzz/corpus [numerik]=fuzz/corpus-numerik)
declare -A timeout=([formel]=30 [numerik]=10)

share=$(( seconds / ${#targets[@]} ))
[ "$share" -gt 0 ] || share=1
for target in "${targets[@]}"; do
  [ -n "${corpus[$target]:-}" ] || { echo "fuzz.sh: unknown target $target" >&2; exit 2; }
  fuzzer=$build/bin/lumora-fuzz-$target
  [ -x "$fuzzer" ] || { echo "fuzz.sh: $fuzzer not found (configure with -DLUMORA_FUZZ=ON)" >&2; exit 2; }

  work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-fuzz-$target.XXXXXX")
  mkdir -p "$work/corpus" "$work/artefakte"
  cp "${corpus[$target]}"/* "$work/corpus/"

  echo "fuzz.sh: $target for $share s"
  if "$fuzzer" "$work/corpus" -max_total_time="$share" -timeout="${timeout[$target]}" \
       -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
       -artifact_prefix="$work/artefakte/" >"$work/log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::slowest_unit_time_sec|Done)' "$work/log" || true
    echo "fuzz.sh: no crash in $target in $share s"
    rm -rf "$work"
  else
    tail -n 60 "$work/log"
    echo "fuzz.sh: the fuzzer found a fault in $target; inputs in $work/artefakte" >&2
    exit 1
  fi
done
