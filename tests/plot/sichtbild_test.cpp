// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's picture in a view of its own: every piece placed
// through the view's mapping, the axes held at the border when they lie
// outside, ticks at the chooser's steps, and the fixed frame's picture
// unchanged by a view that is set and then dropped.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>
#include <vector>

#include "formula/formula.h"
#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/bildexport.h"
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

  void Zeichnen(const char* formel, double a, double b, int n = 1, double verhaeltnis = 1) {
    modell.Funktionstext = formel;
    modell.StelleA = a;
    modell.StelleB = b;
    modell.Teilintervalle = n;
    puffer.SetzeGroesse(Breite, Hoehe, verhaeltnis);
    const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, zahlen, ergebnisse};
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
  bool zahlen = true;
  bool ergebnisse = false;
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

// On a scaled screen or in a scaled export the curve is sampled at every
// device column: a spike a hundredth of a column wide, halfway between two
// logical columns, reaches up to its top there and is missed at ratio 1.
TEST_F(Sichtbild, SamplingFollowsTheDevicePixels) {
  modell.Sicht = m::Ausschnitt{0, Breite, -1, 2};  // one unit a logical column
  const char* spitze = "EHOCH(0-((X-400,5)*100)^2)";
  const auto blauOben = [&](int verhaeltnis) {
    // Device pixels of the curve in columns 398 to 403, between y = 0,2 and 0,8.
    const m::Abbildung abb = bild.Abbildung;
    return Anzahl(Blau, QRect(398 * verhaeltnis, abb.y.Pixel(0.8) * verhaeltnis, 6 * verhaeltnis,
                              (abb.y.Pixel(0.2) - abb.y.Pixel(0.8)) * verhaeltnis));
  };
  Zeichnen(spitze, 100, 101, 1, 2);
  EXPECT_GT(blauOben(2), 0) << "the spike is missing at ratio 2";
  Zeichnen(spitze, 100, 101, 1, 1);
  EXPECT_EQ(blauOben(1), 0) << "at ratio 1 no sample lies on the spike";
  // An export at twice the resolution is sampled as finely.
  const QImage doppelt =
      lumora::plot::Rasterbild(modell, Flaeche{Breite, Hoehe, Breite, Hoehe, zahlen, ergebnisse}, 2);
  const m::Abbildung abb = bild.Abbildung;
  int blau = 0;
  for (int y = abb.y.Pixel(0.8) * 2; y < abb.y.Pixel(0.2) * 2; ++y)
    for (int x = 398 * 2; x < 404 * 2; ++x) blau += doppelt.pixel(x, y) == Blau;
  EXPECT_GT(blau, 0) << "the spike is missing in the export at 2";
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

// An axis held along the left or the top border puts its numbers into the
// corner where the formula and the result lines stand: a number that would
// run into them is left out with its tick, so the lines read as without
// numbers; the other numbers stay.
TEST_F(Sichtbild, AxisNumbersKeepClearOfTheTextLines) {
  const m::Ausschnitt faelle[] = {
      {10, 12, 5, 7},       // the y axis along the left border, a tick at row 66
      {-12, -10, -7, -5},   // the x axis along the top border, through the formula line
      {-0.05, 2, -1, 1.1},  // the y axis inside, in the text's columns
  };
  ergebnisse = true;
  for (const m::Ausschnitt& sicht : faelle) {
    // The axis letter y, with or without numbers, stays out of the lines too.
    modell.Sicht = sicht;
    zahlen = false;
    Zeichnen("X*X", 20, 21);
    const QImage mitBuchstabe = puffer.Bild().copy();
    modell.Koordinatensystem = false;
    Zeichnen("X*X", 20, 21);
    modell.Koordinatensystem = true;
    const QRect formel(QPoint(10, 10),
                       QSize(puffer.Leinwand().Textbreite(bild.Texte.Formel), puffer.Leinwand().Texthoehe()));
    const int achse = Sichtachsenlage(bild.Abbildung, Breite, Hoehe).spalte;
    int buchstabe = 0;
    for (int yy = formel.top(); yy <= formel.bottom(); ++yy)
      for (int x = formel.left(); x <= formel.right(); ++x)
        buchstabe += std::abs(x - achse) > 5 && mitBuchstabe.pixel(x, yy) != Pixel(x, yy);
    EXPECT_EQ(buchstabe, 0) << "the letter y in the formula line";

    SCOPED_TRACE(sicht.xmin);
    modell.Sicht = sicht;
    zahlen = false;
    Zeichnen("X*X", 20, 21);
    const QImage ohne = puffer.Bild().copy();
    zahlen = true;
    Zeichnen("X*X", 20, 21);
    ASSERT_EQ(bild.Texte.Ergebniszeilen.size(), 5u);
    std::vector<QRect> texte{QRect(QPoint(10, 10), QSize(puffer.Leinwand().Textbreite(bild.Texte.Formel),
                                                         puffer.Leinwand().Texthoehe()))};
    for (std::size_t i = 0; i < bild.Texte.Ergebniszeilen.size(); ++i) {
      texte.emplace_back(
          QPoint(10, 26 + 16 * static_cast<int>(i)),
          QSize(puffer.Leinwand().Textbreite(bild.Texte.Ergebniszeilen[i]), puffer.Leinwand().Texthoehe()));
    }
    int verschieden = 0;
    for (const QRect& r : texte)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) verschieden += Pixel(x, y) != ohne.pixel(x, y);
    EXPECT_EQ(verschieden, 0);
    // Numbers elsewhere are drawn.
    int anderswo = 0;
    for (int y = 0; y < Hoehe; ++y)
      for (int x = 0; x < Breite; ++x) anderswo += Pixel(x, y) != ohne.pixel(x, y);
    EXPECT_GT(anderswo, 100);
  }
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
