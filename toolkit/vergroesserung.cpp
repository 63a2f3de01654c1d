// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/vergroesserung.h"

#include <algorithm>
#include <cmath>

namespace lumora::toolkit {

namespace {

// As everywhere in the canvas: a ratio that is not finite or not above 0 counts as 1.
qreal Gueltig(qreal verhaeltnis) { return std::isfinite(verhaeltnis) && verhaeltnis > 0 ? verhaeltnis : 1; }

int Mittig(int box, int bild, qreal verhaeltnis) {
  const qreal frei = box * verhaeltnis - bild;
  return frei > 0 ? static_cast<int>(std::floor(frei / 2)) : 0;
}

}  // namespace

QPoint Bildursprung(QSize box, QSize bild, qreal verhaeltnis) {
  const qreal d = Gueltig(verhaeltnis);
  return {Mittig(box.width(), bild.width(), d), Mittig(box.height(), bild.height(), d)};
}

int Bildkoordinate(qreal position, int ursprung, qreal verhaeltnis, qreal bildverhaeltnis) {
  const qreal d = Gueltig(verhaeltnis);
  const qreal r = Gueltig(bildverhaeltnis);
  // The nearest device pixel, halves up: a position Qt made from a device
  // pixel (divided by d) gives that pixel again, and a whole logical position
  // the first pixel of its own block.
  const double geraet = std::floor(position * d + 0.5) - ursprung;
  // The block of logical x is [floor(x r + 1/2), floor((x + 1) r + 1/2)), so
  // device pixel p lies in the block of x = ceil((p + 1/2) / r) - 1.
  const double logisch = std::ceil((geraet + 0.5) / r) - 1;
  // A position far off the screen (or none) cannot come from a mouse; kept
  // in range all the same, as converting such a double is undefined.
  if (!std::isfinite(logisch)) return 0;
  return static_cast<int>(std::clamp(logisch, -1e9, 1e9));
}

QPoint Bildpunkt(QPointF position, QPoint ursprung, qreal verhaeltnis, qreal bildverhaeltnis) {
  return {Bildkoordinate(position.x(), ursprung.x(), verhaeltnis, bildverhaeltnis),
          Bildkoordinate(position.y(), ursprung.y(), verhaeltnis, bildverhaeltnis)};
}

}  // namespace lumora::toolkit
