#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak run of the real program: for a while (ten minutes by default) it is
# driven in a private virtual X display with random drags of the points,
# clicks on the controls and the plot, typed table entries and the simulation
# running at its shortest delay. Every ten seconds it checks that the process
# is alive, that the window still answers (a click on "Achsenbeschriftung"
# changes the picture within two seconds) and samples the resident memory.
# It fails when the program dies, stops answering, or its resident memory
# grows by more than 10 % over the value after the first minute.
#
#   tests/soak.sh [build directory] [seconds]
#   (SOAK_BILD=file.png keeps a screenshot of the window at the end)
#
# Not part of the test suite: it takes ten minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dauer=${2:-600}
programm=$build/bin/lumora-fassregel
[ -x "$programm" ] || { echo "soak: $programm not built" >&2; exit 2; }
for werkzeug in Xvfb xdotool import python3; do
  command -v "$werkzeug" >/dev/null || { echo "soak: $werkzeug missing" >&2; exit 2; }
done

arbeit=$(mktemp -d)
pid=
# shellcheck source=scripts/xvfb.sh
. scripts/xvfb.sh
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  xvfb_stop
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
xvfb_start

QT_QPA_PLATFORM=xcb "$programm" >"$arbeit/ausgabe" 2>&1 &
pid=$!
fenster=$(timeout 20 xdotool search --sync --name '^Lumora: Keplersche Fassregel$' | head -n1)
[ -n "$fenster" ] || { echo "soak: window did not appear" >&2; exit 1; }
sleep 1
xdotool windowfocus "$fenster" 2>/dev/null || true

# Client positions of the controls at the defined window size (1001 x 690):
# the control column starts at x 826 below the 27-pixel title bar.
readonly CB7=(849 49)     # "Tabelle anzeigen"
readonly D2=(912 123)     # "Simulation" / "Stopp"
readonly RX2_AUF=(962 73) # upper half of the step width's spin button
readonly RX2_AB=(962 83)
readonly RADIO=("845 157" "845 173" "845 189")  # A, B, C bewegen
readonly CB1=(849 207)    # "Achsenbeschriftung"
readonly CB2=(849 226)    # "Ergebnisse"
# Value table (shown when CB7 is checked): cells of A, B and C, columns x, y.
readonly ZELLE_X=117 ZELLE_Y=187
readonly ZEILE_Y=(601 617 633)
readonly PLOT_B=826 PLOT_H=661 TITEL=27

klick() { xdotool mousemove --window "$fenster" "$1" "$2" click "${3:-1}"; }

bild() {  # screenshot of the window as binary PPM
  import -silent -window "$fenster" -depth 8 ppm:"$1" 2>/dev/null
}

