#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package lumora-fassregel, checks it with lintian and
# lists what it installs. The build runs on a copy of the working tree (the
# files git knows, with uncommitted changes), so the tree stays clean and a
# build/ folder is left alone. Lintian's errors fail the run; its warnings and
# the overridden tags (with their reasons) are shown.
# Usage: scripts/package.sh [OUT_DIR]    (default: build-package)
# OUT_DIR receives the .deb, the .changes, the .buildinfo and the build log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-build-package}
mkdir -p "$out"
out=$(cd "$out" && pwd)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_install() {
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
}
missing=()
for p in dpkg-dev debhelper lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"

source=$(dpkg-parsechangelog -SSource)
version=$(dpkg-parsechangelog -SVersion)
upstream=${version%-*}

echo "== Copy of the tree"
# A fixed place per checkout, so that ccache finds the same paths next time.
work=$out/work
src=$work/$source-$upstream
rm -rf "$work"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$src"
fi
echo "$src"

echo "== Build dependencies"
cd "$src"
if ! dpkg-checkbuilddeps 2>/dev/null; then
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
fi
dpkg-checkbuilddeps
echo "complete"

echo "== dpkg-buildpackage -us -uc -b"
# ccache only speeds up a repeated run; debhelper moves HOME, so its cache
# folder is named outright.
if command -v ccache >/dev/null && [ "${LUMORA_PACKAGE_CCACHE:-1}" = 1 ]; then
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
log=$out/build.log
if ! dpkg-buildpackage -us -uc -b >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The package build failed; the whole log is $log, the tree $src." >&2
  exit 1
fi
tail -n 8 "$log"

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes=$work/${source}_${version}_$arch.changes
mapfile -t debs < <(sed -n 's/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \(.*\.deb\)$/\1/p' "$changes")
[ ${#debs[@]} -gt 0 ] || { echo "no .deb named in $changes" >&2; exit 1; }
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
for f in "${debs[@]}" "$(basename "$changes")" "${source}_${version}_$arch.buildinfo"; do
  cp "$work/$f" "$out/"
done
cd "$root"
rm -rf "$work"

echo "== lintian"
status=0
lintian --fail-on error --show-overrides "$out/$(basename "$changes")" || status=$?
[ "$status" -eq 0 ] && echo "lintian: no errors"

for deb in "${debs[@]}"; do
  echo "== dpkg-deb -c $deb"
  dpkg-deb -c "$out/$deb"
done
exit "$status"
