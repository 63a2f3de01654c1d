// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the canvas: what a target does with a call whose coordinates are
// already shifted by the canvas's origin. Canvas checks and orders the
// arguments (x1 < x2, y1 < y2 for the rectangle and the ellipse, a polygon
// with at least one corner, a text that is not empty) and hands over its
// Zeichenstand once, when the target is made.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>
#include <span>

#include "toolkit/canvas.h"

namespace lumora::toolkit {

class Zeichenziel {
 public:
  virtual ~Zeichenziel() = default;

  // From (x0, y0) towards (x1, y1), without the end point.
  virtual void Linie(int x0, int y0, int x1, int y1) = 0;
  virtual void Rechteck(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(std::span<const QPoint> punkte) = 0;
  virtual void Text(int x, int y, const QString& text, int breite, int hoehe) = 0;
  virtual void Bild(int x, int y, const QImage& bild) = 0;
  // The font changed: layouts kept for the old one are void.
  virtual void Schriftwechsel() {}
  // Whether Text needs its cell measured; a recording measures it where it
  // is played back.
  virtual bool ZelleMessen() const { return true; }
  virtual void Abschliessen() = 0;
  virtual qreal Verhaeltnis() const = 0;
};

std::unique_ptr<Zeichenziel> Rasterziel(QImage* bild, const Zeichenstand& stand);
std::unique_ptr<Zeichenziel> Vektorziel(QPainter* maler, QSize flaeche, const Zeichenstand& stand);
std::unique_ptr<Zeichenziel> Aufzeichnungsziel(Aufzeichnung* aufzeichnung, const Zeichenstand& stand,
                                               qreal verhaeltnis);

// The pen for ellipse outlines: QPainter's own dotted style, as the raster at
// ratio 1 has always drawn them.
QPen Ellipsenstift(const Zeichenstand& stand, qreal breite);

// A dotted pen runs three pixels on, three off, along the path.
inline constexpr int kPunktlaenge = 3;
inline bool MusterAn(Stiftart art, int schritt) {
  return art == Stiftart::Durchgezogen || (schritt / kPunktlaenge) % 2 == 0;
}

// Walks the Bresenham path from (x0, y0) towards (x1, y1) and calls
// setzen(x, y) for every pixel but the end point.
template <typename Setzen>
inline void Bresenham(int x0, int y0, int x1, int y1, Setzen&& setzen) {
  const long dx = x1 > x0 ? static_cast<long>(x1) - x0 : static_cast<long>(x0) - x1;
  const long dy = -(y1 > y0 ? static_cast<long>(y1) - y0 : static_cast<long>(y0) - y1);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  long fehler = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    setzen(x, y);
    const long doppelt = 2 * fehler;
    if (doppelt >= dy) {
      fehler += dy;
      x += sx;
    }
    if (doppelt <= dx) {
      fehler += dx;
      y += sy;
    }
  }
}

}  // namespace lumora::toolkit
