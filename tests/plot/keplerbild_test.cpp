// SPDX-License-Identifier: GPL-3.0-or-later
// The Kepler construction as it lands in Puffer, its result values and the
// value table, at the start positions of the defined window size.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

#include "formula/formula.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/keplerbild.h"
#include "plot/parabel.h"
#include "tests/gemeinsam/modellprobe.h"
#include "toolkit/canvas.h"

namespace lumora::plot {
namespace {

namespace m = lumora::model;
using namespace lumora::probe;

constexpr int V = Versatz;

class KeplerbildPixel : public ::testing::Test {
 protected:
  void SetUp() override {
    formula::FormelZuruecksetzen();
    modell = lumora::probe::Startmodell();
  }

  void Setze(m::Punkt a, m::Punkt b, m::Punkt mitte) {
    modell.Punkte[1] = a;
    modell.Punkte[2] = b;
    modell.Punkte[3] = mitte;
  }

  void Zeichnen(bool ergebnisse = true) {
    puffer.SetzeGroesse(Breite, Hoehe);
    const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, true, ergebnisse};
    bild = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung);
  }

  QRgb Pixel(int x, int y) const { return puffer.Bild().pixel(x, y); }

  int Anzahl(QRgb farbe, QRect bereich) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) n += Pixel(x, y) == farbe;
    return n;
  }
  int Anzahl(QRgb farbe) const { return Anzahl(farbe, puffer.Bild().rect()); }

  // Text is smoothed, so its pixels are counted by shade, not by exact colour.
  template <typename Art>
  int Textpixel(Art art, QRect bereich) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) n += art(Pixel(x, y));
    return n;
  }
  static bool Dunkel(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }
  static bool Roetlich(QRgb p) { return qRed(p) > 160 && qGreen(p) < 140 && qBlue(p) < 140; }

  m::Modell modell;
  numerik::Funktionsrechnung rechnung;
  Bild bild;  // the last one drawn
  toolkit::Bitmap puffer;
};

TEST_F(KeplerbildPixel, TheStartSetsTheAuxiliaryPoints) {
  Zeichnen();
  EXPECT_EQ(m::Achsenzeile(modell.Faktor), 531);
  EXPECT_EQ(bild.Versatz, V);
  const std::array<std::array<int, 2>, 4> erwartet{{{149, 380}, {512, 314}, {149, 531}, {512, 531}}};
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(bild.Punkte[5 + i].x, erwartet[i][0]) << "entry " << 5 + i;
    EXPECT_EQ(bild.Punkte[5 + i].y, erwartet[i][1]) << "entry " << 5 + i;
  }
}

// Computing the picture reads the model and nothing else: the same state
// gives the same picture, and D, E, F, G and the shift come back in it.
TEST_F(KeplerbildPixel, ComputingTwiceGivesTheSamePictureAndLeavesTheModel) {
  const m::Modell vorher = modell;
  Zeichnen();
  const Bild erstes = bild;
  const QImage erstesBild = puffer.Bild().copy();
  Zeichnen();
  EXPECT_EQ(bild, erstes);
  EXPECT_EQ(puffer.Bild(), erstesBild);
  EXPECT_EQ(modell, vorher);
  EXPECT_EQ(modell.Versatz, 0);
  EXPECT_EQ(modell.Punkte[5], m::Punkt{});
  EXPECT_EQ(erstes.Texte.Formel.left(4), QStringLiteral("Y = "));
  EXPECT_EQ(erstes.Texte.Ergebnisse.size(), 3u);
}

TEST_F(KeplerbildPixel, TheStartsMarkers) {
  Zeichnen();
  // Red for A, B, M; yellow for D, E, F, G (screen x = stored x + 50).
  for (auto [x, y] : {std::pair{149, 231}, {512, 165}, {331, 347}}) EXPECT_EQ(Pixel(x + V, y), Rot) << x;
  for (auto [x, y] : {std::pair{149, 380}, {512, 314}, {149, 531}, {512, 531}})
    EXPECT_EQ(Pixel(x + V, y), Gelb) << x << "," << y;
  // Black outline and a letter at the lower right of each marker.
  EXPECT_EQ(Pixel(199, 227), Schwarz);
  EXPECT_GT(Textpixel(Dunkel, QRect(203, 235, 12, 15)), 5);  // "A"
  EXPECT_GT(Textpixel(Dunkel, QRect(385, 351, 12, 15)), 5);  // "C" for M
}

