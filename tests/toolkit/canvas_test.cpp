// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's pixel rules, which the plot relies on.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

#include "toolkit/canvas.h"
#include "toolkit/zeichenziel.h"

using lumora::toolkit::Bitmap;
using lumora::toolkit::Canvas;
using lumora::toolkit::Pinselart;
using lumora::toolkit::Stiftart;

namespace {

constexpr QRgb kWeiss = qRgb(255, 255, 255);
constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kRot = qRgb(255, 0, 0);

using Pixelmenge = std::set<std::pair<int, int>>;

class Leinwand : public ::testing::Test {
 protected:
  void SetUp() override { bitmap.SetzeGroesse(60, 40); }
  Canvas& c() { return bitmap.Leinwand(); }
  QRgb at(int x, int y) const { return bitmap.Bild().pixel(x, y); }
  Pixelmenge Gesetzt() const {
    Pixelmenge menge;
    for (int y = 0; y < bitmap.Hoehe(); ++y)
      for (int x = 0; x < bitmap.Breite(); ++x)
        if (at(x, y) != kWeiss) menge.insert({x, y});
    return menge;
  }
  bool Dunkel(int x, int y) const { return qGray(bitmap.Bild().pixel(x, y)) < 128; }
  Bitmap bitmap;
};

TEST_F(Leinwand, NewBitmapIsWhiteAndKeepsItsPictureAtTheSameSize) {
  EXPECT_EQ(bitmap.Breite(), 60);
  EXPECT_EQ(bitmap.Hoehe(), 40);
  EXPECT_TRUE(Gesetzt().empty());
  c().MoveTo(0, 0);
  c().LineTo(5, 0);
  bitmap.SetzeGroesse(60, 40);
  EXPECT_EQ(Gesetzt().size(), 5u);
  bitmap.SetzeGroesse(30, 20);
  EXPECT_TRUE(Gesetzt().empty());
}

struct LinienFall {
  int x1, y1, x2, y2;
};

// Every line sets max(|dx|, |dy|) pixels: the Bresenham path without its end,
// starting at its first point, one pixel per step along the major axis.
TEST_F(Leinwand, LineSetsTheBresenhamPathWithoutItsEndPoint) {
  const LinienFall faelle[] = {{2, 5, 12, 5},  {12, 5, 2, 5},   {4, 2, 4, 30},   {4, 30, 4, 2},
                               {1, 1, 21, 21}, {30, 3, 10, 11}, {5, 30, 50, 20}, {7, 7, 8, 9}};
  for (const auto& f : faelle) {
    bitmap.SetzeGroesse(1, 1);
    bitmap.SetzeGroesse(60, 40);
    c().MoveTo(f.x1, f.y1);
    c().LineTo(f.x2, f.y2);
    const Pixelmenge p = Gesetzt();
    const auto schritte = static_cast<std::size_t>(std::max(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)));
    EXPECT_EQ(p.size(), schritte) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
    EXPECT_TRUE(p.count({f.x1, f.y1})) << "start point missing";
    EXPECT_FALSE(p.count({f.x2, f.y2})) << "end point set";
    EXPECT_EQ(c().Stiftposition(), QPoint(f.x2, f.y2));
  }
}

// Steep lines one column across (the curve of a fast oscillation is made of
// them) take a path of their own: the same pixels as the Bresenham walk, also
// where they leave the bitmap.
TEST_F(Leinwand, SteepLinesOneColumnAcrossFollowTheBresenhamPath) {
  const LinienFall faelle[] = {{10, 5, 11, 7},    {10, 5, 11, 8},    {10, 30, 11, 2}, {11, 2, 10, 30},
                               {20, -15, 21, 60}, {21, 60, 20, -15}, {59, 3, 60, 20}, {0, 20, -1, 39}};
  for (const auto& f : faelle) {
    bitmap.SetzeGroesse(1, 1);
    bitmap.SetzeGroesse(60, 40);
    c().MoveTo(f.x1, f.y1);
    c().LineTo(f.x2, f.y2);
    Pixelmenge erwartet;
    lumora::toolkit::Bresenham(f.x1, f.y1, f.x2, f.y2, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < 60 && y < 40) erwartet.insert({x, y});
    });
    EXPECT_EQ(Gesetzt(), erwartet) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
  }
}

TEST_F(Leinwand, ChainedLinesMeetWithoutGaps) {
  c().MoveTo(5, 5);
  c().LineTo(15, 5);
  c().LineTo(15, 15);
  EXPECT_EQ(at(15, 5), kSchwarz);
  EXPECT_EQ(at(15, 14), kSchwarz);
  EXPECT_NE(at(15, 15), kSchwarz);
}

TEST_F(Leinwand, DottedPenAlternatesThreeOnThreeOff) {
  c().SetzeStiftfarbe(kRot);
  c().SetzeStiftart(Stiftart::Gepunktet);
  c().MoveTo(0, 3);
  c().LineTo(20, 3);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(at(x, 3) == kRot, (x / 3) % 2 == 0) << x;
}

