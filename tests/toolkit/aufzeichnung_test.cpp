// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing recorded and played back gives the pixels of drawing directly,
// on every target: the raster at ratio 1 and at others, and a vector painter.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <functional>

#include "toolkit/aufzeichnung.h"
#include "toolkit/canvas.h"
#include "toolkit/schrift.h"

using lumora::toolkit::Abspielen;
using lumora::toolkit::Aufzeichnung;
using lumora::toolkit::Bitmap;
using lumora::toolkit::Canvas;
using lumora::toolkit::Pinselart;
using lumora::toolkit::Stiftart;

namespace {

constexpr int kBreite = 160;
constexpr int kHoehe = 120;

// Every kind of call, with every setting changing in between (also the font
// by name, size and style); the first calls use the canvas's initial state.
void Muster(Canvas& c) {
  c.MoveTo(2, 2);
  c.LineTo(150, 9);
  c.TextOut(4, 12, QStringLiteral("Anfang"));
  c.SetzeStiftfarbe(qRgb(200, 0, 0));
  c.SetzeStiftart(Stiftart::Gepunktet);
  c.LineTo(20, 110);
  c.LineTo(140, 100);
  c.SetzeStiftart(Stiftart::Durchgezogen);
  c.SetzeStiftbreite(3);
  c.SetzePinselfarbe(qRgb(255, 255, 0));
  c.Rectangle(30, 30, 70, 60);
  c.SetzePinselart(Pinselart::Leer);
  c.Ellipse(80, 30, 120, 70);
  c.SetzeStiftbreite(1);
  c.SetzePinselart(Pinselart::Voll);
  c.SetzePinselfarbe(qRgb(0, 0, 255));
  const std::array<QPoint, 4> ecken{QPoint(10, 80), QPoint(40, 70), QPoint(50, 100), QPoint(15, 105)};
  c.Polygon(ecken);
  c.SetzeSchrift(lumora::toolkit::Programmschrift(), 12);
  c.SetzeSchriftfarbe(qRgb(0, 128, 0));
  c.TextOut(60, 75, QStringLiteral("x = 1,5"));
  c.SetzeSchriftstil(true, true);
  c.SetzePinselart(Pinselart::Leer);
  c.TextOut(60, 92, QStringLiteral("fett"));
  QImage kachel(6, 4, QImage::Format_RGB32);
  kachel.fill(qRgb(0, 200, 200));
  c.Draw(140, 40, kachel);
  c.SetzePinselart(Pinselart::Voll);
  c.SetzePinselfarbe(qRgb(255, 255, 255));
  c.Rectangle(-1, 112, kBreite + 1, kHoehe + 1);  // outline just outside
}

// A state a picture never starts with, so playback must set its own.
void Verstellen(Canvas& c) {
  c.SetzeStiftfarbe(qRgb(1, 2, 3));
  c.SetzeStiftbreite(5);
  c.SetzePinselart(Pinselart::Leer);
  c.SetzeSchrift(QStringLiteral("Courier New"), 20);
  c.SetzeSchriftstil(false, true);
}

Aufzeichnung Aufgezeichnet() {
  Aufzeichnung a;
  Canvas c(&a);
  Muster(c);
  return a;
}

TEST(Aufzeichnung, PlaybackGivesThePixelsOfDrawingDirectlyAtEveryRatio) {
  const Aufzeichnung a = Aufgezeichnet();
  for (const qreal r : {1.0, 1.25, 1.5, 2.0, 1440.0 / 690}) {
    Bitmap direkt;
    direkt.SetzeGroesse(kBreite, kHoehe, r);
    Muster(direkt.Leinwand());
    Bitmap abgespielt;
    abgespielt.SetzeGroesse(kBreite, kHoehe, r);
    Verstellen(abgespielt.Leinwand());
    Abspielen(a, abgespielt.Leinwand());
    EXPECT_TRUE(direkt.Bild() == abgespielt.Bild()) << "ratio " << r;
  }
}

TEST(Aufzeichnung, PlaybackOnAVectorPainterDrawsWhatDrawingThereDirectlyDraws) {
  const Aufzeichnung a = Aufgezeichnet();
  const auto malen = [](const std::function<void(Canvas&)>& zeichnen) {
    QImage bild(kBreite * 2, kHoehe * 2, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.scale(2, 2);
    {
      Canvas c(&maler, QSize(kBreite, kHoehe));
      zeichnen(c);
    }
    maler.end();
    return bild;
  };
  const QImage direkt = malen(Muster);
  const QImage abgespielt = malen([&a](Canvas& c) {
    Verstellen(c);
    Abspielen(a, c);
  });
  EXPECT_TRUE(direkt == abgespielt);
}

TEST(Aufzeichnung, PlaybackHonoursTheCanvasOrigin) {
  const Aufzeichnung a = Aufgezeichnet();
  Bitmap direkt;
  direkt.SetzeGroesse(kBreite, kHoehe);
  direkt.Leinwand().SetzeUrsprung(QPoint(-7, 5));
  Muster(direkt.Leinwand());
  Bitmap abgespielt;
  abgespielt.SetzeGroesse(kBreite, kHoehe);
  abgespielt.Leinwand().SetzeUrsprung(QPoint(-7, 5));
  Abspielen(a, abgespielt.Leinwand());
  EXPECT_TRUE(direkt.Bild() == abgespielt.Bild());
}

// After playback the canvas holds the last call's font, so setting a font
// by name must take effect even where the name is the one set before.
TEST(Aufzeichnung, AFontSetByNameAfterPlaybackTakesEffect) {
  Aufzeichnung a;
  {
    Canvas c(&a);
    c.SetzeSchrift(QStringLiteral("Courier New"), 20);
    c.TextOut(0, 0, QStringLiteral("M"));
  }
  Bitmap bitmap;
  Canvas& c = bitmap.Leinwand();
  c.SetzeSchrift(lumora::toolkit::Programmschrift(), 10);
  const QFont vorher = c.Schriftart();
  Abspielen(a, c);
  EXPECT_FALSE(c.Schriftart() == vorher);
  c.SetzeSchrift(lumora::toolkit::Programmschrift(), 10);
  EXPECT_TRUE(c.Schriftart() == vorher);
}

// A run of calls in one state keeps that state once; recording the same
// drawing twice gives equal values, and a changed call does not.
TEST(Aufzeichnung, IsAValueThatKeepsEachRunOfOneStateOnce) {
  Aufzeichnung a;
  {
    Canvas c(&a);
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    c.LineTo(5, 5);
    c.SetzeStiftfarbe(qRgb(255, 0, 0));
    c.LineTo(0, 5);
    c.SetzeStiftfarbe(qRgb(0, 0, 0));  // set, but nothing drawn with it
  }
  ASSERT_EQ(a.Befehle.size(), 3U);
  EXPECT_EQ(a.Staende.size(), 2U);
  EXPECT_EQ(a.Befehle[1].stand, 0);
  EXPECT_EQ(a.Befehle[2].stand, 1);
  EXPECT_EQ(a.Staende[1].stiftfarbe, qRgb(255, 0, 0));

  EXPECT_EQ(Aufgezeichnet(), Aufgezeichnet());
  Aufzeichnung anders = Aufgezeichnet();
  anders.Texte[0] = QStringLiteral("Ende");
  EXPECT_FALSE(anders == Aufgezeichnet());
}

}  // namespace