TEST_F(KeplerbildPixel, TheStartsChordParallelAndVerticalsAreRed) {
  Zeichnen();
  EXPECT_GT(Anzahl(Rot, QRect(380, 196, 1, 5)), 0);  // chord A-B
  EXPECT_EQ(Anzahl(Rot, QRect(380, 100, 1, 90)), 0);
  EXPECT_GT(Anzahl(Rot, QRect(290, 361, 1, 5)), 0);                       // D-E through M
  for (int y : {260, 300, 450, 500}) EXPECT_EQ(Pixel(199, y), Rot) << y;  // A-F
  for (int y : {200, 250, 420, 500}) EXPECT_EQ(Pixel(562, y), Rot) << y;  // B-G
  // M below the chord's middle: no black sides above A and B.
  EXPECT_EQ(Pixel(199, 207), Weiss);
  EXPECT_EQ(Pixel(562, 140), Weiss);
}

TEST_F(KeplerbildPixel, BlackSidesWhenMIsAboveTheChordsMiddle) {
  modell.Punkte[3].y = 150;  // chord's middle row is 198
  Zeichnen();
  EXPECT_EQ(bild.Punkte[5].y, 183);
  EXPECT_EQ(bild.Punkte[6].y, 117);
  EXPECT_EQ(Pixel(199, 207), Schwarz);  // A-D
  EXPECT_EQ(Pixel(562, 140), Schwarz);  // B-E
  EXPECT_EQ(Pixel(199, 300), Rot);      // the vertical to F stays red
}

TEST_F(KeplerbildPixel, BlackSidesBelowTheAxis) {
  Setze({149, 500}, {512, 500}, {331, 600});  // D and E below the x axis
  Zeichnen();
  EXPECT_EQ(bild.Punkte[5].y, 600);
  EXPECT_EQ(Pixel(199, 560), Schwarz);  // D-F
  EXPECT_EQ(Pixel(562, 560), Schwarz);  // E-G
}

TEST_F(KeplerbildPixel, ShadingInsideAndNotOutside) {
  Zeichnen();
  // Shading columns: stored 159, 169, ... 509, screen 209 ... 559.
  for (int y : {530, 500, 450, 400}) EXPECT_EQ(Pixel(379, y), Gelb) << y;
  EXPECT_EQ(Pixel(559, 500), Gelb);
  EXPECT_EQ(Pixel(209, 500), Gelb);
  EXPECT_EQ(Pixel(380, 450), Weiss);    // between two lines
  EXPECT_EQ(Pixel(379, 300), Weiss);    // above the parabola
  EXPECT_EQ(Pixel(189, 500), Weiss);    // left of A
  EXPECT_EQ(Pixel(569, 500), Weiss);    // right of B
  EXPECT_EQ(Pixel(379, 531), Schwarz);  // the axis itself is not shaded
  // The line stops just below the display parabola: at stored x 429 it is at
  // row 531 - 50 * 4.9145 = 285.3, so 285 is the end point, not drawn.
  int oben = -1;
  for (int y = 0; y < Hoehe && oben < 0; ++y)
    if (Pixel(479, y) == Gelb) oben = y;
  EXPECT_EQ(oben, 286);
}

TEST_F(KeplerbildPixel, BlueCurveThroughThePoints) {
  Zeichnen();
  EXPECT_GT(Anzahl(Blau), 400);
  // The parabola passes A (199, 231) and B (562, 165): blue next to the markers.
  EXPECT_GT(Anzahl(Blau, QRect(190, 222, 4, 20)), 0);
  EXPECT_GT(Anzahl(Blau, QRect(568, 140, 4, 20)), 0);
  EXPECT_EQ(Anzahl(Blau, QRect(380, 400, 100, 100)), 0);  // nothing below it
}

