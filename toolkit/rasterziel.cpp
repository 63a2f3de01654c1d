// SPDX-License-Identifier: GPL-3.0-or-later
// The raster targets. At ratio 1 lines, rectangles and polygon fills go
// straight into the image's pixels (the plot's repaint is mostly these);
// ellipses go through one QPainter with antialiasing off, texts through it
// with the font's glyph smoothing. At any other ratio
// the same logical path is walked and each of its pixels becomes its device
// block; pen strokes are Geraetestrich device pixels across (or the block,
// where that is wider), starting at the block's top or left edge, and the
// painter works in device pixels.
#include <QHash>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/zeichenziel.h"

namespace lumora::toolkit {

namespace {

// Enough for every text of one picture; cleared when full so texts that change
// with every drag (the result lines) cannot make it grow without bound.
constexpr qsizetype kHoechstzahlLayouts = 512;

// A half-open run [von, bis) of device pixels.
struct Spanne {
  int von = 0;
  int bis = 0;
};

class Raster final : public Zeichenziel {
 public:
  Raster(QImage* bild, const Zeichenstand& stand) : bild_(bild), stand_(stand) {}

  void Linie(int x0, int y0, int x1, int y1) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const QPoint> punkte) override;
  void Text(int x, int y, const QString& text, int breite, int hoehe) override;
  void Bild(int x, int y, const QImage& bild) override;
  void Schriftwechsel() override { textlayouts_.clear(); }
  void Abschliessen() override {
    maler_.reset();
    geraet_ = QImage();
  }
  qreal Verhaeltnis() const override { return bild_->devicePixelRatio(); }

 private:
  bool Eins() const { return bild_->devicePixelRatio() == 1; }
  // Ends the painter and takes the pixel access for the current image.
  void Rasterzugriff();
  QPainter& Maler();
  const QStaticText& Textlayout(const QString& text);

  // Ratio 1.
  void Pixel(int x, int y, QRgb farbe);
  void Stiftpixel(int x, int y, int& musterschritt);
  bool Achsenparallel(int x0, int y0, int x1, int y1);
  void Senkrecht(int x, int ya, int yb, QRgb farbe);
  void Linie1(int x0, int y0, int x1, int y1);
  void Rechteck1(int x1, int y1, int x2, int y2);

  // Other ratios. `fern` lays a stroke against the far (right or bottom)
  // edge of its blocks instead of the near one: the right and bottom sides of
  // a rectangle, which must not reach past its exclusive edge.
  int E(int v) const { return Geraetekante(v, verhaeltnis_); }
  Spanne Entlang(int v, int von, int anzahl) const { return {E(v + von), E(v + von + anzahl)}; }
  Spanne Quer(int v, int von, int anzahl, int grenze, bool fern) const;
  void Flaeche(int x0, int y0, int x1, int y1, QRgb farbe);
  void Stiftpunkt(int x, int y, bool waagerecht, bool fern);
  void LinieSkaliert(int x0, int y0, int x1, int y1, bool fern);
  void RechteckSkaliert(int x1, int y1, int x2, int y2);
  void Vieleckflaeche(std::span<const QPoint> punkte);