TEST_F(Leinwand, RectangleRightAndBottomEdgesAreExclusive) {
  c().SetzePinselfarbe(kRot);
  c().SetzeStiftfarbe(kSchwarz);
  c().Rectangle(2, 3, 10, 9);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 14; ++x) {
      const bool innen = x >= 2 && x <= 9 && y >= 3 && y <= 8;
      const bool rand = innen && (x == 2 || x == 9 || y == 3 || y == 8);
      const QRgb erwartet = !innen ? kWeiss : (rand ? kSchwarz : kRot);
      EXPECT_EQ(at(x, y), erwartet) << x << "," << y;
    }
  }
}

TEST_F(Leinwand, ClearBrushLeavesTheInsideAndRectangleBeyondTheEdgesFillsAll) {
  c().SetzePinselart(Pinselart::Leer);
  c().Rectangle(2, 2, 8, 8);
  EXPECT_EQ(at(4, 4), kWeiss);
  EXPECT_EQ(at(2, 4), kSchwarz);
  // The surface is cleared this way: outline outside the bitmap, all filled.
  c().SetzePinselart(Pinselart::Voll);
  c().SetzePinselfarbe(kRot);
  c().Rectangle(-1, -1, 61, 41);
  EXPECT_EQ(at(0, 0), kRot);
  EXPECT_EQ(at(59, 39), kRot);
  EXPECT_EQ(at(2, 4), kRot);
}

TEST_F(Leinwand, EllipseIsInscribedWithExclusiveRightAndBottom) {
  c().SetzePinselfarbe(kRot);
  c().Ellipse(10, 10, 19, 19);  // a marker around (14, 14)
  int links = 99, rechts = -1, oben = 99, unten = -1;
  for (const auto& [x, y] : Gesetzt()) {
    links = std::min(links, x);
    rechts = std::max(rechts, x);
    oben = std::min(oben, y);
    unten = std::max(unten, y);
  }
  EXPECT_EQ(links, 10);
  EXPECT_EQ(rechts, 18);
  EXPECT_EQ(oben, 10);
  EXPECT_EQ(unten, 18);
  EXPECT_EQ(at(14, 14), kRot);
  EXPECT_EQ(at(14, 10), kSchwarz);
}

TEST_F(Leinwand, PolygonIsFilledAndOutlinedThroughEveryCorner) {
  c().SetzePinselfarbe(kRot);
  c().SetzeStiftfarbe(kSchwarz);
  const QPoint dreieck[3] = {{5, 5}, {25, 5}, {15, 25}};
  c().Polygon(dreieck);
  for (const QPoint& p : dreieck) EXPECT_EQ(at(p.x(), p.y()), kSchwarz);
  EXPECT_EQ(at(15, 10), kRot);
  EXPECT_EQ(at(4, 5), kWeiss);
}

TEST_F(Leinwand, FilledPolygonCoversEveryPixelCentreInside) {
  // Thin and slanted heads like the arrows', in every direction: a pixel whose
  // centre lies inside or on the outline takes the brush or the pen colour.
  const std::array<std::array<QPoint, 3>, 4> dreiecke{{
      {{{52, 20}, {38, 16}, {38, 24}}},
      {{{8, 20}, {22, 16}, {22, 24}}},
      {{{30, 2}, {26, 16}, {34, 16}}},
      {{{5, 30}, {40, 26}, {20, 38}}},
  }};
  for (const auto& d : dreiecke) {
    bitmap.SetzeGroesse(1, 1);
    bitmap.SetzeGroesse(60, 40);
    c().SetzePinselfarbe(kRot);
    c().SetzeStiftfarbe(kSchwarz);
    c().Polygon(d);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        long long s[3];
        for (std::size_t i = 0; i < 3; ++i) {
          const QPoint p = d[i];
          const QPoint q = d[(i + 1) % 3];
          s[i] = static_cast<long long>(q.x() - p.x()) * (y - p.y()) -
                 static_cast<long long>(q.y() - p.y()) * (x - p.x());
        }
        const bool innen = (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0);
        if (innen) {
          EXPECT_NE(at(x, y), kWeiss) << d[0].x() << "," << d[0].y() << ": " << x << "," << y;
        }
      }
  }
}