// Rows more than 100 beyond the box are reached by a pen move: the segment out
// of the range is left out, the one coming back into it is drawn.
TEST_F(KeplerbildPixel, TheCurveJumpsOutsideTheRange) {
  Setze({149, 200}, {157, 200}, {153, 10});  // row = 10 + 11.875 dx^2 around screen column 203
  Zeichnen();
  EXPECT_GT(Anzahl(Blau, QRect(196, 600, 1, 61)), 0);  // from (194, 972) back to (196, 592)
  EXPECT_EQ(Anzahl(Blau, QRect(210, 600, 1, 61)), 0);  // (210, 592) to (212, 972) is a move
}

TEST_F(KeplerbildPixel, TooCloseTogetherNoParabola) {
  Setze({149, 231}, {154, 231}, {151, 347});
  Zeichnen();
  EXPECT_EQ(Anzahl(Blau), 0);
  EXPECT_EQ(Anzahl(Gelb, QRect(208, 0, 40, Hoehe)), 0);      // no shading beyond the markers
  EXPECT_EQ(Anzahl(Weiss, QRect(0, 0, 300, 75)), 300 * 75);  // no "Y = " and no results
  // The construction is still there.
  EXPECT_EQ(Pixel(199, 400), Rot);
  EXPECT_EQ(Pixel(199, 231), Rot);
  EXPECT_EQ(Pixel(199, 531), Gelb);

  Setze({149, 231}, {155, 231}, {152, 347});  // six apart: drawn
  Zeichnen();
  EXPECT_GT(Anzahl(Blau), 0);
}

TEST_F(KeplerbildPixel, SixToTenApartOneShadingLine) {
  Setze({149, 231}, {157, 231}, {153, 347});
  Zeichnen();
  // The one line stands at stored 159 (screen 209), beyond B.
  EXPECT_EQ(Pixel(209, 500), Gelb);
  EXPECT_EQ(Pixel(209, 400), Gelb);
  EXPECT_EQ(Anzahl(Gelb, QRect(213, 0, 60, Hoehe)), 0);
  EXPECT_EQ(Anzahl(Gelb, QRect(190, 360, 30, 160)), Anzahl(Gelb, QRect(209, 360, 1, 160)));
}

TEST_F(KeplerbildPixel, ResultLinesOnlyWhenWanted) {
  Zeichnen(true);
  EXPECT_GT(Textpixel(Roetlich, QRect(10, 10, 250, 14)), 50);  // "Y = ..." in red
  for (int y : {26, 42, 58}) EXPECT_GT(Textpixel(Dunkel, QRect(10, y, 150, 14)), 50) << y;

  Zeichnen(false);  // the blue curve runs through this corner, nothing else does
  EXPECT_EQ(Textpixel(Roetlich, QRect(0, 0, 300, 75)), 0);
  EXPECT_EQ(Textpixel(Dunkel, QRect(0, 0, 300, 75)), 0);
}

TEST_F(KeplerbildPixel, NoAreaNoErrorLine) {
  Setze({149, 531}, {512, 531}, {330, 531});
  Zeichnen(true);
  EXPECT_GT(Textpixel(Roetlich, QRect(10, 10, 40, 14)), 10);  // "Y = " alone
  EXPECT_EQ(Textpixel(Roetlich, QRect(50, 10, 200, 14)), 0);
  EXPECT_GT(Textpixel(Dunkel, QRect(10, 26, 150, 14)), 50);
  EXPECT_GT(Textpixel(Dunkel, QRect(10, 42, 150, 14)), 50);
  EXPECT_EQ(Anzahl(Weiss, QRect(0, 56, 300, 18)), 300 * 18);
}

TEST_F(KeplerbildPixel, WithoutAxesTheBaseLineFG) {
  modell.Koordinatensystem = false;
  Zeichnen();
  EXPECT_EQ(Pixel(300, 531), Schwarz);                      // F-G
  EXPECT_EQ(Pixel(100, 531), Weiss);                        // no x axis
  EXPECT_EQ(Pixel(381, 100), Weiss);                        // no y axis
  EXPECT_EQ(Anzahl(Schwarz, QRect(600, 531, 220, 30)), 0);  // no "x", no numbers
}

