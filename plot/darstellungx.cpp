// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/darstellungx.h"

#include <QString>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/farben.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/funktionsbild.h"
#include "plot/keplerbild.h"
#include "plot/sichtachsen.h"
#include "toolkit/schrift.h"

namespace lumora::plot {

namespace m = lumora::model;
namespace farben = lumora::model::farben;
using toolkit::Canvas;

namespace {

// Half the opening of an arrowhead (about 15.15 degrees) and its side length.
constexpr double kPfeilwinkel = 0.264346095279206;
// Each corner of the head lies this far from the tip before both offsets are rounded to whole
// pixels.
constexpr double kPfeillaenge = 14.0;

void Senkrechte(Canvas& c, int x, int bis) {
  c.MoveTo(x, 1);
  c.LineTo(x, bis);
}

void Waagerechte(Canvas& c, int y, int bis) {
  c.MoveTo(1, y);
  c.LineTo(bis, y);
}

// Grid lines every `abstand` pixels from s on; the first one is always drawn.
void Gitterlinien(Zeichenkontext& k, int abstand, bool senkrecht) {
  // s is the grid origin at or before 0, so lines start at the panel's edge; with a unit of 50 and
  // L = 120, s = -30.
  const int s = Rasterbeginn(k.L);
  const int grenze = senkrecht ? k.Boxbreite : k.Boxhoehe;
  for (int i = 1;; ++i) {
    if (senkrecht) {
      Senkrechte(k.canvas, s + abstand * i, k.Boxhoehe);
    } else {
      Waagerechte(k.canvas, s + abstand * i, k.Boxbreite);
    }
    // The test comes after drawing, so the last line is the last one at or before grenze: s = -30,
    // abstand 50, grenze 200 draws 20, 70, 120 and 170, then stops because 220 > 200.
    if (s + abstand * (i + 1) > grenze) break;
  }
}

// Vorzeichen "-" or "", then b, for the four runs of axis numbers.
QString Achsenzahl(const char* vorzeichen, int b) {
  return QString::fromLatin1(vorzeichen) + QString::number(b);
}

}  // namespace

std::int32_t VersatzFuer(int flaechenbreite, int L) {
  // Integer division truncates toward zero, so the shift is a whole number of units: width 826 and
  // L 120 give (413 - 120) / 50 * 50 = 250, a difference of -30 gives 0, and -80 gives -50.
  return (flaechenbreite / 2 - L) / m::Einheit * m::Einheit;
}

int Rasterbeginn(int L) {
  // L = 120 steps to 70, 20, -30; an L already at 0 or below comes back unchanged.
  int s = L;
  while (s > 0) s -= m::Einheit;
  return s;
}

std::array<QPoint, 2> Pfeilspitze(int x1, int y1, int x2, int y2) {
  double theta;
  if (x2 != x1) {
    theta = std::numbers::pi - std::atan(static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1));
  } else {
    theta = y2 < y1 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
  }
  std::array<QPoint, 2> ecken;
  const double winkel[2] = {theta - kPfeilwinkel, theta + kPfeilwinkel};
  for (int i = 0; i < 2; ++i) {
    int dx = static_cast<int>(std::nearbyint(kPfeillaenge * std::cos(winkel[i])));
    int dy = static_cast<int>(std::nearbyint(kPfeillaenge * std::sin(winkel[i])));
    if (x1 > x2) {
      dx = -dx;
      dy = -dy;
    }
    // For a rightward horizontal arrow theta is pi, so dx = round(-13.51) = -14 and dy = ±4, and
    // the corners are (x2 - 14, y2 - 4) and (x2 - 14, y2 + 4), behind the tip.
    ecken[static_cast<std::size_t>(i)] = QPoint(x2 + dx, y2 - dy);
  }
  return ecken;
}

void Pfeil(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  if (x1 == x2 && y1 == y2) return;
  const auto ecken = Pfeilspitze(x1, y1, x2, y2);
  // The head is a filled triangle in the pen's colour; afterwards the pen width stays 1 and the
  // brush colour stays changed, and only the brush style is reset.
  canvas.SetzeStiftbreite(1);
  canvas.SetzePinselfarbe(canvas.Stiftfarbe());
  canvas.SetzePinselart(toolkit::Pinselart::Voll);
  const QPoint dreieck[3] = {ecken[0], QPoint(x2, y2), ecken[1]};
  canvas.Polygon(dreieck);
  canvas.SetzePinselart(toolkit::Pinselart::Leer);
}

