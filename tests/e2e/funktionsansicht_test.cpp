// SPDX-License-Identifier: GPL-3.0-or-later
// The function view in the real window under X: chosen in the title bar's
// "Typ" chooser with the mouse and the keyboard, a formula typed into f(X),
// the picture read back from screenshots.
#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <numbers>
#include <optional>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

// The plot starts under the 27-pixel title bar; at the defined size the y
// axis stands on plot column 381, the x axis on row 531, 50 pixels per unit.
constexpr int kPlotOben = 27;
constexpr QPoint kTyp(154, 13);     // the chooser Co3 in the title bar
constexpr QPoint kFormel(932, 46);  // E1 in the column, once shown
constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kRot = qRgb(255, 0, 0);
constexpr QRgb kBlau = qRgb(0, 0, 255);
constexpr QRgb kGruen = qRgb(0, 128, 0);
constexpr QRgb kWeiss = qRgb(255, 255, 255);

QPoint Plot(double x, double y) {
  return {static_cast<int>(std::lround(381 + 50 * x)),
          static_cast<int>(std::lround(531 - 50 * y)) + kPlotOben};
}

// A pixel of this colour within one pixel of p.
bool Nahe(const QImage& bild, QRgb farbe, QPoint p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (bild.pixel(p.x() + dx, p.y() + dy) == farbe) return true;
  return false;
}

// A red point marker is a filled disc: its centre and the eight pixels around
// it are red.
bool RoteMarke(const QImage& bild, QPoint p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (bild.pixel(p.x() + dx, p.y() + dy) != kRot) return false;
  return true;
}

int Rotanteil(const QImage& bild, QRect bereich) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
      const QRgb p = bild.pixel(x, y);
      n += qRed(p) > 150 && qGreen(p) < 120 && qBlue(p) < 120;
    }
  return n;
}

std::string Aufbewahren(const QImage& bild, const char* name) {
  const QString pfad = QDir::temp().filePath(QStringLiteral("lumora-e2e-%1.png").arg(QLatin1String(name)));
  bild.save(pfad);
  return "picture kept in " + pfad.toStdString();
}

class Funktionsansicht : public LaufendesFenster {
 protected:
  void SetUp() override {
    Starten([](const QImage& b) {
      return b.pixel(20, kPlotOben + 531) == kSchwarz && b.pixel(20, kPlotOben + 520) == kWeiss;
    });
  }
};

TEST_F(Funktionsansicht, ChosenInTheTitleBarAndFollowingATypedFormula) {
  // The rule's parabola through e^-2, 1 and e^2 dips below the x axis at -1,
  // where e^x does not: green there means the function view is drawn.
  const QPoint regelparabel =
      Plot(-1, 1 - (std::exp(2.0) - std::exp(-2.0)) / 4 + (std::exp(2.0) - 2 + std::exp(-2.0)) / 8);
  ASSERT_FALSE(Nahe(bild, kGruen, regelparabel));
  ASSERT_TRUE(Klicken(fenster, kTyp.x(), kTyp.y()));
  Pause(300);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Down")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Return")));
  const QImage funktion =
      BildWenn(fenster, [&](const QImage& b) { return AchsenGezeigt(b) && Nahe(b, kGruen, regelparabel); });
  ASSERT_TRUE(Nahe(funktion, kGruen, regelparabel)) << Aufbewahren(funktion, "funktionsansicht");
  EXPECT_TRUE(RoteMarke(funktion, Plot(-2, std::exp(-2.0))));
  EXPECT_TRUE(Nahe(funktion, kBlau, Plot(1, std::exp(1.0))));
  EXPECT_EQ(funktion.pixel(kFormel), kWeiss) << "no formula edit in the column";

  // Typed in lower case into f(X): the picture follows.
  ASSERT_TRUE(Klicken(fenster, kFormel.x(), kFormel.y()));
  Pause(100);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("ctrl+a")));
  ASSERT_TRUE(Tippen(fenster, QStringLiteral("sin(x)+2")));
  const double pi = std::numbers::pi;
  const QPoint a = Plot(-2, std::sin(-2.0) + 2);
  const QImage sinus = BildWenn(fenster, [&](const QImage& b) {
    return AchsenGezeigt(b) && RoteMarke(b, a) && Nahe(b, kBlau, Plot(pi / 2, 3)) &&
           Nahe(b, kBlau, Plot(-pi / 2, 1));
  });
  ASSERT_TRUE(RoteMarke(sinus, a)) << Aufbewahren(sinus, "sinus");
  EXPECT_TRUE(Nahe(sinus, kBlau, Plot(pi / 2, 3)));
  EXPECT_TRUE(Nahe(sinus, kBlau, Plot(-3 * pi / 2, 3)));
  EXPECT_TRUE(RoteMarke(sinus, Plot(2, std::sin(2.0) + 2)));
  EXPECT_FALSE(Nahe(sinus, kBlau, Plot(1, std::exp(1.0))));
  // The red top line now names the new f, longer than "f(X) = EXP(X)".
  EXPECT_GT(Rotanteil(sinus, QRect(10, kPlotOben + 10, 160, 14)),
            Rotanteil(funktion, QRect(10, kPlotOben + 10, 160, 14)));
  EXPECT_TRUE(programm.Laeuft());
}

