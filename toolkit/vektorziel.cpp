// SPDX-License-Identifier: GPL-3.0-or-later
// The vector target: the same calls on a painter whose user coordinates are
// logical pixels, for an SVG generator, a PDF writer or a printer. A pixel of
// the raster is the unit square at its coordinates, so a stroke runs through
// pixel centres and a fill covers whole squares: the shapes land where the
// raster puts them. Solid lines drawn one after the other, each from where
// the last one ended, become one polyline (the curve is some 400 of them).
#include <QFontMetricsF>
#include <QList>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "toolkit/zeichenziel.h"

namespace lumora::toolkit {

namespace {

QPointF Mitte(QPoint p) { return {p.x() + 0.5, p.y() + 0.5}; }

// Half a pixel step from `von` towards `nach` along the line's main axis. A
// stroke from the start pixel's centre less this half step to the end pixel's
// centre less it covers the start pixel and stops where the end pixel begins.
QPointF Halbschritt(QPoint von, QPoint nach) {
  const QPoint d = nach - von;
  const int schritte = std::max(std::abs(d.x()), std::abs(d.y()));
  return {0.5 * d.x() / schritte, 0.5 * d.y() / schritte};
}

class Vektor final : public Zeichenziel {
 public:
  Vektor(QPainter* maler, QSize flaeche, const Zeichenstand& stand)
      : maler_(maler), flaeche_(QPoint(0, 0), flaeche), stand_(stand) {
    maler_->setClipRect(flaeche_, Qt::IntersectClip);
  }

  void Linie(int x0, int y0, int x1, int y1) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const QPoint> punkte) override;
  void Text(int x, int y, const QString& text, int breite, int hoehe) override;
  void Bild(int x, int y, const QImage& bild) override;
  void Abschliessen() override { Zugende(); }
  qreal Verhaeltnis() const override { return 1; }

 private:
  QPen Linienstift(Qt::PenCapStyle ende, Qt::PenJoinStyle ecke) const;
  QBrush Pinsel() const;
  // Draws the open polyline and starts none.
  void Zugende();

