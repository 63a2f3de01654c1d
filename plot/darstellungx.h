// SPDX-License-Identifier: GPL-3.0-or-later
// The plot surface: clearing, the horizontal shift, grids, axes with their
// arrowheads, letters and numbers, and the small primitives the construction
// draws with. Pixel positions are paint-box pixels, y growing downward.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "plot/kontext.h"

namespace lumora::plot {

// Computes the picture of `modell` on the surface: its drawing as data, its
// texts, its table and what it derived. The model is only read, nothing is
// drawn anywhere yet. `rechnung` is the function view's computation, kept
// between repaints.
Bild Darstellungx(const Flaeche& flaeche, const model::Modell& modell, numerik::Funktionsrechnung& rechnung);
// Draws a computed picture on the canvas (a raster at any ratio, a vector
// painter, a printer): the same pixels as drawing it there while computing.
void Zeichnen(const Bild& bild, toolkit::Canvas& canvas);
// Both at once: computes the picture for the canvas's device pixels and draws
// it there.
Bild Darstellungx(toolkit::Canvas& canvas, const Flaeche& flaeche, const model::Modell& modell,
                  numerik::Funktionsrechnung& rechnung);

void Achsenkreuz(Zeichenkontext& k);
void Achsenzahlen(Zeichenkontext& k);
void Raster(Zeichenkontext& k);
void Feinraster(Zeichenkontext& k);

// Line with a filled head at (x2, y2) in the current pen colour; leaves the
// brush transparent.
void Pfeil(toolkit::Canvas& canvas, int x1, int y1, int x2, int y2);
// Line between two entries of the context's Punkte, both shifted by Versatz.
void Strecke(Zeichenkontext& k, int i, int j);
// Circle around (x, y), filled with the brush, outlined with the pen.
void Marke(toolkit::Canvas& canvas, int x, int y);

// Fixed-point text with a decimal comma, trailing zeros after the comma
// removed, never "-0"; Windows-1252 bytes.
std::string Zahltext(double wert, int breite, int dezimalen);
// A value the function view computed: rounded to 15 significant digits (the
// most a double holds), then as Zahltext(wert, 1, dezimalen); from 10^15 on
// and below 0,0001 (0 excepted) as mantissa and power of ten with at most 6
// significant digits and no trailing zeros, "4,6224·10^43", "-1,23457·10^-7"
// (middle dot B7).
std::string Rechenwerttext(double wert, int dezimalen);
// A text of Zahltext or Rechenwerttext (or a formula built from them) for the
// screen, with the decimal sign of the program's language.
QString Zahlbildschirmtext(const std::string& text);
// The decimal sign of the numbers on the screen, in the picture, the table,
// copies and exports: the comma (German, the default) or the point (English).
void SetzeDezimalpunkt(bool punkt);
bool Dezimalpunkt();

// Pure helpers, also used by the routines above.
// The two outer corners of the arrowhead at (x2, y2); none when the ends meet.
std::array<QPoint, 2> Pfeilspitze(int x1, int y1, int x2, int y2);
// Horizontal shift that puts the y axis near the middle of the panel, on a
// 50-pixel step: ((flaechenbreite div 2) - L) div 50 * 50.
std::int32_t VersatzFuer(int flaechenbreite, int L);
// First grid position L - 50 k that is 0 or less.
int Rasterbeginn(int L);

}  // namespace lumora::plot