  QImage* bild_;
  const Zeichenstand& stand_;
  // Pixel access, refreshed by Rasterzugriff.
  QRgb* bildpunkte_ = nullptr;
  qsizetype zeilenlaenge_ = 0;
  int breite_ = 0;
  int hoehe_ = 0;
  qreal verhaeltnis_ = 1;
  // Layouts of texts already drawn in the current font: a repaint that writes
  // the same axis numbers again does not lay them out again.
  QHash<QString, QStaticText> textlayouts_;
  qreal layoutverhaeltnis_ = 1;
  // At ratios other than 1 the painter draws on this view of the image's
  // pixels, whose own ratio is 1, so its coordinates are device pixels.
  QImage geraet_;
  // One painter for a run of texts, ellipses and polygons: beginning a
  // QPainter for each of the some fifty texts of a picture cost a tenth of it.
  std::unique_ptr<QPainter> maler_;
};

// Taken once per line: asking the image for a scan line per pixel checks for
// sharing every time, which made the lines the largest part of a repaint.
void Raster::Rasterzugriff() {
  Abschliessen();
  breite_ = bild_->width();
  hoehe_ = bild_->height();
  verhaeltnis_ = bild_->devicePixelRatio();
  bildpunkte_ = bild_->isNull() ? nullptr : reinterpret_cast<QRgb*>(bild_->bits());
  zeilenlaenge_ = bild_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

QPainter& Raster::Maler() {
  if (!maler_) {
    verhaeltnis_ = bild_->devicePixelRatio();
    if (verhaeltnis_ == 1) {
      maler_ = std::make_unique<QPainter>(bild_);
    } else {
      geraet_ =
          QImage(bild_->bits(), bild_->width(), bild_->height(), bild_->bytesPerLine(), bild_->format());
      maler_ = std::make_unique<QPainter>(&geraet_);
    }
    maler_->setRenderHint(QPainter::Antialiasing, false);
  }
  maler_->resetTransform();
  return *maler_;
}

const QStaticText& Raster::Textlayout(const QString& text) {
  if (layoutverhaeltnis_ != verhaeltnis_) {
    textlayouts_.clear();
    layoutverhaeltnis_ = verhaeltnis_;
  }
  auto gefunden = textlayouts_.find(text);
  if (gefunden != textlayouts_.end()) return *gefunden;
  if (textlayouts_.size() >= kHoechstzahlLayouts) textlayouts_.clear();
  QStaticText layout(text);
  layout.setTextFormat(Qt::PlainText);
  layout.setPerformanceHint(QStaticText::AggressiveCaching);
  layout.prepare(QTransform::fromScale(verhaeltnis_, verhaeltnis_), stand_.schrift);
  return *textlayouts_.insert(text, layout);
}

// --- Ratio 1 ---------------------------------------------------------------------

inline void Raster::Pixel(int x, int y, QRgb farbe) {
  if (bildpunkte_ == nullptr || x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
  bildpunkte_[y * zeilenlaenge_ + x] = farbe;
}

inline void Raster::Stiftpixel(int x, int y, int& musterschritt) {
  const bool an = MusterAn(stand_.stiftart, musterschritt);
  ++musterschritt;
  if (!an) return;
  const int breite = stand_.stiftbreite;
  if (breite == 1) {
    Pixel(x, y, stand_.stiftfarbe);
    return;
  }
  const int von = -(breite - 1) / 2;
  for (int dy = von; dy < von + breite; ++dy)
    for (int dx = von; dx < von + breite; ++dx) Pixel(x + dx, y + dy, stand_.stiftfarbe);
}

// Axis-parallel solid hairlines (axes, shading, verticals) are most of what a
// picture draws; they go straight into the clipped run of pixels.
bool Raster::Achsenparallel(int x0, int y0, int x1, int y1) {
  if (stand_.stiftart != Stiftart::Durchgezogen || stand_.stiftbreite != 1 || (x0 != x1 && y0 != y1))
    return false;
  Rasterzugriff();
  if (bildpunkte_ == nullptr) return true;
  const QRgb farbe = stand_.stiftfarbe;
  if (x0 == x1) {
    if (x0 < 0 || x0 >= breite_) return true;
    // The end point is left out, so the run stops one pixel short of it.
    const int von = std::max(y0 < y1 ? y0 : y1 + 1, 0);
    const int bis = std::min(y0 < y1 ? y1 - 1 : y0, hoehe_ - 1);
    for (int y = von; y <= bis; ++y) bildpunkte_[y * zeilenlaenge_ + x0] = farbe;
    return true;
  }
  if (y0 < 0 || y0 >= hoehe_) return true;
  const int von = std::max(x0 < x1 ? x0 : x1 + 1, 0);
  const int bis = std::min(x0 < x1 ? x1 - 1 : x0, breite_ - 1);
  QRgb* zeile = bildpunkte_ + y0 * zeilenlaenge_;
  if (von <= bis) std::fill(zeile + von, zeile + bis + 1, farbe);
  return true;
}

// Column x from row ya to row yb, both included, in either order.
void Raster::Senkrecht(int x, int ya, int yb, QRgb farbe) {
  if (bildpunkte_ == nullptr || x < 0 || x >= breite_) return;
  const int von = std::max(std::min(ya, yb), 0);
  const int bis = std::min(std::max(ya, yb), hoehe_ - 1);
  for (int y = von; y <= bis; ++y) bildpunkte_[y * zeilenlaenge_ + x] = farbe;
}

void Raster::Linie1(int x0, int y0, int x1, int y1) {
  if (Achsenparallel(x0, y0, x1, y1)) return;
  Rasterzugriff();
  if (stand_.stiftart == Stiftart::Durchgezogen && stand_.stiftbreite == 1) {
    // A solid hairline, the curve's steep segments above all: no pattern to
    // count and no pen to widen, every pixel of the path set directly.
    const QRgb farbe = stand_.stiftfarbe;
    if (std::abs(x1 - x0) == 1 && std::abs(y1 - y0) > 1) {
      // One column across: the path's first (n - 1) / 2 + 1 rows in the first
      // column, the others but the end in the second.
      const int n = std::abs(y1 - y0);
      const int s = y0 < y1 ? 1 : -1;
      const int erste = (n - 1) / 2;
      Senkrecht(x0, y0, y0 + s * erste, farbe);
      Senkrecht(x1, y0 + s * (erste + 1), y1 - s, farbe);
      return;
    }
    Bresenham(x0, y0, x1, y1, [&](int x, int y) { Pixel(x, y, farbe); });
    return;
  }
  int musterschritt = 0;
  Bresenham(x0, y0, x1, y1, [&](int x, int y) { Stiftpixel(x, y, musterschritt); });
}

void Raster::Rechteck1(int x1, int y1, int x2, int y2) {
  Abschliessen();
  if (stand_.pinselart == Pinselart::Voll) {
    // Only the part inside the image: the surface is cleared with a rectangle
    // that reaches one pixel beyond every edge.
    const int links = std::max(x1 + 1, 0);
    const int rechts = std::min(x2 - 2, bild_->width() - 1);
    const int oben = std::max(y1 + 1, 0);
    const int unten = std::min(y2 - 2, bild_->height() - 1);
    // The surface is cleared this way at every repaint: a rectangle over the
    // whole image is one fill, others go row by row through the scan line (a
    // per-pixel write would check for sharing each time).
    const bool ganz = links == 0 && oben == 0 && rechts == bild_->width() - 1 && unten == bild_->height() - 1;
    if (ganz) bild_->fill(stand_.pinselfarbe);
    for (int y = oben; !ganz && y <= unten && links <= rechts; ++y) {
      QRgb* zeile = reinterpret_cast<QRgb*>(bild_->scanLine(y));
      std::fill(zeile + links, zeile + rechts + 1, stand_.pinselfarbe);
    }
  }
  // The outline runs once around the inside of the bounds.
  Linie1(x1, y1, x2 - 1, y1);
  Linie1(x2 - 1, y1, x2 - 1, y2 - 1);
  Linie1(x2 - 1, y2 - 1, x1, y2 - 1);
  Linie1(x1, y2 - 1, x1, y1);
}

// --- Other ratios ----------------------------------------------------------------

// The stroke across a dot whose logical pixels [v + von, v + von + anzahl)
// have the device blocks [a, b): none when those blocks lie outside the image
// (so the outline of a rectangle drawn just outside stays outside), else the
// pen's width from a (or up to b when far), but never less than the blocks:
// at 1.25 a one-pixel stroke in a two-pixel block would let a slanted line
// fall apart where it steps, and lines in neighbouring rows leave a gap.
Spanne Raster::Quer(int v, int von, int anzahl, int grenze, bool fern) const {
  const int a = E(v + von);
  const int b = E(v + von + anzahl);
  if (b <= 0 || a >= grenze) return {};
  const int strich = std::max(Geraetestrich(anzahl, verhaeltnis_), b - a);
  return fern ? Spanne{b - strich, b} : Spanne{a, a + strich};
}

void Raster::Flaeche(int x0, int y0, int x1, int y1, QRgb farbe) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, breite_);
  y1 = std::min(y1, hoehe_);
  if (bildpunkte_ == nullptr || x0 >= x1) return;
  // The surface's clear at every repaint covers the whole image: one fill
  // of the image's own, several times faster than a store per pixel.
  if (x0 == 0 && y0 == 0 && x1 == breite_ && y1 == hoehe_) {
    bild_->fill(farbe);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    QRgb* zeile = bildpunkte_ + y * zeilenlaenge_;
    std::fill(zeile + x0, zeile + x1, farbe);
  }
}

// A dot of the pen at logical (x, y) on a line that runs mainly along x
// (waagerecht) or along y: the blocks along the line, the stroke across it.
void Raster::Stiftpunkt(int x, int y, bool waagerecht, bool fern) {
  const int breite = stand_.stiftbreite;
  const int von = -(breite - 1) / 2;
  if (waagerecht) {
    const Spanne quer = Quer(y, von, breite, hoehe_, fern);
    const Spanne entlang = Entlang(x, von, breite);
    Flaeche(entlang.von, quer.von, entlang.bis, quer.bis, stand_.stiftfarbe);
  } else {
    const Spanne quer = Quer(x, von, breite, breite_, fern);
    const Spanne entlang = Entlang(y, von, breite);
    Flaeche(quer.von, entlang.von, quer.bis, entlang.bis, stand_.stiftfarbe);
  }
}

void Raster::LinieSkaliert(int x0, int y0, int x1, int y1, bool fern) {
  Rasterzugriff();
  if (bildpunkte_ == nullptr || (x0 == x1 && y0 == y1)) return;
  const bool waagerecht = std::abs(static_cast<long>(x1) - x0) >= std::abs(static_cast<long>(y1) - y0);
  if (stand_.stiftart == Stiftart::Durchgezogen && stand_.stiftbreite == 1 && (x0 == x1 || y0 == y1)) {
    // The whole run at once: its blocks along the line, one stroke across.
    if (y0 == y1) {
      const Spanne quer = Quer(y0, 0, 1, hoehe_, fern);
      Flaeche(E(x0 < x1 ? x0 : x1 + 1), quer.von, E(x0 < x1 ? x1 : x0 + 1), quer.bis, stand_.stiftfarbe);
    } else {
      const Spanne quer = Quer(x0, 0, 1, breite_, fern);
      Flaeche(quer.von, E(y0 < y1 ? y0 : y1 + 1), quer.bis, E(y0 < y1 ? y1 : y0 + 1), stand_.stiftfarbe);
    }
    return;
  }
  int musterschritt = 0;
  Bresenham(x0, y0, x1, y1, [&](int x, int y) {
    if (MusterAn(stand_.stiftart, musterschritt++)) Stiftpunkt(x, y, waagerecht, fern);
  });
}

void Raster::RechteckSkaliert(int x1, int y1, int x2, int y2) {
  Rasterzugriff();
  // The brush covers every block of the rectangle, so an outline thinner
  // than its blocks leaves no gap between itself and the inside.
  if (stand_.pinselart == Pinselart::Voll) Flaeche(E(x1), E(y1), E(x2), E(y2), stand_.pinselfarbe);
  if (stand_.stiftart == Stiftart::Durchgezogen && stand_.stiftbreite == 1) {
    // Four strokes inside the device bounds, meeting in the corners.
    const Spanne oben = Quer(y1, 0, 1, hoehe_, false);
    const Spanne unten = Quer(y2 - 1, 0, 1, hoehe_, true);
    const Spanne links = Quer(x1, 0, 1, breite_, false);
    const Spanne rechts = Quer(x2 - 1, 0, 1, breite_, true);
    Flaeche(E(x1), oben.von, E(x2), oben.bis, stand_.stiftfarbe);
    Flaeche(E(x1), unten.von, E(x2), unten.bis, stand_.stiftfarbe);
    Flaeche(links.von, E(y1), links.bis, E(y2), stand_.stiftfarbe);
    Flaeche(rechts.von, E(y1), rechts.bis, E(y2), stand_.stiftfarbe);
    return;
  }
  LinieSkaliert(x1, y1, x2 - 1, y1, false);
  LinieSkaliert(x2 - 1, y1, x2 - 1, y2 - 1, true);
  LinieSkaliert(x2 - 1, y2 - 1, x1, y2 - 1, true);
  LinieSkaliert(x1, y2 - 1, x1, y1, false);
}

// The middle of a logical pixel's block: polygon corners lie there, so the
// fill and the strokes along its edges share their centre lines.
// --- The calls ---------------------------------------------------------------------

void Raster::Linie(int x0, int y0, int x1, int y1) {
  if (Eins()) {
    Linie1(x0, y0, x1, y1);
  } else {
    LinieSkaliert(x0, y0, x1, y1, false);
  }
}

void Raster::Rechteck(int x1, int y1, int x2, int y2) {
  if (Eins()) {
    Rechteck1(x1, y1, x2, y2);
  } else {
    RechteckSkaliert(x1, y1, x2, y2);
  }
}

void Raster::Ellipse(int x1, int y1, int x2, int y2) {
  if (bild_->isNull()) return;
  QPainter& maler = Maler();
  const QBrush pinsel =
      stand_.pinselart == Pinselart::Voll ? QBrush(QColor(stand_.pinselfarbe)) : QBrush(Qt::NoBrush);
  if (verhaeltnis_ == 1) {
    maler.setPen(Ellipsenstift(stand_, stand_.stiftbreite));
    maler.setBrush(pinsel);
    // An aliased outline covers width + 1 pixels, so the exclusive edge is x2 - 1.
    maler.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    return;
  }
  // In device pixels: the ellipse fills its device bounds exactly, and the
  // outline is the ring between it and the ellipse one pen width inside.
  const QRectF aussen(E(x1), E(y1), E(x2) - E(x1), E(y2) - E(y1));
  const qreal strich = Geraetestrich(stand_.stiftbreite, verhaeltnis_);
  const QRectF innen = aussen.adjusted(strich, strich, -strich, -strich);
  QPainterPath innenflaeche;
  if (innen.width() > 0 && innen.height() > 0) innenflaeche.addEllipse(innen);
  maler.setPen(Qt::NoPen);
  if (stand_.pinselart == Pinselart::Voll && !innenflaeche.isEmpty()) maler.fillPath(innenflaeche, pinsel);
  if (stand_.stiftart == Stiftart::Durchgezogen) {
    QPainterPath ring;
    ring.addEllipse(aussen);
    ring.addPath(innenflaeche);
    maler.fillPath(ring, QColor(stand_.stiftfarbe));
  } else {
    const qreal halb = strich / 2;
    maler.setPen(Ellipsenstift(stand_, strich));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(aussen.adjusted(halb, halb, -halb, -halb));
  }
}

// Every logical pixel whose centre lies inside the polygon (even-odd rule),
// corners being pixel centres as for lines. QPainter's aliased fill samples
// half a pixel off those centres, which left pixels between its fill and the
// Bresenham outline white; the outline drawn afterwards takes the edges.
void Raster::Vieleckflaeche(std::span<const QPoint> punkte) {
  Rasterzugriff();
  if (bildpunkte_ == nullptr) return;
  const auto [niedrigste, hoechste] =
      std::minmax_element(punkte.begin(), punkte.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  const int logischeHoehe = static_cast<int>(std::ceil(hoehe_ / verhaeltnis_));
  const int oben = std::max(niedrigste->y(), 0);
  const int unten = std::min(hoechste->y(), logischeHoehe - 1);
  std::vector<double> schnitte;
  for (int y = oben; y <= unten; ++y) {
    // Edges half open in y, so a corner on the row counts once. The crossing
    // is one division of integers: exact where it is whole, and never rounded
    // onto a whole number where it is not, so ceil and floor pick the centres.
    schnitte.clear();
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      QPoint p = punkte[i];
      QPoint q = punkte[(i + 1) % punkte.size()];
      if (p.y() > q.y()) std::swap(p, q);
      if (y < p.y() || y >= q.y()) continue;
      const double dy = q.y() - p.y();
      schnitte.push_back((p.x() * dy + static_cast<double>(y - p.y()) * (q.x() - p.x())) / dy);
    }
    std::sort(schnitte.begin(), schnitte.end());
    for (std::size_t i = 0; i + 1 < schnitte.size(); i += 2) {
      // Held to a range an int takes; Flaeche clips to the image.
      const double links = std::clamp(std::ceil(schnitte[i]), -1.0, 1e6);
      const double rechts = std::clamp(std::floor(schnitte[i + 1]), -1.0, 1e6);
      if (links > rechts) continue;
      const int von = static_cast<int>(links);
      const int bis = static_cast<int>(rechts) + 1;
      Flaeche(E(von), E(y), E(bis), E(y + 1), stand_.pinselfarbe);
    }
  }
}

void Raster::Polygon(std::span<const QPoint> punkte) {
  if (stand_.pinselart == Pinselart::Voll && punkte.size() > 2) Vieleckflaeche(punkte);
  // Closed outline: every corner is the start of one edge, so all are set.
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const QPoint& von = punkte[i];
    const QPoint& nach = punkte[(i + 1) % punkte.size()];
    if (von != nach) {
      Linie(von.x(), von.y(), nach.x(), nach.y());
      continue;
    }
    Rasterzugriff();
    if (verhaeltnis_ == 1) {
      int schritt = 0;
      Stiftpixel(von.x(), von.y(), schritt);
    } else {
      Stiftpunkt(von.x(), von.y(), true, false);
    }
  }
}