  QPainter* maler_;
  QRect flaeche_;
  const Zeichenstand& stand_;
  // Corners of the open polyline, as pixels, and the pen it was begun with.
  QList<QPoint> zug_;
  QRgb zugfarbe_ = 0;
  int zugbreite_ = 1;
};

QPen Vektor::Linienstift(Qt::PenCapStyle ende, Qt::PenJoinStyle ecke) const {
  const qreal breite = stand_.stiftbreite;
  QPen stift(QBrush(QColor(stand_.stiftfarbe)), breite, Qt::SolidLine, ende, ecke);
  // Three pixels on, three off, as the raster counts them (the pattern is
  // given in pen widths).
  if (stand_.stiftart == Stiftart::Gepunktet)
    stift.setDashPattern({kPunktlaenge / breite, kPunktlaenge / breite});
  return stift;
}

QBrush Vektor::Pinsel() const {
  return stand_.pinselart == Pinselart::Voll ? QBrush(QColor(stand_.pinselfarbe)) : QBrush(Qt::NoBrush);
}

void Vektor::Zugende() {
  if (zug_.size() < 2) {
    zug_.clear();
    return;
  }
  QPolygonF linie;
  linie.reserve(zug_.size());
  for (const QPoint& p : zug_) linie.append(Mitte(p));
  linie.front() -= Halbschritt(zug_[0], zug_[1]);
  linie.back() -= Halbschritt(zug_[zug_.size() - 2], zug_.back());
  QPen stift(QBrush(QColor(zugfarbe_)), zugbreite_, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  maler_->setPen(stift);
  maler_->setBrush(Qt::NoBrush);
  maler_->drawPolyline(linie);
  zug_.clear();
}

void Vektor::Linie(int x0, int y0, int x1, int y1) {
  const QPoint von(x0, y0);
  const QPoint nach(x1, y1);
  if (von == nach) return;
  if (stand_.stiftart == Stiftart::Gepunktet) {
    // The raster starts the pattern afresh with every line, so they stay apart.
    Zugende();
    maler_->setPen(Linienstift(Qt::FlatCap, Qt::MiterJoin));
    maler_->drawLine(Mitte(von) - Halbschritt(von, nach), Mitte(nach) - Halbschritt(von, nach));
    return;
  }
  const bool weiter = !zug_.isEmpty() && zug_.back() == von && zugfarbe_ == stand_.stiftfarbe &&
                      zugbreite_ == stand_.stiftbreite;
  if (!weiter) {
    Zugende();
    zug_.append(von);
    zugfarbe_ = stand_.stiftfarbe;
    zugbreite_ = stand_.stiftbreite;
  }
  zug_.append(nach);
}

void Vektor::Rechteck(int x1, int y1, int x2, int y2) {
  Zugende();
  if (stand_.pinselart == Pinselart::Voll) maler_->fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), Pinsel());
  // The outline runs once around the inside of the bounds. A side whose
  // pixels lie outside the surface is left out, as the raster leaves it out
  // (a viewer would otherwise show the outline of the cleared surface as a
  // frame where the clip meets it).
  maler_->setPen(Linienstift(Qt::SquareCap, Qt::MiterJoin));
  maler_->setBrush(Qt::NoBrush);
  const QRectF umriss(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
  const std::array<bool, 4> innen{y1 >= 0 && y1 < flaeche_.height(), x2 - 1 >= 0 && x2 - 1 < flaeche_.width(),
                                  y2 - 1 >= 0 && y2 - 1 < flaeche_.height(),
                                  x1 >= 0 && x1 < flaeche_.width()};
  if (std::all_of(innen.begin(), innen.end(), [](bool b) { return b; })) {
    maler_->drawRect(umriss);
    return;
  }
  const std::array<QLineF, 4> seiten{
      QLineF(umriss.topLeft(), umriss.topRight()), QLineF(umriss.topRight(), umriss.bottomRight()),
      QLineF(umriss.bottomRight(), umriss.bottomLeft()), QLineF(umriss.bottomLeft(), umriss.topLeft())};
  for (std::size_t i = 0; i < seiten.size(); ++i) {
    if (innen[i]) maler_->drawLine(seiten[i]);
  }
}

void Vektor::Ellipse(int x1, int y1, int x2, int y2) {
  Zugende();
  maler_->setPen(Ellipsenstift(stand_, stand_.stiftbreite));
  maler_->setBrush(Pinsel());
  maler_->drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void Vektor::Polygon(std::span<const QPoint> punkte) {
  Zugende();
  if (punkte.size() == 1) {
    const qreal breite = stand_.stiftbreite;
    const QPointF mitte = Mitte(punkte.front());
    maler_->fillRect(QRectF(mitte.x() - breite / 2, mitte.y() - breite / 2, breite, breite),
                     QColor(stand_.stiftfarbe));
    return;
  }
  if (punkte.size() == 2) {
    // There and back: every pixel from one end to the other.
    maler_->setPen(Linienstift(Qt::SquareCap, Qt::MiterJoin));
    maler_->drawLine(Mitte(punkte[0]), Mitte(punkte[1]));
    return;
  }
  QPolygonF ecken;
  for (const QPoint& p : punkte) ecken.append(Mitte(p));
  maler_->setPen(Linienstift(Qt::SquareCap, Qt::MiterJoin));
  maler_->setBrush(Pinsel());
  maler_->drawPolygon(ecken);
}

void Vektor::Text(int x, int y, const QString& text, int breite, int hoehe) {
  Zugende();
  if (stand_.pinselart == Pinselart::Voll) maler_->fillRect(QRectF(x, y, breite, hoehe), Pinsel());
  maler_->setFont(stand_.schrift);
  maler_->setPen(QColor(stand_.schriftfarbe));
  maler_->drawText(QPointF(x, y + QFontMetricsF(stand_.schrift).ascent()), text);
}

void Vektor::Bild(int x, int y, const QImage& bild) {
  Zugende();
  maler_->drawImage(QPointF(x, y), bild);
}

}  // namespace

std::unique_ptr<Zeichenziel> Vektorziel(QPainter* maler, QSize flaeche, const Zeichenstand& stand) {
  return std::make_unique<Vektor>(maler, flaeche, stand);
}

}  // namespace lumora::toolkit
