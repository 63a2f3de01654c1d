// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's picture in a view of its own: every piece placed
// through the view's mapping, the axes held at the border when they lie
// outside, ticks at the chooser's steps, and the fixed frame's picture
// unchanged by a view that is set and then dropped.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>

#include "formula/formula.h"
#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/sichtachsen.h"
#include "toolkit/canvas.h"
#include "toolkit/stringgrid.h"

namespace lumora::plot {
namespace {

namespace m = lumora::model;

constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Rot = qRgb(255, 0, 0);
constexpr QRgb Blau = qRgb(0, 0, 255);
constexpr QRgb Gelb = qRgb(255, 255, 0);

constexpr int Breite = 826;
constexpr int Hoehe = 661;

class Sichtbild : public ::testing::Test {
 protected:
  void SetUp() override {
    formula::FormelZuruecksetzen();
    modell.Modulnummer = m::Funktionsmodul;
    modell.Punktanzahl = 2;
    modell.Faktor = 661.0 / 400.0;
    modell.Koordinatensystem = true;
  }

  void Zeichnen(const char* formel, double a, double b, int n = 1) {
    modell.Funktionstext = formel;
    modell.StelleA = a;
    modell.StelleB = b;
    modell.Teilintervalle = n;
    puffer.SetzeGroesse(Breite, Hoehe);
    const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, true, false};
    bild = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung);
  }
  QRgb Pixel(int x, int y) const { return puffer.Bild().pixel(x, y); }
  bool Nahe(QRgb farbe, int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (QRect(0, 0, Breite, Hoehe).contains(x + dx, y + dy) && Pixel(x + dx, y + dy) == farbe)
          return true;
    return false;
  }
  int Anzahl(QRgb farbe, QRect bereich) const {
    int z = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) z += Pixel(x, y) == farbe;
    return z;
  }

  m::Modell modell;
  numerik::Funktionsrechnung rechnung;
  toolkit::Bitmap puffer;
  Bild bild;
};

TEST_F(Sichtbild, EveryPieceFollowsTheViewsMapping) {
  modell.Sicht = m::Ausschnitt{0, 1, 0, 1};
  Zeichnen("X*X", 0.25, 0.75, 2);
  const m::Abbildung abb = m::AbbildungFuer(*modell.Sicht, Breite, Hoehe, false);
  EXPECT_EQ(bild.Abbildung, abb);
  // The curve along the whole box, A, B and C on it in red.
  for (const double x : {0.05, 0.2, 0.5, 0.9}) {
    EXPECT_TRUE(Nahe(Blau, abb.x.Pixel(x), abb.y.Pixel(x * x)) ||
                Nahe(Rot, abb.x.Pixel(x), abb.y.Pixel(x * x)))
        << x;
  }
  for (const int slot : {m::SlotA, m::SlotB}) {
    const m::Punkt p = bild.Punkte[static_cast<std::size_t>(slot)];
    const double x = slot == m::SlotA ? 0.25 : 0.75;
    EXPECT_EQ(p.x + bild.Versatz, abb.x.Pixel(x));
    EXPECT_EQ(p.y, abb.y.Pixel(x * x));
    EXPECT_EQ(Pixel(p.x + bild.Versatz, p.y), Rot);
  }
  // The shading between A and B reaches from the x axis (at the bottom
  // border) up to f.
  const int mitte = abb.x.Pixel(0.5);
  EXPECT_GT(Anzahl(Gelb, QRect(mitte - 10, abb.y.Pixel(0.2), 20, abb.y.Pixel(0.02) - abb.y.Pixel(0.2))), 0);
}

TEST_F(Sichtbild, AxesOutsideTheViewRunAlongTheBorder) {
  struct Fall {
    m::Ausschnitt sicht;
    int zeile, spalte;  // where the axes are drawn
  };
  const Fall faelle[] = {
      {{-1, 1, -1, 1}, Hoehe / 2, Breite / 2},  // both inside, in the middle
      {{10, 12, 5, 7}, Hoehe - 20, 60},         // both beyond the bottom and left
      {{-12, -10, -7, -5}, 1, Breite - 2},      // beyond the top and right
  };
  // Inside, however near the border, an axis keeps its place.
  const m::Abbildung nahe = m::AbbildungFuer({-0.2, 4.2, -0.4, 7.8}, Breite, Hoehe, false);
  const Achsenlage amRand = Sichtachsenlage(nahe, Breite, Hoehe);
  EXPECT_EQ(amRand.spalte, nahe.x.Pixel(0));
  EXPECT_EQ(amRand.zeile, nahe.y.Pixel(0));
  EXPECT_LT(amRand.spalte, 60);
  for (const Fall& f : faelle) {
    const Achsenlage lage = Sichtachsenlage(m::AbbildungFuer(f.sicht, Breite, Hoehe, false), Breite, Hoehe);
    EXPECT_EQ(lage.zeile, f.zeile) << f.sicht.xmin;
    EXPECT_EQ(lage.spalte, f.spalte) << f.sicht.xmin;
  }
  // Drawn there, with numbers beside them.
  modell.Sicht = m::Ausschnitt{10, 12, 5, 7};
  Zeichnen("X", 20, 21);  // A, B and the shading right of the view
  EXPECT_EQ(Pixel(400, Hoehe - 20), Schwarz);
  EXPECT_EQ(Pixel(60, 300), Schwarz);
  const m::Abbildung abb = bild.Abbildung;
  // A tick at x = 11 on the x axis: the step for 413 pixels per unit is 0,1.
  EXPECT_EQ(Pixel(abb.x.Pixel(11.0), Hoehe - 20 - 3), Schwarz);
  EXPECT_EQ(Pixel(abb.x.Pixel(11.05), Hoehe - 20 - 3), qRgb(255, 255, 255));
}

TEST_F(Sichtbild, AViewDroppedGivesTheFixedFramesPictureBack) {
  Zeichnen("SIN(X)", -2, 2, 4);
  const QImage fest = puffer.Bild().copy();
  const Bild festBild = bild;
  modell.Gitter = false;
  modell.Sicht = m::Ausschnitt{-0.5, 0.5, -0.5, 0.5};
  Zeichnen("SIN(X)", -2, 2, 4);
  EXPECT_NE(puffer.Bild(), fest);
  modell.Sicht.reset();
  Zeichnen("SIN(X)", -2, 2, 4);
  EXPECT_EQ(puffer.Bild(), fest);
  EXPECT_EQ(bild, festBild);
  EXPECT_EQ(bild.Abbildung, m::Standardabbildung(381, 531));
}

TEST_F(Sichtbild, GridsFollowTheTickSteps) {
  modell.Gitter = true;
  modell.Koordinatensystem = false;
  modell.Sicht = m::Ausschnitt{0, 8.26, 0, 6.61};  // 100 pixels per unit: step 0,5
  Zeichnen("0", 1, 2);
  const m::Abbildung abb = bild.Abbildung;
  const QRgb weiss = qRgb(255, 255, 255);
  // Dotted lines at every 0,5, none between.
  for (const double x : {1.0, 2.5, 4.0}) {
    const int spalte = abb.x.Pixel(x);
    EXPECT_GT(Hoehe - 40 - Anzahl(weiss, QRect(spalte, 20, 1, Hoehe - 40)), 50) << x;
  }
  for (const double x : {1.25, 2.75}) EXPECT_EQ(Anzahl(weiss, QRect(abb.x.Pixel(x), 20, 1, 200)), 200) << x;
}

}  // namespace
}  // namespace lumora::plot
