#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window as a screen reader reads it, over AT-SPI.

Runs in a private D-Bus session of its own (it starts itself again under
dbus-run-session), starts at-spi2-core's accessibility bus, then
lumora-fassregel with Qt's AT-SPI bridge switched on, in the X display of the
test run. It reads the accessible tree with Debian's python3-pyatspi and
checks:
  - the names and roles of the controls, and that no showing control lacks
    a name;
  - that nothing hidden is exposed: no showing object below one that does not
    show, nothing of the module script's hidden list box;
  - the plot "Zeichnung" and its description at the start;
  - after Shift+Tab twice (to the plot) and the Up key, sent as real input with
    xdotool: the new description, announced by a property-change event;
  - after Tab and Space (the table switch): the value table's cells by name.
The tree of the start window is printed (role, name), for the record.

Usage: zugang_atspi.py PROGRAM. Fails without an X display: a check that
cannot run is no pass.
"""

import os
import subprocess
import sys
import tempfile
import time

PRIVATER_BUS = "LUMORA_PRIVATER_BUS"
FENSTERTITEL = "Lumora: Keplersche Fassregel"
START = ("A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68); Fassregel A = 33,9195; "
         "Flächeninhalt A = 33,9195; Fehler = 0 %")
# A one pixel up, M to the middle of A and B: the picture's own texts.
NACH_PFEIL_AUF = ("A (-3,64 | 6,02), B (3,62 | 7,32), C (-0,02 | 3,68); Fassregel A = 33,9612; "
                  "Flächeninhalt A = 33,9612; Fehler = 0 %")
# Roles of what a user works with or reads; each needs a name once it shows.
STEUERELEMENTE = {
    "push button", "toggle button", "check box", "radio button", "spin button", "text",
    "combo box", "slider", "list", "list item", "table", "table cell", "image", "label",
    "menu item", "page tab",
}
# Lines of the module script (held by the hidden list box).
SKRIPTZEILEN = {"1000010100111", "#L21a", "[26", "#RX", "#Sa"}

fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FAILED: " + text, flush=True)


def erfuellt(wert):
    # An accessible object counts as found even with no children (pyatspi
    # gives objects a length).
    return wert is not None and wert is not False and not (isinstance(wert, list) and not wert)


def warten(bedingung, sekunden, pumpen=None):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if pumpen:
            pumpen()
        wert = bedingung()
        if erfuellt(wert):
            return wert
        time.sleep(0.05)
    return bedingung()


def xdotool(*argumente):
    return subprocess.run(["xdotool", *argumente], check=True, capture_output=True,
                          text=True, timeout=20).stdout


def main(programm):
    if not os.environ.get("DISPLAY"):
        print("no X display (DISPLAY is unset): run under scripts/xvfb.sh")
        return 1
    if os.environ.get(PRIVATER_BUS) != "1":
        # A session bus of our own, gone when we are: nothing of the desktop's.
        umgebung = dict(os.environ, **{PRIVATER_BUS: "1"})
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=umgebung).returncode

    laufzeit = tempfile.mkdtemp(prefix="lumora-atspi-")
    os.chmod(laufzeit, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = laufzeit
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    prozess = None
    try:
        # The accessibility bus is up once its launcher owns its name (asked
        # without activating a second one).
        def bus_bereit():
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.a11y.Bus"], capture_output=True, text=True)
            return r.returncode == 0 and "true" in r.stdout
        if not warten(bus_bereit, 20):
            print("FAILED: the accessibility bus did not start")
            return 1

        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi

        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        kontext = GLib.MainContext.default()

        def pumpen():
            while kontext.iteration(False):
                pass

        def frisch(objekt):
            objekt.clearCache()
            return objekt

        def rolle(objekt):
            return objekt.getRoleName()

        def kinder(objekt):
            return [k for k in frisch(objekt) if k is not None]

        def zeigt(objekt):
            return frisch(objekt).getState().contains(pyatspi.STATE_SHOWING)

        def fenster_finden():
            for anwendung in pyatspi.Registry.getDesktop(0):
                if anwendung is None:
                    continue
                try:
                    if anwendung.get_process_id() != prozess.pid:
                        continue
                except Exception:
                    continue
                for f in kinder(anwendung):
                    if f.name == FENSTERTITEL:
                        return f
            return None

        # Under load the X server now and then refuses a new client: a fault of
        # the program only if it happens again.
        fenster = None
        for versuch in range(2):
            prozess = subprocess.Popen([programm], env=umgebung)
            def fenster_oder_ende():
                f = fenster_finden()
                return f if f is not None else prozess.poll() is not None
            fenster = warten(fenster_oder_ende, 30)
            if erfuellt(fenster) and fenster is not True:
                break
            print("no window after start %d (%s)" % (versuch + 1,
                  "ended" if prozess.poll() is not None else "still running"), flush=True)
            prozess.kill()
            prozess.wait()
            fenster = None
        if fenster is None:
            print("FAILED: the window did not appear on the accessibility bus")
            return 1

        def alle(objekt, tiefe=0, eltern_zeigt=True):
            z = zeigt(objekt)
            yield objekt, tiefe, z, eltern_zeigt
            for k in kinder(objekt):
                yield from alle(k, tiefe + 1, z)

        def finden(bedingung):
            for objekt, _, z, _ in alle(fenster):
                if bedingung(objekt) and z:
                    return objekt
            return None

        # Wait for the first picture's description.
        zeichnung = warten(lambda: finden(lambda o: rolle(o) == "image" and o.name == "Zeichnung"), 20)
        pruefen(zeichnung is not None, "the plot 'Zeichnung' (role image) is in the tree")
        if zeichnung is None:
            return 1
        warten(lambda: frisch(zeichnung).description == START, 10)

        print("Accessible tree of the start window (role 'name'; * = not showing):")
        for objekt, tiefe, z, eltern_zeigt in alle(fenster):
            print("  " * tiefe + "%s '%s'%s" % (rolle(objekt), objekt.name, "" if z else " *"))
            pruefen(not (z and not eltern_zeigt),
                    "%s '%s' shows below an object that does not show" % (rolle(objekt), objekt.name))
            if z and rolle(objekt) in STEUERELEMENTE:
                pruefen(objekt.name.strip() != "", "a showing %s has no name" % rolle(objekt))
            pruefen(objekt.name not in SKRIPTZEILEN,
                    "a line of the module script is exposed: '%s'" % objekt.name)
        print("Description of 'Zeichnung': " + frisch(zeichnung).description, flush=True)

        pruefen(rolle(fenster) == "frame", "the window is a frame, not a %s" % rolle(fenster))
        pruefen(frisch(zeichnung).description == START,
                "start description: expected '%s', got '%s'" % (START, zeichnung.description))
        erwartet = [("spin button", "Verzögerung"), ("spin button", "Schrittweite"),
                    ("push button", "Simulation"), ("check box", "Tabelle anzeigen"),
                    ("radio button", "A bewegen"), ("radio button", "B bewegen"),
                    ("radio button", "C bewegen"), ("check box", "Achsenbeschriftung"),
                    ("check box", "Ergebnisse"), ("text", "Beschreibung")]
        for r, n in erwartet:
            pruefen(finden(lambda o, r=r, n=n: rolle(o) == r and o.name == n) is not None,
                    "a showing %s '%s'" % (r, n))
        pruefen(finden(lambda o: rolle(o) == "list") is None, "no list shows (the script's list box)")

        # A real key move: the plot is the Tab stop before the first control.
        meldungen = []

        def beschreibung_geaendert(ereignis):
            if ereignis.source is not None and ereignis.source.name == "Zeichnung":
                meldungen.append(ereignis.type)
        pyatspi.Registry.registerEventListener(beschreibung_geaendert,
                                               "object:property-change:accessible-description")
        pumpen()
        ids = [z for z in xdotool("search", "--onlyvisible", "--pid", str(prozess.pid),
                                  "--name", "^%s$" % FENSTERTITEL).split() if z]
        pruefen(len(ids) == 1, "one X window of the program")
        xdotool("windowfocus", "--sync", ids[0])
        time.sleep(0.3)
        # Back over the view chooser in the title bar to the plot.
        xdotool("key", "shift+Tab")
        time.sleep(0.3)
        xdotool("key", "shift+Tab")
        pruefen(warten(lambda: frisch(zeichnung).getState().contains(pyatspi.STATE_FOCUSED), 10, pumpen),
                "Shift+Tab gives the plot the keyboard focus")
        xdotool("key", "Up")
        warten(lambda: frisch(zeichnung).description == NACH_PFEIL_AUF, 10, pumpen)
        pruefen(zeichnung.description == NACH_PFEIL_AUF,
                "description after Up: expected '%s', got '%s'" % (NACH_PFEIL_AUF, zeichnung.description))
        print("Description after Up: " + zeichnung.description)
        pruefen(erfuellt(warten(lambda: meldungen, 5, pumpen)),
                "the change is announced (object:property-change:accessible-description)")

        # Tab goes on to the view chooser in the title bar, then to "Tabelle
        # anzeigen"; Space shows the value table.
        xdotool("key", "Tab")
        time.sleep(0.3)
        xdotool("key", "Tab")
        time.sleep(0.3)
        xdotool("key", "space")
        tabelle = warten(lambda: finden(lambda o: rolle(o) == "table"), 10, pumpen)
        pruefen(tabelle is not None and tabelle.name == "Wertetabelle", "the value table shows, named")
        if tabelle is not None:
            zellen = {k.name: k.description for k in kinder(tabelle) if rolle(k) == "table cell"}
            pruefen(zellen.get("A x") == "-3,64", "cell 'A x' holds -3,64: %s" % zellen.get("A x"))
            pruefen(zellen.get("A y") == "6,02", "cell 'A y' holds 6,02: %s" % zellen.get("A y"))
            pruefen(zellen.get("C x") == "-0,02", "cell 'C x' holds -0,02: %s" % zellen.get("C x"))
            for objekt, _, z, eltern_zeigt in alle(fenster):
                if z and rolle(objekt) in STEUERELEMENTE:
                    pruefen(objekt.name.strip() != "",
                            "with the table shown, a showing %s has no name" % rolle(objekt))
        pyatspi.Registry.deregisterEventListener(beschreibung_geaendert,
                                                 "object:property-change:accessible-description")
    finally:
        if prozess is not None:
            prozess.terminate()
            try:
                prozess.wait(5)
            except subprocess.TimeoutExpired:
                prozess.kill()
        bus.terminate()
        try:
            bus.wait(5)
        except subprocess.TimeoutExpired:
            bus.kill()

    if fehler:
        print("%d check(s) failed" % len(fehler))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
