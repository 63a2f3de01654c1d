// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's picture: f in blue wherever it is defined, on each
// subinterval of [a, b] the rule's own parabola in green, the shading under f
// between a and b, the markers A, B and C on the curve and small markers at
// the subinterval nodes, the value table and the result lines of the three
// composite rules and the integral.
//
// The numbers come from the numeric layer and are kept between repaints in
// the caller's numerik::Funktionsrechnung: a drag recomputes the rules and the integral
// but not the curve, typing recomputes everything, a repaint with the same
// inputs computes nothing. Every value the layer cannot vouch for is shown as
// "nicht bestimmbar".
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <string>

#include "model/funktionsansicht.h"
#include "numerik/ergebnis.h"
#include "numerik/funktionsrechnung.h"
#include "numerik/regeln.h"
#include "plot/kontext.h"

namespace lumora::plot {

// A line on the screen between two pixels.
struct Bildstrecke {
  QPoint von;
  QPoint bis;
};

// The part of the line from (x1, y1) to (x2, y2), in screen pixels, that lies
// inside the rectangle (edges included), its ends rounded to pixels. None
// when the line misses the rectangle or an end is not finite. Values of f
// near a pole reach 10^10 and beyond; clipping them here, in extended
// precision, keeps every pixel small and every line short.
std::optional<Bildstrecke> Sichtstrecke(long double x1, long double y1, long double x2, long double y2,
                                        const QRect& feld);

// A value of the numeric layer as a result line shows it: Rechenwerttext(v, 4),
// or "nicht bestimmbar".
QString Wertetext(const numerik::Ergebnis& ergebnis);

// The five result lines, top down: "Fassregel A = ", "Integral = ",
// "Fehler = " with " %" (empty when there is no error value: the rule or the
// integral not determinable, or the integral 0), "Trapezregel A = " and
// "Mittelpunktregel A = ". Where the integral diverges at a pole, each rule
// that still has a value carries " (Pol zwischen A und B)" after it.
std::array<QString, 5> Funktionsergebniszeilen(const numerik::Zerlegung& regeln,
                                               const numerik::Ergebnis& integral);

// The red top line: "f(X) = " and the formula as typed (UTF-8), or, for a
// formula the strict reading refused, "Formel fehlerhaft: " and its reason.
QString Funktionskopfzeile(const std::string& eingabe, const formula::Formelpruefung& pruefung);

// Draws the function view for Funktionstext, StelleA, StelleB and
// Teilintervalle of the model, computed in the context's Funktionsrechnung;
// sets A, B and M (slots 1 to 3 of the context's Punkte) to their pixels, y
// on the curve (on the x axis where f has no value there), and fills the
// value table.
void Funktionsbild(Zeichenkontext& kontext);

}  // namespace lumora::plot
