#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Lumora needs, but only those still missing.
# Usage: scripts/deps.sh run|test
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
       libboost-dev fonts-dejavu-core libgl-dev)
run_extra=(xvfb xdotool x11-utils imagemagick)
test_extra=(libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev clang libclang-rt-14-dev
            clang-format clang-tidy cppcheck xvfb xdotool x11-utils imagemagick desktop-file-utils libxcb-damage0-dev
            appstream openbox dbus-x11 at-spi2-core python3 python3-pyatspi poppler-utils shared-mime-info
            debhelper dpkg-dev fakeroot lintian groff-base util-linux)

case "${1:-run}" in
  run)  wanted=("${build[@]}" "${run_extra[@]}") ;;
  test) wanted=("${build[@]}" "${test_extra[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
