// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under X: its size, the white plot below the title bar, the
// axes on their rows and columns, the arrowheads and the control column.
#include <gtest/gtest.h>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

QRgb Plot(const QImage& bild, int x, int y) { return bild.pixel(x, kPlotOben + y); }

class EchtesFenster : public LaufendesFenster {
 protected:
  // Ready once the x axis is on the white plot (a window not yet painted can
  // be black all over).
  void SetUp() override {
    Starten([](const QImage& b) { return Plot(b, 20, 531) == kSchwarz && Plot(b, 20, 520) == kWeiss; });
  }
};

TEST_F(EchtesFenster, ClientAreaIsExactly1001By690) {
  EXPECT_EQ(Fenstergroesse(fenster), kFenstergroesse);
  EXPECT_EQ(bild.size(), kFenstergroesse);
}

TEST_F(EchtesFenster, WhitePlotWithTheAxesAtRow531AndColumn381) {
  // x axis from column 10 to its head at 806 on plot row 531.
  EXPECT_EQ(Plot(bild, 9, 531), kWeiss);
  for (int x : {10, 60, 700, 791}) EXPECT_EQ(Plot(bild, x, 531), kSchwarz) << x;
  EXPECT_EQ(Plot(bild, 20, 530), kWeiss);
  EXPECT_EQ(Plot(bild, 20, 532), kWeiss);
  // y axis on column 381 from row 641 up to its head at row 20.
  for (int y : {641, 600, 35}) EXPECT_EQ(Plot(bild, 381, y), kSchwarz) << y;
  EXPECT_EQ(Plot(bild, 381, 19), kWeiss);
  EXPECT_EQ(Plot(bild, 380, 600), kWeiss);
  EXPECT_EQ(Plot(bild, 382, 600), kWeiss);
  // Below the numbers and right of the y axis the plot is plain white.
  for (int y = 560; y < kPlotHoehe; y += 5)
    for (int x = 450; x < kPlotBreite; x += 5) ASSERT_EQ(Plot(bild, x, y), kWeiss) << x << "," << y;
}

TEST_F(EchtesFenster, ArrowheadsAtTheirCorners) {
  for (QPoint p : {QPoint(792, 527), QPoint(792, 535), QPoint(806, 531), QPoint(800, 531)})
    EXPECT_EQ(Plot(bild, p.x(), p.y()), kSchwarz) << p.x() << "," << p.y();
  EXPECT_EQ(Plot(bild, 807, 531), kWeiss);
  EXPECT_EQ(Plot(bild, 792, 525), kWeiss);
  for (QPoint p : {QPoint(377, 34), QPoint(385, 34), QPoint(381, 20), QPoint(381, 26)})
    EXPECT_EQ(Plot(bild, p.x(), p.y()), kSchwarz) << p.x() << "," << p.y();
  EXPECT_EQ(Plot(bild, 387, 34), kWeiss);  // left of the head stands the number 10
}

TEST_F(EchtesFenster, TitleBarAndControlColumnAreGrey) {
  EXPECT_EQ(bild.pixel(5, 5), kGrau);       // title bar left of its caption
  EXPECT_EQ(bild.pixel(990, 5), kGrau);     // where S14 would be, just outside
  EXPECT_EQ(bild.pixel(830, 30), kGrau);    // top spacer of the column
  EXPECT_EQ(bild.pixel(500, 689), kWeiss);  // bottom spacer
  // The caption in navy, bold italic, in the middle of the title bar.
  int marine = 0;
  for (int y = 0; y < 27; ++y)
    for (int x = 380; x < 620; ++x) {
      const QRgb p = bild.pixel(x, y);
      marine += qBlue(p) > 90 && qRed(p) < 80 && qGreen(p) < 80 ? 1 : 0;
    }
  EXPECT_GT(marine, 50);
}

}  // namespace
