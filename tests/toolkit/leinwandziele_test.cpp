// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on its other targets: a raster at device ratios other than 1,
// where the pixel rules hold in logical pixels, and a vector painter, where
// lines stay lines and texts text at the places the raster gives them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <limits>

#include "toolkit/canvas.h"
#include "toolkit/stringgrid.h"

using lumora::toolkit::Bitmap;
using lumora::toolkit::Canvas;
using lumora::toolkit::Geraetekante;
using lumora::toolkit::Geraetestrich;
using lumora::toolkit::Pinselart;
using lumora::toolkit::Stiftart;

namespace {

constexpr QRgb kWeiss = qRgb(255, 255, 255);
constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kRot = qRgb(255, 0, 0);
constexpr QRgb kBlau = qRgb(0, 0, 255);

struct KantenFall {
  int v;
  double r;
  int kante;
};

TEST(Geraetekante, IsTheLogicalCoordinateTimesTheRatioRoundedHalfUp) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const KantenFall faelle[] = {
      {0, 1.5, 0},    {1, 1.5, 2},    {2, 1.5, 3},     {3, 1.5, 5},      {-1, 1.5, -1}, {-2, 1.5, -3},
      {826, 2, 1652}, {661, 2, 1322}, {661, 1.5, 992}, {826, 1.5, 1239}, {5, 1.25, 6},  {3, 1.25, 4},
      {826, 4, 3304}, {7, 1, 7},      {-7, 1, -7},     {9, nan, 9},      {9, 0, 9},     {9, -2, 9},
  };
  for (const auto& f : faelle) EXPECT_EQ(Geraetekante(f.v, f.r), f.kante) << f.v << " at " << f.r;
}

TEST(Geraetestrich, IsThePenWidthTimesTheRatioRoundedAtLeastOne) {
  EXPECT_EQ(Geraetestrich(1, 1), 1);
  EXPECT_EQ(Geraetestrich(1, 1.25), 1);
  EXPECT_EQ(Geraetestrich(1, 1.5), 2);
  EXPECT_EQ(Geraetestrich(1, 2), 2);
  EXPECT_EQ(Geraetestrich(1, 2.5), 3);
  EXPECT_EQ(Geraetestrich(1, 4), 4);
  EXPECT_EQ(Geraetestrich(3, 2), 6);
  EXPECT_EQ(Geraetestrich(1, 0.25), 1);
}

