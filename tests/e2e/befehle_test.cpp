// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands in the real program: undo and redo of a drag by
// their keys, and the context menu on a right click, which moves nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

constexpr int kPlotOben = 27;
constexpr QRgb kRot = qRgb(255, 0, 0);
constexpr QPoint kA(199, 231), kM(381, 347);

QRgb Plot(const QImage& bild, QPoint p) { return bild.pixel(p.x(), kPlotOben + p.y()); }
QImage Zeichnung(const QImage& bild) { return bild.copy(0, kPlotOben, 826, 661); }
// The plot without its outer 2 pixels, where the focus frame goes once a
// click has given the plot the keyboard focus.
QImage Innen(const QImage& bild) { return bild.copy(2, kPlotOben + 2, 822, 657); }
QPoint Fensterpunkt(QPoint plot) { return plot + QPoint(0, kPlotOben); }

// Pixels that differ in colour; a screenshot's PNG may carry a colour space
// that makes QImage's == false for the same pixels.
int Abweichungen(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
  return n;
}

class BefehleImFenster : public LaufendesFenster {
 protected:
  void SetUp() override {
    Starten([](const QImage& b) { return Plot(b, kM) == kRot; });
  }
};

TEST_F(BefehleImFenster, UndoAndRedoOfADragByTheirKeys) {
  const QPoint ziel(120, 150);
  ASSERT_TRUE(Ziehen(fenster, Fensterpunkt(kA), Fensterpunkt(ziel)));
  const QImage gezogen =
      BildWenn(fenster, [&](const QImage& b) { return AchsenGezeigt(b) && Plot(b, ziel) == kRot; });
  ASSERT_EQ(Plot(gezogen, ziel), kRot);

  ASSERT_TRUE(Taste(fenster, QStringLiteral("ctrl+z")));
  const auto wieAmStart = [&](const QImage& b) { return Abweichungen(Innen(b), Innen(bild)) == 0; };
  EXPECT_TRUE(wieAmStart(BildWenn(fenster, wieAmStart)));

  ASSERT_TRUE(Taste(fenster, QStringLiteral("ctrl+shift+z")));
  const auto wieGezogen = [&](const QImage& b) { return Abweichungen(Innen(b), Innen(gezogen)) == 0; };
  EXPECT_TRUE(wieGezogen(BildWenn(fenster, wieGezogen)));
  EXPECT_TRUE(programm.Laeuft());
}

TEST_F(BefehleImFenster, RightClickOnAPointOpensTheMenuAndMovesNothing) {
  ASSERT_TRUE(Klicken(fenster, Fensterpunkt(kA).x(), Fensterpunkt(kA).y(), 3));
  // The menu opens at the pointer, to the lower right of A, over the plot.
  const QRect unterDemZeiger(kA.x() + 10, kA.y() + 10, 120, 100);
  const auto menueDa = [&](const QImage& b) {
    return Zeichnung(b).copy(unterDemZeiger) != Zeichnung(bild).copy(unterDemZeiger);
  };
  const QImage offen = BildWenn(fenster, menueDa);
  EXPECT_TRUE(menueDa(offen));

  // Closed again, the plot is as before: the press on A moved nothing.
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Escape")));
  const auto wieAmStart = [&](const QImage& b) { return Abweichungen(Innen(b), Innen(bild)) == 0; };
  EXPECT_TRUE(wieAmStart(BildWenn(fenster, wieAmStart)));
  EXPECT_TRUE(programm.Laeuft());
}

TEST_F(BefehleImFenster, TheExportedPngIsTheWindowsPlot) {
  const QString png = QDir::temp().filePath(QStringLiteral("lumora-e2e-export-%1.png").arg(programm.Pid()));
  ASSERT_TRUE(
      Befehl(QStringLiteral(LUMORA_FASSREGEL_PROGRAMM), {QStringLiteral("--export"), png}).has_value());
  const QImage export_(png);
  QFile::remove(png);
  ASSERT_EQ(export_.size(), QSize(826, 661));
  EXPECT_EQ(Abweichungen(export_, Zeichnung(bild)), 0);
}

}  // namespace
