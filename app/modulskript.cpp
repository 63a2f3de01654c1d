// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modulskript.h"

#include <array>

#include "app/uebersetzung.h"

namespace lumora::app {

namespace {

// The module script as shipped: module 26, Keplersche Fassregel, the parabola
// view; module 27, the function view.
// clang-format off
constexpr std::array kZeilen = {
    "[",
    QT_TRANSLATE_NOOP("Lumora", "Keplersche Fassregel"),
    "[26",
    "1000010100111",
    "#5", QT_TRANSLATE_NOOP("Lumora", "Achsenbeschriftung"), "39",
    "#6", QT_TRANSLATE_NOOP("Lumora", "Ergebnisse"),
    "#C1",
    "#C2",
    "#L21a",
    "#L22", QT_TRANSLATE_NOOP("Lumora", "Punkt"), "x", "y", QT_TRANSLATE_NOOP("Lumora", "Punkt"), "x", "y", " ", " ", " ",
    "#RX", "57", QT_TRANSLATE_NOOP("Lumora", "A bewegen"), QT_TRANSLATE_NOOP("Lumora", "B bewegen"), QT_TRANSLATE_NOOP("Lumora", "C bewegen"), " ", " ",
    "#R1",
    "#U",
    "#Sa",
    "#H", "762",
    "[",
    QT_TRANSLATE_NOOP("Lumora", "Keplersche Fassregel"),
    QT_TRANSLATE_NOOP("Lumora", "Quadraturverfahren"),
    " ",
    "A = (b-a)/6 · (f(a) + f(b) + 4 f((a+b)/2))",
    " ",
    QT_TRANSLATE_NOOP("Lumora", "Die drei Punkte A, B und M mit der Maus verschieben."),
    QT_TRANSLATE_NOOP("Lumora", "Die Parabel drittelt das Parallelogramm ABED. Die Fläche unter der Parabel ergibt sich als "
    "Summe des kleinen Trapezes (DEGF) und einem Drittel des Parallelogramms."),
    "[27",
    "1001010100111",
    "#13", "66", "f(X) =", "EXP(X)", QT_TRANSLATE_NOOP("Lumora", "Teilintervalle"), "", "", "",
    "#5", QT_TRANSLATE_NOOP("Lumora", "Achsenbeschriftung"), "39",
    "#6", QT_TRANSLATE_NOOP("Lumora", "Ergebnisse"),
    "#C1",
    "#C2",
    "#L21a",
    "#L22", QT_TRANSLATE_NOOP("Lumora", "Punkt"), "x", "f(x)", " ", " ", " ", " ", " ", " ",
    "#RX", "40", QT_TRANSLATE_NOOP("Lumora", "A bewegen"), QT_TRANSLATE_NOOP("Lumora", "B bewegen"), " ", " ", " ",
    "#R1",
    "#U",
    "#Sa",
    "#H", "763",
    "[",
    QT_TRANSLATE_NOOP("Lumora", "Fassregel an Funktionen"),
    QT_TRANSLATE_NOOP("Lumora", "Zusammengesetzte Quadraturverfahren"),
    " ",
    QT_TRANSLATE_NOOP("Lumora", "A = h/6 · (f(l) + 4 f(m) + f(r)), summiert über die n Teilintervalle [l; r] mit der Mitte m, "
    "h = (b-a)/n"),
    " ",
    QT_TRANSLATE_NOOP("Lumora", "f(X) oben eintippen, A und B mit der Maus auf der Kurve verschieben oder ihr x in die Tabelle "
    "schreiben."),
    QT_TRANSLATE_NOOP("Lumora", "Grün: auf jedem Teilintervall die Parabel durch die Enden und die Mitte, deren Fläche die Regel "
    "nimmt. Für Polynome bis zum Grad 3 ist die Regel exakt; bei glattem f sinkt ihr Fehler mit jeder "
    "Verdopplung von n etwa auf ein Sechzehntel. Zum Vergleich: Trapez- und Mittelpunktregel auf "
    "denselben Teilintervallen."),
    "[#]",
};
// clang-format on

}  // namespace

// Turns each literal into a QString in array order. QT_TRANSLATE_NOOP only marks a string for
// translation and leaves the literal itself in place, so the list holds the German text as
// written. The array's length is fixed when compiling, so reserving it up front means the list
// never has to grow. The literals are decoded as UTF-8 because several of them contain characters
// such as "·", "ü" and "ß", which must survive intact.
QStringList Modulskript() {
  QStringList skript;
  skript.reserve(static_cast<qsizetype>(kZeilen.size()));
  for (const char* zeile : kZeilen) skript << QString::fromUtf8(zeile);
  return skript;
}

}  // namespace lumora::app
