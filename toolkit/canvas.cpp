#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "toolkit/schrift.h"

namespace lumora::toolkit {

namespace {
// A dotted cosmetic pen: three pixels on, three off, along the path.
constexpr int kPunktlaenge = 3;
// Enough for every text of one picture; cleared when full so texts that change
// with every drag (the result lines) cannot make it grow without bound.
constexpr qsizetype kHoechstzahlLayouts = 512;

// Shapes aliased, to the pixel; text keeps QPainter's text antialiasing.
void PainterVorbereiten(QPainter& maler) {
  maler.setRenderHint(QPainter::Antialiasing, false);
}
}  // namespace

Canvas::Canvas(QImage* bild) : bild_(bild) { SetzeSchrift(QStringLiteral("Verdana"), 8); }

void Canvas::SetzeStiftfarbe(QRgb farbe) { stiftfarbe_ = qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe)); }
void Canvas::SetzeStiftart(Stiftart art) { stiftart_ = art; }
void Canvas::SetzeStiftbreite(int breite) { stiftbreite_ = std::max(1, breite); }
void Canvas::SetzePinselfarbe(QRgb farbe) { pinselfarbe_ = qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe)); }
void Canvas::SetzePinselart(Pinselart art) { pinselart_ = art; }
void Canvas::SetzeSchriftfarbe(QRgb farbe) { schriftfarbe_ = qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe)); }

void Canvas::SetzeSchrift(const QString& name, int punktgroesse) {
  if (name == schriftname_ && punktgroesse == schriftpunkte_) return;
  schriftname_ = name;
  schriftpunkte_ = punktgroesse;
  schrift_ = Schrift(name, PunkteZuPixel(punktgroesse), fett_, kursiv_);
  textlayouts_.clear();
}

void Canvas::SetzeSchriftstil(bool fett, bool kursiv) {
  if (fett == fett_ && kursiv == kursiv_) return;
  fett_ = fett;
  kursiv_ = kursiv;
  schrift_.setBold(fett);
  schrift_.setItalic(kursiv);
  textlayouts_.clear();
}

// Taken once per line: asking the image for a scan line per pixel checks for
// sharing every time, which made the lines the largest part of a repaint.
QPainter& Canvas::Maler() {
  if (!maler_) {
    maler_ = std::make_unique<QPainter>(bild_);
    PainterVorbereiten(*maler_);
  }
  maler_->setTransform(QTransform::fromTranslate(ursprung_.x(), ursprung_.y()));
  return *maler_;
}

