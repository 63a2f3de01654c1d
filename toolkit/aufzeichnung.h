// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing kept as data: every call a canvas handed to its target, in the
// canvas's logical coordinates, each with the Zeichenstand it was drawn with.
// A canvas made on an Aufzeichnung records instead of drawing; Abspielen
// hands the same calls to any other canvas (raster at any ratio, SVG, PDF,
// printer), which then holds what drawing there directly would have given.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "toolkit/canvas.h"

namespace lumora::toolkit {

enum class Zeichenart : std::uint8_t { Linie, Rechteck, Ellipse, Polygon, Text, Bild };

// One call. Linie runs from (x1, y1) to (x2, y2); Rechteck and Ellipse have
// these corners; Text and Bild stand at (x1, y1). `daten` is the first corner
// in Ecken (Polygon, `anzahl` of them), the text in Texte or the image in
// Bilder.
struct Zeichenbefehl {
  Zeichenart art = Zeichenart::Linie;
  int stand = 0;  // in Staende
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int daten = 0;
  int anzahl = 0;
  bool operator==(const Zeichenbefehl&) const = default;
};

struct Aufzeichnung {
  // Each state once in a row: a call names the one it was drawn with.
  std::vector<Zeichenstand> Staende;
  std::vector<Zeichenbefehl> Befehle;
  std::vector<QPoint> Ecken;
  std::vector<QString> Texte;
  std::vector<QImage> Bilder;
  bool operator==(const Aufzeichnung&) const = default;
};

// Draws every recorded call on the canvas, shifted by its origin, each with
// its own state (a text with its font; the font of the other calls, which do
// not draw with it, is not set).
void Abspielen(const Aufzeichnung& aufzeichnung, Canvas& canvas);

}  // namespace lumora::toolkit
