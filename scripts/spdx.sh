#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file of Lumora names its licence in its first
# lines with an SPDX tag. This checks that, or adds the tag as a comment in the
# file's own syntax.
#
# Usage: scripts/spdx.sh --check [FILE ...]   list the files without the tag;
#                                             exit 1 if there is one
#        scripts/spdx.sh --fix [FILE ...]     add the tag where it is missing
# Without FILEs: every file git knows here (tracked, and new ones that are not
# ignored). Binary files, licence texts, Debian's changelog and copyright, JSON
# and the fuzz corpus carry no tag. A file whose kind the table below does not
# know is reported, so that a new kind gets its comment syntax on purpose.
set -euo pipefail

usage() { echo "usage: $0 --check|--fix [FILE ...]" >&2; exit 2; }
[ $# -ge 1 ] || usage
mode=$1; shift
case $mode in --check|--fix) ;; *) usage ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
files=()
if [ $# -gt 0 ]; then
  for f in "$@"; do
    [ -f "$f" ] || { echo "$f: no such file" >&2; exit 2; }
    files+=("$(realpath --relative-to="$root" "$f")")
  done
  cd "$root"
else
  cd "$root"
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "$root is not a git work tree: name the files" >&2; exit 2; }
  while IFS= read -r -d '' f; do
    [ -f "$f" ] && [ ! -L "$f" ] && files+=("$f")
  done < <(git ls-files -z --cached --others --exclude-standard)
fi

lines_to_search=5

# The licence of a file: the metainfo's content is metadata, and AppStream
# asks for it under the permissive licence its <metadata_license> names.
licence_of() {
  case $1 in
    data/*.metainfo.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

# The comment syntax of a file: cpp, hash, roff, xml or markdown; "skip" for
# files that carry no tag, "" when the kind is unknown.
kind_of() {
  local f=$1 name
  name=$(basename "$f")
  case $f in
    LICENSE|debian/changelog|debian/copyright|debian/source/format|fuzz/corpus/*|fuzz/corpus-*/*) echo skip; return ;;
  esac
  if [ -s "$f" ] && ! grep -qI '' "$f"; then echo skip; return; fi  # binary
  name=${name%.in}  # a template has the syntax of what it becomes
  case $name in
    *.json|*.fassregel|*.png|*.jpg|*.pdf) echo skip ;;
    *.cpp|*.cc|*.h|*.hpp) echo cpp ;;
    CMakeLists.txt|*.cmake|*.sh|*.py|*.desktop|*.supp|*.yml|*.yaml|.gitignore|.clang-tidy|.clang-format|*.dict|*.lintian-overrides) echo hash ;;
    control|rules|watch) [[ $f == debian/* ]] && echo hash || echo "" ;;
    *.[1-9]) echo roff ;;
    *.xml|*.svg|*.qrc|*.ui|*.html|*.ts) echo xml ;;
    *.css) echo css ;;
    *.md) echo markdown ;;
    *) if head -c 2 "$f" | grep -q '^#!'; then echo hash; else echo ""; fi ;;
  esac
}

comment_for() {
  local kind=$1 tag=$2
  case $kind in
    cpp) echo "// $tag" ;;
    hash) echo "# $tag" ;;
    roff) echo ".\\\" $tag" ;;
    xml|markdown) echo "<!-- $tag -->" ;;
    css) echo "/* $tag */" ;;
  esac
}

# The tag goes first, except after a line that must stay first: a "#!" line,
# an XML declaration, an HTML document type or a roff preprocessor line.
insert_after_line() {
  local first
  first=$(head -n 1 "$1")
  case $first in
    '#!'*|'<?xml'*|'<!DOCTYPE'*|"'\\\""*) echo 1 ;;
    *) echo 0 ;;
  esac
}

missing=0 unknown=0 foreign=0
for f in "${files[@]}"; do
  kind=$(kind_of "$f")
  [ "$kind" = skip ] && continue
  if [ -z "$kind" ]; then
    echo "no comment syntax known for $f: add its kind to scripts/spdx.sh" >&2
    unknown=$((unknown + 1))
    continue
  fi
  tag="SPDX-License-Identifier: $(licence_of "$f")"
  head -n "$lines_to_search" "$f" | grep -qF "$tag" && continue
  if head -n "$lines_to_search" "$f" | grep -q 'SPDX-License-Identifier:'; then
    # Another licence was chosen on purpose; never overwrite it.
    echo "$f names another licence than $(licence_of "$f")" >&2
    foreign=$((foreign + 1))
    continue
  fi
  if [ "$mode" = --check ]; then
    echo "$f"
    missing=$((missing + 1))
    continue
  fi
  line=$(comment_for "$kind" "$tag")
  after=$(insert_after_line "$f")
  tmp=$(mktemp "$f.spdx.XXXXXX")
  # The line through the environment: awk -v would read its backslash.
  SPDX_LINE=$line awk -v after="$after" '
    NR == after + 1 { print ENVIRON["SPDX_LINE"] }
    { print }
    END { if (NR <= after) print ENVIRON["SPDX_LINE"] }' "$f" >"$tmp"
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  echo "added: $f"
done

if [ "$mode" = --check ] && [ "$missing" -gt 0 ]; then
  echo "$missing file(s) above lack the SPDX-License-Identifier line (scripts/spdx.sh --fix adds it)" >&2
fi
[ $((missing + unknown + foreign)) -eq 0 ]
