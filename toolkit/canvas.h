// The off-screen bitmap and its canvas. The plot relies on these pixel rules:
// a line sets every pixel of its Bresenham path except the end point;
// Rectangle and Ellipse treat the right and bottom edge as exclusive; pens are
// 1 pixel wide unless set otherwise; TextOut puts the top left corner of the
// text's cell at (x, y) and fills the cell with the brush while it is solid.
// a filled polygon covers every pixel whose centre lies inside it.
// Lines, rectangles and polygon fills are rasterised here directly so the rules
// hold to the pixel. Ellipses go through QPainter without antialiasing; text
// goes through QPainter too, with the font's own glyph smoothing, so letters
// have grey edge pixels.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QStaticText>
#include <QString>
#include <memory>
#include <span>

namespace lumora::toolkit {

enum class Stiftart { Durchgezogen, Gepunktet };
enum class Pinselart { Voll, Leer };

class Canvas {
 public:
  explicit Canvas(QImage* bild);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetzeStiftfarbe(QRgb farbe);
  QRgb Stiftfarbe() const { return stiftfarbe_; }
  void SetzeStiftart(Stiftart art);
  Stiftart StiftArt() const { return stiftart_; }
  void SetzeStiftbreite(int breite);
  int Stiftbreite() const { return stiftbreite_; }

  void SetzePinselfarbe(QRgb farbe);
  QRgb Pinselfarbe() const { return pinselfarbe_; }
  void SetzePinselart(Pinselart art);
  Pinselart PinselArt() const { return pinselart_; }

  // Size in points as at 96 dpi: "Verdana", 10 is DejaVu Sans at 13 pixels.
  void SetzeSchrift(const QString& name, int punktgroesse);
  void SetzeSchriftfarbe(QRgb farbe);
  QRgb Schriftfarbe() const { return schriftfarbe_; }
  void SetzeSchriftstil(bool fett, bool kursiv);
  const QFont& Schriftart() const { return schrift_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  QPoint Stiftposition() const { return position_; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(std::span<const QPoint> punkte);
  void TextOut(int x, int y, const QString& text);
  int Textbreite(const QString& text) const;
  int Texthoehe() const;

  // Copies an image with its top left corner at (x, y).
  void Draw(int x, int y, const QImage& bild);

  // Shifts every later drawing by this offset (used to draw one grid cell
  // into a cell-sized bitmap with the cell's own coordinates).
  void SetzeUrsprung(QPoint ursprung) { ursprung_ = ursprung; }

  // Ends the painter that texts, ellipses and polygons share, so the image can
  // be read, copied or replaced. Every direct pixel access does it first.
  void Abschliessen() const { maler_.reset(); }

 private:
  void Rasterzugriff();
  void Pixel(int x, int y, QRgb farbe);
  void Stiftpixel(int x, int y, int& musterschritt);
  bool Achsenparallel(int x0, int y0, int x1, int y1);
  void Flaeche(std::span<const QPoint> punkte);
  void Linie(int x0, int y0, int x1, int y1);
  const QStaticText& Textlayout(const QString& text);
  // One painter for a run of texts, ellipses and polygons: beginning a
  // QPainter for each of the some fifty texts of a picture cost a tenth of it.
  QPainter& Maler();

  QImage* bild_;
  // Pixel access of the current line, refreshed by Rasterzugriff.
  QRgb* bildpunkte_ = nullptr;
  qsizetype zeilenlaenge_ = 0;
  int breite_ = 0;
  int hoehe_ = 0;
  QRgb stiftfarbe_ = qRgb(0, 0, 0);
  Stiftart stiftart_ = Stiftart::Durchgezogen;
  int stiftbreite_ = 1;
  QRgb pinselfarbe_ = qRgb(255, 255, 255);
  Pinselart pinselart_ = Pinselart::Voll;
  QString schriftname_;
  int schriftpunkte_ = 8;
  bool fett_ = false;
  bool kursiv_ = false;
  QFont schrift_;
  QRgb schriftfarbe_ = qRgb(0, 0, 0);
  QPoint position_;
  QPoint ursprung_;
  // Layouts of texts already drawn in the current font: a repaint that writes
  // the same axis numbers again does not lay them out again.
  QHash<QString, QStaticText> textlayouts_;
  mutable std::unique_ptr<QPainter> maler_;
};

class Bitmap {
 public:
  Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // A new size starts white; the same size keeps the picture.
  void SetzeGroesse(int breite, int hoehe);
  int Breite() const { return bild_.width(); }
  int Hoehe() const { return bild_.height(); }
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
  Canvas leinwand_;
};

}  // namespace lumora::toolkit