TEST_F(KeplerbildPixel, TheValueTableAfterTheRepaint) {
  Zeichnen(true);

  const std::array<std::array<const char*, 9>, 5> erwartet{{
      {"A", "-3,64", "6", "F", "-3,64", "0", "", "", ""},
      {"B", "3,62", "7,32", "G", "3,62", "0", "", "", ""},
      {"C", "0", "3,68", "", "", "", "", "", ""},
      {"D", "-3,64", "3,02", "", "", "", "", "", ""},
      {"E", "3,62", "4,34", "", "", "", "", "", ""},
  }};
  for (int zeile = 1; zeile <= 6; ++zeile) {
    for (int spalte = 0; spalte < 10; ++spalte) {
      const bool darin = zeile <= 5 && spalte < 9;
      EXPECT_EQ(Tabellenzelle(bild, spalte, zeile),
                !darin ? QString()
                       : QString::fromLatin1(
                             erwartet[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)]))
          << spalte << "," << zeile;
    }
  }
}

// The texts a repaint records for telling the picture in words: the user
// points as the table writes them, and the result lines it wrote.
TEST_F(KeplerbildPixel, PictureTextsAsWritten) {
  struct Fall {
    const char* was;
    m::Punkt A, B, M;
    bool ergebnisse;
    std::array<const char*, 3> zeilen;
  };
  const Fall faelle[] = {
      {"start",
       {149, 231},
       {512, 165},
       {331, 347},
       true,
       {"Fassregel A = 33,9195", "Flächeninhalt A = 33,9195", "Fehler = 0 %"}},
      {"B left of A",
       {512, 165},
       {149, 231},
       {331, 347},
       true,
       {"Fassregel A = 33,9195", "Flächeninhalt A = 33,9195", "Fehler = 0 %"}},
      {"M on the other pixel of the middle",
       {149, 231},
       {512, 165},
       {330, 347},
       true,
       {"Fassregel A = 33,9371", "Flächeninhalt A = 33,9371", "Fehler = 0 %"}},
      {"results switched off", {149, 231}, {512, 165}, {331, 347}, false, {"", "", ""}},
      {"A and B too close for a parabola", {149, 231}, {154, 165}, {151, 347}, true, {"", "", ""}},
      {"no area, no error line",
       {149, 531},
       {512, 531},
       {330, 531},
       true,
       {"Fassregel A = 0", "Flächeninhalt A = 0", ""}},
  };
  for (const Fall& f : faelle) {
    Setze(f.A, f.B, f.M);
    puffer.SetzeGroesse(Breite, Hoehe);
    const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, true, f.ergebnisse};
    const Bildtexte texte = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung).Texte;
    ASSERT_EQ(texte.Punkte.size(), 3u) << f.was;
    EXPECT_EQ(texte.Punkte[0].Buchstabe, QStringLiteral("A"));
    EXPECT_EQ(texte.Punkte[2].Buchstabe, QStringLiteral("C"));
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(texte.Ergebniszeilen[i], QString::fromUtf8(f.zeilen[i])) << f.was << " line " << i;
  }
  // The coordinates are the value table's texts.
  Setze({149, 231}, {512, 165}, {331, 347});
  puffer.SetzeGroesse(Breite, Hoehe);
  const Bild mitTabelle =
      Darstellungx(puffer.Leinwand(), Flaeche{Breite, Hoehe, Breite, Hoehe, true, true}, modell, rechnung);
  for (int zeile = 1; zeile <= 3; ++zeile) {
    const Punkttext& p = mitTabelle.Texte.Punkte[static_cast<std::size_t>(zeile - 1)];
    EXPECT_EQ(p.Buchstabe, Tabellenzelle(mitTabelle, 0, zeile));
    EXPECT_EQ(p.X, Tabellenzelle(mitTabelle, 1, zeile));
    EXPECT_EQ(p.Y, Tabellenzelle(mitTabelle, 2, zeile));
  }
}

