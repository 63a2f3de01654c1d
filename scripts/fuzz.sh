#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every libFuzzer target of a build with the sanitizers on, each for
# SECONDS. Target lumora-fuzz-NAME is built from fuzz/fuzz_NAME.cpp and
# starts from the seeds in fuzz/corpus-NAME (the formula's are in
# fuzz/corpus), with fuzz/NAME.dict as its dictionary where there is one.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
# BUILD_DIR is a build with -DLUMORA_FUZZ=ON made by clang. The seeds are
# copied, so the run never changes them; any crash, sanitizer report or
# timeout fails the run and leaves the input that caused it in a work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}

status=0
for quelle in fuzz/fuzz_*.cpp; do
  name=${quelle#fuzz/fuzz_}
  name=${name%.cpp}
  fuzzer=$build/bin/lumora-fuzz-$name
  [ -x "$fuzzer" ] || { echo "fuzz.sh: $fuzzer not found (configure with -DLUMORA_FUZZ=ON)" >&2; exit 2; }
  korpus=fuzz/corpus-$name
  [ "$name" = formel ] && korpus=fuzz/corpus
  # The numerics bound their own work to milliseconds; ten seconds under the
  # sanitizers is far beyond any input that honours the bound.
  grenze=30
  [ "$name" = numerik ] && grenze=10
  woerter=()
  [ -f "fuzz/$name.dict" ] && woerter=(-dict="fuzz/$name.dict")

  work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-fuzz-$name.XXXXXX")
  mkdir -p "$work/corpus" "$work/artefakte"
  cp "$korpus"/* "$work/corpus/"
  echo "fuzz.sh: $name"
  if "$fuzzer" "$work/corpus" "${woerter[@]}" -max_total_time="$seconds" -timeout="$grenze" -rss_limit_mb=2048 \
       -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artefakte/" \
       >"$work/log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|Done)' "$work/log" || true
    echo "fuzz.sh: $name: no crash in $seconds s"
    rm -rf "$work"
  else
    tail -n 60 "$work/log"
    echo "fuzz.sh: $name: the fuzzer found a fault; inputs in $work/artefakte" >&2
    status=1
  fi
done
exit "$status"
