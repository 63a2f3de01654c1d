// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's axes and grids at any scale: tick marks and numbers at
// the steps of achsenteilung.h, drawn through the context's Abbildung. An
// axis outside the view runs along the picture's border, so its numbers stay
// readable. The standard frame keeps the parabola view's axes and grids.
#pragma once

#include <QRect>

#include <vector>

#include "plot/kontext.h"

namespace lumora::plot {

// Row of the x axis and column of the y axis as drawn: the axis's own pixel,
// or, where the axis lies outside the box, along the border it lies beyond
// (with room for the numbers).
struct Achsenlage {
  int zeile;
  int spalte;
};
Achsenlage Sichtachsenlage(const model::Abbildung& abbildung, int boxbreite, int boxhoehe);

// The grid and the fine grid the model asks for, at the tick steps.
void Sichtraster(Zeichenkontext& k);
// The axes with arrows, letters and, where numbers are wanted, ticks and
// numbers; a number that would run into one of `frei` (the picture's own
// text lines) is left out with its tick.
void Sichtachsen(Zeichenkontext& k, const std::vector<QRect>& frei);

}  // namespace lumora::plot
