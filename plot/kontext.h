// SPDX-License-Identifier: GPL-3.0-or-later
// What one repaint works with: the sizes the window hands over and the
// per-repaint drawing context that Darstellungx fills for the routines below it.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/model.h"
#include "numerik/funktionsrechnung.h"
#include "toolkit/aufzeichnung.h"
#include "toolkit/canvas.h"

namespace lumora::plot {

// A user point as the picture names it: its letter, and its coordinates in
// the texts the value table shows.
struct Punkttext {
  QString Buchstabe;
  QString X;
  QString Y;
  bool operator==(const Punkttext&) const = default;
};

// The texts of one picture, as data: for a printed page that sets them beside
// the picture, and for telling the picture in words.
struct Bildtexte {
  // The formula line and the result lines; there whenever the picture has
  // them, whether or not the results switch lets the picture write them.
  QString Formel;                   // "Y = ..." or "f(X) = ..." (or the formula's fault)
  std::vector<QString> Ergebnisse;  // Ergebniszeilenzahl() of them, empty where there is no value
  // The function the picture is about, first in its description: f(X) in
  // the function view; the parabola view's points say it all.
  QString Ueberschrift;
  // The user points (A, B, C) as the value table writes them.
  std::vector<Punkttext> Punkte;
  // The result lines the picture wrote, each empty where none was written.
  std::vector<QString> Ergebniszeilen;
  bool operator==(const Bildtexte&) const = default;
};

// Result lines a picture of the view shown can have at most: 3 in the
// parabola view, 5 in the function view.
int Ergebniszeilenzahl(const model::Modell& modell);

// The value table's columns: a letter and its x and y for three points.
inline constexpr int Tabellenspalten = 9;

// One row of the value table below its header.
using Wertezeile = std::array<QString, Tabellenspalten>;

// One computation of the picture: the drawing itself as data (drawn on a
// target by Zeichnen, darstellungx.h), the texts, the value table's rows,
// the shift it chose and the points it derived (D, E, F, G in the parabola
// view; A, B and M on the curve in the function view), which the window
// takes into its model.
struct Bild {
  toolkit::Aufzeichnung Zeichnung;
  Bildtexte Texte;
  // Rows 1, 2, ... of the table; a cell the picture has no text for is empty.
  std::vector<Wertezeile> Tabelle;
  std::int32_t Versatz = 0;
  std::array<model::Punkt, 61> Punkte{};
  // The function view's mapping of units to the box's pixels.
  model::Abbildung Abbildung{};
  bool operator==(const Bild&) const = default;
};

// The text of the value table's cell (spalte, zeile) after the picture, for
// rows from 1 on (the header row is not the picture's); empty where the
// picture writes nothing.
QString Tabellenzelle(const Bild& bild, int spalte, int zeile);

// What the window hands to a repaint.
struct Flaeche {
  int Flaechenbreite = 0;             // P12 width
  int Flaechenhoehe = 0;              // P12 height
  int Boxbreite = 0;                  // PaintBox1 width
  int Boxhoehe = 0;                   // PaintBox1 height (less than P12 while the table shows)
  bool ZahlenGewuenscht = false;      // CB1 checked
  bool ErgebnisseGewuenscht = false;  // CB2 checked
  // Device pixels per logical pixel of the target the picture is for: the
  // function's curve is sampled at every device column.
  qreal Verhaeltnis = 1;
  bool operator==(const Flaeche&) const = default;
};

// Lives for one repaint only. The model is only read; what the picture
// derives goes into Versatz and Punkte here.
struct Zeichenkontext {
  toolkit::Canvas& canvas;
  const model::Modell& modell;
  // The function view's computation, kept by the caller between repaints.
  numerik::Funktionsrechnung& rechnung;
  int Flaechenbreite;
  int Flaechenhoehe;
  int Boxbreite;
  int Boxhoehe;
  int L;             // Achsenspalte
  int Achsenspalte;  // L + Versatz: screen column of the y axis
  int Achsenzeile;   // L + 200: row of the x axis
  bool ZahlenGewuenscht;
  bool ErgebnisseGewuenscht;
  std::int32_t Versatz = 0;               // chosen for this picture
  std::array<model::Punkt, 61> Punkte{};  // the model's, with the derived ones
  Bildtexte Texte{};                      // filled while drawing
  std::vector<Wertezeile> Tabelle{};      // the value table's rows
  // The function view's mapping of units to screen pixels: the standard
  // frame's (Achsenspalte, Achsenzeile, Einheit) or the model's view's.
  model::Abbildung Abbildung{};
};

}  // namespace lumora::plot
