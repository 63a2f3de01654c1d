// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "toolkit/schrift.h"
#include "toolkit/zeichenziel.h"

namespace lumora::toolkit {

namespace {

// Device coordinates stay far inside int; a picture never comes near this.
constexpr double kGeraetegrenze = 1 << 30;
// Ratios above this are cut to it, so an image never holds more than 16 × 16 device pixels per
// logical pixel.
constexpr qreal kHoechstesVerhaeltnis = 16;

// NaN fails the `> 0` test and infinity fails isfinite, so NaN, zero, negatives and infinities all
// give 1; 2.5 stays 2.5 and 40 becomes 16.
qreal GueltigesVerhaeltnis(qreal verhaeltnis) {
  if (!(verhaeltnis > 0) || !std::isfinite(verhaeltnis)) return 1;
  return std::min(verhaeltnis, kHoechstesVerhaeltnis);
}

// Clamping to ±2^30 before the cast keeps a huge product from overflowing int.
int Geraetezahl(double wert) { return static_cast<int>(std::clamp(wert, -kGeraetegrenze, kGeraetegrenze)); }

// Drops the alpha channel, so every colour a setter stores is opaque.
QRgb Deckend(QRgb farbe) { return qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe)); }

// Widths of texts in the font last measured, per thread: a zoomed view
// measures its axis numbers at every repaint, and shaping a text costs more
// than drawing it. The font's pixel height is part of the key, so a change
// of the screen's resolution measures anew.
class Textbreiten {
 public:
  // The whole table is dropped, not one entry, when the font or its pixel height differs or when
  // it has reached 1024 texts; then the text is measured and stored.
  int Breite(const QFont& schrift, const QString& text) {
    const QFontMetrics metrik(schrift);
    if (!(schrift == schrift_) || metrik.height() != hoehe_ || breiten_.size() >= kHoechstzahl) {
      schrift_ = schrift;
      hoehe_ = metrik.height();
      breiten_.clear();
    }
    const auto gefunden = breiten_.constFind(text);
    if (gefunden != breiten_.constEnd()) return *gefunden;
    const int breite = metrik.horizontalAdvance(text);
    breiten_.insert(text, breite);
    return breite;
  }

 private:
  static constexpr qsizetype kHoechstzahl = 1024;
  QFont schrift_;
  int hoehe_ = -1;
  QHash<QString, int> breiten_;
};

}  // namespace

// At ratio 1 v comes back unchanged. At 1.5 the edges of 0, 1, 2 and 3 are 0, 2, 3 and 5, so
// blocks alternate 2, 1 and 2 device pixels wide but share their edges. An invalid ratio counts as
// 1, giving floor(v + 0.5) = v.
int Geraetekante(int v, qreal verhaeltnis) {
  if (verhaeltnis == 1) return v;
  return Geraetezahl(std::floor(v * GueltigesVerhaeltnis(verhaeltnis) + 0.5));
}

// Width 1 at ratio 1.5 rounds to 2; at ratio 0.4 it rounds to 0 and is raised to 1.
int Geraetestrich(int breite, qreal verhaeltnis) {
  return std::max(1, Geraetezahl(std::round(breite * GueltigesVerhaeltnis(verhaeltnis))));
}

// The width comes from the caller, not from stand.stiftbreite; a solid pen keeps QPen's default
// solid style.
QPen Ellipsenstift(const Zeichenstand& stand, qreal breite) {
  QPen stift{QColor(stand.stiftfarbe)};
  stift.setWidthF(breite);
  if (stand.stiftart == Stiftart::Gepunktet) stift.setStyle(Qt::DotLine);
  return stift;
}

// stand_ is declared before ziel_, so it exists when the target is made with it. SetzeSchrift runs
// only after ziel_ is set, since it calls ziel_->Schriftwechsel.
Canvas::Canvas(QImage* bild) : ziel_(Rasterziel(bild, stand_)) { SetzeSchrift(Programmschrift(), 8); }

Canvas::Canvas(QPainter* maler, QSize flaeche) : ziel_(Vektorziel(maler, flaeche, stand_)) {
  SetzeSchrift(Programmschrift(), 8);
}

// The ratio is made valid before the recording target keeps it, so Pixelverhaeltnis is then within
// (0, 16].
Canvas::Canvas(Aufzeichnung* aufzeichnung, qreal verhaeltnis)
    : ziel_(Aufzeichnungsziel(aufzeichnung, stand_, GueltigesVerhaeltnis(verhaeltnis))) {
  SetzeSchrift(Programmschrift(), 8);
}

// Hands pending work to the target before ziel_ is destroyed.
Canvas::~Canvas() { Abschliessen(); }

void Canvas::SetzeStiftfarbe(QRgb farbe) { stand_.stiftfarbe = Deckend(farbe); }
void Canvas::SetzeStiftart(Stiftart art) { stand_.stiftart = art; }
// Widths below 1 become 1.
void Canvas::SetzeStiftbreite(int breite) { stand_.stiftbreite = std::max(1, breite); }
void Canvas::SetzePinselfarbe(QRgb farbe) { stand_.pinselfarbe = Deckend(farbe); }
void Canvas::SetzePinselart(Pinselart art) { stand_.pinselart = art; }
void Canvas::SetzeSchriftfarbe(QRgb farbe) { stand_.schriftfarbe = Deckend(farbe); }

