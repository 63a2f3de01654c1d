// SPDX-License-Identifier: GPL-3.0-or-later
// The recording target and the playback. A call is kept with the canvas's
// state at that moment; a run of calls in one state shares a single copy of
// it (the font is implicitly shared, so comparing it is mostly a pointer
// test).
#include <cstddef>
#include <utility>

#include "toolkit/aufzeichnung.h"
#include "toolkit/zeichenziel.h"

namespace lumora::toolkit {

namespace {

int Anzahl(std::size_t n) { return static_cast<int>(n); }

class Aufnahme final : public Zeichenziel {
 public:
  Aufnahme(Aufzeichnung* ziel, const Zeichenstand& stand, qreal verhaeltnis)
      : ziel_(ziel), stand_(stand), verhaeltnis_(verhaeltnis) {}

  void Linie(int x0, int y0, int x1, int y1) override { Befehl(Zeichenart::Linie, x0, y0, x1, y1); }
  void Rechteck(int x1, int y1, int x2, int y2) override { Befehl(Zeichenart::Rechteck, x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Befehl(Zeichenart::Ellipse, x1, y1, x2, y2); }
  void Polygon(std::span<const QPoint> punkte) override {
    Befehl(Zeichenart::Polygon, 0, 0, 0, 0, Anzahl(ziel_->Ecken.size()), Anzahl(punkte.size()));
    ziel_->Ecken.insert(ziel_->Ecken.end(), punkte.begin(), punkte.end());
  }
  // The cell is measured again where it is played back, from the same font.
  void Text(int x, int y, const QString& text, int /*breite*/, int /*hoehe*/) override {
    Befehl(Zeichenart::Text, x, y, 0, 0, Anzahl(ziel_->Texte.size()));
    ziel_->Texte.push_back(text);
  }
  void Bild(int x, int y, const QImage& bild) override {
    Befehl(Zeichenart::Bild, x, y, 0, 0, Anzahl(ziel_->Bilder.size()));
    ziel_->Bilder.push_back(bild);
  }
  void Abschliessen() override {}
  bool ZelleMessen() const override { return false; }
  // Recorded in logical pixels, for a target of this ratio.
  qreal Verhaeltnis() const override { return verhaeltnis_; }

 private:
  void Befehl(Zeichenart art, int x1, int y1, int x2, int y2, int daten = 0, int anzahl = 0) {
    std::vector<Zeichenstand>& staende = ziel_->Staende;
    if (staende.empty() || !(staende.back() == stand_)) staende.push_back(stand_);
    ziel_->Befehle.push_back({art, Anzahl(staende.size()) - 1, x1, y1, x2, y2, daten, anzahl});
  }

  Aufzeichnung* ziel_;
  const Zeichenstand& stand_;
  qreal verhaeltnis_;
};

}  // namespace

std::unique_ptr<Zeichenziel> Aufzeichnungsziel(Aufzeichnung* aufzeichnung, const Zeichenstand& stand,
                                               qreal verhaeltnis) {
  return std::make_unique<Aufnahme>(aufzeichnung, stand, verhaeltnis);
}

void Abspielen(const Aufzeichnung& a, Canvas& canvas) {
  int stand = -1;
  for (const Zeichenbefehl& b : a.Befehle) {
    const Zeichenstand& s = a.Staende[static_cast<std::size_t>(b.stand)];
    // Only a text is drawn with the font. The other calls leave the canvas's
    // font as it is: a picture that chooses its font after its first lines
    // would otherwise make the target drop what it keeps for the font (the
    // raster's text layouts) twice on every playback.
    const bool text = b.art == Zeichenart::Text;
    if (b.stand != stand || (text && !(canvas.Stand().schrift == s.schrift))) {
      stand = b.stand;
      if (text) {
        canvas.SetzeZeichenstand(s);
      } else {
        Zeichenstand ohneSchrift = s;
        ohneSchrift.schrift = canvas.Stand().schrift;
        canvas.SetzeZeichenstand(ohneSchrift);
      }
    }
    switch (b.art) {
      case Zeichenart::Linie:
        canvas.MoveTo(b.x1, b.y1);
        canvas.LineTo(b.x2, b.y2);
        break;
      case Zeichenart::Rechteck:
        canvas.Rectangle(b.x1, b.y1, b.x2, b.y2);
        break;
      case Zeichenart::Ellipse:
        canvas.Ellipse(b.x1, b.y1, b.x2, b.y2);
        break;
      case Zeichenart::Polygon:
        canvas.Polygon(std::span<const QPoint>(a.Ecken).subspan(static_cast<std::size_t>(b.daten),
                                                                static_cast<std::size_t>(b.anzahl)));
        break;
      case Zeichenart::Text:
        canvas.TextOut(b.x1, b.y1, a.Texte[static_cast<std::size_t>(b.daten)]);
        break;
      case Zeichenart::Bild:
        canvas.Draw(b.x1, b.y1, a.Bilder[static_cast<std::size_t>(b.daten)]);
        break;
    }
  }
}

}  // namespace lumora::toolkit
