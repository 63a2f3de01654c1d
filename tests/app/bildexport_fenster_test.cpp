// SPDX-License-Identifier: GPL-3.0-or-later
// The exported picture is the window's plot: pixel for pixel what the
// window's Darstellung leaves in Puffer, at start, after a drag and with the
// switches changed; and exporting does not disturb the window.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "app/tfinter.h"
#include "model/model.h"
#include "plot/bildexport.h"
#include "tests/app/fensterprobe.h"

namespace m = lumora::model;
namespace plot = lumora::plot;
using lumora::app::Fensterprobe;
using lumora::app::TFInter;

namespace {

class FensterBild : public Fensterprobe {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    Fensterprobe::SetUp();
  }

  plot::Flaeche WieImFenster() const { return plot::Bildflaeche(f->CB1->isChecked(), f->CB2->isChecked()); }

  void Ziehen(QPoint von, QPoint nach) {
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, von);
    QTest::mouseMove(f->PaintBox1, nach);
    QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, nach);
  }

  QTemporaryDir ordner;
};

TEST_F(FensterBild, PngAtOneIsTheWindowsPlotPixelForPixel) {
  struct Schritt {
    const char* name;
    std::function<void()> tun;
  };
  const Schritt schritte[] = {
      {"start", [] {}},
      // B from its start place (512, 165), 50 pixels further right on the screen.
      {"B gezogen", [this] { Ziehen(QPoint(562, 165), QPoint(640, 110)); }},
      {"ohne Achsenzahlen", [this] { f->CB1->click(); }},
      {"ohne Ergebnisse", [this] { f->CB2->click(); }},
  };
  for (const Schritt& s : schritte) {
    s.tun();
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Puffer()->Bild().size(), QSize(826, 661)) << s.name;
    const QImage fenster = f->Puffer()->Bild().copy();
    const m::Punkt b = f->Modell().Punkte[2];
    const QString datei = ordner.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(s.name)));
    ASSERT_EQ(plot::Exportieren(datei, f->Modell(), WieImFenster(), 1), std::nullopt) << s.name;
    EXPECT_EQ(QImage(datei).convertToFormat(QImage::Format_RGB32), fenster) << s.name;
    EXPECT_EQ(plot::Rasterbild(f->Modell(), WieImFenster()), fenster) << s.name;
    // The window keeps what its repaint left.
    EXPECT_EQ(f->Modell().Versatz, 50);
    EXPECT_EQ(f->Modell().Punkte[2].x, b.x);
    EXPECT_EQ(f->Modell().Punkte[2].y, b.y);
  }
  EXPECT_NE(f->Modell().Punkte[2].x, 512) << "the drag moved B";
}

}  // namespace
