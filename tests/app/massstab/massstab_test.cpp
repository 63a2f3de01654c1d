// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the screen's scale: the same logical window at every ratio,
// Puffer in device pixels, the pixel rules in logical pixels, texts drawn at
// device resolution, the paint box showing Puffer pixel for pixel, and the
// mouse working in logical pixels.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "massstab.h"

namespace m = lumora::model;
using lumora::massstab::FensterImMassstab;
using lumora::massstab::kSchwarz;
using lumora::massstab::kWeiss;
using lumora::toolkit::Geraetekante;
using lumora::toolkit::Geraetestrich;

namespace {

struct Geraetegroesse {
  qreal verhaeltnis;
  QSize puffer;  // device pixels of the 826 x 661 plot panel
};

// 1.5 x 661 = 991.5: the last row's block ends at floor(992) = 992.
constexpr Geraetegroesse kGroessen[] = {{1, {826, 661}}, {1.5, {1239, 992}}, {2, {1652, 1322}}};

TEST_F(FensterImMassstab, LogicalWindowAsDefinedAndPufferInDevicePixels) {
  const Geraetegroesse* zeile = std::find_if(std::begin(kGroessen), std::end(kGroessen),
                                             [this](const Geraetegroesse& g) { return g.verhaeltnis == r; });
  ASSERT_NE(zeile, std::end(kGroessen)) << "runs at ratios 1, 1.5 and 2, not " << r;
  // The screen's own ratio, not one of ours.
  EXPECT_EQ(r, QGuiApplication::primaryScreen()->devicePixelRatio());
  EXPECT_EQ(f->size(), QSize(1001, 690));
  EXPECT_EQ(f->P12->geometry(), QRect(0, 27, 826, 661));
  EXPECT_EQ(f->PaintBox1->size(), QSize(826, 661));
  EXPECT_EQ(f->P17->geometry(), QRect(826, 27, 175, 661));
  // The model is the one of ratio 1.
  EXPECT_EQ(m::Skaliert(200, f->Modell().Faktor), 331);
  EXPECT_EQ(m::Achsenzeile(f->Modell().Faktor), 531);
  EXPECT_EQ(f->Modell().Punkte[1].x, 149);
  EXPECT_EQ(f->Modell().Punkte[1].y, 231);
  EXPECT_EQ(f->Modell().Versatz, 50);
  // Puffer: the panel's logical size, its device pixels at the ratio.
  EXPECT_EQ(f->Puffer()->Breite(), 826);
  EXPECT_EQ(f->Puffer()->Hoehe(), 661);
  EXPECT_EQ(f->Puffer()->Verhaeltnis(), r);
  EXPECT_EQ(f->Puffer()->Bild().size(), zeile->puffer);
}

// The axes lie on their logical row and column, each a stroke of the pen's
// device width (or of its block, where that is wider) from the block's edge.
TEST_F(FensterImMassstab, AxesFollowThePixelRulesInLogicalPixels) {
  const int zeile = E(531);
  const int zeilenstrich = std::max(Geraetestrich(1, r), E(532) - E(531));
  for (int x : {10, 60, 700, 791}) {
    for (int gx = E(x); gx < E(x + 1); ++gx) {
      for (int gy = zeile; gy < zeile + zeilenstrich; ++gy)
        ASSERT_EQ(Geraet(gx, gy), kSchwarz) << gx << "," << gy;
      ASSERT_EQ(Geraet(gx, zeile - 1), kWeiss) << gx;
      ASSERT_EQ(Geraet(gx, zeile + zeilenstrich), kWeiss) << gx;
    }
  }
  EXPECT_TRUE(Block(9, 531, kWeiss));
  // The arrow's tip at (806, 531), nothing beyond it.
  EXPECT_TRUE(Block(806, 531, kSchwarz));
  EXPECT_TRUE(Block(807, 531, kWeiss));
  const int spalte = E(381);
  const int spaltenstrich = std::max(Geraetestrich(1, r), E(382) - E(381));
  for (int y : {300, 600, 640}) {
    for (int gy = E(y); gy < E(y + 1); ++gy) {
      for (int gx = spalte; gx < spalte + spaltenstrich; ++gx)
        ASSERT_EQ(Geraet(gx, gy), kSchwarz) << gx << "," << gy;
      ASSERT_EQ(Geraet(spalte - 1, gy), kWeiss) << gy;
      ASSERT_EQ(Geraet(spalte + spaltenstrich, gy), kWeiss) << gy;
    }
  }
  EXPECT_TRUE(Block(381, 641, kSchwarz));
  EXPECT_TRUE(Block(381, 19, kWeiss));
  // One pixel at ratio 1, two device pixels at 1.5 and 2.
  EXPECT_EQ(zeilenstrich, r == 1 ? 1 : 2);
  EXPECT_EQ(spaltenstrich, r == 1 ? 1 : 2);
}

// Texts are rasterised at device resolution: inside the result lines many a
// logical pixel's block holds more than one colour, which a magnified
// picture of ratio 1 never shows (there a block is one pixel).
TEST_F(FensterImMassstab, TextsAreDrawnAtDeviceResolution) {
  int gemischt = 0;
  int dunkel = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 240; ++x) {
      const QRgb erster = Geraet(E(x), E(y));
      dunkel += qGray(erster) < 128;
      bool einheitlich = true;
      for (int gy = E(y); gy < E(y + 1) && einheitlich; ++gy)
        for (int gx = E(x); gx < E(x + 1); ++gx) einheitlich = einheitlich && Geraet(gx, gy) == erster;
      gemischt += !einheitlich;
    }
  EXPECT_GT(dunkel, 300) << "the result lines are there";
  if (r == 1) EXPECT_EQ(gemischt, 0);
  else EXPECT_GT(gemischt, 300);
}

