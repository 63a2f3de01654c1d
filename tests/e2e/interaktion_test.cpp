// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's work in the real window under X, read back from screenshots:
// dragging A (its marker, M following to the middle, the shading), the
// simulation changing the picture until it is stopped, and a coordinate typed
// into the value table moving its point.
#include <gtest/gtest.h>

#include <QDir>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

// Controls in client pixels.
constexpr QPoint kTabelleAnzeigen(849, 49);
constexpr QPoint kSimulation(912, 123);
// Value table, shown at the bottom of the plot: cell of A's x.
constexpr QPoint kZelleAx(117, 601);

QPoint AufDemSchirm(QPoint plot) { return plot + QPoint(0, kPlotOben); }

// A red point marker is a filled disc: its centre and the eight pixels around
// it are red, which no one-pixel red line gives.
bool RoteMarke(const QImage& bild, QPoint plot) {
  const QPoint p = AufDemSchirm(plot);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (bild.pixel(p.x() + dx, p.y() + dy) != kRot) return false;
  return true;
}

int Gelbzahl(const QImage& bild) {
  int n = 0;
  for (int y = kPlotOben; y < kPlotOben + kPlotHoehe; ++y)
    for (int x = 0; x < kPlotBreite; ++x) n += bild.pixel(x, y) == kGelb;
  return n;
}

QImage Plotbild(const QImage& bild) { return bild.copy(0, kPlotOben, kPlotBreite, kPlotHoehe); }

// Keeps the picture a failed check saw, for a look afterwards; the path goes
// into the failure message.
std::string Aufbewahren(const QImage& bild, const char* name) {
  const QString pfad = QDir::temp().filePath(QStringLiteral("lumora-e2e-%1.png").arg(QLatin1String(name)));
  bild.save(pfad);
  return "picture kept in " + pfad.toStdString();
}

class Lernende : public LaufendesFenster {
 protected:
  void SetUp() override {
    Starten([](const QImage& b) {
      return b.pixel(20, kPlotOben + 531) == kSchwarz && RoteMarke(b, kA) && RoteMarke(b, kB) &&
             RoteMarke(b, kM);
    });
    if (IsSkipped() || HasFatalFailure()) return;
    start = bild;
    ASSERT_TRUE(RoteMarke(start, kA)) << "the start picture did not appear";
  }

  QImage start;
};

TEST_F(Lernende, DraggingAMovesItsMarkerAndMFollowsWithTheShading) {
  const QPoint ziel(130, 150);
  ASSERT_TRUE(Ziehen(fenster, AufDemSchirm(kA), AufDemSchirm(ziel)));
  // M keeps its height and moves to the middle of A and B (model x).
  const int mx = ((ziel.x() - kVersatz) + (kB.x() - kVersatz)) / 2 + kVersatz;
  const QPoint mNeu(mx, kM.y());
  const QImage bild = BildWenn(
      fenster, [&](const QImage& b) { return AchsenGezeigt(b) && RoteMarke(b, ziel) && RoteMarke(b, mNeu); });
  ASSERT_TRUE(RoteMarke(bild, ziel)) << Aufbewahren(bild, "ziehen");
  EXPECT_FALSE(RoteMarke(bild, kA));
  EXPECT_TRUE(RoteMarke(bild, mNeu));
  EXPECT_FALSE(RoteMarke(bild, kM));
  EXPECT_TRUE(RoteMarke(bild, kB));
  EXPECT_NE(Gelbzahl(bild), Gelbzahl(start));
  // The shading now starts 10 pixels right of A's new column.
  bool gelbLinks = false;
  for (int y = 400; y < 531; ++y) gelbLinks |= bild.pixel(ziel.x() + 10, kPlotOben + y) == kGelb;
  EXPECT_TRUE(gelbLinks);
  EXPECT_TRUE(programm.Laeuft());
}

TEST_F(Lernende, SimulationChangesThePictureUntilStopped) {
  ASSERT_TRUE(Klicken(fenster, kSimulation.x(), kSimulation.y()));
  // A moves down from its start, so its marker leaves the start position.
  const QImage laufend =
      BildWenn(fenster, [&](const QImage& b) { return AchsenGezeigt(b) && !RoteMarke(b, kA); });
  EXPECT_FALSE(RoteMarke(laufend, kA));
  Pause(200);
  const QImage spaeter = Bildschirmfoto(fenster);
  EXPECT_NE(Plotbild(spaeter), Plotbild(laufend));

  ASSERT_TRUE(Klicken(fenster, kSimulation.x(), kSimulation.y()));
  // Stopped: two pictures some time apart are the same.
  QImage vorher = Bildschirmfoto(fenster);
  bool still = false;
  for (int versuch = 0; versuch < 20 && !still; ++versuch) {
    Pause(300);
    const QImage jetzt = Bildschirmfoto(fenster);
    still = Plotbild(jetzt) == Plotbild(vorher);
    vorher = jetzt;
  }
  EXPECT_TRUE(still) << "the picture kept changing after the stop";
  EXPECT_TRUE(programm.Laeuft());
}

TEST_F(Lernende, TypedCoordinateInTheTableMovesThePoint) {
  ASSERT_TRUE(Klicken(fenster, kTabelleAnzeigen.x(), kTabelleAnzeigen.y()));
  const QImage tabelle = BildWenn(
      fenster, [](const QImage& b) { return AchsenGezeigt(b) && b.pixel(5, kPlotOben + 600) == kGrau; });
  ASSERT_EQ(tabelle.pixel(5, kPlotOben + 600), kGrau) << "table not shown";
  // The plot keeps its scale: A still at its place.
  EXPECT_TRUE(RoteMarke(tabelle, kA));

  ASSERT_TRUE(Klicken(fenster, kZelleAx.x(), kZelleAx.y()));
  Pause(100);
  ASSERT_TRUE(Tippen(fenster, QStringLiteral("1,5")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Tab")));
  // A at x = 1.5: model pixel 331 + 75, on the screen 50 further right; M to
  // the middle of A and B.
  const QPoint aNeu(331 + 75 + kVersatz, kA.y());
  const QPoint mNeu(((331 + 75) + (kB.x() - kVersatz)) / 2 + kVersatz, kM.y());
  const QImage bild =
      BildWenn(fenster, [&](const QImage& b) { return AchsenGezeigt(b) && RoteMarke(b, aNeu); });
  ASSERT_TRUE(RoteMarke(bild, aNeu)) << Aufbewahren(bild, "tabelle");
  EXPECT_FALSE(RoteMarke(bild, kA));
  EXPECT_TRUE(RoteMarke(bild, mNeu));
  EXPECT_TRUE(RoteMarke(bild, kB));
  EXPECT_TRUE(programm.Laeuft());
}

}  // namespace