TEST(BitmapMitVerhaeltnis, HoldsTheDevicePixelsAndReportsLogicalSizes) {
  Bitmap bitmap;
  bitmap.SetzeGroesse(826, 661, 2);
  EXPECT_EQ(bitmap.Breite(), 826);
  EXPECT_EQ(bitmap.Hoehe(), 661);
  EXPECT_EQ(bitmap.Bild().size(), QSize(1652, 1322));
  EXPECT_EQ(bitmap.Bild().devicePixelRatio(), 2.0);
  EXPECT_EQ(bitmap.Bild().deviceIndependentSize(), QSizeF(826, 661));
  EXPECT_EQ(bitmap.Leinwand().Pixelverhaeltnis(), 2.0);

  bitmap.SetzeGroesse(826, 661, 1.5);
  EXPECT_EQ(bitmap.Bild().size(), QSize(1239, 992));
  EXPECT_EQ(bitmap.Verhaeltnis(), 1.5);

  // The same size and ratio keep the picture; another ratio starts white.
  bitmap.Leinwand().MoveTo(0, 0);
  bitmap.Leinwand().LineTo(10, 0);
  bitmap.SetzeGroesse(826, 661, 1.5);
  EXPECT_EQ(bitmap.Bild().pixel(0, 0), kSchwarz);
  bitmap.SetzeGroesse(826, 661, 1.25);
  EXPECT_EQ(bitmap.Bild().pixel(0, 0), kWeiss);

  // Ratios a screen cannot have count as 1; huge ones are limited.
  for (double falsch :
       {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    bitmap.SetzeGroesse(20, 10, falsch);
    EXPECT_EQ(bitmap.Bild().size(), QSize(20, 10)) << falsch;
    EXPECT_EQ(bitmap.Verhaeltnis(), 1.0) << falsch;
  }
  bitmap.SetzeGroesse(20, 10, 100);
  EXPECT_EQ(bitmap.Bild().size(), QSize(320, 160));
}

// A bitmap at a ratio with the drawing calls in logical pixels and the checks
// on the device pixels.
class Verhaeltnis : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override { bitmap.SetzeGroesse(60, 40, r()); }
  double r() const { return GetParam(); }
  int E(int v) const { return Geraetekante(v, r()); }
  int W() const { return Geraetestrich(1, r()); }
  // The stroke across logical row or column v: the pen's device width, or
  // the block where that is wider.
  int S(int v) const { return std::max(W(), E(v + 1) - E(v)); }
  Canvas& c() { return bitmap.Leinwand(); }
  QRgb at(int x, int y) const { return bitmap.Bild().pixel(x, y); }
  // Device pixels not white, as a count per colour class.
  int Anzahl(QRgb farbe, QRect bereich) const {
    int n = 0;
    const QRect im = bereich.intersected(bitmap.Bild().rect());
    for (int y = im.top(); y <= im.bottom(); ++y)
      for (int x = im.left(); x <= im.right(); ++x) n += at(x, y) == farbe;
    return n;
  }
  int AlleAusser(QRgb farbe) const {
    return bitmap.Bild().width() * bitmap.Bild().height() - Anzahl(farbe, bitmap.Bild().rect());
  }
  // The device rectangle of the logical pixels [x0, x1) x [y0, y1).
  QRect Bloecke(int x0, int y0, int x1, int y1) const {
    return QRect(QPoint(E(x0), E(y0)), QPoint(E(x1) - 1, E(y1) - 1));
  }
  bool Ganz(QRgb farbe, QRect bereich) const {
    return Anzahl(farbe, bereich) == bereich.width() * bereich.height();
  }
  Bitmap bitmap;
};

TEST_P(Verhaeltnis, DeviceGeometryFollowsTheEdges) {
  EXPECT_EQ(bitmap.Bild().size(), QSize(E(60), E(40)));
  EXPECT_EQ(bitmap.Breite(), 60);
  EXPECT_EQ(bitmap.Hoehe(), 40);
  EXPECT_EQ(AlleAusser(kWeiss), 0);
}

// Horizontal and vertical lines: the blocks of the path along the line, the
// stroke across it from the block's top or left edge, and nothing of the end
// point's block.
TEST_P(Verhaeltnis, AxisParallelLineLeavesOutItsEndPointsBlock) {
  struct Fall {
    int x1, y1, x2, y2;
    int von, bis;  // logical pixels set along the line: [von, bis)
  };
  const Fall faelle[] = {
      {2, 5, 12, 5, 2, 12}, {12, 5, 2, 5, 3, 13}, {4, 2, 4, 30, 2, 30}, {4, 30, 4, 2, 3, 31}};
  for (const auto& f : faelle) {
    bitmap.SetzeGroesse(1, 1, r());
    bitmap.SetzeGroesse(60, 40, r());
    c().MoveTo(f.x1, f.y1);
    c().LineTo(f.x2, f.y2);
    const int entlang = E(f.bis) - E(f.von);
    const QRect strich = f.y1 == f.y2 ? QRect(E(f.von), E(f.y1), entlang, S(f.y1))
                                      : QRect(E(f.x1), E(f.von), S(f.x1), entlang);
    EXPECT_TRUE(Ganz(kSchwarz, strich)) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
    EXPECT_EQ(AlleAusser(kWeiss), strich.width() * strich.height());
    EXPECT_EQ(Anzahl(kSchwarz, Bloecke(f.x2, f.y2, f.x2 + 1, f.y2 + 1)), 0) << "end point's block set";
  }
}

