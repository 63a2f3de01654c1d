#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

# shellcheck source=scripts/xvfb.sh
. scripts/xvfb.sh
app=""
trap 'kill $app 2>/dev/null || true; xvfb_stop' EXIT
xvfb_start

"$program" &
app=$!
# One X connection that waits for the window (polling with a new connection
# every few milliseconds is what made starts fail now and then).
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora: Keplersche Fassregel$' 2>/dev/null |
  head -n 1) || true
[ -n "$window" ] || { echo "The window did not appear." >&2; exit 1; }
sleep 2
mkdir -p "$(dirname "$out")"
# -strip keeps the file byte-stable: no time stamps in the PNG.
import -window "$window" png:- | convert png:- -strip "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