// Ctrl+K opens the "Konvergenz" window beside the main window; it draws the
// three error curves, the barrel rule's in the parabola pieces' green.
TEST_F(Funktionsansicht, ConvergenceWindowOpensWithItsPlot) {
  ASSERT_TRUE(Klicken(fenster, kTyp.x(), kTyp.y()));
  Pause(300);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Down")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Return")));
  Pause(300);
  ASSERT_TRUE(Klicken(fenster, kFormel.x(), kFormel.y()));
  Pause(100);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("ctrl+a")));
  ASSERT_TRUE(Tippen(fenster, QStringLiteral("sin(x)+2")));
  Pause(200);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("ctrl+k")));
  std::optional<QByteArray> gefunden;
  for (int i = 0; i < 50 && !(gefunden && !gefunden->trimmed().isEmpty()); ++i) {
    Pause(100);
    gefunden = Befehl(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--name"), QStringLiteral("^Konvergenz$")});
  }
  ASSERT_TRUE(gefunden && !gefunden->trimmed().isEmpty()) << "no window named Konvergenz";
  const QString labor = QString::fromLatin1(gefunden->trimmed().split('\n').first());
  const auto gruen = [](const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (b.pixel(x, y) == kGruen) return true;
    return false;
  };
  const QImage bild = BildWenn(labor, gruen);
  EXPECT_TRUE(gruen(bild)) << Aufbewahren(bild, "konvergenz");
  EXPECT_TRUE(programm.Laeuft());
}

// The view of its own: the wheel zooms about the pointer, 0 fits the
// function, Home brings back the fixed frame's picture pixel for pixel.
TEST_F(Funktionsansicht, WheelZoomFitAndStandardViewOnTheScreen) {
  ASSERT_TRUE(Klicken(fenster, kTyp.x(), kTyp.y()));
  Pause(300);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Down")));
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Return")));
  const QPoint b = Plot(2, std::exp(2.0));
  const QImage fest = BildWenn(fenster, [&](const QImage& bild) { return RoteMarke(bild, b); });
  ASSERT_TRUE(RoteMarke(fest, b)) << Aufbewahren(fest, "fester-rahmen");
  // Inside the frame that shows the plot's keyboard focus.
  const QRect plot(4, kPlotOben + 4, 818, 653);

  // A click beside the curve gives the plot the focus and moves nothing.
  const QPoint leer(700, kPlotOben + 100);
  ASSERT_TRUE(Klicken(fenster, leer.x(), leer.y()));
  Pause(200);
  // Two notches up at B: B stays under the pointer, the rest grows.
  ASSERT_TRUE(Bewegen(fenster, b.x(), b.y()));
  ASSERT_TRUE(Klicken(fenster, b.x(), b.y(), 4));
  ASSERT_TRUE(Klicken(fenster, b.x(), b.y(), 4));
  const QPoint a = Plot(-2, std::exp(-2.0));
  const QImage gezoomt = BildWenn(fenster, [&](const QImage& bild) { return !RoteMarke(bild, a); });
  EXPECT_FALSE(RoteMarke(gezoomt, a)) << Aufbewahren(gezoomt, "gezoomt");
  EXPECT_TRUE(Nahe(gezoomt, kRot, b)) << Aufbewahren(gezoomt, "gezoomt");

  ASSERT_TRUE(Taste(fenster, QStringLiteral("Home")));
  const QImage zurueck =
      BildWenn(fenster, [&](const QImage& bild) { return bild.copy(plot) == fest.copy(plot); });
  EXPECT_EQ(zurueck.copy(plot), fest.copy(plot)) << Aufbewahren(zurueck, "standardansicht");

  // Fitted: A and B both inside, at other places than in the fixed frame.
  ASSERT_TRUE(Taste(fenster, QStringLiteral("0")));
  const QImage eingepasst = BildWenn(fenster, [&](const QImage& bild) { return !RoteMarke(bild, b); });
  EXPECT_FALSE(RoteMarke(eingepasst, b)) << Aufbewahren(eingepasst, "eingepasst");
  // B (2; e^2) at about column 788 and row 30 of the fitted view's 4,4 x 8,13 units.
  EXPECT_GT(Rotanteil(eingepasst, QRect(770, kPlotOben + 10, 40, 40)), 30)
      << Aufbewahren(eingepasst, "eingepasst");
  EXPECT_TRUE(programm.Laeuft());
}

}  // namespace
