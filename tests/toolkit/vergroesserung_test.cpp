// SPDX-License-Identifier: GPL-3.0-or-later
// A picture shown larger than its logical size: where the paint box puts it,
// that it shows it pixel for pixel, and which picture pixel a mouse position
// stands for at every ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/paintbox.h"
#include "toolkit/vergroesserung.h"

using namespace lumora::toolkit;

namespace {

struct UrsprungFall {
  QSize box;
  QSize bild;
  qreal verhaeltnis;
  QPoint ursprung;
};

TEST(Vergroesserung, PictureCentredOnAWholeDevicePixel) {
  const UrsprungFall faelle[] = {
      {{100, 80}, {60, 30}, 1, {20, 25}},
      {{100, 80}, {61, 31}, 1, {19, 24}},          // an odd rest: the extra pixel to the right and bottom
      {{2385, 1411}, {1724, 1380}, 1, {330, 15}},  // 826 x 661 at z = 1440 / 690 on a 2560 x 1440 screen
      {{1193, 706}, {1724, 1380}, 2, {331, 16}},   // the same on a screen of ratio 2
      {{100, 80}, {151, 121}, 1.5, {0, 0}},        // exactly as large as the box
      {{100, 80}, {300, 300}, 1, {0, 0}},          // larger: from the corner
      {{100, 80}, {60, 30}, 0, {20, 25}},          // a ratio of 0 counts as 1
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Bildursprung(f.box, f.bild, f.verhaeltnis), f.ursprung)
        << f.box.width() << "x" << f.box.height() << " @" << f.verhaeltnis;
}

// Every device pixel of the box lands in the logical pixel whose block holds
// it, at the ratios of the window, the presentation mode and odd ones.
TEST(Vergroesserung, EveryDevicePixelMapsToTheBlockThatHoldsIt) {
  const qreal schirme[] = {1, 1.25, 1.5, 2};
  const qreal zs[] = {1, 1.3913043478260869, 2.0869565217391304, 3};
  for (qreal d : schirme)
    for (qreal z : zs) {
      const qreal r = d * z;
      const int ursprung = 7;
      for (int p = -40; p < 400; ++p) {
        // Qt reports a device pixel's position divided by the screen's ratio.
        const int x = Bildkoordinate((p + ursprung) / d, ursprung, d, r);
        ASSERT_LE(Geraetekante(x, r), p) << "d " << d << " z " << z << " p " << p;
        ASSERT_GT(Geraetekante(x + 1, r), p) << "d " << d << " z " << z << " p " << p;
      }
    }
}

// Unmagnified, a whole logical position (what QTest and the offscreen
// platform give) is its own pixel at every ratio of the screen.
TEST(Vergroesserung, UnmagnifiedAWholePositionIsItsPixel) {
  for (qreal d : {1.0, 1.25, 1.5, 2.0})
    for (int x = -5; x < 830; ++x) ASSERT_EQ(Bildkoordinate(x, 0, d, d), x) << "d " << d;
  EXPECT_EQ(Bildpunkt(QPointF(199, 231), QPoint(), 1, 1), QPoint(199, 231));
}

TEST(Vergroesserung, PositionsThatNoMouseGivesStayInRange) {
  EXPECT_EQ(Bildkoordinate(std::numeric_limits<qreal>::quiet_NaN(), 0, 1, 2), 0);
  EXPECT_EQ(Bildkoordinate(1e300, 0, 1, 2), 1'000'000'000);
  EXPECT_EQ(Bildkoordinate(-1e300, 0, 1, 2), -1'000'000'000);
}

// A picture of 20 x 10 logical pixels drawn at ratio 3 in a 100 x 80 box:
// shown three times larger, centred, its pixels unchanged; the mouse reports
// the picture's pixels.
class VergroessertePaintBox : public ::testing::Test {
 protected:
  void SetUp() override {
    box.resize(100, 80);
    bild = QImage(60, 30, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) bild.setPixel(x, y, qRgb(x * 4, y * 8, 100));
    bild.setDevicePixelRatio(3);
    box.BeimZeichnen = [this] { box.Zeige(bild); };
    box.SetzeVergroesserung(3, QSize(20, 10));
  }

  PaintBox box;
  QImage bild;
};

TEST_F(VergroessertePaintBox, ShowsThePicturePixelForPixelInTheMiddle) {
  ASSERT_EQ(box.devicePixelRatioF(), 1) << "the toolkit tests run at ratio 1";
  EXPECT_EQ(box.Bildverhaeltnis(), 3);
  const QImage gezeigt = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(gezeigt.size(), QSize(100, 80));
  const QPoint ursprung(20, 25);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const QPoint p = QPoint(x, y) - ursprung;
      const QRgb soll = bild.rect().contains(p) ? bild.pixel(p) : qRgb(255, 255, 255);
      ASSERT_EQ(gezeigt.pixel(x, y), soll) << x << "," << y;
    }
}

TEST_F(VergroessertePaintBox, OnlyTheGivenPartIsShown) {
  box.SetzeVergroesserung(3, QSize(20, 5));
  const QImage gezeigt = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // 60 x 15 device pixels centred: rows 32 to 46; below them white.
  EXPECT_EQ(gezeigt.pixel(20, 32), bild.pixel(0, 0));
  EXPECT_EQ(gezeigt.pixel(79, 46), bild.pixel(59, 14));
  EXPECT_EQ(gezeigt.pixel(30, 47), qRgb(255, 255, 255));
}

TEST_F(VergroessertePaintBox, ReportsTheMouseInThePicturesPixels) {
  box.show();
  std::vector<std::string> protokoll;
  box.BeimDruecken = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    protokoll.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  box.BeimLoslassen = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    protokoll.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20 + 3 * 5 + 2, 25 + 3 * 4));  // in pixel (5, 4)
  QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(19, 24));  // just left of and above it
  ASSERT_EQ(protokoll.size(), 2u);
  EXPECT_EQ(protokoll[0], "down 5,4");
  EXPECT_EQ(protokoll[1], "up -1,-1");
}

TEST(PaintBox, AsksForANewPictureWhenTheShownOneHasAnotherRatio) {
  PaintBox box;
  box.resize(40, 30);
  QImage alt(80, 60, QImage::Format_RGB32);
  alt.fill(Qt::red);
  alt.setDevicePixelRatio(2);  // drawn for a screen of ratio 2
  QImage neu(40, 30, QImage::Format_RGB32);
  neu.fill(Qt::blue);
  int anfragen = 0;
  box.BeimZeichnen = [&] {
    ++anfragen;
    box.Zeige(neu);
  };
  box.Zeige(alt);
  const QImage gezeigt = box.grab().toImage();
  EXPECT_EQ(anfragen, 1);
  EXPECT_EQ(gezeigt.pixel(5, 5) & 0xFFFFFFu, qRgb(0, 0, 255) & 0xFFFFFFu);
}

}  // namespace
