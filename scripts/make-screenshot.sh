#!/usr/bin/env bash
# Takes the screenshot that the AppStream metainfo shows: the real window at
# its start state in a private Xvfb, saved as
# data/screenshots/lumora-fassregel.png. Run it again when the window changes.
# Usage: scripts/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/bin/lumora-fassregel
out=data/screenshots/lumora-fassregel.png
[ -x "$program" ] || { echo "$program is missing: build it first" >&2; exit 2; }

work=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
export DISPLAY=$display

"$program" &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Lumora: Keplersche Fassregel$' 2>/dev/null | head -n 1) &&
    [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 2
mkdir -p "$(dirname "$out")"
# -strip keeps the file byte-stable: no time stamps in the PNG.
import -window "$window" png:- | convert png:- -strip "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