TEST_P(Verhaeltnis, SlantedLineIsItsLogicalPathBlockForBlockWithoutBreaks) {
  // At ratio 1 the path of (30, 3) -> (10, 11) is known from the rules;
  // every one of its pixels becomes a stroke in its block, the end stays empty.
  Bitmap eins;
  eins.SetzeGroesse(60, 40);
  eins.Leinwand().MoveTo(30, 3);
  eins.Leinwand().LineTo(10, 11);
  c().MoveTo(30, 3);
  c().LineTo(10, 11);
  int pfad = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (eins.Bild().pixel(x, y) != kSchwarz) continue;
      ++pfad;
      // x-major line: the block's columns, the stroke's rows from its top.
      EXPECT_TRUE(Ganz(kSchwarz, QRect(E(x), E(y), E(x + 1) - E(x), S(y)))) << x << "," << y;
    }
  }
  EXPECT_EQ(pfad, 20);
  EXPECT_EQ(Anzahl(kSchwarz, Bloecke(10, 11, 11, 12)), 0);
  // Where the path steps a row, the strokes still touch: the ink of every
  // device column meets the ink of the one before, at least at a corner.
  int vorherOben = -1, vorherUnten = -1;
  for (int x = E(11); x < E(31); ++x) {
    int oben = -1, unten = -1;
    for (int y = 0; y < bitmap.Bild().height(); ++y) {
      if (at(x, y) != kSchwarz) continue;
      if (oben < 0) oben = y;
      unten = y;
    }
    ASSERT_GE(oben, 0) << "column " << x << " empty";
    if (vorherOben >= 0) {
      EXPECT_LE(oben, vorherUnten + 1) << "column " << x;
      EXPECT_LE(vorherOben, unten + 1) << "column " << x;
    }
    vorherOben = oben;
    vorherUnten = unten;
  }
}

TEST_P(Verhaeltnis, RectangleKeepsItsRightAndBottomEdgesExclusive) {
  c().SetzePinselfarbe(kRot);
  c().SetzeStiftfarbe(kSchwarz);
  c().Rectangle(2, 3, 10, 9);
  const QRect ganz = Bloecke(2, 3, 10, 9);
  EXPECT_EQ(AlleAusser(kWeiss), ganz.width() * ganz.height()) << "something outside its blocks";
  // A frame of the stroke's width inside the bounds, filled within.
  const int oben = S(3), unten = S(8), links = S(2), rechts = S(9);
  EXPECT_TRUE(Ganz(kSchwarz, QRect(ganz.left(), ganz.top(), ganz.width(), oben)));
  EXPECT_TRUE(Ganz(kSchwarz, QRect(ganz.left(), ganz.bottom() - unten + 1, ganz.width(), unten)));
  EXPECT_TRUE(Ganz(kSchwarz, QRect(ganz.left(), ganz.top(), links, ganz.height())));
  EXPECT_TRUE(Ganz(kSchwarz, QRect(ganz.right() - rechts + 1, ganz.top(), rechts, ganz.height())));
  EXPECT_TRUE(Ganz(kRot, ganz.adjusted(links, oben, -rechts, -unten)));
}

// The surface is cleared with a rectangle one pixel beyond every edge: its
// outline stays outside even where the pen is wider than a block.
TEST_P(Verhaeltnis, ClearingRectangleBeyondTheEdgesFillsAllAndShowsNoOutline) {
  c().SetzePinselfarbe(kRot);
  c().Rectangle(-1, -1, 61, 41);
  EXPECT_EQ(AlleAusser(kRot), 0);
}

TEST_P(Verhaeltnis, NeighbouringShapesMeetWithoutGaps) {
  c().SetzePinselfarbe(kBlau);
  c().SetzeStiftfarbe(kBlau);
  for (int x = 0; x < 60; x += 3) c().Rectangle(x, 0, x + 3, 7);  // many edges, every phase of the ratio
  EXPECT_TRUE(Ganz(kBlau, Bloecke(0, 0, 60, 7)));
  // Lines one logical row apart leave no white row between them.
  c().SetzeStiftfarbe(kSchwarz);
  for (int y = 10; y < 20; ++y) {
    c().MoveTo(0, y);
    c().LineTo(60, y);
  }
  EXPECT_TRUE(Ganz(kSchwarz, Bloecke(0, 10, 60, 20)));
}