void Strecke(Zeichenkontext& k, int i, int j) {
  const auto& a = k.Punkte[static_cast<std::size_t>(i)];
  const auto& b = k.Punkte[static_cast<std::size_t>(j)];
  // Neither index is range-checked; x gets Versatz because stored points hold unshifted columns,
  // while y is used as stored.
  k.canvas.MoveTo(a.x + k.Versatz, a.y);
  k.canvas.LineTo(b.x + k.Versatz, b.y);
}

void Marke(Canvas& canvas, int x, int y) { canvas.Ellipse(x - 4, y - 4, x + 5, y + 5); }

void Achsenkreuz(Zeichenkontext& k) {
  Canvas& c = k.canvas;
  // Black first, since Pfeil fills each head in the pen's colour.
  c.SetzeStiftfarbe(farben::Schwarz);
  Pfeil(c, 10, k.Achsenzeile, k.Boxbreite - 20, k.Achsenzeile);
  c.TextOut(k.Boxbreite - 30, k.Achsenzeile + 10, QStringLiteral("x"));
  Pfeil(c, k.Achsenspalte, k.Boxhoehe - 20, k.Achsenspalte, 20);
  c.TextOut(k.Achsenspalte - 15, 10, QStringLiteral("y"));
  if (k.ZahlenGewuenscht) Achsenzahlen(k);
}

void Achsenzahlen(Zeichenkontext& k) {
  Canvas& c = k.canvas;
  // Each run writes its first number, then tests whether the next one fits.
  for (int b = 1;; ++b) {
    c.TextOut(k.Achsenspalte + m::Einheit * b, k.Achsenzeile + 2, Achsenzahl("", b));
    if (m::Einheit * (b + 1) > k.Flaechenbreite - k.L - 70) break;
  }
  for (int b = 1;; ++b) {
    c.TextOut(k.Achsenspalte - m::Einheit * b, k.Achsenzeile + 2, Achsenzahl("-", b));
    // With the axis column at 370 and a unit of 50, this run writes -1 to -7 at columns 320 down
    // to 20, then stops because 400 > 370.
    if (m::Einheit * (b + 1) > k.Achsenspalte) break;
  }
  for (int b = 1;; ++b) {
    c.TextOut(k.Achsenspalte - 18, k.Achsenzeile - m::Einheit * b, Achsenzahl("", b));
    if (m::Einheit * (b + 1) > k.Achsenzeile) break;
  }
  for (int b = 1;; ++b) {
    c.TextOut(k.Achsenspalte - 24, k.Achsenzeile + m::Einheit * b, Achsenzahl("-", b));
    if (m::Einheit * (b + 1) > k.Flaechenhoehe - k.L) break;
  }
}

void Raster(Zeichenkontext& k) {
  Canvas& c = k.canvas;
  c.SetzeStiftfarbe(farben::Silber);
  c.SetzeStiftart(toolkit::Stiftart::Gepunktet);
  Gitterlinien(k, m::Einheit, true);
  Gitterlinien(k, m::Einheit, false);
  // Solid black is restored because the axes and curves drawn afterwards rely on that pen.
  c.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
  c.SetzeStiftfarbe(farben::Schwarz);
}

void Feinraster(Zeichenkontext& k) {
  Canvas& c = k.canvas;
  // In each direction the 10-pixel lines come first, so the unit lines are drawn over them in the
  // darker cyan.
  c.SetzeStiftfarbe(farben::Hellcyan);
  Gitterlinien(k, 10, true);
  c.SetzeStiftfarbe(farben::Cyan);
  Gitterlinien(k, m::Einheit, true);
  c.SetzeStiftfarbe(farben::Hellcyan);
  Gitterlinien(k, 10, false);
  c.SetzeStiftfarbe(farben::Cyan);
  Gitterlinien(k, m::Einheit, false);
  c.SetzeStiftfarbe(farben::Schwarz);
}

