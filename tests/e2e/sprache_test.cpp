// SPDX-License-Identifier: GPL-3.0-or-later
// The language in the real program: an English desktop gets the English
// window, and "Sprache / Language" in the context menu switches to German at
// once, the dragged point staying where it is.
#include <gtest/gtest.h>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

const QString kEnglischerTitel = QStringLiteral("Lumora: Kepler's barrel rule");

QRgb Plot(const QImage& bild, QPoint p) { return bild.pixel(p.x(), kPlotOben + p.y()); }
QPoint Fensterpunkt(QPoint plot) { return plot + QPoint(0, kPlotOben); }

TEST(Sprache, AnEnglishDesktopGetsEnglishAndTheMenuSwitchesToGermanKeepingTheConstruction) {
  if (!AnzeigeVorhanden()) GTEST_FAIL() << "no X display (DISPLAY is unset): run under scripts/xvfb.sh";
  Programm programm;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    programm.SetzeUmgebung(QString::fromLatin1(name), {});
  programm.SetzeUmgebung(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(programm.Starten());
  const std::optional<QString> englisch = programm.Fenster(15000, kEnglischerTitel);
  ASSERT_TRUE(englisch.has_value()) << "no window titled in English; stderr: "
                                    << programm.Fehlerausgabe().toStdString();
  const QString& fenster = *englisch;
  const QImage start =
      BildWenn(fenster, [](const QImage& b) { return FensterGezeigt(b) && Plot(b, kM) == kRot; });
  ASSERT_EQ(Plot(start, kM), kRot);

  // A construction of the user's own: A dragged elsewhere.
  const QPoint ziel(120, 150);
  ASSERT_TRUE(Ziehen(fenster, Fensterpunkt(kA), Fensterpunkt(ziel)));
  const auto gezogen = [&](const QImage& b) { return Plot(b, ziel) == kRot; };
  const QImage vorDemMenue = BildWenn(fenster, gezogen);
  ASSERT_TRUE(gezogen(vorDemMenue));

  // The menu on an empty place of the plot; its last entry is the language
  // menu, whose first entry is German.
  const QPoint leer(700, 450);
  ASSERT_TRUE(Klicken(fenster, Fensterpunkt(leer).x(), Fensterpunkt(leer).y(), 3));
  const QRect unterDemZeiger(leer.x() + 10, kPlotOben + leer.y() + 10, 100, 100);
  BildWenn(fenster,
           [&](const QImage& b) { return b.copy(unterDemZeiger) != vorDemMenue.copy(unterDemZeiger); });
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Up")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Right")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Return")));

  const std::optional<QString> deutsch = programm.Fenster(15000, kFenstertitel);
  ASSERT_TRUE(deutsch.has_value()) << "the caption did not turn German";
  EXPECT_EQ(*deutsch, fenster);
  // Once the closed menus are painted over, the plot where they were is as
  // before (nothing there depends on the language), and A is where the user
  // left it.
  const QRect woDieMenuesWaren(650, kPlotOben + 60, 170, 500);
  const auto fertig = [&](const QImage& b) {
    return gezogen(b) && b.copy(woDieMenuesWaren) == vorDemMenue.copy(woDieMenuesWaren);
  };
  const QImage danach = BildWenn(fenster, fertig);
  EXPECT_EQ(Plot(danach, ziel), kRot);
  EXPECT_TRUE(fertig(danach));
  EXPECT_TRUE(programm.Laeuft());
}

}  // namespace
