#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private virtual X display for the scripts and the end-to-end tests.
# Xvfb picks a free display number itself and reports it on a file
# descriptor (-displayfd) once it accepts clients, so two runs never share a
# display and a server that did not start fails the run instead of leaving
# it to work against nothing.
#
# As a command: scripts/xvfb.sh COMMAND [ARGUMENTS...]
#   runs COMMAND with DISPLAY set to a fresh Xvfb and stops the server after;
#   the exit status is COMMAND's, or 1 when Xvfb did not start.
# Sourced: xvfb_start starts a server and exports DISPLAY and XVFB_PID (status
#   1 and a message when it does not come up); xvfb_stop ends it again.
# XVFB_SCREEN sets the screen (default 1280x1024x24).

xvfb_start() {
  local work status
  work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-xvfb.XXXXXX") || return 1
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$work/display" >"$work/log" 2>&1 &
  XVFB_PID=$!
  # Up to ten seconds; a server that ends before it reports is given up at once.
  for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  status=0
  if grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY XVFB_PID
  else
    echo "xvfb.sh: Xvfb did not start" >&2
    sed 's/^/  /' "$work/log" >&2
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    status=1
  fi
  rm -rf "$work"
  return "$status"
}

xvfb_stop() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
  xvfb_start || exit 1
  trap xvfb_stop EXIT
  status=0
  "$@" || status=$?
  exit "$status"
fi