Bild Darstellungx(const Flaeche& flaeche, const model::Modell& modell, numerik::Funktionsrechnung& rechnung) {
  Bild bild;
  Canvas canvas(&bild.Zeichnung, flaeche.Verhaeltnis);
  const int L = m::Achsenspalte(modell.Faktor);
  Zeichenkontext k{canvas,
                   modell,
                   rechnung,
                   flaeche.Flaechenbreite,
                   flaeche.Flaechenhoehe,
                   flaeche.Boxbreite,
                   flaeche.Boxhoehe,
                   L,
                   0,
                   L + 200,
                   flaeche.ZahlenGewuenscht,
                   flaeche.ErgebnisseGewuenscht};
  // A copy, so the module's picture can move its points in it while the model is only read.
  k.Punkte = modell.Punkte;

  // A white surface whose outline lies just outside the bitmap.
  canvas.SetzePinselfarbe(farben::Weiss);
  canvas.SetzePinselart(toolkit::Pinselart::Voll);
  canvas.SetzeStiftfarbe(farben::Schwarz);
  canvas.SetzeStiftbreite(1);
  canvas.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
  canvas.Rectangle(-1, -1, k.Flaechenbreite + 1, k.Flaechenhoehe + 1);

  canvas.SetzeSchrift(toolkit::Programmschrift(), 10);
  canvas.SetzeSchriftfarbe(farben::Schwarz);
  canvas.SetzeSchriftstil(false, false);

  // Versatz must be known before the axis column, and both before the standard mapping: width 826
  // and L 120 give Versatz 250 and axis column 370.
  k.Versatz = VersatzFuer(k.Flaechenbreite, L);
  k.Achsenspalte = L + k.Versatz;

  const bool funktion = modell.Modulnummer == m::Funktionsmodul;
  // A function view with a Sicht maps its window onto the box and draws its own grid; every other
  // case keeps the fixed mapping around the axes and the model's grid switches.
  k.Abbildung = funktion && modell.Sicht
                    ? m::AbbildungFuer(*modell.Sicht, k.Boxbreite, k.Boxhoehe, modell.GleicheEinheiten)
                    : m::Standardabbildung(k.Achsenspalte, k.Achsenzeile);
  if (funktion && modell.Sicht) {
    Sichtraster(k);
  } else {
    if (modell.Gitter) Raster(k);
    if (modell.Millimeter) Feinraster(k);
  }

  // The module's picture; a line it has no text for stays empty.
  k.Texte.Ergebnisse.assign(static_cast<std::size_t>(Ergebniszeilenzahl(modell)), QString());
  k.Texte.Ergebniszeilen = k.Texte.Ergebnisse;
  if (funktion) {
    Funktionsbild(k);
  } else {
    Keplerbild(k);
  }
  canvas.Abschliessen();
  bild.Texte = std::move(k.Texte);
  bild.Tabelle = std::move(k.Tabelle);
  bild.Versatz = k.Versatz;
  bild.Punkte = k.Punkte;
  bild.Abbildung = k.Abbildung;
  return bild;
}

void Zeichnen(const Bild& bild, Canvas& canvas) { toolkit::Abspielen(bild.Zeichnung, canvas); }

Bild Darstellungx(Canvas& canvas, const Flaeche& flaeche, const model::Modell& modell,
                  numerik::Funktionsrechnung& rechnung) {
  // Sampled for the canvas it goes on.
  Flaeche fuerCanvas = flaeche;
  // Sampling depends on the ratio: the function view takes one value of f per device column, so a
  // box 826 wide gets ceil((826 + 4) * 2) = 1660 samples at ratio 2.
  fuerCanvas.Verhaeltnis = canvas.Pixelverhaeltnis();
  Bild bild = Darstellungx(fuerCanvas, modell, rechnung);
  Zeichnen(bild, canvas);
  return bild;
}

QString Tabellenzelle(const Bild& bild, int spalte, int zeile) {
  // zeile counts from 1 and spalte from 0; anything outside the table gives an empty text.
  if (zeile < 1 || zeile > static_cast<int>(bild.Tabelle.size()) || spalte < 0 || spalte >= Tabellenspalten)
    return {};
  return bild.Tabelle[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)];
}

int Ergebniszeilenzahl(const model::Modell& modell) {
  // Five matches the five lines of Funktionsergebniszeilen; every other module gets three.
  return modell.Modulnummer == m::Funktionsmodul ? 5 : 3;
}

}  // namespace lumora::plot
