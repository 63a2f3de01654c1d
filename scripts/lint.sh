#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Static checks of our own C++: the layout of every source and header of our
# folders (.clang-format), then clang-tidy (checks in .clang-tidy) and cppcheck
# over every source file of BUILD_DIR/compile_commands.json that lies in one
# of our folders, so build directories, moc and rcc output stay out; then the
# SPDX licence line of every file (scripts/spdx.sh --check).
# All must run clean; the exit status is 1 on any finding.
# Usage: scripts/lint.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
db=$build/compile_commands.json
[ -f "$db" ] || { echo "$db is missing: configure $1 with CMake first" >&2; exit 2; }
jobs=${LUMORA_LINT_JOBS:-$(nproc)}
folders=(specfun formula numerik model toolkit plot app datei tools handbuch tests bench fuzz)

for tool in clang-format clang-tidy cppcheck python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/deps.sh test installs it" >&2; exit 2; }
done

# Our translation units, each once, and the header filter for our folders.
mapfile -t sources < <(python3 - "$db" "$root" "${folders[@]}" <<'PY'
import json, os, sys
db, root, folders = sys.argv[1], sys.argv[2], set(sys.argv[3:])
files = set()
for entry in json.load(open(db)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.split(os.sep)[0] in folders:
        files.add(path)
print("\n".join(sorted(files)))
PY
)
[ ${#sources[@]} -gt 0 ] || { echo "no sources of ours in $db" >&2; exit 2; }
header_filter=$(python3 -c 'import re, sys; print("^" + re.escape(sys.argv[1]) + "/(" + "|".join(sys.argv[2:]) + ")/")' \
                "$root" "${folders[@]}")

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0

echo "clang-format"
# Every header too, not only what the build compiles; "clang-format -i FILE"
# lays a file out as .clang-format asks.
mapfile -t layout < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
clang-format --dry-run --Werror "${layout[@]}" || status=1

echo "clang-tidy: ${#sources[@]} files"
# One clang-tidy per file, in parallel; each writes its own log so that the
# findings of one file stay together.
export build header_filter logs
# shellcheck disable=SC2016  # expanded by the inner bash
printf '%s\0' "${sources[@]}" |
  xargs -0 -P "$jobs" -I{} bash -c '
    log=$logs/$(printf %s "$1" | tr / _).log
    clang-tidy -p "$build" --quiet --header-filter="$header_filter" "$1" >"$log" 2>&1 ||
      touch "$log.failed"' _ {}
for log in "$logs"/*.log; do
  if [ -e "$log.failed" ]; then
    status=1
    # Keep the findings and their code excerpts; drop clang-tidy's tallies.
    grep -v -E '^[0-9]+ (warnings?|errors?) (generated|treated as errors)|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' "$log" || true
  fi
done

echo "cppcheck"
# Tests get no style checks: there cppcheck cannot follow variables that
# Qt's event loop changes through a lambda, and reports them as unchanged.
# useStlAlgorithm is a matter of taste for loops of one line.
products=() tests=()
for f in "${sources[@]}"; do
  case ${f#"$root"/} in
    tests/*|bench/*|fuzz/*) tests+=("$f") ;;
    *) products+=("$f") ;;
  esac
done
run_cppcheck() {
  local enable=$1; shift
  [ $# -gt 0 ] || return 0
  cppcheck --quiet --std=c++20 --language=c++ --library=qt --library=googletest \
    --enable="$enable" --inline-suppr --error-exitcode=1 -j "$jobs" \
    --suppress=missingIncludeSystem --suppress=unmatchedSuppression --suppress=useStlAlgorithm \
    -I "$root" "$@"
}
run_cppcheck warning,style,performance,portability "${products[@]}" || status=1
run_cppcheck warning,performance,portability "${tests[@]}" || status=1

echo "SPDX licence lines"
scripts/spdx.sh --check || status=1

if [ "$status" -eq 0 ]; then
  echo "Static checks clean."
else
  echo "Static checks found problems (above)." >&2
fi
exit "$status"