TEST_P(Verhaeltnis, DottedPenCountsThreeLogicalPixelsOnAndOff) {
  c().SetzeStiftfarbe(kRot);
  c().SetzeStiftart(Stiftart::Gepunktet);
  c().MoveTo(0, 3);
  c().LineTo(20, 3);
  for (int x = 0; x < 20; ++x) {
    const QRect block(E(x), E(3), E(x + 1) - E(x), S(3));
    EXPECT_EQ(Ganz(kRot, block), (x / 3) % 2 == 0) << x;
  }
}

TEST_P(Verhaeltnis, EllipseFillsExactlyItsDeviceBoundsWithARingOfThePensWidth) {
  c().SetzePinselfarbe(kRot);
  c().Ellipse(10, 10, 19, 19);  // a marker around (14, 14)
  const QRect grenzen = Bloecke(10, 10, 19, 19);
  QRect gesetzt;
  for (int y = 0; y < bitmap.Bild().height(); ++y)
    for (int x = 0; x < bitmap.Bild().width(); ++x)
      if (at(x, y) != kWeiss) gesetzt |= QRect(x, y, 1, 1);
  EXPECT_EQ(gesetzt, grenzen);
  // Across the middle row: the pen's width of outline at each end, then red.
  const int mitte = (grenzen.top() + grenzen.bottom() + 1) / 2;
  for (int i = 0; i < W(); ++i) {
    EXPECT_EQ(at(grenzen.left() + i, mitte), kSchwarz) << i;
    EXPECT_EQ(at(grenzen.right() - i, mitte), kSchwarz) << i;
  }
  EXPECT_EQ(at(grenzen.left() + W(), mitte), kRot);
  EXPECT_EQ(at((grenzen.left() + grenzen.right()) / 2, mitte), kRot);
}

TEST_P(Verhaeltnis, PolygonIsFilledAndOutlinedThroughEveryCorner) {
  c().SetzePinselfarbe(kRot);
  c().SetzeStiftfarbe(kSchwarz);
  const QPoint dreieck[3] = {{5, 5}, {25, 5}, {15, 25}};
  c().Polygon(dreieck);
  for (const QPoint& p : dreieck) EXPECT_EQ(at(E(p.x()), E(p.y())), kSchwarz) << p.x() << "," << p.y();
  EXPECT_TRUE(Ganz(kRot, Bloecke(14, 9, 17, 12)));
  EXPECT_EQ(Anzahl(kSchwarz, Bloecke(0, 0, 60, 5)) + Anzahl(kRot, Bloecke(0, 0, 60, 5)), 0);
  EXPECT_EQ(at(E(4), E(5)), kWeiss);
}

TEST_P(Verhaeltnis, TextCellTopLeftIsAtThePositionWithBrushBackground) {
  c().SetzeSchrift(QStringLiteral("Verdana"), 10);
  c().SetzePinselfarbe(kRot);
  c().TextOut(10, 12, QStringLiteral("Hg"));
  const QRect zelle = Bloecke(10, 12, 10 + c().Textbreite(QStringLiteral("Hg")), 12 + c().Texthoehe());
  EXPECT_EQ(at(zelle.left(), zelle.top()), kRot);
  EXPECT_EQ(at(zelle.right(), zelle.bottom()), kRot);
  EXPECT_EQ(at(zelle.left() - 1, zelle.top()), kWeiss);
  EXPECT_EQ(at(zelle.left(), zelle.top() - 1), kWeiss);
  EXPECT_EQ(at(zelle.right() + 1, zelle.top()), kWeiss);
  EXPECT_EQ(at(zelle.left(), zelle.bottom() + 1), kWeiss);
  int dunkel = 0;
  for (int y = zelle.top(); y <= zelle.bottom(); ++y)
    for (int x = zelle.left(); x <= zelle.right(); ++x) dunkel += qGray(at(x, y)) < 60;
  EXPECT_GT(dunkel, 10);
}

