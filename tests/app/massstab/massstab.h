// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen with a scale: shared by the cases that run at every
// ratio (QT_SCALE_FACTOR 1, 1.5 and 2, and a desktop set to 144 dpi) on a
// 2560 x 1440 offscreen screen. Each case reads the ratio it runs at and
// compares with what that ratio must give.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "app/tfinter.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/canvas.h"

namespace lumora::massstab {

constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kWeiss = qRgb(255, 255, 255);
constexpr QRgb kRot = qRgb(255, 0, 0);

// Lets the event loop run until the condition holds (the window's new state
// and size arrive as events); false when it does not within the time.
template <typename Bedingung>
bool Warten(Bedingung bedingung, int ms = 5000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

// The window as the program shows it, with the start picture painted.
class FensterImMassstab : public app::Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    r = f->devicePixelRatioF();
  }

  int E(int v) const { return toolkit::Geraetekante(v, f->Puffer()->Verhaeltnis()); }
  // A device pixel of Puffer.
  QRgb Geraet(int x, int y) const { return f->Puffer()->Bild().pixel(x, y); }
  // Every device pixel of the logical pixel's block has this colour.
  bool Block(int x, int y, QRgb farbe) const {
    for (int gy = E(y); gy < E(y + 1); ++gy)
      for (int gx = E(x); gx < E(x + 1); ++gx)
        if (Geraet(gx, gy) != farbe) return false;
    return true;
  }

  // A point of the window's model as a QPoint, for comparisons.
  QPoint Punkt(int i) const {
    const auto& p = f->Modell().Punkte[static_cast<std::size_t>(i)];
    return {p.x, p.y};
  }

  qreal r = 1;
};

}  // namespace lumora::massstab