TEST_F(Leinwand, VerdanaSizeTenIsThirteenPixelsOfTheStandIn) {
  c().SetzeSchrift(QStringLiteral("Verdana"), 10);
  EXPECT_EQ(c().Schriftart().pixelSize(), 13);
  EXPECT_EQ(QFontInfo(c().Schriftart()).family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(Leinwand, TextCellTopLeftIsAtThePositionWithBrushBackground) {
  c().SetzeSchrift(QStringLiteral("Verdana"), 10);
  c().SetzePinselfarbe(kRot);
  c().TextOut(10, 12, QStringLiteral("Hg"));
  const int breite = c().Textbreite(QStringLiteral("Hg"));
  const int hoehe = c().Texthoehe();
  EXPECT_EQ(at(10, 12), kRot);
  EXPECT_EQ(at(10 + breite - 1, 12 + hoehe - 1), kRot);
  EXPECT_EQ(at(9, 12), kWeiss);
  EXPECT_EQ(at(10, 11), kWeiss);
  EXPECT_EQ(at(10 + breite, 12), kWeiss);
  EXPECT_EQ(at(10, 12 + hoehe), kWeiss);
  bool schrift = false;
  for (int y = 12; y < 12 + hoehe; ++y)
    for (int x = 10; x < 10 + breite; ++x) schrift = schrift || Dunkel(x, y);
  EXPECT_TRUE(schrift);
}

TEST_F(Leinwand, ClearBrushTextHasNoBackgroundAndStaysInItsCell) {
  c().SetzeSchrift(QStringLiteral("Verdana"), 10);
  c().SetzePinselart(Pinselart::Leer);
  c().SetzeSchriftfarbe(kSchwarz);
  c().TextOut(10, 12, QStringLiteral("1"));
  const int breite = c().Textbreite(QStringLiteral("1"));
  const int hoehe = c().Texthoehe();
  int dunkel = 0;
  for (const auto& [x, y] : Gesetzt()) {
    EXPECT_GE(x, 10);
    EXPECT_LT(x, 10 + breite);
    EXPECT_GE(y, 12);
    EXPECT_LT(y, 12 + hoehe);
    dunkel += Dunkel(x, y) ? 1 : 0;
  }
  EXPECT_GT(dunkel, 3);
  EXPECT_EQ(at(10, 12), kWeiss);  // the cell's corner is background, not drawn
}

TEST_F(Leinwand, OriginShiftsEveryDrawing) {
  c().SetzeUrsprung(QPoint(-5, -5));
  c().MoveTo(10, 10);
  c().LineTo(12, 10);
  EXPECT_EQ(at(5, 5), kSchwarz);
  EXPECT_EQ(at(6, 5), kSchwarz);
  EXPECT_EQ(at(10, 10), kWeiss);
}

TEST_F(Leinwand, DrawingOutsideTheBitmapIsClipped) {
  c().MoveTo(-100, -100);
  c().LineTo(200, 200);
  c().Rectangle(-50, -50, -10, -10);
  c().Ellipse(100, 100, 120, 120);
  c().TextOut(-200, -200, QStringLiteral("x"));
  EXPECT_EQ(Gesetzt().size(), 40u);  // the diagonal through the 60 x 40 bitmap
}

// Texts, ellipses and polygons share one painter across calls; a copy of the
// picture taken in between must keep what it had, and pixels drawn directly
// afterwards must land on top of what the painter drew.
TEST_F(Leinwand, PictureCopiedBetweenDrawingsStaysAsItWas) {
  c().SetzePinselart(Pinselart::Leer);
  c().TextOut(2, 2, QStringLiteral("A"));
  const QImage kopie = bitmap.Bild();
  c().TextOut(30, 2, QStringLiteral("B"));
  c().SetzePinselfarbe(kRot);
  c().SetzePinselart(Pinselart::Voll);
  c().Ellipse(40, 20, 50, 30);
  c().MoveTo(0, 25);
  c().LineTo(60, 25);
  EXPECT_EQ(kopie, QImage(kopie).copy());  // still a whole, valid image
  for (int y = 0; y < 40; ++y)
    for (int x = 28; x < 60; ++x) ASSERT_EQ(kopie.pixel(x, y), kWeiss) << x << "," << y;
  EXPECT_EQ(at(45, 25), kSchwarz);  // the line drawn after the ellipse lies on top
  EXPECT_EQ(at(45, 22), kRot);
  bool bGezeichnet = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 28; x < 45; ++x) bGezeichnet = bGezeichnet || Dunkel(x, y);
  EXPECT_TRUE(bGezeichnet);
}

// Horizontal and vertical hairlines take a shorter road; they must clip and
// leave out their end point exactly as the general path does.
TEST_F(Leinwand, AxisParallelLinesClipAtEveryEdge) {
  c().MoveTo(10, -50);
  c().LineTo(10, 100);  // through the whole height: rows 0 to 39
  c().MoveTo(70, 5);
  c().LineTo(-10, 5);  // leftwards through the whole width
  c().MoveTo(-5, 45);
  c().LineTo(30, 45);  // below the bitmap
  c().MoveTo(20, 39);
  c().LineTo(20, 30);  // upwards, ends short of row 30
  const Pixelmenge p = Gesetzt();
  EXPECT_EQ(p.size(), 40u + 60u - 1u + 9u);
  EXPECT_TRUE(p.count({10, 0}) && p.count({10, 39}));
  EXPECT_TRUE(p.count({0, 5}) && p.count({59, 5}));
  EXPECT_TRUE(p.count({20, 31}));
  EXPECT_FALSE(p.count({20, 30}));
}

}  // namespace