TEST_P(Verhaeltnis, OriginShiftsByLogicalPixels) {
  c().SetzeUrsprung(QPoint(-5, -5));
  c().MoveTo(10, 10);
  c().LineTo(12, 10);
  EXPECT_TRUE(Ganz(kSchwarz, QRect(E(5), E(5), E(7) - E(5), S(5))));
  EXPECT_EQ(AlleAusser(kWeiss), (E(7) - E(5)) * S(5));
}

TEST_P(Verhaeltnis, ImageCoversItsLogicalSize) {
  QImage klein(4, 3, QImage::Format_RGB32);
  klein.fill(kBlau);
  c().Draw(10, 20, klein);
  EXPECT_TRUE(Ganz(kBlau, Bloecke(10, 20, 14, 23)));
  EXPECT_EQ(AlleAusser(kWeiss), Bloecke(10, 20, 14, 23).width() * Bloecke(10, 20, 14, 23).height());
}

INSTANTIATE_TEST_SUITE_P(Leinwand, Verhaeltnis, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "r" + std::to_string(static_cast<int>(info.param * 100));
                         });

// At ratio 2 a logical pixel is a 2 x 2 block: lines, rectangles and wide
// pens are exactly the picture at ratio 1 with every pixel doubled.
TEST(VerhaeltnisZwei, LinesAndRectanglesAreThePictureAtOneDoubled) {
  const auto zeichnen = [](Canvas& c) {
    c.SetzePinselfarbe(kRot);
    c.Rectangle(-1, -1, 61, 41);
    c.SetzeStiftfarbe(kBlau);
    c.MoveTo(1, 1);
    c.LineTo(50, 33);
    c.LineTo(7, 38);
    c.SetzeStiftbreite(3);
    c.MoveTo(-3, 20);
    c.LineTo(40, 2);
    c.SetzeStiftbreite(1);
    c.SetzeStiftart(Stiftart::Gepunktet);
    c.MoveTo(59, 0);
    c.LineTo(30, 39);
    c.SetzeStiftart(Stiftart::Durchgezogen);
    c.SetzePinselart(Pinselart::Leer);
    c.SetzeStiftfarbe(kSchwarz);
    c.Rectangle(20, 10, 45, 30);
  };
  Bitmap eins;
  eins.SetzeGroesse(60, 40);
  zeichnen(eins.Leinwand());
  Bitmap zwei;
  zwei.SetzeGroesse(60, 40, 2);
  zeichnen(zwei.Leinwand());
  QImage verdoppelt = eins.Bild().scaled(120, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  verdoppelt.setDevicePixelRatio(2);
  EXPECT_EQ(zwei.Bild(), verdoppelt);
}

// Texts are laid out and rasterised at device size: at ratio 2 the glyphs
// have edges inside the 2 x 2 blocks, which a doubled picture never has, and
// they stand where the doubled ones stand.
TEST(VerhaeltnisZwei, TextIsRasterisedAtDeviceResolutionNotDoubled) {
  const auto schreiben = [](Bitmap& b, double r) {
    b.SetzeGroesse(120, 30, r);
    b.Leinwand().SetzeSchrift(QStringLiteral("Verdana"), 10);
    b.Leinwand().SetzePinselart(Pinselart::Leer);
    b.Leinwand().TextOut(5, 6, QStringLiteral("Fassregel A = 3,5"));
  };
  Bitmap eins;
  schreiben(eins, 1);
  Bitmap zwei;
  schreiben(zwei, 2);
  const QImage& bild = zwei.Bild();
  int gemischt = 0;
  int dunkel = 0;
  QRect tinte;
  for (int y = 0; y + 1 < bild.height(); y += 2) {
    for (int x = 0; x + 1 < bild.width(); x += 2) {
      const QRgb a = bild.pixel(x, y);
      gemischt += a != bild.pixel(x + 1, y) || a != bild.pixel(x, y + 1) || a != bild.pixel(x + 1, y + 1);
    }
  }
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (qGray(bild.pixel(x, y)) < 128) {
        ++dunkel;
        tinte |= QRect(x, y, 1, 1);
      }
  EXPECT_GT(gemischt, 100);
  QRect tinteEins;
  for (int y = 0; y < eins.Bild().height(); ++y)
    for (int x = 0; x < eins.Bild().width(); ++x)
      if (qGray(eins.Bild().pixel(x, y)) < 128) tinteEins |= QRect(x, y, 1, 1);
  ASSERT_FALSE(tinteEins.isEmpty());
  EXPECT_NEAR(tinte.left(), 2 * tinteEins.left(), 2);
  EXPECT_NEAR(tinte.top(), 2 * tinteEins.top(), 2);
  EXPECT_NEAR(tinte.right(), 2 * tinteEins.right() + 1, 3);
  EXPECT_NEAR(tinte.bottom(), 2 * tinteEins.bottom() + 1, 3);
}

// A grid cell is drawn on a bitmap of the ratio of the device it goes to.
TEST(VerhaeltnisZwei, GridCellIsDrawnAtTheRatioOfItsDevice) {
  lumora::toolkit::StringGrid tabelle;
  tabelle.SetzeSpaltenzahl(2);
  tabelle.SetzeZeilenzahl(3);
  qreal verhaeltnis = 0;
  tabelle.BeimZeichnen = [&](int, int, QRect r, bool, Canvas& c) {
    verhaeltnis = c.Pixelverhaeltnis();
    c.SetzePinselart(Pinselart::Leer);
    c.SetzeSchrift(QStringLiteral("Verdana"), 9);
    c.TextOut(r.left() + 2, r.top() + 2, QStringLiteral("-1,25"));
  };
  QImage bild(120, 40, QImage::Format_RGB32);
  bild.setDevicePixelRatio(2);
  bild.fill(kWeiss);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 60, 20);
  {
    QPainter maler(&bild);
    tabelle.itemDelegate()->paint(&maler, option, tabelle.model()->index(0, 0));
  }
  EXPECT_EQ(verhaeltnis, 2.0);
  int gemischt = 0;
  for (int y = 0; y + 1 < bild.height(); y += 2)
    for (int x = 0; x + 1 < bild.width(); x += 2)
      gemischt += bild.pixel(x, y) != bild.pixel(x + 1, y + 1) || bild.pixel(x, y) != bild.pixel(x + 1, y);
  EXPECT_GT(gemischt, 20) << "the text is drawn at the device's resolution";
}