void Canvas::Rasterzugriff() {
  Abschliessen();
  breite_ = bild_->width();
  hoehe_ = bild_->height();
  bildpunkte_ = bild_->isNull() ? nullptr : reinterpret_cast<QRgb*>(bild_->bits());
  zeilenlaenge_ = bild_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

inline void Canvas::Pixel(int x, int y, QRgb farbe) {
  x += ursprung_.x();
  y += ursprung_.y();
  if (bildpunkte_ == nullptr || x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
  bildpunkte_[y * zeilenlaenge_ + x] = farbe;
}

inline void Canvas::Stiftpixel(int x, int y, int& musterschritt) {
  const bool an = stiftart_ == Stiftart::Durchgezogen || (musterschritt / kPunktlaenge) % 2 == 0;
  ++musterschritt;
  if (!an) return;
  if (stiftbreite_ == 1) {
    Pixel(x, y, stiftfarbe_);
    return;
  }
  const int von = -(stiftbreite_ - 1) / 2;
  for (int dy = von; dy < von + stiftbreite_; ++dy)
    for (int dx = von; dx < von + stiftbreite_; ++dx) Pixel(x + dx, y + dy, stiftfarbe_);
}

// Axis-parallel solid hairlines (axes, shading, verticals) are most of what a
// picture draws; they go straight into the clipped run of pixels.
bool Canvas::Achsenparallel(int x0, int y0, int x1, int y1) {
  if (stiftart_ != Stiftart::Durchgezogen || stiftbreite_ != 1 || (x0 != x1 && y0 != y1)) return false;
  Rasterzugriff();
  if (bildpunkte_ == nullptr) return true;
  const int ox = ursprung_.x();
  const int oy = ursprung_.y();
  if (x0 == x1) {
    const int x = x0 + ox;
    if (x < 0 || x >= breite_) return true;
    // The end point is left out, so the run stops one pixel short of it.
    const int von = std::max((y0 < y1 ? y0 : y1 + 1) + oy, 0);
    const int bis = std::min((y0 < y1 ? y1 - 1 : y0) + oy, hoehe_ - 1);
    for (int y = von; y <= bis; ++y) bildpunkte_[y * zeilenlaenge_ + x] = stiftfarbe_;
    return true;
  }
  const int y = y0 + oy;
  if (y < 0 || y >= hoehe_) return true;
  const int von = std::max((x0 < x1 ? x0 : x1 + 1) + ox, 0);
  const int bis = std::min((x0 < x1 ? x1 - 1 : x0) + ox, breite_ - 1);
  QRgb* zeile = bildpunkte_ + y * zeilenlaenge_;
  if (von <= bis) std::fill(zeile + von, zeile + bis + 1, stiftfarbe_);
  return true;
}

// Bresenham from (x0, y0) towards (x1, y1); the end point is not set.
void Canvas::Linie(int x0, int y0, int x1, int y1) {
  if (Achsenparallel(x0, y0, x1, y1)) return;
  const long dx = std::labs(static_cast<long>(x1) - x0);
  const long dy = -std::labs(static_cast<long>(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  long fehler = dx + dy;
  int musterschritt = 0;
  Rasterzugriff();
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    Stiftpixel(x, y, musterschritt);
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

void Canvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
  Linie(position_.x(), position_.y(), x, y);
  position_ = QPoint(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  Abschliessen();
  if (pinselart_ == Pinselart::Voll) {
    // Only the part inside the image: the surface is cleared with a rectangle
    // that reaches one pixel beyond every edge.
    const int links = std::max(x1 + 1 + ursprung_.x(), 0) - ursprung_.x();
    const int rechts = std::min(x2 - 2 + ursprung_.x(), bild_->width() - 1) - ursprung_.x();
    const int oben = std::max(y1 + 1 + ursprung_.y(), 0) - ursprung_.y();
    const int unten = std::min(y2 - 2 + ursprung_.y(), bild_->height() - 1) - ursprung_.y();
    // The surface is cleared this way at every repaint: a rectangle over the
    // whole image is one fill, others go row by row through the scan line (a
    // per-pixel write would check for sharing each time).
    const bool ganz = links + ursprung_.x() == 0 && oben + ursprung_.y() == 0 &&
                      rechts + ursprung_.x() == bild_->width() - 1 &&
                      unten + ursprung_.y() == bild_->height() - 1;
    if (ganz) bild_->fill(pinselfarbe_);
    for (int y = oben; !ganz && y <= unten && links <= rechts; ++y) {
      QRgb* zeile = reinterpret_cast<QRgb*>(bild_->scanLine(y + ursprung_.y())) + ursprung_.x();
      std::fill(zeile + links, zeile + rechts + 1, pinselfarbe_);
    }
  }
  // The outline runs once around the inside of the bounds.
  Linie(x1, y1, x2 - 1, y1);
  Linie(x2 - 1, y1, x2 - 1, y2 - 1);
  Linie(x2 - 1, y2 - 1, x1, y2 - 1);
  Linie(x1, y2 - 1, x1, y1);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1 || bild_->isNull()) return;
  QPainter& maler = Maler();
  QPen stift{QColor(stiftfarbe_)};
  stift.setWidth(stiftbreite_);
  if (stiftart_ == Stiftart::Gepunktet) stift.setStyle(Qt::DotLine);
  maler.setPen(stift);
  maler.setBrush(pinselart_ == Pinselart::Voll ? QBrush(QColor(pinselfarbe_)) : QBrush(Qt::NoBrush));
  // An aliased outline covers width + 1 pixels, so the exclusive edge is x2 - 1.
  maler.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// Every pixel whose centre lies inside the polygon (even-odd rule), corners
// being pixel centres as for lines. QPainter's aliased fill samples half a
// pixel off those centres, which left pixels between its fill and the
// Bresenham outline white; the outline drawn afterwards takes the edges.
void Canvas::Flaeche(std::span<const QPoint> punkte) {
  Rasterzugriff();
  if (bildpunkte_ == nullptr) return;
  const auto [niedrigste, hoechste] =
      std::minmax_element(punkte.begin(), punkte.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  const int oben = std::max(niedrigste->y(), -ursprung_.y());
  const int unten = std::min(hoechste->y(), hoehe_ - 1 - ursprung_.y());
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
    QRgb* zeile = bildpunkte_ + (y + ursprung_.y()) * zeilenlaenge_;
    for (std::size_t i = 0; i + 1 < schnitte.size(); i += 2) {
      const double links = std::max(std::ceil(schnitte[i]) + ursprung_.x(), 0.0);
      const double rechts = std::min(std::floor(schnitte[i + 1]) + ursprung_.x(), breite_ - 1.0);
      if (links <= rechts)
        std::fill(zeile + static_cast<qsizetype>(links), zeile + static_cast<qsizetype>(rechts) + 1, pinselfarbe_);
    }
  }
}

void Canvas::Polygon(std::span<const QPoint> punkte) {
  if (punkte.empty()) return;
  if (pinselart_ == Pinselart::Voll && punkte.size() > 2) Flaeche(punkte);
  // Closed outline: every corner is the start of one edge, so all are set.
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const QPoint& von = punkte[i];
    const QPoint& nach = punkte[(i + 1) % punkte.size()];
    if (von == nach) {
      Rasterzugriff();
      int schritt = 0;
      Stiftpixel(von.x(), von.y(), schritt);
    } else {
      Linie(von.x(), von.y(), nach.x(), nach.y());
    }
  }
}

const QStaticText& Canvas::Textlayout(const QString& text) {
  auto gefunden = textlayouts_.find(text);
  if (gefunden != textlayouts_.end()) return *gefunden;
  if (textlayouts_.size() >= kHoechstzahlLayouts) textlayouts_.clear();
  QStaticText layout(text);
  layout.setTextFormat(Qt::PlainText);
  layout.setPerformanceHint(QStaticText::AggressiveCaching);
  layout.prepare(QTransform(), schrift_);
  return *textlayouts_.insert(text, layout);
}

int Canvas::Textbreite(const QString& text) const {
  return QFontMetrics(schrift_).horizontalAdvance(text);
}

int Canvas::Texthoehe() const { return QFontMetrics(schrift_).height(); }

void Canvas::TextOut(int x, int y, const QString& text) {
  if (text.isEmpty() || bild_->isNull()) return;
  QPainter& maler = Maler();
  if (pinselart_ == Pinselart::Voll)
    maler.fillRect(QRect(x, y, Textbreite(text), Texthoehe()), QColor(pinselfarbe_));
  maler.setFont(schrift_);
  maler.setPen(QColor(schriftfarbe_));
  maler.drawStaticText(QPoint(x, y), Textlayout(text));
}

void Canvas::Draw(int x, int y, const QImage& bild) {
  if (bild_->isNull() || bild.isNull()) return;
  Maler().drawImage(QPoint(x, y), bild);
}

Bitmap::Bitmap() : bild_(1, 1, QImage::Format_RGB32), leinwand_(&bild_) { bild_.fill(Qt::white); }

void Bitmap::SetzeGroesse(int breite, int hoehe) {
  breite = std::max(breite, 0);
  hoehe = std::max(hoehe, 0);
  if (breite == bild_.width() && hoehe == bild_.height()) return;
  leinwand_.Abschliessen();
  bild_ = QImage(breite, hoehe, QImage::Format_RGB32);
  bild_.fill(Qt::white);
}

}  // namespace lumora::toolkit