// The same name and size return early, so the target keeps what it holds for the font. Bold and
// italic carry over from the current font.
void Canvas::SetzeSchrift(const QString& name, int punktgroesse) {
  if (name == schriftname_ && punktgroesse == schriftpunkte_) return;
  schriftname_ = name;
  schriftpunkte_ = punktgroesse;
  stand_.schrift = Schrift(name, PunkteZuPixel(punktgroesse), stand_.schrift.bold(), stand_.schrift.italic());
  ziel_->Schriftwechsel();
}

// The fonts are compared before stand_ is overwritten; the other fields are replaced without
// telling the target.
void Canvas::SetzeZeichenstand(const Zeichenstand& stand) {
  const bool schriftwechsel = !(stand.schrift == stand_.schrift);
  stand_ = stand;
  if (!schriftwechsel) return;
  // Named by no name and size any more: the next SetzeSchrift sets it anew.
  schriftname_.clear();
  schriftpunkte_ = 0;
  ziel_->Schriftwechsel();
}

// Family and size stay; the target is told only of a real change.
void Canvas::SetzeSchriftstil(bool fett, bool kursiv) {
  if (fett == stand_.schrift.bold() && kursiv == stand_.schrift.italic()) return;
  stand_.schrift.setBold(fett);
  stand_.schrift.setItalic(kursiv);
  ziel_->Schriftwechsel();
}

// The position is kept unshifted; LineTo applies the origin current at that moment to both ends.
void Canvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

// The end point becomes the new position, so consecutive LineTo calls draw a connected path.
void Canvas::LineTo(int x, int y) {
  const QPoint von = Verschoben(position_.x(), position_.y());
  const QPoint nach = Verschoben(x, y);
  ziel_->Linie(von.x(), von.y(), nach.x(), nach.y());
  position_ = QPoint(x, y);
}

// Corners are sorted first: (9, 2, 3, 6) becomes (3, 2, 9, 6), while (5, 5, 5, 9) has no width and
// draws nothing.
void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  const QPoint a = Verschoben(x1, y1);
  const QPoint b = Verschoben(x2, y2);
  ziel_->Rechteck(a.x(), a.y(), b.x(), b.y());
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  const QPoint a = Verschoben(x1, y1);
  const QPoint b = Verschoben(x2, y2);
  ziel_->Ellipse(a.x(), a.y(), b.x(), b.y());
}

// The shifted copy keeps up to 8 points inline; it lives only for this call, so a target must copy
// the points it keeps.
void Canvas::Polygon(std::span<const QPoint> punkte) {
  if (punkte.empty()) return;
  QVarLengthArray<QPoint, 8> verschoben;
  for (const QPoint& p : punkte) verschoben.append(p + ursprung_);
  ziel_->Polygon(std::span<const QPoint>(verschoben.data(), static_cast<std::size_t>(verschoben.size())));
}

// One cache per thread, shared by every canvas on it; widths are measured from the state's font in
// logical pixels.
int Canvas::Textbreite(const QString& text) const {
  thread_local Textbreiten breiten;
  return breiten.Breite(stand_.schrift, text);
}

int Canvas::Texthoehe() const { return QFontMetrics(stand_.schrift).height(); }

void Canvas::TextOut(int x, int y, const QString& text) {
  if (text.isEmpty()) return;
  const QPoint p = Verschoben(x, y);
  // The cell is measured only where a solid brush fills it.
  const bool zelle = stand_.pinselart == Pinselart::Voll && ziel_->ZelleMessen();
  // Width and height are 0 where no cell is filled, which spares the measurement.
  ziel_->Text(p.x(), p.y(), text, zelle ? Textbreite(text) : 0, zelle ? Texthoehe() : 0);
}

void Canvas::Draw(int x, int y, const QImage& bild) {
  // A null image draws nothing.
  if (bild.isNull()) return;
  const QPoint p = Verschoben(x, y);
  ziel_->Bild(p.x(), p.y(), bild);
}

qreal Canvas::Pixelverhaeltnis() const { return ziel_->Verhaeltnis(); }

void Canvas::Abschliessen() const { ziel_->Abschliessen(); }

// bild_ is declared before leinwand_, so the canvas receives an image that already exists; the 1 ×
// 1 white image matches breite_ and hoehe_.
Bitmap::Bitmap() : bild_(1, 1, QImage::Format_RGB32), leinwand_(&bild_) { bild_.fill(Qt::white); }

void Bitmap::SetzeGroesse(int breite, int hoehe, qreal verhaeltnis) {
  breite = std::max(breite, 0);
  hoehe = std::max(hoehe, 0);
  // The ratio is made valid before comparing, so NaN compares as 1.
  verhaeltnis = GueltigesVerhaeltnis(verhaeltnis);
  if (breite == breite_ && hoehe == hoehe_ && verhaeltnis == bild_.devicePixelRatio()) return;
  // Finishes pending drawing on the old image before it is replaced.
  leinwand_.Abschliessen();
  // At 100 × 50 and ratio 1.5 this makes 150 × 75 device pixels.
  bild_ = QImage(Geraetekante(breite, verhaeltnis), Geraetekante(hoehe, verhaeltnis), QImage::Format_RGB32);
  bild_.setDevicePixelRatio(verhaeltnis);
  bild_.fill(Qt::white);
  breite_ = breite;
  hoehe_ = hoehe;
}

}  // namespace lumora::toolkit