# Centres of the red point markers (filled 7-pixel discs; the red lines are
# one pixel wide and never hold a 3 x 3 block of red).
marken() {
  python3 - "$1" <<'PY'
import sys
daten = open(sys.argv[1], 'rb').read()
# Binary PPM: "P6", width, height, maximum, then RGB bytes.
teile, pos = [], 0
while len(teile) < 4:
    while daten[pos:pos + 1].isspace(): pos += 1
    anfang = pos
    while not daten[pos:pos + 1].isspace(): pos += 1
    teile.append(daten[anfang:pos])
breite, hoehe = int(teile[1]), int(teile[2])
pixel = daten[pos + 1:]
rot = b'\xff\x00\x00'
def ist_rot(x, y):
    i = 3 * (y * breite + x)
    return pixel[i:i + 3] == rot
kerne = set()
i = pixel.find(rot)
while i >= 0:
    if i % 3 == 0:
        x, y = (i // 3) % breite, (i // 3) // breite
        if 0 < x < min(breite, 826) - 1 and 28 <= y < min(hoehe, 27 + 661) - 1 and all(
                ist_rot(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            kerne.add((x, y))
    i = pixel.find(rot, i + 1)
gruppen = []
while kerne:
    stapel = [kerne.pop()]
    gruppe = []
    while stapel:
        p = stapel.pop()
        gruppe.append(p)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                q = (p[0] + dx, p[1] + dy)
                if q in kerne:
                    kerne.remove(q)
                    stapel.append(q)
    gruppen.append(gruppe)
for g in gruppen:
    print(sum(p[0] for p in g) // len(g), sum(p[1] for p in g) // len(g))
PY
}

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }

antwortet() {  # the window redraws after a click within two seconds
  bild "$arbeit/vorher.ppm"
  local anfang
  anfang=$(date +%s%N)
  klick "${CB1[@]}"
  local i
  for i in $(seq 40); do
    bild "$arbeit/nachher.ppm"
    if ! cmp -s "$arbeit/vorher.ppm" "$arbeit/nachher.ppm"; then
      antwortzeit=$(( ($(date +%s%N) - anfang) / 1000000 ))
      [ "$antwortzeit" -gt "$laengste_antwort" ] && laengste_antwort=$antwortzeit
      klick "${CB1[@]}"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

zufall() { echo $((RANDOM % $1)); }

ziehen() {
  bild "$arbeit/marken.ppm"
  mapfile -t liste < <(marken "$arbeit/marken.ppm")
  local x y
  if [ "${#liste[@]}" -gt 0 ] && [ "$(zufall 5)" -ne 0 ]; then
    read -r x y <<<"${liste[$(zufall ${#liste[@]})]}"
  else
    x=$((5 + $(zufall $((PLOT_B - 10))))); y=$((TITEL + 5 + $(zufall $((PLOT_H - 10)))))
  fi
  local knopf=1
  [ "$(zufall 10)" -eq 0 ] && knopf=3
  xdotool mousemove --window "$fenster" -- "$x" "$y" mousedown "$knopf"
  local schritt
  for schritt in $(seq $((1 + $(zufall 8)))); do
    x=$((x + $(zufall 81) - 40)); y=$((y + $(zufall 81) - 40))
    xdotool mousemove --window "$fenster" -- "$x" "$y"
    sleep 0.02
  done
  xdotool mouseup "$knopf"
}

tabelle_an=0
tabelleneintrag() {
  if [ "$tabelle_an" -eq 0 ]; then klick "${CB7[@]}"; tabelle_an=1; fi
  local zeile=${ZEILE_Y[$(zufall 3)]} spalte=$ZELLE_X
  [ "$(zufall 2)" -eq 0 ] && spalte=$ZELLE_Y
  klick "$spalte" "$zeile"
  local zahl="$(( $(zufall 13) - 6 )),$(zufall 100)"
  [ "$(zufall 8)" -eq 0 ] && zahl="x$(zufall 9)e"
  xdotool type --delay 5 -- "$zahl"
  if [ "$(zufall 2)" -eq 0 ]; then xdotool key Tab; else xdotool key Down; fi
}

simulation_laeuft=0
antwortzeit=0
laengste_antwort=0
schalte_simulation() { klick "${D2[@]}"; simulation_laeuft=$((1 - simulation_laeuft)); }

echo "soak: $programm for $dauer s on $DISPLAY (pid $pid)"
schalte_simulation
start=$SECONDS
naechste_pruefung=$((start + 10))
basis=
hoechst=0
aktionen=0
proben=()
while [ $((SECONDS - start)) -lt "$dauer" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "soak: the program died after $((SECONDS - start)) s" >&2; cat "$arbeit/ausgabe" >&2; exit 1; }
  case $(zufall 12) in
    0|1|2|3) ziehen ;;
    4|5) tabelleneintrag ;;
    6) read -r x y <<<"${RADIO[$(zufall 3)]}"; klick "$x" "$y" ;;
    7) klick "${CB2[@]}" ;;
    8) if [ "$(zufall 2)" -eq 0 ]; then klick "${RX2_AUF[@]}"; else klick "${RX2_AB[@]}"; fi ;;
    9) klick $((5 + $(zufall 800))) $((TITEL + 5 + $(zufall 600))) "$((1 + $(zufall 3)))" ;;
    10) klick "${CB7[@]}"; tabelle_an=$((1 - tabelle_an)) ;;
    11) schalte_simulation; sleep 0.2; schalte_simulation ;;
  esac
  aktionen=$((aktionen + 1))
  if [ "$SECONDS" -ge "$naechste_pruefung" ]; then
    naechste_pruefung=$((SECONDS + 10))
    if ! antwortet; then
      echo "soak: the window stopped answering after $((SECONDS - start)) s" >&2
      exit 1
    fi
    wert=$(rss)
    proben+=("$((SECONDS - start)):$wert")
    # Runs shorter than two minutes measure from their first sample.
    if [ $((SECONDS - start)) -ge 60 ] || [ "$dauer" -lt 120 ]; then
      [ -z "$basis" ] && basis=$wert
      [ "$wert" -gt "$hoechst" ] && hoechst=$wert
    fi
  fi
done
kill -0 "$pid" 2>/dev/null || { echo "soak: the program died at the end" >&2; exit 1; }
ende=$(rss)
# SOAK_BILD=file.png keeps the last picture, to see what the run left behind.
[ -n "${SOAK_BILD:-}" ] && import -silent -window "$fenster" "$SOAK_BILD" 2>/dev/null
echo "soak: $aktionen actions in $((SECONDS - start)) s, the window answered every check (slowest answer $laengste_antwort ms)"
echo "soak: RSS samples (s:KiB): ${proben[*]}"
echo "soak: RSS after the first minute ${basis} KiB, highest later ${hoechst} KiB, at the end ${ende} KiB"
wachstum=$(( (hoechst - basis) * 1000 / basis ))
echo "soak: growth over the first-minute value: $((wachstum / 10)).$((wachstum % 10)) %"
if [ "$wachstum" -gt 100 ]; then
  echo "soak: resident memory grew by more than 10 %" >&2
  exit 1
fi
echo "soak: passed"