// What the screen gets: Puffer's device pixels one for one.
TEST_F(FensterImMassstab, ThePaintBoxShowsPufferPixelForPixel) {
  const QPixmap gezeigt = f->PaintBox1->grab();
  EXPECT_EQ(gezeigt.devicePixelRatio(), r);
  const QImage schirm = gezeigt.toImage().convertToFormat(QImage::Format_RGB32);
  const QImage& puffer = f->Puffer()->Bild();
  const int breite = std::min(schirm.width(), puffer.width());
  const int hoehe = std::min(schirm.height(), puffer.height());
  ASSERT_GE(breite, puffer.width() - 1);
  ASSERT_GE(hoehe, puffer.height() - 1);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) ASSERT_EQ(schirm.pixel(x, y), puffer.pixel(x, y)) << x << "," << y;
}

// Mouse positions are logical pixels: A is grabbed on its logical square and
// lands on the logical position it was dragged to.
TEST_F(FensterImMassstab, DraggingWorksInLogicalPixels) {
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(199 + 4, 231 - 4));  // a corner of A's square
  ASSERT_TRUE(f->Modell().Ziehen);
  QTest::mouseMove(f->PaintBox1, QPoint(250, 180));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(250, 180));
  EXPECT_EQ(f->Modell().Punkte[1].x, 200);
  EXPECT_EQ(f->Modell().Punkte[1].y, 180);
  EXPECT_EQ(f->Modell().Punkte[3].x, (200 + 512) / 2);
  // A's red marker is drawn around its new place.
  EXPECT_TRUE(Block(250, 180, lumora::massstab::kRot));
}

}  // namespace

namespace {

// Moved to the screen on the right, whose scale is twice as large: the same
// logical window and model, the picture drawn again at the new ratio.
TEST_F(FensterImMassstab, OnAScreenOfAnotherScaleThePictureIsDrawnForIt) {
  const QList<QScreen*> schirme = QGuiApplication::screens();
  ASSERT_EQ(schirme.size(), 2);
  f->Modell().Punkte[1] = {100, 100};
  const double faktor = f->Modell().Faktor;
  f->move(schirme[1]->geometry().topLeft() + QPoint(50, 50));
  ASSERT_TRUE(lumora::massstab::Warten([this, &schirme] { return f->screen() == schirme[1]; }));
  const qreal neu = f->devicePixelRatioF();
  EXPECT_EQ(neu, 2 * r);
  // Nothing but the screen change asks for the new picture.
  ASSERT_TRUE(lumora::massstab::Warten([this, neu] { return f->Puffer()->Verhaeltnis() == neu; }));
  EXPECT_EQ(f->size(), QSize(1001, 690));
  EXPECT_EQ(f->Puffer()->Bild().size(), QSize(Geraetekante(826, neu), Geraetekante(661, neu)));
  EXPECT_EQ(f->Modell().Faktor, faktor);
  EXPECT_EQ(f->Modell().Punkte[1].x, 100);
  EXPECT_EQ(f->Modell().Punkte[1].y, 100);
}

}  // namespace
