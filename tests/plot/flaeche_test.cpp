// SPDX-License-Identifier: GPL-3.0-or-later
// The plot surface: number format, shift, arrowheads, axes with letters and
// numbers, and the grids, read back from the pixels of the bitmap.
#include <gtest/gtest.h>

#include <QRect>
#include <string>

#include "model/model.h"
#include "plot/darstellungx.h"

namespace m = lumora::model;
using namespace lumora::plot;
using lumora::toolkit::Bitmap;

namespace {

struct ZahltextFall {
  double wert;
  int breite;
  int dezimalen;
  const char* text;
};

TEST(Zahltext, FormatsWithCommaAndWithoutTrailingZeros) {
  // clang-format off
  const ZahltextFall faelle[] = {
      {2.5, 1, 4, "2,5"},
      {3, 1, 4, "3"},
      {100, 1, 4, "100"},
      {-0.00004, 1, 4, "0"},
      {-1.25, 1, 5, "-1,25"},
      {0.5, 2, 20, "0,5"},
      {0.00005, 1, 4, "0,0001"},       // half up at the last digit shown
      {-0.00005, 1, 4, "-0,0001"},     // away from zero
      {0.99996, 1, 4, "1"},
      {1234.56789, 1, 6, "1234,56789"},
      {0, 1, 4, "0"},
      {-0.0, 1, 4, "0"},
      {7, 3, 0, "  7"},
      {10, 1, 0, "10"},
      {-3.10, 1, 5, "-3,1"},
      // The 18 significant digits decide: 0.1 is 0.1000000000000000055511...,
      // whose 18th digit rounds up to 6.
      {0.1, 2, 20, "0,100000000000000006"},
      {1.0 / 3.0, 2, 20, "0,333333333333333315"},
      // Positions beyond the 18th significant digit are zeros.
      {123456789.123456789, 2, 20, "123456789,123456791"},
      {1e20, 1, 2, "100000000000000000000"},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Zahltext(f.wert, f.breite, f.dezimalen), f.text) << f.wert << " " << f.dezimalen;
}

TEST(Zahltext, NeverMinusZeroNeverTrailingCommaOrZero) {
  for (double w : {-1e-9, -0.000049, -0.4, 0.4, 1.0, -10.0, 0.10, -2.000001}) {
    const std::string t = Zahltext(w, 1, 4);
    EXPECT_NE(t, "-0");
    EXPECT_NE(t.back(), ',');
    if (t.find(',') != std::string::npos) {
      EXPECT_NE(t.back(), '0') << t;
    }
  }
}

struct RechenwertFall {
  double wert;
  int dezimalen;
  const char* text;  // Windows-1252
};

TEST(Rechenwerttext, FifteenDigitsThenDecimalsOrAPowerOfTen) {
  // clang-format off
  const RechenwertFall faelle[] = {
      // 2,00005 is 2,0000499999999999... as a double: 15 digits make it
      // 2,00005, which rounds up at the 4th decimal as the reader expects.
      {2.00005, 4, "2,0001"},
      {-2.00005, 4, "-2,0001"},
      {2.00004999, 4, "2"},
      {1.0 / 3.0, 4, "0,3333"},
      {2.0943951023931953, 4, "2,0944"},
      {0.1 + 0.2, 20, "0,3"},                      // 0,300000000000000044... has 15 digits 0,3
      {1.0 / 3.0, 20, "0,333333333333333"},
      {123456789.123456789, 20, "123456789,123457"},
      {0, 4, "0"},
      {-0.0, 4, "0"},
      {0.0001, 4, "0,0001"},                       // the smallest without a power
      {-0.00015, 6, "-0,00015"},
      {999999999999999.0, 4, "999999999999999"},   // the largest without a power
      // From 10^15 on and below 10^-4: at most 6 digits and a power of ten.
      {1e15, 4, "1\xB7" "10^15"},
      {4.6224e43, 4, "4,6224\xB7" "10^43"},
      {-4.6224e43, 4, "-4,6224\xB7" "10^43"},
      {1.23456789e-7, 4, "1,23457\xB7" "10^-7"},
      {-1.23456789e-7, 6, "-1,23457\xB7" "10^-7"},
      {0.00009, 4, "9\xB7" "10^-5"},
      {3.0000004e20, 4, "3\xB7" "10^20"},
      {9.9999996e20, 4, "1\xB7" "10^21"},        // the carry raises the power
      {1.5e-300, 4, "1,5\xB7" "10^-300"},
      {4.9406564584124654e-324, 4, "4,94066\xB7" "10^-324"},
      {1.7976931348623157e308, 4, "1,79769\xB7" "10^308"},
      // A value that rounds to 10^15 only at the 15th digit is written as one.
      {999999999999999.9, 4, "1\xB7" "10^15"},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(Rechenwerttext(f.wert, f.dezimalen), f.text) << f.wert;
}

TEST(Rechenwerttext, NeverMoreThanFifteenSignificantDigits) {
  for (const double w : {0.1, 2.0 / 3.0, 1e14 / 3.0, 12345.678901234567, -98765.4321098765, 7.0 / 9.0}) {
    for (const int dezimalen : {4, 5, 6, 20}) {
      const std::string t = Rechenwerttext(w, dezimalen);
      int ziffern = 0;
      bool begonnen = false;
      for (const char c : t) {
        if (c >= '1' && c <= '9') begonnen = true;
        if (begonnen && c >= '0' && c <= '9') ++ziffern;
      }
      EXPECT_LE(ziffern, 15) << t;
      EXPECT_NE(t.back(), ',') << t;
    }
  }
}

TEST(Versatz, PutsTheYAxisNearTheMiddleOnFiftyPixelSteps) {
  EXPECT_EQ(VersatzFuer(826, 331), 50);
  EXPECT_EQ(VersatzFuer(500, 300), -50);
  EXPECT_EQ(VersatzFuer(662, 331), 0);
  EXPECT_EQ(VersatzFuer(1920, 400), 550);
  // Truncation toward zero: (250 - 300) div 50 * 50 with -50 exactly, and
  // (250 - 299) div 50 = 0.
  EXPECT_EQ(VersatzFuer(500, 299), 0);
}

TEST(Rasterbeginn, FirstGridPositionAtOrBeforeZero) {
  EXPECT_EQ(Rasterbeginn(331), -19);
  EXPECT_EQ(Rasterbeginn(300), 0);
  EXPECT_EQ(Rasterbeginn(0), 0);
  EXPECT_EQ(Rasterbeginn(-20), -20);
}

struct SpitzenFall {
  int x1, y1, x2, y2;
  QPoint a, b;
};

TEST(Pfeilspitze, CornersOfTheHead) {
  const SpitzenFall faelle[] = {
      {10, 531, 806, 531, {792, 527}, {792, 535}},  // x axis, to the right
      {381, 641, 381, 20, {377, 34}, {385, 34}},    // y axis, upward
      {100, 50, 10, 50, {24, 54}, {24, 46}},        // to the left
      {50, 10, 50, 100, {54, 86}, {46, 86}},        // downward
  };
  for (const auto& f : faelle) {
    const auto ecken = Pfeilspitze(f.x1, f.y1, f.x2, f.y2);
    EXPECT_EQ(ecken[0], f.a) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
    EXPECT_EQ(ecken[1], f.b) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
  }
}

class Flaeche826 : public ::testing::Test {
 protected:
  static constexpr QRgb kSchwarz = qRgb(0, 0, 0);
  static constexpr QRgb kWeiss = qRgb(255, 255, 255);

  void SetUp() override {
    modell.Faktor = static_cast<double>(661.0L / 400.0L);
    bild.SetzeGroesse(826, 661);
    bild.Leinwand().SetzeSchrift(QStringLiteral("Verdana"), 10);
  }

  // The context Darstellungx would hand over, on a white bitmap.
  Zeichenkontext Kontext(bool zahlen) {
    return Zeichenkontext{bild.Leinwand(), modell, rechnung, 826, 661, 826, 661, 331, 381, 531, zahlen, true};
  }
  QRgb at(int x, int y) const { return bild.Bild().pixel(x, y); }
  // Dark pixels in a rectangle (text is antialiased).
  int Dunkel(int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (i >= 0 && j >= 0 && i < bild.Breite() && j < bild.Hoehe() && qGray(at(i, j)) < 128) ++n;
    return n;
  }
  m::Modell modell;
  lumora::numerik::Funktionsrechnung rechnung;
  Bitmap bild;
};

TEST_F(Flaeche826, AxesWithArrowheadsAtTheirPixels) {
  auto k = Kontext(false);
  Achsenkreuz(k);
  // x axis from column 10 to the head at 806 on row 531.
  EXPECT_EQ(at(9, 531), kWeiss);
  for (int x : {10, 100, 380, 700, 791}) EXPECT_EQ(at(x, 531), kSchwarz) << x;
  for (QPoint p : {QPoint(792, 527), QPoint(792, 535), QPoint(806, 531), QPoint(800, 531), QPoint(798, 532)})
    EXPECT_EQ(at(p.x(), p.y()), kSchwarz) << p.x() << "," << p.y();
  EXPECT_EQ(at(807, 531), kWeiss);
  EXPECT_EQ(at(792, 525), kWeiss);
  // y axis on column 381 from row 641 up to the head at row 20.
  EXPECT_EQ(at(381, 642), kWeiss);
  for (int y : {641, 600, 300, 35}) EXPECT_EQ(at(381, y), kSchwarz) << y;
  for (QPoint p : {QPoint(377, 34), QPoint(385, 34), QPoint(381, 20), QPoint(381, 25)})
    EXPECT_EQ(at(p.x(), p.y()), kSchwarz) << p.x() << "," << p.y();
  EXPECT_EQ(at(381, 19), kWeiss);
  // The letters: "x" below the arrow, "y" left of the y axis's top.
  EXPECT_GT(Dunkel(796, 541, 12, 16), 3);
  EXPECT_GT(Dunkel(366, 10, 12, 16), 3);
  // No numbers without CB1; the brush is left clear by the arrows.
  EXPECT_EQ(Dunkel(431, 533, 10, 14), 0);
  EXPECT_EQ(bild.Leinwand().PinselArt(), lumora::toolkit::Pinselart::Leer);
}

// Is the pixel centre (x, y) inside the triangle or on its edge? Corners are
// pixel centres, as for lines.
bool ImDreieck(QPoint a, QPoint b, QPoint c, int x, int y) {
  const auto seite = [x, y](QPoint p, QPoint q) {
    return static_cast<long long>(q.x() - p.x()) * (y - p.y()) -
           static_cast<long long>(q.y() - p.y()) * (x - p.x());
  };
  const long long s1 = seite(a, b), s2 = seite(b, c), s3 = seite(c, a);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

TEST_F(Flaeche826, ArrowheadsAreFilledWithoutHolesAndMirrorTheirAxis) {
  auto k = Kontext(false);
  Achsenkreuz(k);
  struct Kopf {
    QPoint spitze, ecke1, ecke2;
  };
  const Kopf koepfe[] = {{{806, 531}, {792, 527}, {792, 535}}, {{381, 20}, {377, 34}, {385, 34}}};
  for (const Kopf& kopf : koepfe) {
    const QRect rahmen = QRect(kopf.spitze, kopf.ecke1).united(QRect(kopf.spitze, kopf.ecke2)).normalized();
    for (int y = rahmen.top(); y <= rahmen.bottom(); ++y)
      for (int x = rahmen.left(); x <= rahmen.right(); ++x)
        if (ImDreieck(kopf.spitze, kopf.ecke1, kopf.ecke2, x, y)) {
          EXPECT_EQ(at(x, y), kSchwarz) << x << "," << y;
        }
  }
  // The one pixel that stayed white, and its mirror image across the x axis.
  EXPECT_EQ(at(797, 533), kSchwarz);
  EXPECT_EQ(at(797, 529), kSchwarz);
  for (int x = 790; x <= 808; ++x)
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(at(x, 531 - d), at(x, 531 + d)) << x << "," << d;
  for (int y = 18; y <= 36; ++y)
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(at(381 - d, y), at(381 + d, y)) << d << "," << y;
}

TEST_F(Flaeche826, AxisNumbersInFourRuns) {
  auto k = Kontext(true);
  Achsenkreuz(k);
  // "1" right of the origin, "-1" left of it, "1" above, "-1" below.
  EXPECT_GT(Dunkel(431, 533, 12, 14), 3);
  EXPECT_GT(Dunkel(331, 533, 16, 14), 3);
  EXPECT_GT(Dunkel(363, 481, 12, 14), 3);
  EXPECT_GT(Dunkel(357, 581, 16, 14), 3);
  // Positive x: last number 8 at 781 (50 * 9 > 826 - 331 - 70); nothing at 9.
  EXPECT_GT(Dunkel(781, 533, 12, 14), 3);
  EXPECT_EQ(Dunkel(831 - 4, 533, 12, 14), 0);
  // Negative x runs while 50 (b + 1) <= 381: down to -7 at 31.
  EXPECT_GT(Dunkel(31, 533, 16, 14), 3);
  // Positive y runs up to 10 at row 31.
  EXPECT_GT(Dunkel(363, 31, 20, 14), 3);
}

TEST_F(Flaeche826, EveryRunWritesItsFirstNumberOnATinySurface) {
  bild.SetzeGroesse(120, 120);
  Zeichenkontext k{bild.Leinwand(), modell, rechnung, 120, 120, 120, 120, 30, 40, 60, true, true};
  Achsenzahlen(k);
  EXPECT_GT(Dunkel(90, 62, 12, 14), 3);                          // "1" at (90, 62)
  EXPECT_GT(Dunkel(0, 62, 1, 14) + Dunkel(-10, 62, 16, 14), 0);  // "-1" at (-10, 62), clipped
  EXPECT_GT(Dunkel(22, 10, 12, 14), 3);                          // "1" at (22, 10)
  EXPECT_GT(Dunkel(16, 110, 16, 10), 3);                         // "-1" at (16, 110)
}

TEST_F(Flaeche826, CoarseGridIsDottedSilverOnWholeUnits) {
  auto k = Kontext(false);
  Raster(k);
  const QRgb silber = qRgb(192, 192, 192);
  // s = 331 - 350 = -19: vertical lines at 31, 81, ..., horizontal at 31, 81, ...
  int silberpunkte = 0;
  for (int y = 1; y < 661; ++y) silberpunkte += at(31, y) == silber ? 1 : 0;
  EXPECT_GT(silberpunkte, 300);
  EXPECT_LT(silberpunkte, 360);  // dotted: about half
  EXPECT_EQ(at(31, 1), silber);
  for (int y = 1; y < 661; ++y) EXPECT_NE(at(30, y), silber);
  EXPECT_EQ(at(1, 31), silber);
  EXPECT_EQ(at(381, 1), silber);  // the y axis column lies on the grid
  EXPECT_EQ(bild.Leinwand().Stiftfarbe(), kSchwarz);
  EXPECT_EQ(bild.Leinwand().StiftArt(), lumora::toolkit::Stiftart::Durchgezogen);
}

TEST_F(Flaeche826, FineGridEveryTenPixelsStrongerEveryFifty) {
  auto k = Kontext(false);
  Feinraster(k);
  const QRgb hell = qRgb(192, 255, 255);
  const QRgb cyan = qRgb(128, 255, 255);
  EXPECT_EQ(at(11, 100), hell);
  EXPECT_EQ(at(21, 100), hell);
  EXPECT_EQ(at(31, 100), cyan);
  EXPECT_EQ(at(100, 11), hell);
  EXPECT_EQ(at(100, 31), cyan);
  EXPECT_EQ(at(15, 100), kWeiss);
  EXPECT_EQ(at(11, 0), kWeiss);  // lines start at row 1
}

TEST_F(Flaeche826, DarstellungxClearsShiftsAndDrawsTheAxesOnlyWhenWanted) {
  modell.Punktanzahl = 0;
  Flaeche f{826, 661, 826, 661, true, true};
  bild.Leinwand().SetzePinselfarbe(qRgb(255, 0, 0));
  bild.Leinwand().Rectangle(-1, -1, 827, 662);  // a red picture to clear
  modell.Koordinatensystem = false;
  EXPECT_EQ(Darstellungx(bild.Leinwand(), f, modell, rechnung).Versatz, 50);
  EXPECT_EQ(at(0, 0), kWeiss);
  EXPECT_EQ(at(825, 660), kWeiss);
  EXPECT_EQ(at(20, 531), kWeiss);
  EXPECT_EQ(at(381, 300), kWeiss);
  EXPECT_EQ(Dunkel(366, 10, 12, 16), 0);   // no "y"
  EXPECT_EQ(Dunkel(431, 533, 12, 14), 0);  // no numbers whatever CB1 says
  modell.Koordinatensystem = true;
  Darstellungx(bild.Leinwand(), f, modell, rechnung);
  EXPECT_EQ(at(20, 531), kSchwarz);
  EXPECT_EQ(at(381, 300), kSchwarz);
  EXPECT_EQ(at(792, 527), kSchwarz);
  EXPECT_GT(Dunkel(431, 533, 12, 14), 3);
}

TEST(Marke, NineByNineCircleAroundThePoint) {
  Bitmap b;
  b.SetzeGroesse(30, 30);
  b.Leinwand().SetzePinselfarbe(qRgb(255, 255, 0));
  Marke(b.Leinwand(), 15, 15);
  int links = 99, rechts = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (b.Bild().pixel(x, y) != qRgb(255, 255, 255)) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
  EXPECT_EQ(links, 11);
  EXPECT_EQ(rechts, 19);
  EXPECT_EQ(b.Bild().pixel(15, 15), qRgb(255, 255, 0));
}

TEST(Pfeil, EqualEndsDrawNoHead) {
  Bitmap b;
  b.SetzeGroesse(30, 30);
  Pfeil(b.Leinwand(), 15, 15, 15, 15);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) EXPECT_EQ(b.Bild().pixel(x, y), qRgb(255, 255, 255));
}

}  // namespace