void Raster::Text(int x, int y, const QString& text, int breite, int hoehe) {
  if (bild_->isNull()) return;
  QPainter& maler = Maler();
  if (verhaeltnis_ == 1) {
    if (stand_.pinselart == Pinselart::Voll)
      maler.fillRect(QRect(x, y, breite, hoehe), QColor(stand_.pinselfarbe));
    maler.setFont(stand_.schrift);
    maler.setPen(QColor(stand_.schriftfarbe));
    maler.drawStaticText(QPoint(x, y), Textlayout(text));
    return;
  }
  // The cell's logical corner becomes a device corner; the glyphs are laid
  // out and rasterised at device size from there.
  const int links = E(x);
  const int oben = E(y);
  if (stand_.pinselart == Pinselart::Voll) {
    maler.fillRect(QRect(links, oben, E(x + breite) - links, E(y + hoehe) - oben),
                   QColor(stand_.pinselfarbe));
  }
  maler.setTransform(QTransform(verhaeltnis_, 0, 0, verhaeltnis_, links, oben));
  maler.setFont(stand_.schrift);
  maler.setPen(QColor(stand_.schriftfarbe));
  maler.drawStaticText(QPointF(0, 0), Textlayout(text));
}

void Raster::Bild(int x, int y, const QImage& bild) {
  if (bild_->isNull()) return;
  QPainter& maler = Maler();
  if (verhaeltnis_ == 1) {
    maler.drawImage(QPoint(x, y), bild);
    return;
  }
  const qreal eigenes = bild.devicePixelRatio();
  const int breite = static_cast<int>(std::lround(bild.width() / eigenes));
  const int hoehe = static_cast<int>(std::lround(bild.height() / eigenes));
  maler.drawImage(QRect(E(x), E(y), E(x + breite) - E(x), E(y + hoehe) - E(y)), bild);
}

}  // namespace

std::unique_ptr<Zeichenziel> Rasterziel(QImage* bild, const Zeichenstand& stand) {
  return std::make_unique<Raster>(bild, stand);
}

}  // namespace lumora::toolkit
