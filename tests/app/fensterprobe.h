// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the window tests start from: built with a fresh interpreter,
// shown at its defined size and active. The paint box is then 826 x 661, the
// y axis on stored column 331, the x axis on row 531 and Versatz 50; A, B, M
// stand at (149, 231), (512, 165), (331, 347), on the screen Versatz pixels
// further right.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <memory>

#include "app/tfinter.h"
#include "formula/formula.h"
#include "model/model.h"
#include "toolkit/paintbox.h"

namespace lumora::app {

class Fensterprobe : public ::testing::Test {
 public:  // tables of steps outside a fixture drive the window through these
  // A fixture that needs more calls this first and stops on a fatal failure.
  void SetUp() override {
    formula::FormelZuruecksetzen();
    f = std::make_unique<TFInter>();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(model::Achsenzeile(f->Modell().Faktor), 531);
    ASSERT_EQ(f->Modell().Versatz, 50);
  }
  void TearDown() override { f.reset(); }

  // The picture buffer's colour at a paint-box pixel, without its alpha byte.
  QRgb Puffer(int x, int y) const { return f->Puffer()->Bild().pixel(x, y) & 0xFFFFFFu; }
  QImage PufferBild() const { return f->Puffer()->Bild().convertToFormat(QImage::Format_RGB32); }
  // The paint box as the screen shows it.
  QImage Bildschirm() const { return f->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<TFInter> f;
};

}  // namespace lumora::app
