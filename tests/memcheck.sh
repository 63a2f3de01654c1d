#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory check of the real program: runs lumora-fassregel in valgrind's
# memcheck inside a private Xvfb, waits until the window has drawn, drags the
# point B upward with xdotool, closes the window the way a window manager
# does (WM_DELETE_WINDOW) and reads valgrind's report. Fails on any memory
# error (invalid read or write, use of uninitialised values, bad free) and on
# any definite leak that tests/valgrind.supp does not name as system noise.
# Slow (a few minutes), so not part of scripts/test.
# Usage: tests/memcheck.sh [BUILD_DIR]   (default: build)
# Needs valgrind, Xvfb, xdotool, ImageMagick and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/bin/lumora-fassregel
[ -x "$program" ] || { echo "$program is missing: build it first" >&2; exit 2; }
for tool in valgrind Xvfb xdotool xdpyinfo convert import python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
# One log per process: Qt's D-Bus support may fork a helper, whose own
# report is not the program's.
logs=$build/memcheck
rm -rf "$logs"; mkdir -p "$logs"
app=""
# shellcheck source=scripts/xvfb.sh
. scripts/xvfb.sh
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
xvfb_start
display=$DISPLAY
export QT_QPA_PLATFORM=xcb

# Colour of one pixel of the window, as six hex digits.
pixel() {
  import -window "$window" "$work/shot.png" 2>/dev/null &&
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}
# Waits until the pixel (x, y) of the window is pure red (a point's marker).
wait_red() {
  for _ in $(seq "$3"); do
    [ "$(pixel "$1" "$2")" = FF0000 ] && return 0
    sleep 1
  done
  echo "no marker at ($1, $2) of the window" >&2
  return 1
}

echo "Starting $program in memcheck on $display (logs in $logs)"
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --track-origins=yes --num-callers=40 \
  --suppressions=tests/valgrind.supp --gen-suppressions=all \
  --log-file="$logs/%p.log" "$program" &
app=$!
log=$logs/$app.log

window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Lumora: Keplersche Fassregel$' 2>/dev/null | head -n 1) &&
    [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
  sleep 0.5
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }

# At the defined size the plot starts 27 pixels below the window's top, is
# shifted right by 50 (Versatz), and B starts at (512, 165) of the plot.
bx=562; by=192; ty=120
wait_red "$bx" "$by" 180
echo "Window drawn; dragging B from ($bx, $by) to ($bx, $ty)"
xdotool mousemove --window "$window" "$bx" "$by" mousedown 1
for y in $(seq $((by - 12)) -12 "$ty"); do
  xdotool mousemove --window "$window" "$bx" "$y"
  sleep 0.3
done
xdotool mouseup 1
wait_red "$bx" "$ty" 60
echo "B follows the mouse; closing the window"

python3 - "$window" <<'PY'
# Ask the window to close as a window manager would: a WM_DELETE_WINDOW
# client message (xdotool 3.2016 has no command for it).
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                           ctypes.c_long, ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
dpy = x11.XOpenDisplay(None)
if not dpy:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
ev = Event()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = window
ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
ev.xclient.data[1] = 0  # CurrentTime
x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(ev))
x11.XFlush(dpy)
x11.XCloseDisplay(dpy)
PY

status=0
wait "$app" || status=$?
app=""
echo "The program ended with status $status"

echo "== valgrind's summary"
sed 's/^==[0-9]*== //' "$log" |
  grep -E '^(HEAP SUMMARY|LEAK SUMMARY|ERROR SUMMARY|All heap blocks|    in use at exit|  total heap usage|   (definitely|indirectly|possibly) lost|   still reachable|        suppressed)' || true
errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "$log" | tail -n 1)
if [ "$status" -ne 0 ] || [ "${errors:-1}" -ne 0 ]; then
  echo "memcheck: $errors error(s) left after suppressions; see $log" >&2
  exit 1
fi
echo "memcheck: clean"
