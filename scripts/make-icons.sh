#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon's PNG sizes from its SVG into the hicolor layout
# under data/icons. The PNGs are committed, so a build needs no SVG renderer;
# run this again after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."

name=org.lumora.Fassregel
svg=data/icons/hicolor/scalable/apps/$name.svg
sizes=(16 32 48 64 128 256)

command -v rsvg-convert >/dev/null ||
  { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }

for s in "${sizes[@]}"; do
  dir=data/icons/hicolor/${s}x${s}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$s" --height "$s" --format png "$svg" --output "$dir/$name.png"
  echo "$dir/$name.png"
done
