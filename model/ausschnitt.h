// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's own view: a rectangle in units that the plot shows,
// and the mapping between units and logical pixels per axis that every piece
// of the picture and the hit-testing use. The standard frame is no rectangle
// of its own but the fixed mapping of the parabola view (the y axis on column
// L + Versatz, the x axis on row Achsenzeile, Einheit pixels per unit), so
// the function view's start picture is that of the fixed frame, pixel for
// pixel. Zooming, panning and fitting are pure steps on rectangles, bounded
// so that every rectangle stays drawable.
#pragma once

#include <cstdint>
#include <optional>

#include "model/funktionsansicht.h"

namespace lumora::model {

// [xmin; xmax] x [ymin; ymax] in units.
struct Ausschnitt {
  double xmin = 0;
  double xmax = 0;
  double ymin = 0;
  double ymax = 0;
  bool operator==(const Ausschnitt&) const = default;
};

// A view keeps each span within these bounds and stays inside +-Ausschnittgrenze,
// the bound of A and B: every point the function view can have lies in it.
inline constexpr double KleinsteSpanne = 1e-9;
inline constexpr double GroessteSpanne = 1e7;
inline constexpr double Ausschnittgrenze = Stellengrenze;

// Zoom factor of one wheel step or one key press.
inline constexpr double Zoomfaktor = 1.25;

// Whether a rectangle read from a file or typed is one the view can show:
// every bound finite and within +-Ausschnittgrenze, min < max, each span at
// least KleinsteSpanne (and at most GroessteSpanne, which the bound implies
// only up to 2 * 10^6).
bool GueltigerAusschnitt(const Ausschnitt& a);

// One axis: logical pixel = Ursprung + Massstab * unit, through Gerundet,
// so that the standard frame gives exactly the pixels of Pixelx and Pixely.
// Massstab is negative for y (rows grow downward).
struct Achsenabbildung {
  long double Ursprung = 0;
  long double Massstab = 1;
  std::int32_t Pixel(long double einheit) const;
  // Unpegged pixel position, for lines clipped in extended precision.
  long double Genau(long double einheit) const { return Ursprung + Massstab * einheit; }
  double Einheit(double pixel) const;
  bool operator==(const Achsenabbildung&) const = default;
};

struct Abbildung {
  Achsenabbildung x;
  Achsenabbildung y;
  bool operator==(const Abbildung&) const = default;
};

// The fixed frame: the y axis on column `achsenspalte`, the x axis on row
// `achsenzeile`, Einheit pixels per unit on both.
Abbildung Standardabbildung(std::int32_t achsenspalte, std::int32_t achsenzeile);

// The rectangle shown on a box of breite x hoehe logical pixels; with
// gleicheEinheiten both axes take the smaller of the two scales and the
// rectangle is centred in the other direction.
Abbildung AbbildungFuer(const Ausschnitt& a, int breite, int hoehe, bool gleicheEinheiten);

// The rectangle a mapping shows on a box of breite x hoehe pixels.
Ausschnitt SichtbarerAusschnitt(const Abbildung& abbildung, int breite, int hoehe);

enum class Zoomachsen { Beide, NurX, NurY };

// The view zoomed by `faktor` (> 1 zooms in) about the unit point (ux, uy),
// which keeps its place; a step that would take a span or a bound beyond its
// limit leaves that axis as it is.
Ausschnitt Gezoomt(const Ausschnitt& a, double faktor, double ux, double uy, Zoomachsen achsen);

// The view moved by (dx, dy) units; a move beyond +-Ausschnittgrenze stops at
// the bound.
Ausschnitt Verschoben(const Ausschnitt& a, double dx, double dy);

// The view that fits [a; b] (5 % margins of b - a on both sides) and the
// values between yklein and ygross (widened to include 0, so the x axis
// shows, plus 5 % margins). A zero span is opened to one unit around its
// middle, a span below KleinsteSpanne to that span, and a bound beyond
// +-Ausschnittgrenze is held to it. None when an input is not finite.
std::optional<Ausschnitt> Eingepasst(double a, double b, double yklein, double ygross);

}  // namespace lumora::model