// Parabel on its own with two equal arguments: the message, nothing else.
TEST_F(KeplerbildPixel, EqualArgumentsMessage) {
  Setze({149, 231}, {512, 165}, {149, 347});
  puffer.SetzeGroesse(Breite, Hoehe);
  toolkit::Canvas& canvas = puffer.Leinwand();
  canvas.SetzeSchrift(QStringLiteral("Verdana"), 10);
  Zeichenkontext k{canvas, modell, rechnung, Breite, Hoehe, Breite, Hoehe, 331, 381, 531, true, true};
  k.Punkte = modell.Punkte;
  Parabelergebnis ergebnis;
  ergebnis.Koeffizienten.fill(7);
  ergebnis.Parabelformel = "vorher";
  Parabel(k, ergebnis);
  for (double c : ergebnis.Koeffizienten) EXPECT_EQ(c, 0.0);
  EXPECT_EQ(ergebnis.Parabelformel, "vorher");
  EXPECT_EQ(Anzahl(Blau), 0);
  EXPECT_EQ(Anzahl(Rot), 0);
  EXPECT_GT(Textpixel(Dunkel, QRect(10, 10, 250, 14)), 100);
}

struct Ergebnisfall {
  const char* name;
  m::Punkt a, b, mitte;
  double flaeche;  // R and Q alike: the rule is exact for a parabola
  bool mitFehler;
  std::array<const char*, 3> zeilen;
};

// The exact area under the parabola through the three points, from the
// Lagrange form in exact fractions. The rule gives it too, whatever the order
// of A and B and wherever M lies between the middle's two pixels.
// clang-format off
const Ergebnisfall Ergebnisfaelle[] = {
    {"Startlage", {149, 231}, {512, 165}, {331, 347}, 1396719819.0 / 41177500, true,
     {"Fassregel A = 33,9195", "Flächeninhalt A = 33,9195", "Fehler = 0 %"}},
    {"MInDerMitte", {149, 231}, {512, 165}, {330, 347}, 33.93709060773481, true,
     {"Fassregel A = 33,9371", "Flächeninhalt A = 33,9371", "Fehler = 0 %"}},
    {"BLinksVonA", {512, 165}, {149, 231}, {331, 347}, 1396719819.0 / 41177500, true,
     {"Fassregel A = 33,9195", "Flächeninhalt A = 33,9195", "Fehler = 0 %"}},
    {"WaagerechtAufHoeheZwei", {149, 431}, {512, 431}, {330, 431}, 14.52, true,
     {"Fassregel A = 14,52", "Flächeninhalt A = 14,52", "Fehler = 0 %"}},
    {"AufDerXAchse", {149, 531}, {512, 531}, {330, 531}, 0, false,
     {"Fassregel A = 0", "Flächeninhalt A = 0", ""}},
};
// clang-format on

class Ergebnisse : public ::testing::TestWithParam<Ergebnisfall> {};

TEST_P(Ergebnisse, RQAndError) {
  const Ergebnisfall& f = GetParam();
  const auto ux = [](const m::Punkt& p) { return (p.x - 331) / 50.0; };
  const auto uy = [](const m::Punkt& p) { return (531 - p.y) / 50.0; };
  const std::vector<double> X{ux(f.a), ux(f.b), ux(f.mitte)};
  const std::vector<double> Y{uy(f.a), uy(f.b), uy(f.mitte)};
  const Parabelrechnung p = Parabelberechnung(X, Y);
  const auto w =
      numerik::FassregelAnParabel({p.Genau[0], p.Genau[1], p.Genau[2]}, {X[0], Y[0]}, {X[1], Y[1]});
  EXPECT_NEAR(w.R, f.flaeche, 1e-12);
  EXPECT_NEAR(w.Q, f.flaeche, 1e-12);
  ASSERT_EQ(w.Fehler.has_value(), f.mitFehler);
  if (f.mitFehler) {
    EXPECT_NEAR(*w.Fehler, 0, 1e-10);
  }
  const auto zeilen = Ergebniszeilen(w);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(zeilen[i], QString::fromUtf8(f.zeilen[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Lagen, Ergebnisse, ::testing::ValuesIn(Ergebnisfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Konstruktion, TheChordsMiddleRoundsTowardZero) {
  // (A.y + B.y) div 2 truncates toward zero, also for rows above the box.
  const Hilfspunkte h = Konstruktion({10, -5}, {20, -2}, {15, 4}, 300);
  EXPECT_EQ(h.D.x, 10);
  EXPECT_EQ(h.D.y, -5 + (4 - (-3)));
  EXPECT_EQ(h.E.y, -2 + (4 - (-3)));
  EXPECT_EQ(h.F.y, 300);
  EXPECT_EQ(h.G.x, 20);
}

}  // namespace
}  // namespace lumora::plot