// --- The vector target -------------------------------------------------------------

// A painter on an antialiased raster, four device pixels to the unit, shows
// where the vector shapes lie: a shape whose edges fall on whole units covers
// the 4 x 4 blocks of those units completely and leaves the others white, so
// the raster's rules can be read off it unit by unit.
constexpr int kLupe = 4;
constexpr QRgb kGemischt = qRgb(1, 2, 3);

class Vektor : public ::testing::Test {
 protected:
  Vektor() : bild(60 * kLupe, 40 * kLupe, QImage::Format_RGB32) {
    bild.fill(kWeiss);
    maler.begin(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(kLupe, kLupe);
  }
  // The colour of the unit (x, y), or kGemischt when it is partly covered.
  QRgb at(int x, int y) {
    if (maler.isActive()) maler.end();
    const QRgb farbe = bild.pixel(x * kLupe, y * kLupe);
    for (int dy = 0; dy < kLupe; ++dy)
      for (int dx = 0; dx < kLupe; ++dx)
        if (bild.pixel(x * kLupe + dx, y * kLupe + dy) != farbe) return kGemischt;
    return farbe;
  }
  QImage bild;
  QPainter maler;
};

TEST_F(Vektor, LineCoversItsStartAndStopsWhereItsEndPointBegins) {
  {
    Canvas c(&maler, QSize(60, 40));
    c.MoveTo(2, 5);
    c.LineTo(12, 5);
    c.MoveTo(20, 30);
    c.LineTo(20, 10);
  }
  for (int x = 0; x < 20; ++x) EXPECT_EQ(at(x, 5), x >= 2 && x < 12 ? kSchwarz : kWeiss) << x;
  EXPECT_EQ(at(5, 4), kWeiss);
  EXPECT_EQ(at(5, 6), kWeiss);
  for (int y = 5; y < 35; ++y) EXPECT_EQ(at(20, y), y > 10 && y <= 30 ? kSchwarz : kWeiss) << y;
}

TEST_F(Vektor, DottedLineHasTheRastersPattern) {
  {
    Canvas c(&maler, QSize(60, 40));
    c.SetzeStiftfarbe(kRot);
    c.SetzeStiftart(Stiftart::Gepunktet);
    c.MoveTo(0, 3);
    c.LineTo(20, 3);
  }
  for (int x = 0; x < 20; ++x) EXPECT_EQ(at(x, 3) == kRot, (x / 3) % 2 == 0) << x;
}

TEST_F(Vektor, RectangleOutlineRunsInsideItsExclusiveEdges) {
  {
    Canvas c(&maler, QSize(60, 40));
    c.SetzePinselfarbe(kRot);
    c.Rectangle(2, 3, 10, 9);
  }
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 14; ++x) {
      const bool innen = x >= 2 && x <= 9 && y >= 3 && y <= 8;
      const bool rand = innen && (x == 2 || x == 9 || y == 3 || y == 8);
      EXPECT_EQ(at(x, y), !innen ? kWeiss : (rand ? kSchwarz : kRot)) << x << "," << y;
    }
  }
}

