#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Lumora puts on a desktop: validates the desktop entry, the
# AppStream metainfo and the MIME type, checks the committed icon PNGs, the
# manual pages and the installed handbook,
# installs BUILD_DIR into a temporary prefix and checks that every file lands
# where it belongs, and nothing else does.
# Usage: scripts/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$1
id=org.lumora.Fassregel
sizes=(16 32 48 64 128 256)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli update-mime-database groff; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/deps.sh test installs it" >&2; exit 2; }
done

# Width and height of a PNG, from its IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

echo "== Desktop entry and metainfo"
desktop-file-validate "data/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "data/$id.metainfo.xml" || fail "metainfo"
shot=data/screenshots/lumora-fassregel.png
[ -f "$shot" ] || fail "$shot, the screenshot the metainfo shows, is missing"

echo "== Icons"
for s in "${sizes[@]}"; do
  png=data/icons/hicolor/${s}x${s}/apps/$id.png
  if [ ! -f "$png" ]; then fail "$png is missing (scripts/make-icons.sh)"
  elif [ "$(png_size "$png")" != "${s}x${s}" ]; then fail "$png is $(png_size "$png"), not ${s}x${s}"
  fi
done
[ -f "data/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon is missing"

echo "== Manual pages"
pages=(data/*.1)
[ -f "${pages[0]}" ] || fail "no manual page in data/"
for page in "${pages[@]}"; do
  out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1) || fail "$page: groff failed"
  [ -z "$out" ] || fail "$page: $out"
done

echo "== Installation into a temporary prefix"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=()
if [ -x "$build/bin/lumora-formel" ]; then
  expected+=(bin/lumora-formel share/man/man1/lumora-formel.1)
fi
if [ -x "$build/bin/lumora-fassregel" ]; then
  expected+=(bin/lumora-fassregel share/man/man1/lumora-fassregel.1
             "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
             "share/mime/packages/$id.xml"
             "share/icons/hicolor/scalable/apps/$id.svg")
  for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
  # The handbook: every page of its sources, its style sheet and its picture,
  # in both languages.
  for lang in de en; do
    doc=share/doc/lumora-fassregel/handbuch/$lang
    pages=(handbuch/seiten/$lang/*.html)
    [ -f "${pages[0]}" ] || fail "no handbook pages in handbuch/seiten/$lang"
    for page in "${pages[@]}"; do expected+=("$doc/$(basename "$page")"); done
    expected+=("$doc/handbuch.css" "$doc/konstruktion.png")
  done
fi
[ ${#expected[@]} -gt 0 ] || fail "$build/bin holds neither program: build first"

for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for f in bin/lumora-formel bin/lumora-fassregel; do
  [ ! -e "$prefix/$f" ] || [ -x "$prefix/$f" ] || fail "$f is not executable"
done
while IFS= read -r f; do
  printf '%s\n' "${expected[@]}" | grep -qxF "$f" || fail "installed but not expected: $f"
done < <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)

if [ -x "$prefix/bin/lumora-formel" ]; then
  # Numbers follow the desktop's language: a decimal comma in German (and C), a point in English.
  for sprache in C:2,5 en_US.UTF-8:2.5; do
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${sprache%%:*}" "$prefix/bin/lumora-formel" '0,5*X^2-1,25*X+3' 2) ||
      fail "the installed lumora-formel failed"
    [ "$out" = "${sprache#*:} 0" ] ||
      fail "the installed lumora-formel printed '$out' for 0,5*X^2-1,25*X+3 at 2 under LANG=${sprache%%:*}"
  done
fi
if [ -f "$prefix/share/applications/$id.desktop" ]; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "installed desktop entry"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop")
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name names no installed program"
  icon_name=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
  [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "Icon=$icon_name names no installed icon"
  grep -qE '^Exec=[^ ]+ %f$' "$prefix/share/applications/$id.desktop" || fail "Exec= does not take one file (%f)"
fi

mime=$prefix/share/mime/packages/$id.xml
if [ -f "$mime" ]; then
  echo "== MIME type"
  # update-mime-database reports a malformed file on its output but exits 0,
  # so any output fails. It runs on a scratch copy: its caches are not ours.
  scratch=$work/mime-scratch
  mkdir -p "$scratch/mime/packages"
  cp "$mime" "$scratch/mime/packages/"
  out=$(XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1) ||
    fail "update-mime-database failed"
  [ -z "$out" ] || fail "MIME type: $out"
  grep -qxF 'application/x-lumora-fassregel' "$scratch/mime/types" 2>/dev/null ||
    fail "the MIME type application/x-lumora-fassregel is not defined"
  grep -qE '^[0-9]+:application/x-lumora-fassregel:\*\.fassregel$' "$scratch/mime/globs2" 2>/dev/null ||
    fail "*.fassregel is not mapped to application/x-lumora-fassregel"
  # Every type the desktop entry opens is one the installed file defines.
  types=$(sed -n 's/^MimeType=//p' "$prefix/share/applications/$id.desktop" | tr ';' '\n' | sed '/^$/d')
  [ -n "$types" ] || fail "the desktop entry names no MimeType"
  for t in $types; do
    grep -qxF "$t" "$scratch/mime/types" 2>/dev/null || fail "MimeType=$t is not defined by $id.xml"
  done
fi

# Both programs answer --version without a display.
for program in lumora-formel lumora-fassregel; do
  [ -x "$prefix/bin/$program" ] || continue
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version | head -n 1) ||
    fail "the installed $program --version failed"
  [[ $first == "$program "[0-9]* ]] || fail "the installed $program --version printed '$first'"
done
handbook=$prefix/share/doc/lumora-fassregel/handbuch
if [ -d "$handbook" ]; then
  echo "== Handbook"
  for lang in de en; do
    grep -q '<!--@' "$handbook/$lang"/*.html && fail "handbook $lang: a page still holds a placeholder"
    grep -q 'name="f-BESSJ0"' "$handbook/$lang/formelsprache.html" ||
      fail "handbook $lang: the function table is missing"
    [ "$(head -c 8 "$handbook/$lang/konstruktion.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
      fail "handbook $lang: konstruktion.png is no PNG"
  done
fi
if [ -x "$prefix/bin/lumora-fassregel" ] && command -v ldd >/dev/null; then
  ! ldd "$prefix/bin/lumora-fassregel" | grep -q 'not found' || fail "lumora-fassregel misses a shared library"
fi

if [ "$failures" -ne 0 ]; then
  echo "Installation check: $failures problem(s)." >&2
  exit 1
fi
echo "Installation check passed: ${#expected[@]} files in place."
