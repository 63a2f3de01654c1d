// SPDX-License-Identifier: GPL-3.0-or-later
// The Kepler construction in the real window: markers, parabola, shading and
// the formula and result lines at start, and the black sides once M is
// dragged above the chord's middle.
#include <gtest/gtest.h>

#include <functional>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

QRgb Plot(const QImage& bild, QPoint p) { return bild.pixel(p.x(), kPlotOben + p.y()); }

int Zaehle(const QImage& bild, QRect bereich, const std::function<bool(QRgb)>& art) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x) n += art(bild.pixel(x, kPlotOben + y)) ? 1 : 0;
  return n;
}

class KeplerbildImFenster : public LaufendesFenster {
 protected:
  // Ready once the marker of M is on the screen.
  void SetUp() override {
    Starten([](const QImage& b) { return Plot(b, kM) == kRot; });
  }
};

TEST_F(KeplerbildImFenster, StartPictureWithMarkersCurveAndShading) {
  for (QPoint p : {kA, kB, kM}) EXPECT_EQ(Plot(bild, p), kRot) << p.x() << "," << p.y();
  for (QPoint p : {kD, kE, kF, kG}) EXPECT_EQ(Plot(bild, p), kGelb) << p.x() << "," << p.y();

  // The red chord and verticals; no black sides while M is below the chord.
  EXPECT_EQ(Plot(bild, {199, 300}), kRot);
  EXPECT_EQ(Plot(bild, {562, 420}), kRot);
  EXPECT_EQ(Plot(bild, {199, 207}), kWeiss);

  // The blue parabola leaves A to the upper left and B to the upper right and
  // runs through M; nothing blue below it.
  const auto blau = [](QRgb p) { return p == kBlau; };
  EXPECT_GT(Zaehle(bild, QRect(150, 150, 40, 70), blau), 20);
  EXPECT_GT(Zaehle(bild, QRect(570, 60, 40, 90), blau), 20);
  EXPECT_GT(Zaehle(bild, QRect(340, 335, 80, 20), blau), 20);
  EXPECT_EQ(Zaehle(bild, QRect(220, 400, 320, 120), blau), 0);

  // Yellow lines every 10 pixels between A and B, from the axis up to the curve.
  for (int x = 209; x <= 559; x += 10) EXPECT_EQ(Plot(bild, {x, 500}), kGelb) << x;
  EXPECT_EQ(Plot(bild, {380, 450}), kWeiss);
  EXPECT_EQ(Plot(bild, {379, 300}), kWeiss);
  EXPECT_EQ(Plot(bild, {189, 500}), kWeiss);
  EXPECT_EQ(Plot(bild, {569, 500}), kWeiss);

  // "Y = ..." in red, the three result lines in black.
  const auto roetlich = [](QRgb p) { return qRed(p) > 160 && qGreen(p) < 140 && qBlue(p) < 140; };
  const auto dunkel = [](QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; };
  EXPECT_GT(Zaehle(bild, QRect(10, 10, 200, 14), roetlich), 100);
  for (int y : {26, 42, 58}) EXPECT_GT(Zaehle(bild, QRect(10, y, 120, 14), dunkel), 50) << y;
}

TEST_F(KeplerbildImFenster, MAboveTheChordsMiddleShowsTheBlackSides) {
  ASSERT_TRUE(Ziehen(fenster, QPoint(kM.x(), kPlotOben + kM.y()), QPoint(kM.x(), kPlotOben + 150)));
  EXPECT_TRUE(programm.Laeuft());
  // M.x goes back to the middle of A and B: stored 330, screen 380.
  const QImage nachher = BildWenn(fenster, [](const QImage& b) {
    return AchsenGezeigt(b) && Plot(b, {380, 150}) == kRot;
  });
  EXPECT_EQ(Plot(nachher, {380, 150}), kRot);
  EXPECT_EQ(Plot(nachher, {199, 207}), kSchwarz);  // A-D
  EXPECT_EQ(Plot(nachher, {562, 140}), kSchwarz);  // B-E
  EXPECT_EQ(Plot(nachher, {199, 300}), kRot);      // the vertical A-F stays red
}

}  // namespace