TEST_F(Vektor, ClearingRectangleLeavesNoOutlineAtTheEdges) {
  {
    Canvas c(&maler, QSize(50, 30));
    c.SetzePinselfarbe(kRot);
    c.Rectangle(-1, -1, 51, 31);
  }
  // The surface is red to its edges; beyond it the painter was clipped.
  EXPECT_EQ(at(0, 0), kRot);
  EXPECT_EQ(at(49, 29), kRot);
  EXPECT_EQ(at(50, 10), kWeiss);
  EXPECT_EQ(at(10, 30), kWeiss);
}

// What a file of the vector target holds: consecutive solid lines as one
// polyline, filled shapes as shapes and texts as text.
TEST(VektorSvg, LinesStayLinesAndTextsStayText) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&puffer);
  svg.setSize(QSize(100, 80));
  svg.setViewBox(QRect(0, 0, 100, 80));
  {
    QPainter maler(&svg);
    Canvas c(&maler, QSize(100, 80));
    c.MoveTo(10, 10);
    c.LineTo(20, 10);
    c.LineTo(20, 30);
    c.LineTo(40, 35);
    c.SetzePinselfarbe(kRot);
    c.Ellipse(50, 50, 59, 59);
    const QPoint dreieck[3] = {{60, 5}, {80, 5}, {70, 20}};
    c.Polygon(dreieck);
    c.SetzePinselart(Pinselart::Leer);
    c.SetzeSchrift(QStringLiteral("Verdana"), 10);
    c.TextOut(5, 60, QStringLiteral("Flächeninhalt A = 2,5"));
  }
  const QString text = QString::fromUtf8(puffer.data());
  EXPECT_EQ(text.count(QStringLiteral("<polyline")), 1);
  // Through the pixel centres, the ends half a step back along their lines.
  EXPECT_TRUE(text.contains(QStringLiteral("points=\"10,10.5 20.5,10.5 20.5,30.5 40,35.375 \"")));
  EXPECT_TRUE(text.contains(QStringLiteral("<circle cx=\"54.5\" cy=\"54.5\" r=\"4\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("d=\"M60.5,5.5 L80.5,5.5 L70.5,20.5 L60.5,5.5\"")));
  const QRegularExpression textelement(QStringLiteral("<text[^>]*>Flächeninhalt A = 2,5</text>"));
  EXPECT_TRUE(textelement.match(text).hasMatch()) << qPrintable(text);
}

}  // namespace
