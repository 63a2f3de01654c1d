// SPDX-License-Identifier: GPL-3.0-or-later
// The off-screen bitmap and its canvas: one set of drawing calls for three
// kinds of target. The plot relies on these pixel rules, in logical pixels:
// a line sets every pixel of its Bresenham path except the end point;
// Rectangle and Ellipse treat the right and bottom edge as exclusive; pens are
// 1 pixel wide unless set otherwise; TextOut puts the top left corner of the
// text's cell at (x, y) and fills the cell with the brush while it is solid;
// a filled polygon covers every pixel whose centre lies inside it.
//
// The targets:
// A filled polygon covers every pixel whose centre lies inside it.
//
// The targets:
// - A raster image at device pixel ratio 1. The rules hold to the image pixel:
//   lines, rectangles and polygon fills are rasterised here directly; ellipses
//   go through QPainter without antialiasing, texts through QPainter with the
//   font's own glyph smoothing, so letters have grey edge pixels.
// - A raster image at another ratio r (its devicePixelRatio). Logical pixel
//   (x, y) is the block of device pixels between the edges Geraetekante(x, r)
//   and Geraetekante(x + 1, r), and likewise in y, so neighbouring shapes meet
//   without gaps and the rules above hold block for block. A pen is
//   Geraetestrich(width, r) device pixels across (2 at ratio 2), or its
//   blocks where those are wider, and texts are rasterised at device
//   resolution with their cell at the same logical place.
// - A painter on a vector device (an SVG generator, a PDF writer, a printer)
//   whose user coordinates are logical pixels. Lines stay lines, filled shapes
//   stay shapes and texts stay text, at the places the raster gives them.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <memory>
#include <span>

namespace lumora::toolkit {

enum class Stiftart { Durchgezogen, Gepunktet };
enum class Pinselart { Voll, Leer };

// Device edge of the logical coordinate v at ratio r: floor(v * r + 0.5). A
// ratio that is not finite or not above 0 counts as 1.
int Geraetekante(int v, qreal verhaeltnis);
// Device width of a pen `breite` logical pixels wide: rounded, at least 1.
int Geraetestrich(int breite, qreal verhaeltnis);

// What the setters of a canvas hold; every target draws with it.
struct Zeichenstand {
  QRgb stiftfarbe = qRgb(0, 0, 0);
  Stiftart stiftart = Stiftart::Durchgezogen;
  int stiftbreite = 1;
  QRgb pinselfarbe = qRgb(255, 255, 255);
  Pinselart pinselart = Pinselart::Voll;
  QFont schrift;
  QRgb schriftfarbe = qRgb(0, 0, 0);
  bool operator==(const Zeichenstand&) const = default;
};

class Zeichenziel;
struct Aufzeichnung;

class Canvas {
 public:
  // Draws on the image; its devicePixelRatio chooses between the two raster
  // targets at every call, so the owner may replace the image in between.
  explicit Canvas(QImage* bild);
  // Draws with the painter, whose user coordinates must be logical pixels, on
  // a surface of the given size at (0, 0), which the canvas treats as a bitmap
  // of that size: it intersects the painter's clip with it and leaves out
  // what lies wholly outside (the outline of a rectangle drawn just beyond
  // the edges). The painter must stay active while the canvas lives;
  // Abschliessen (or the canvas's end) hands over the last pending line.
  Canvas(QPainter* maler, QSize flaeche);
  // Records every call into the Aufzeichnung (aufzeichnung.h) instead of
  // drawing; it must outlive the canvas. The drawing is meant for a target of
  // `verhaeltnis` device pixels per logical pixel, which Pixelverhaeltnis
  // tells the routines that sample finer for finer targets.
  explicit Canvas(Aufzeichnung* aufzeichnung, qreal verhaeltnis = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetzeStiftfarbe(QRgb farbe);
  QRgb Stiftfarbe() const { return stand_.stiftfarbe; }
  void SetzeStiftart(Stiftart art);
  Stiftart StiftArt() const { return stand_.stiftart; }
  void SetzeStiftbreite(int breite);
  int Stiftbreite() const { return stand_.stiftbreite; }

  void SetzePinselfarbe(QRgb farbe);
  QRgb Pinselfarbe() const { return stand_.pinselfarbe; }
  void SetzePinselart(Pinselart art);
  Pinselart PinselArt() const { return stand_.pinselart; }

  // Size in points as at 96 dpi: "Verdana", 10 is DejaVu Sans at 13 pixels.
  void SetzeSchrift(const QString& name, int punktgroesse);
  void SetzeSchriftfarbe(QRgb farbe);
  QRgb Schriftfarbe() const { return stand_.schriftfarbe; }
  void SetzeSchriftstil(bool fett, bool kursiv);
  const QFont& Schriftart() const { return stand_.schrift; }

  // Every setting above at once, as a recorded call was drawn with it.
  void SetzeZeichenstand(const Zeichenstand& stand);
  const Zeichenstand& Stand() const { return stand_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  QPoint Stiftposition() const { return position_; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(std::span<const QPoint> punkte);
  void TextOut(int x, int y, const QString& text);
  // In logical pixels, whatever the target.
  int Textbreite(const QString& text) const;
  int Texthoehe() const;

  // Copies an image with its top left corner at (x, y); an image with a
  // devicePixelRatio of its own covers its logical size.
  void Draw(int x, int y, const QImage& bild);

  // Shifts every later drawing by this offset (used to draw one grid cell
  // into a cell-sized bitmap with the cell's own coordinates).
  void SetzeUrsprung(QPoint ursprung) { ursprung_ = ursprung; }

  // Device pixels per logical pixel: the image's ratio, 1 for a painter.
  qreal Pixelverhaeltnis() const;

  // Finishes what is pending (the painter that texts, ellipses and polygons
  // share on a raster, the open line on a vector device), so the image can be
  // read, copied or replaced. Every direct pixel access does it first.
  void Abschliessen() const;

 private:
  QPoint Verschoben(int x, int y) const { return {x + ursprung_.x(), y + ursprung_.y()}; }

  Zeichenstand stand_;
  QString schriftname_;
  int schriftpunkte_ = 0;
  QPoint position_;
  QPoint ursprung_;
  std::unique_ptr<Zeichenziel> ziel_;
};

class Bitmap {
 public:
  Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // A new size or ratio starts white; the same keeps the picture. Sizes are
  // logical; at ratio r the image holds Geraetekante(breite, r) x
  // Geraetekante(hoehe, r) device pixels and carries r as its
  // devicePixelRatio, so a painter shows it at its logical size. Ratios are
  // limited to (0, 16]; one that is not finite or not above 0 counts as 1.
  void SetzeGroesse(int breite, int hoehe, qreal verhaeltnis = 1);
  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }
  qreal Verhaeltnis() const { return bild_.devicePixelRatio(); }
  const QImage& Bild() const {
    leinwand_.Abschliessen();
    return bild_;
  }
  // For painters of our own (a grid cell drawn by its delegate first).
  QImage& Bild() {
    leinwand_.Abschliessen();
    return bild_;
  }
  Canvas& Leinwand() { return leinwand_; }

 private:
  QImage bild_;
  int breite_ = 1;
  int hoehe_ = 1;
  Canvas leinwand_;
};

}  // namespace lumora::toolkit
