// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sichtachsen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/farben.h"
#include "model/model.h"
#include "plot/achsenteilung.h"
#include "plot/darstellungx.h"

namespace lumora::plot {

namespace {

namespace farben = lumora::model::farben;
using toolkit::Canvas;

// Room the numbers need beside an axis drawn along the border.
constexpr int ZahlenraumUnten = 20;
constexpr int ZahlenraumLinks = 60;
constexpr int Markenlaenge = 3;
// The arrows end this far inside the box, as in the fixed frame.
constexpr int PfeilanfangX = 10, PfeilendeX = 20, PfeilendeY = 20;
// No number this close to an arrowhead or the axes' crossing.
constexpr int Freiraum = 24;

// The visible marks of one axis: units between the box's edges.
struct Teilung {
  double schritt;
  std::vector<double> marken;
};

Teilung Teilungfuer(const model::Achsenabbildung& a, int laenge, double mindestabstand) {
  const double schritt = Teilungsschritt(static_cast<double>(a.Massstab), mindestabstand);
  const double u0 = a.Einheit(0);
  const double u1 = a.Einheit(laenge);
  return {schritt, Teilmarken(std::min(u0, u1), std::max(u0, u1), schritt)};
}

// The fine grid divides a step of 1 or 5 into five, one of 2 into four.
double Feinschritt(double schritt) {
  const double mantisse = schritt / std::pow(10.0, std::floor(std::log10(schritt)));
  return std::fabs(mantisse - 2) < 1e-9 ? schritt / 4 : schritt / 5;
}

// Lines across the box at every mark of both axes, or at the fine steps.
void Gitterlinien(Zeichenkontext& k, bool fein) {
  Canvas& c = k.canvas;
  for (const bool senkrecht : {true, false}) {
    const model::Achsenabbildung& a = senkrecht ? k.Abbildung.x : k.Abbildung.y;
    const int laenge = senkrecht ? k.Boxbreite : k.Boxhoehe;
    Teilung t = Teilungfuer(a, laenge, Markenabstand);
    if (t.schritt <= 0) continue;
    if (fein) {
      const double u0 = a.Einheit(0);
      const double u1 = a.Einheit(laenge);
      t.schritt = Feinschritt(t.schritt);
      t.marken = Teilmarken(std::min(u0, u1), std::max(u0, u1), t.schritt);
    }
    for (const double u : t.marken) {
      const int p = a.Pixel(u);
      if (senkrecht) {
        c.MoveTo(p, 1);
        c.LineTo(p, k.Boxhoehe);
      } else {
        c.MoveTo(1, p);
        c.LineTo(k.Boxbreite, p);
      }
    }
  }
}

// Does a number at `ort`, with its tick from `von` to `bis`, run into one of
// the areas to keep clear (with a pixel's room around them)?
bool Verdeckt(const Canvas& c, QPoint ort, const QString& text, QPoint von, QPoint bis,
              const std::vector<QRect>& frei) {
  const QRect zahl(ort, QSize(c.Textbreite(text), c.Texthoehe()));
  const QRect marke = QRect(von, bis).normalized();
  return std::any_of(frei.begin(), frei.end(), [&](const QRect& f) {
    const QRect rand = f.adjusted(-1, -1, 1, 1);
    return rand.intersects(zahl) || rand.intersects(marke);
  });
}

void Zahl(Canvas& c, QPoint ort, const QString& text, QPoint von, QPoint bis,
          const std::vector<QRect>& frei) {
  if (Verdeckt(c, ort, text, von, bis, frei)) return;
  c.MoveTo(von.x(), von.y());
  c.LineTo(bis.x(), bis.y());
  c.TextOut(ort.x(), ort.y(), text);
}

void Zahlen(Zeichenkontext& k, const Achsenlage& lage, const std::vector<QRect>& frei) {
  Canvas& c = k.canvas;
  const model::Abbildung& abb = k.Abbildung;
  const Teilung tx = Teilungfuer(abb.x, k.Boxbreite, Markenabstand);
  for (const double u : tx.marken) {
    const int p = abb.x.Pixel(u);
    if (p < 2 || p > k.Boxbreite - PfeilendeX - Freiraum || std::abs(p - lage.spalte) < Freiraum / 2)
      continue;
    Zahl(c, {p + 2, lage.zeile + 2}, Markentext(u, tx.schritt), {p, lage.zeile - Markenlaenge},
         {p, lage.zeile + Markenlaenge + 1}, frei);
  }
  const Teilung ty = Teilungfuer(abb.y, k.Boxhoehe, Markenabstand);
  for (const double u : ty.marken) {
    const int p = abb.y.Pixel(u);
    if (p < PfeilendeY + Freiraum || p > k.Boxhoehe - 8 || std::abs(p - lage.zeile) < Freiraum / 2) continue;
    const QString text = Markentext(u, ty.schritt);
    Zahl(c, {lage.spalte - c.Textbreite(text) - 4, p - c.Texthoehe() / 2}, text,
         {lage.spalte - Markenlaenge, p}, {lage.spalte + Markenlaenge + 1, p}, frei);
  }
}

}  // namespace

Achsenlage Sichtachsenlage(const model::Abbildung& abbildung, int boxbreite, int boxhoehe) {
  // An axis inside the box keeps its place, however near the border.
  int zeile = abbildung.y.Pixel(0);
  if (zeile < 0) zeile = 1;
  if (zeile >= boxhoehe) zeile = std::max(1, boxhoehe - ZahlenraumUnten);
  int spalte = abbildung.x.Pixel(0);
  if (spalte < 0) spalte = std::min(ZahlenraumLinks, boxbreite - 2);
  if (spalte >= boxbreite) spalte = boxbreite - 2;
  return {zeile, spalte};
}

void Sichtraster(Zeichenkontext& k) {
  Canvas& c = k.canvas;
  if (k.modell.Gitter) {
    c.SetzeStiftfarbe(farben::Silber);
    c.SetzeStiftart(toolkit::Stiftart::Gepunktet);
    Gitterlinien(k, false);
    c.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
  }
  if (k.modell.Millimeter) {
    c.SetzeStiftfarbe(farben::Hellcyan);
    Gitterlinien(k, true);
    c.SetzeStiftfarbe(farben::Cyan);
    Gitterlinien(k, false);
  }
  c.SetzeStiftfarbe(farben::Schwarz);
}

void Sichtachsen(Zeichenkontext& k, const std::vector<QRect>& frei) {
  Canvas& c = k.canvas;
  const Achsenlage lage = Sichtachsenlage(k.Abbildung, k.Boxbreite, k.Boxhoehe);
  c.SetzeStiftfarbe(farben::Schwarz);
  Pfeil(c, PfeilanfangX, lage.zeile, k.Boxbreite - PfeilendeX, lage.zeile);
  c.TextOut(k.Boxbreite - 30, lage.zeile + 10, QStringLiteral("x"));
  Pfeil(c, lage.spalte, k.Boxhoehe - PfeilendeY, lage.spalte, PfeilendeY);
  // The letter gives way to the formula line where the axis runs through it.
  const QString y = QStringLiteral("y");
  if (!Verdeckt(c, {lage.spalte - 15, 10}, y, {lage.spalte - 15, 10}, {lage.spalte - 15, 10}, frei))
    c.TextOut(lage.spalte - 15, 10, y);
  if (k.ZahlenGewuenscht) Zahlen(k, lage, frei);
}

}  // namespace lumora::plot
