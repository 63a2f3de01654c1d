#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The private X display of scripts/xvfb.sh: a display of its own that works
# and is gone afterwards, one per run even when nested, the command's exit
# status passed on, and a failure, not a run against nothing, when Xvfb does
# not start.
set -uo pipefail
helfer=$(cd "$(dirname "$0")/../.." && pwd)/scripts/xvfb.sh
fehler=0
pruefe() {  # description, expected status, actual status
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 (status $3, expected $2)" >&2
    fehler=$((fehler + 1))
  else
    echo "ok: $1"
  fi
}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# A working display of its own, gone after the command.
# shellcheck disable=SC2016  # expanded by the inner shell
anzeige=$(DISPLAY='' "$helfer" sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY"')
pruefe "the command runs on a working display" 0 $?
[ -n "$anzeige" ] && ! xdpyinfo -display "$anzeige" >/dev/null 2>&1
pruefe "the display $anzeige is gone afterwards" 0 $?

# Nested runs get different displays.
# shellcheck disable=SC2016  # expanded by the inner shells
"$helfer" sh -c 'aussen=$DISPLAY; "$0" sh -c "[ \"\$DISPLAY\" != \"$aussen\" ] && xdpyinfo >/dev/null"' "$helfer"
pruefe "a nested run has a display of its own" 0 $?

# The command's exit status is the helper's.
"$helfer" sh -c 'exit 3'
pruefe "the command's exit status is passed on" 3 $?

# An Xvfb that cannot start fails the helper, and the command does not run.
mkdir "$arbeit/bin"
printf '#!/bin/sh\necho "Xvfb: cannot open the display" >&2\nexit 1\n' >"$arbeit/bin/Xvfb"
chmod +x "$arbeit/bin/Xvfb"
PATH=$arbeit/bin:$PATH "$helfer" touch "$arbeit/gelaufen" 2>"$arbeit/meldung"
status=$?
[ "$status" -ne 0 ] && [ ! -e "$arbeit/gelaufen" ] && grep -q Xvfb "$arbeit/meldung"
pruefe "an Xvfb that does not start fails the run with a message (status $status)" 0 $?

[ "$fehler" -eq 0 ]
