// SPDX-License-Identifier: GPL-3.0-or-later
// The function view on the real window, driven by real Qt events: choosing
// it and the parabola view in the title bar's "Typ" chooser, typing f(X),
// dragging A along the curve, typing an exact x into the table, the spin edit
// "Teilintervalle", the simulation, and what the picture writes; and the
// steps behind the handlers on the model alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/handbuchfenster.h"
#include "app/tfinter.h"
#include "app/zustand.h"
#include "datei/konstruktion.h"
#include "formula/formula.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/funktionsbild.h"
#include "plot/parabel.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/canvas.h"

namespace m = lumora::model;
using lumora::app::Fensterprobe;
using lumora::app::Funktionseinstellung;
using lumora::app::TFInter;
using lumora::toolkit::Cursorform;

namespace {

constexpr QRgb kRot = 0xFF0000u;
constexpr QRgb kBlau = 0x0000FFu;
constexpr QRgb kGruen = 0x008000u;
constexpr QRgb kSchwarz = 0x000000u;

constexpr double kPi = std::numbers::pi;

// At the defined size the y axis stands on screen column 381 (L = 331 and
// Versatz 50), the x axis on row 531; 50 pixels per unit.
int Spalte(double x) { return static_cast<int>(std::lround(381 + 50 * x)); }
int Zeile(double y) { return static_cast<int>(std::lround(531 - 50 * y)); }

// ---- the steps on the model ------------------------------------------------------

class Funktionsschritte : public ::testing::Test {
 protected:
  void SetUp() override {
    modell.Faktor = 661.0 / 400.0;  // L = 331, axis row 531
    modell.Versatz = 50;
    modell.Modulnummer = m::Funktionsmodul;
    modell.Punktanzahl = 2;
  }
  m::Modell modell;
};

TEST_F(Funktionsschritte, AColumnIsAnXInUnitsHeldToTheBound) {
  EXPECT_EQ(lumora::app::StelleAusSpalte(modell, 331), 0.0);
  EXPECT_EQ(lumora::app::StelleAusSpalte(modell, 332), 0.02);
  EXPECT_EQ(lumora::app::StelleAusSpalte(modell, 281), -1.0);
  EXPECT_EQ(lumora::app::StelleAusSpalte(modell, std::int64_t{1} << 50), m::Stellengrenze);
  EXPECT_EQ(lumora::app::StelleAusSpalte(modell, -(std::int64_t{1} << 50)), -m::Stellengrenze);
}

TEST_F(Funktionsschritte, OnlyAAndBAnswerThePressBWhereBothAre) {
  modell.Punkte[0] = {331, 331};  // the reference point, no picture in this view
  modell.Punkte[1] = {100, 100};
  modell.Punkte[2] = {103, 100};
  modell.Punkte[3] = {200, 200};
  EXPECT_EQ(lumora::app::FunktionsTreffer(modell, 148, 100), 1);
  EXPECT_EQ(lumora::app::FunktionsTreffer(modell, 152, 100), 2);
  EXPECT_FALSE(lumora::app::FunktionsTreffer(modell, 250, 200).has_value());  // M
  EXPECT_FALSE(lumora::app::FunktionsTreffer(modell, 381, 331).has_value());
  EXPECT_FALSE(lumora::app::FunktionsTreffer(modell, 50, 0).has_value());  // the empty slots 10 to 12
}

TEST_F(Funktionsschritte, ADragMovesOnlyTheGrabbedPointsX) {
  modell.StelleA = -2;
  modell.StelleB = 2;
  modell.Zeiger = 1;
  lumora::app::FunktionsZiehschritt(modell, 431);
  EXPECT_EQ(modell.StelleA, 1.0);
  modell.Zeiger = 2;
  lumora::app::FunktionsZiehschritt(modell, 382);
  EXPECT_EQ(modell.StelleB, 0.02);
  for (int zeiger : {0, 3, 11}) {
    modell.Zeiger = zeiger;
    lumora::app::FunktionsZiehschritt(modell, 600);
    EXPECT_EQ(modell.StelleA, 1.0) << zeiger;
    EXPECT_EQ(modell.StelleB, 0.02) << zeiger;
  }
}

TEST_F(Funktionsschritte, SimulationMovesAlongXAndTurnsAtTheEndsOfTheAxis) {
  struct Fall {
    int k;
    double stelle;  // of the moving point before the tick
    bool richtung;
    int schritt;
    double danach;
    bool richtungDanach;
  };
  // Screen column of x: 381 + 50 x; the axis runs from column 10 to 806.
  const Fall faelle[] = {
      {1, -2.0, true, 1, -1.98, true},  {2, 2.0, false, 5, 1.9, false},
      {1, 8.0, true, 10, 8.2, true},   // column 791 -> 801
      {1, 8.4, true, 10, 8.6, false},  // 801 -> 811, at or right of 806: turns
      {1, 8.4, false, 10, 8.2, false},  {2, -7.2, false, 10, -7.4, false},  // column 21 -> 11
      {2, -7.4, false, 10, -7.6, true},                                     // 11 -> 1, left of 10: turns
      {1, 0.0, true, 0, 0.0, true},                                         // step 0: stands still
  };
  for (const Fall& f : faelle) {
    double& stelle = f.k == 1 ? modell.StelleA : modell.StelleB;
    stelle = f.stelle;
    modell.Richtung = f.richtung;
    modell.Schritt = f.schritt;
    lumora::app::FunktionsSimulationsschritt(modell, f.k, 10, 806);
    EXPECT_DOUBLE_EQ(stelle, f.danach) << f.k << " from " << f.stelle;
    EXPECT_EQ(modell.Richtung, f.richtungDanach) << f.k << " from " << f.stelle;
  }
  // C is not moved in this view.
  modell.StelleA = 1;
  modell.StelleB = 2;
  lumora::app::FunktionsSimulationsschritt(modell, 3, 10, 806);
  EXPECT_EQ(modell.StelleA, 1.0);
  EXPECT_EQ(modell.StelleB, 2.0);
}

TEST_F(Funktionsschritte, TableKeepsAnExactXUntilItsCellIsChanged) {
  modell.StelleA = kPi;
  modell.StelleB = 2;
  lumora::app::FunktionstabelleUebernehmen(modell, QStringLiteral("3,14159"), QStringLiteral("2"));
  EXPECT_EQ(modell.StelleA, kPi);  // the cell shows what the repaint wrote
  lumora::app::FunktionstabelleUebernehmen(modell, QStringLiteral("3,14159"), QStringLiteral("1e-7"));
  EXPECT_EQ(modell.StelleB, 1e-7);
  lumora::app::FunktionstabelleUebernehmen(modell, QStringLiteral("0,1"), QStringLiteral("1e400"));
  EXPECT_EQ(modell.StelleA, 0.1);
  EXPECT_EQ(modell.StelleB, m::Stellengrenze);
  lumora::app::FunktionstabelleUebernehmen(modell, QStringLiteral("-1e999"), QStringLiteral("abc"));
  EXPECT_EQ(modell.StelleA, -m::Stellengrenze);
  EXPECT_EQ(modell.StelleB, 0.0);
}

// ---- the window -------------------------------------------------------------------

// Whether the picture shows exactly this text with its top left corner at
// `ort`: drawn alone the same way on a white picture, the text's cell and the
// `nachlauf` pixels behind it (30 unless the line runs on, under the y
// axis' arrow) agree pixel for pixel with the window's, so another number or
// a longer text fails.
::testing::AssertionResult ZeigtText(const QImage& bild, const QString& text, QPoint ort,
                                     QRgb farbe = kSchwarz, int nachlauf = 30) {
  lumora::toolkit::Bitmap muster;
  muster.SetzeGroesse(bild.width(), bild.height());
  lumora::toolkit::Canvas& c = muster.Leinwand();
  c.SetzeSchrift(QStringLiteral("Verdana"), 10);
  c.SetzeSchriftfarbe(farbe);
  c.SetzePinselart(lumora::toolkit::Pinselart::Leer);
  c.TextOut(ort.x(), ort.y(), text);
  const QRect zelle(ort, QSize(c.Textbreite(text) + nachlauf, c.Texthoehe()));
  const QImage& soll = muster.Bild();
  for (int y = zelle.top(); y <= zelle.bottom(); ++y)
    for (int x = zelle.left(); x <= zelle.right(); ++x)
      if ((bild.pixel(x, y) & 0xFFFFFFu) != (soll.pixel(x, y) & 0xFFFFFFu))
        return ::testing::AssertionFailure()
               << '"' << text.toStdString() << "\" differs at " << x << ',' << y;
  return ::testing::AssertionSuccess();
}

// The window at its defined size, shown and active, in the parabola view.
class Funktionsansicht : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    f->Funktionsteil().BeiBenutzerschritt = [this](const QString& s) { schritte.append(s); };
  }

  // The chooser by the keyboard, as the user does it: Down to the function
  // view, Up back to the parabola view.
  void Waehlen(Qt::Key taste) {
    f->Co3->setFocus();
    QTest::keyClick(f->Co3, taste);
    QCoreApplication::processEvents();
  }
  void Funktionen() {
    Waehlen(Qt::Key_Down);
    ASSERT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
  }
  void Tippen(const QString& text) {
    f->E1->setFocus();
    QTest::keyClick(f->E1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->E1, text);
  }
  // The events of the last input handled and a picture computed off the
  // window's thread (a pole's picture is costly) shown.
  void Fertig() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->BildAbwarten(60'000));
  }

  const QImage& Bild() const { return f->Puffer()->Bild(); }
  QRgb Puffer(int x, int y) const { return Bild().pixel(x, y) & 0xFFFFFFu; }
  int Anzahl(QRgb farbe, QRect bereich) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) n += Puffer(x, y) == farbe;
    return n;
  }
  int Anzahl(QRgb farbe) const { return Anzahl(farbe, Bild().rect()); }
  bool Nahe(QRgb farbe, int x, int y) const { return Anzahl(farbe, QRect(x - 1, y - 1, 3, 3)) > 0; }
  bool Weiss(QRect bereich) const { return Anzahl(0xFFFFFFu, bereich) == bereich.width() * bereich.height(); }
  const lumora::numerik::Funktionsrechnung& Rechnung() const { return f->Funktionsberechnung(); }

  QStringList schritte;
};

TEST_F(Funktionsansicht, ChooserSwitchesToTheFunctionViewAndBackToTheUnchangedStart) {
  ASSERT_TRUE(f->P1->isVisible());
  ASSERT_EQ(f->Co3->count(), 2);
  EXPECT_EQ(f->Co3->itemText(0), QStringLiteral("Fassregel an der Parabel"));
  EXPECT_EQ(f->Co3->itemText(1), QStringLiteral("Fassregel an Funktionen"));
  EXPECT_EQ(f->Co3->currentIndex(), 0);
  const QImage start = Bild().copy();
  const QRect spalte[] = {f->P15->geometry(), f->P28->geometry(), f->P13->geometry(), f->P19->geometry(),
                          f->P30->geometry()};

  Funktionen();
  // Its own section: column, captions, table header, description, help.
  EXPECT_EQ(QString::fromStdString(f->Modell().LetztesModul), QStringLiteral("27"));
  // P25 with the view's rows ("Einpassen", "gleiche Einheiten") below the script's.
  EXPECT_EQ(f->P25->geometry(), QRect(0, 8, 175, 110));
  EXPECT_EQ(f->P15->geometry(), QRect(0, 118, 175, 26));
  EXPECT_EQ(f->P13->height(), 40);
  EXPECT_TRUE(f->P25->isVisible() && f->P28->isVisible() && f->P19->isVisible());
  EXPECT_EQ(f->L4->text(), QStringLiteral("f(X) ="));
  EXPECT_EQ(f->E1->text(), QStringLiteral("EXP(X)"));
  EXPECT_EQ(f->E1->geometry(), QRect(48, 2, 116, 19));
  EXPECT_EQ(f->L5->text(), QStringLiteral("Teilintervalle"));
  EXPECT_TRUE(f->Funktionsteil().Teilintervallfeld()->isVisible());
  EXPECT_EQ(f->Funktionsteil().Teilintervallfeld()->Wert(), 1);
  EXPECT_FALSE(f->E2->isVisible());
  EXPECT_EQ(f->R2->text(), QStringLiteral("B bewegen"));
  EXPECT_EQ(f->SG1->Zelle(2, 0), QStringLiteral("f(x)"));
  EXPECT_TRUE(f->M2->toPlainText().startsWith(QStringLiteral("Fassregel an Funktionen\n")));
  EXPECT_EQ(f->Hilfekontext(), 763);
  EXPECT_EQ(f->Co3->currentIndex(), 1);
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral("Keplersche Fassregel"));
  // A and B at their start, on the curve of e^x; the picture shows them.
  EXPECT_EQ(f->Modell().Punktanzahl, 2);
  EXPECT_EQ(f->Modell().StelleA, -2.0);
  EXPECT_EQ(f->Modell().StelleB, 2.0);
  EXPECT_EQ(f->Modell().Punkte[1].x, 231);
  EXPECT_EQ(f->Modell().Punkte[1].y, Zeile(std::exp(-2.0)));
  EXPECT_EQ(Puffer(281, Zeile(std::exp(-2.0))), kRot);
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = EXP(X)"), QPoint(10, 10), kRot));
  EXPECT_TRUE(schritte.isEmpty());  // switching is no edit of f

  Waehlen(Qt::Key_Up);
  EXPECT_EQ(f->Modell().Modulnummer, 26);
  EXPECT_EQ(Bild(), start);
  const QRect nachher[] = {f->P15->geometry(), f->P28->geometry(), f->P13->geometry(), f->P19->geometry(),
                           f->P30->geometry()};
  for (std::size_t i = 0; i < std::size(spalte); ++i) EXPECT_EQ(nachher[i], spalte[i]) << i;
  EXPECT_FALSE(f->P25->isVisible());
  EXPECT_EQ(f->SG1->Zelle(2, 0), QStringLiteral("y"));
  EXPECT_EQ(f->M2->toPlainText().split(u'\n').size(), 7);
  EXPECT_EQ(f->Hilfekontext(), 762);
  EXPECT_EQ(f->Modell().Punktanzahl, 3);
  EXPECT_FALSE(f->Funktionsteil().Lesen().has_value());
}

TEST_F(Funktionsansicht, TypedFormulaInUpperCaseWithOneRepaintForTheRun) {
  Funktionen();
  const long kurven = Rechnung().Kurvenberechnungen();
  Tippen(QStringLiteral("sin(x)"));
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)"));
  EXPECT_EQ(f->Modell().Funktionstext, "SIN(X)");
  EXPECT_EQ(Rechnung().Kurvenberechnungen(), kurven);  // nothing computed while keys come in
  Fertig();
  EXPECT_EQ(Rechnung().Kurvenberechnungen(), kurven + 1);
  EXPECT_TRUE(Nahe(kBlau, Spalte(kPi / 2), Zeile(1)));
  EXPECT_TRUE(Nahe(kBlau, Spalte(-kPi / 2), Zeile(-1)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = SIN(X)"), QPoint(10, 10), kRot));
  // Over [-2, 2] the integral of sin is 0: there is no relative error.
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Integral = 0"), QPoint(10, 42)));
  EXPECT_TRUE(Weiss(QRect(10, 58, 200, 13)));
  // Each edit is a user step of its own.
  EXPECT_EQ(schritte, QStringList(6, QStringLiteral("Formel")));
}

TEST_F(Funktionsansicht, DraggingAMovesItsXAndItsYFollowsTheCurve) {
  Funktionen();
  const long integrale = Rechnung().Integralberechnungen();
  const long kurven = Rechnung().Kurvenberechnungen();
  const QPoint a(281, Zeile(std::exp(-2.0)));
  QTest::mouseMove(f->PaintBox1, a);
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Hand);
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, a);
  QTest::mouseMove(f->PaintBox1, QPoint(400, 200));
  QTest::mouseMove(f->PaintBox1, QPoint(431, 300));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(431, 300));
  EXPECT_EQ(f->Modell().StelleA, 1.0);
  EXPECT_EQ(f->Modell().StelleB, 2.0);
  EXPECT_EQ(f->Modell().Punkte[1].x, 381);
  EXPECT_EQ(f->Modell().Punkte[1].y, Zeile(std::exp(1.0)));  // not the mouse's 300
  EXPECT_EQ(Puffer(431, Zeile(std::exp(1.0))), kRot);
  EXPECT_NE(Puffer(a.x(), a.y()), kRot);
  // C at the exact middle, on the curve.
  EXPECT_EQ(f->Modell().Punkte[3].x, 331 + 75);
  EXPECT_EQ(Puffer(456, Zeile(std::exp(1.5))), kRot);
  // Each move computed the integral anew, the curve not once.
  EXPECT_EQ(Rechnung().Integralberechnungen(), integrale + 2);
  EXPECT_EQ(Rechnung().Kurvenberechnungen(), kurven);

  // C is not dragged: over it shows the hand that grabs the picture, not
  // the one that grabs a point, and the drag moves the view, not a point.
  const QPoint c(456, Zeile(std::exp(1.5)));
  QTest::mouseMove(f->PaintBox1, c);
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Greifhand);
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, c);
  QTest::mouseMove(f->PaintBox1, QPoint(600, 100));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(600, 100));
  EXPECT_EQ(f->Modell().StelleA, 1.0);
  EXPECT_EQ(f->Modell().StelleB, 2.0);
}

// The arrow keys move the chosen point along x as a drag does, one pixel (a
// fiftieth of a unit) a press, ten with Shift; Up and Down move nothing.
TEST_F(Funktionsansicht, ArrowKeysMoveTheChosenPointAlongX) {
  Funktionen();
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->PaintBox1, Qt::Key_Right);
  EXPECT_NEAR(f->Modell().StelleA, -1.98, 1e-12);
  QTest::keyClick(f->PaintBox1, Qt::Key_Up);
  QTest::keyClick(f->PaintBox1, Qt::Key_Down);
  EXPECT_NEAR(f->Modell().StelleA, -1.98, 1e-12);
  QTest::keyClick(f->PaintBox1, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_NEAR(f->Modell().StelleA, -2.18, 1e-12);
  EXPECT_EQ(f->Modell().Punkte[1].y, Zeile(std::exp(f->Modell().StelleA)));
  f->R2->setChecked(true);
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->PaintBox1, Qt::Key_Left);
  EXPECT_NEAR(f->Modell().StelleB, 1.98, 1e-12);
  EXPECT_NEAR(f->Modell().StelleA, -2.18, 1e-12);
}

TEST_F(Funktionsansicht, TypedXInTheTableIsExactAndStaysSo) {
  Funktionen();
  QTest::mouseClick(f->CB7, Qt::LeftButton, {}, QPoint(5, 8));
  QCoreApplication::processEvents();
  ASSERT_TRUE(f->P18->isVisible());
  const auto zelle = [&](int spalte, int zeile) {
    return f->SG1->visualRect(f->SG1->model()->index(zeile - 1, spalte)).center();
  };
  const auto klicken = [&](int spalte, int zeile) {
    QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, {}, zelle(spalte, zeile));
  };
  const auto tippen = [](const QString& text) {
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  };
  klicken(1, 1);
  tippen(QStringLiteral("3,14159265358979"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(f->Modell().StelleA, 3.14159265358979);
  EXPECT_EQ(f->SG1->Zelle(1, 1), QStringLiteral("3,14159"));
  EXPECT_EQ(f->SG1->Zelle(2, 1), QStringLiteral("23,140693"));
  // Moving through the table re-reads nothing that was not changed.
  klicken(1, 2);
  klicken(1, 3);
  klicken(2, 2);
  EXPECT_EQ(f->Modell().StelleA, 3.14159265358979);
  EXPECT_EQ(f->Modell().StelleB, 2.0);
  // A typed y is not taken: y follows f.
  klicken(2, 1);
  tippen(QStringLiteral("5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(f->SG1->Zelle(2, 1), QStringLiteral("23,140693"));
  EXPECT_EQ(f->Modell().StelleA, 3.14159265358979);
  // C, the middle, is written, not read.
  EXPECT_EQ(f->SG1->Zelle(1, 3), QStringLiteral("2,5708"));
}

TEST_F(Funktionsansicht, SpinEditSetsTheSubintervals) {
  Funktionen();
  lumora::toolkit::SpinEdit* feld = f->Funktionsteil().Teilintervallfeld();
  const long integrale = Rechnung().Integralberechnungen();
  const long regeln = Rechnung().Regelberechnungen();
  QTest::mouseClick(feld->Knopf()->Auf(), Qt::LeftButton);
  EXPECT_EQ(f->Modell().Teilintervalle, 2);
  EXPECT_EQ(Rechnung().Regeln().n, 2);
  EXPECT_EQ(Rechnung().Regelberechnungen(), regeln + 1);
  EXPECT_EQ(Rechnung().Integralberechnungen(), integrale);  // f, a and b are the same
  // Node markers: x = -1 is the first subinterval's midpoint.
  EXPECT_EQ(Puffer(Spalte(-1), Zeile(std::exp(-1.0))), kGruen);
  EXPECT_EQ(schritte, QStringList{QStringLiteral("Teilintervalle")});

  // Typed: held to 50, and rounded.
  feld->Feld()->setFocus();
  QTest::keyClick(feld->Feld(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(feld->Feld(), QStringLiteral("60"));
  QTest::keyClick(feld->Feld(), Qt::Key_Return);
  EXPECT_EQ(f->Modell().Teilintervalle, 50);
  QTest::keyClick(feld->Feld(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(feld->Feld(), QStringLiteral("7,6"));
  QTest::keyClick(feld->Feld(), Qt::Key_Return);
  EXPECT_EQ(f->Modell().Teilintervalle, 8);
  EXPECT_EQ(feld->Feld()->text(), QStringLiteral("8"));
  EXPECT_EQ(Rechnung().Regeln().teile.size(), 8u);
}

TEST_F(Funktionsansicht, NotDeterminableWhereANodeOrTheIntegralFails) {
  f->Funktionsteil().Setzen({QStringLiteral("1/X"), -1, 1, 1});
  Fertig();
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Fassregel A = nicht bestimmbar"), QPoint(10, 26)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Integral = nicht bestimmbar"), QPoint(10, 42)));
  EXPECT_TRUE(Weiss(QRect(10, 58, 250, 13)));  // no error line
  // The pole makes the trapezoid's 0 no area.
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Trapezregel A = 0 (Pol zwischen A und B)"), QPoint(10, 74)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Mittelpunktregel A = nicht bestimmbar"), QPoint(10, 90)));
  // A pole inside [a, b] with good nodes: only the integral fails.
  f->Funktionsteil().Setzen({QStringLiteral("1/X"), -1, 2, 2});
  Fertig();
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Integral = nicht bestimmbar"), QPoint(10, 42)));
  EXPECT_TRUE(Weiss(QRect(10, 58, 250, 13)));
  EXPECT_TRUE(
      ZeigtText(Bild(), QStringLiteral("Fassregel A = -2,325 (Pol zwischen A und B)"), QPoint(10, 26)));
  EXPECT_TRUE(
      ZeigtText(Bild(), QStringLiteral("Trapezregel A = 2,625 (Pol zwischen A und B)"), QPoint(10, 74)));
  EXPECT_TRUE(
      ZeigtText(Bild(), QStringLiteral("Mittelpunktregel A = -4,8 (Pol zwischen A und B)"), QPoint(10, 90)));
}

TEST_F(Funktionsansicht, SyntaxFaultNamesTheTextAndTheRestKeepsWorking) {
  Funktionen();
  Tippen(QStringLiteral("X+Y"));
  Fertig();
  // The reason with its place; the line's end runs under the y axis' arrow.
  const QString grund = QStringLiteral("Formel fehlerhaft: unbekannter Name");
  EXPECT_TRUE(ZeigtText(Bild(), grund, QPoint(10, 10), kRot, 0));
  EXPECT_EQ(Anzahl(kBlau), 0);
  EXPECT_EQ(Anzahl(kGruen), 0);
  EXPECT_TRUE(Weiss(QRect(10, 26, 250, 80)));
  // A and B on the x axis; A can still be dragged, the switches still work.
  const QPoint a(281, 531);
  EXPECT_EQ(Puffer(a.x(), a.y()), kRot);
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, a);
  QTest::mouseMove(f->PaintBox1, QPoint(431, 531));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(431, 531));
  EXPECT_EQ(f->Modell().StelleA, 1.0);
  EXPECT_EQ(Puffer(431, 531), kRot);
  QTest::mouseClick(f->CB1, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(ZeigtText(Bild(), grund, QPoint(10, 10), kRot, 0));
  // Mended, the picture comes back.
  Tippen(QStringLiteral("X"));
  Fertig();
  EXPECT_GT(Anzahl(kBlau), 100);
}

// Formula texts are Windows-1252. A character it has is read as its byte
// ("€" is 80); one it lacks is the formula's fault, named with its place.
// Either stays in the text as typed, for the file and the undo history.
TEST_F(Funktionsansicht, EveryCharacterIsKeptAsTypedAndOneNoFormulaHasIsNamed) {
  Funktionen();
  const auto zeichen = [this](const QString& text) {
    f->E1->setFocus();
    QTest::keyClick(f->E1, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(f->E1, &druck);
    Fertig();
  };
  // A fault's line is longer than the room left of the y axis: the axes go.
  f->Modell().Koordinatensystem = false;
  zeichen(QStringLiteral("X+€"));
  EXPECT_EQ(f->Modell().Funktionstext, "X+€");
  EXPECT_EQ(f->Funktionsteil().Lesen()->formel, QStringLiteral("X+€"));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Formel fehlerhaft: unerlaubtes Zeichen „€“ (Zeichen 3)"),
                        QPoint(10, 10), kRot));

  zeichen(QStringLiteral("2·X∞"));
  EXPECT_EQ(f->Modell().Funktionstext, "2·X∞");
  EXPECT_EQ(f->Funktionsteil().Lesen()->formel, QStringLiteral("2·X∞"));
  EXPECT_EQ(Anzahl(kBlau), 0);
  EXPECT_TRUE(Weiss(QRect(10, 26, 250, 80)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Formel fehlerhaft: unerlaubtes Zeichen „∞“ (Zeichen 4)"),
                        QPoint(10, 10), kRot));

  // A character beyond the 16 bits of one UTF-16 unit counts as one.
  zeichen(QStringLiteral("X𝑥+1"));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Formel fehlerhaft: unerlaubtes Zeichen „𝑥“ (Zeichen 2)"),
                        QPoint(10, 10), kRot));
  f->Modell().Koordinatensystem = true;

  // School notation the language has no byte for: π and √, kept as typed.
  zeichen(QStringLiteral("x²+2π+√(x)"));
  EXPECT_EQ(f->E1->text(), QStringLiteral("X²+2π+√(X)"));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = X²+2π+√(X)"), QPoint(10, 10), kRot));
  EXPECT_GT(Anzahl(kBlau), 100);

  // Mended, the picture comes back.
  zeichen(QStringLiteral("2·X"));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = 2·X"), QPoint(10, 10), kRot));
  EXPECT_GT(Anzahl(kBlau), 100);
}

TEST_F(Funktionsansicht, SineOverZeroToPiAgreesWithItsClosedForms) {
  const double a = 0;
  const double b = 3.141592653589793;
  f->Funktionsteil().Setzen({QStringLiteral("SIN(X)"), a, b, 1});
  // Independently: the barrel rule (b - a)/6 (f(a) + 4 f(m) + f(b)), the
  // integral -cos b + cos a, the trapezoid and midpoint rules.
  const long double R = (b - a) / 6.0L * (std::sin(a) + 4 * std::sin((a + b) / 2) + std::sin(b));
  const long double I = std::cos(a) - std::cos(b);
  const long double T = (b - a) / 2.0L * (std::sin(a) + std::sin(b));
  const long double M = (b - a) * std::sin((a + b) / 2);
  const auto text = [](long double v) {
    return lumora::plot::Bildschirmtext(lumora::plot::Rechenwerttext(static_cast<double>(v), 4));
  };
  const QString fass = QStringLiteral("Fassregel A = ") + text(R);
  const QString integral = QStringLiteral("Integral = ") + text(I);
  const QString fehler = QStringLiteral("Fehler = ") + text((R - I) * 100 / I) + QStringLiteral(" %");
  EXPECT_EQ(fass, QStringLiteral("Fassregel A = 2,0944"));
  EXPECT_EQ(integral, QStringLiteral("Integral = 2"));
  EXPECT_EQ(fehler, QStringLiteral("Fehler = 4,7198 %"));
  EXPECT_TRUE(ZeigtText(Bild(), fass, QPoint(10, 26)));
  EXPECT_TRUE(ZeigtText(Bild(), integral, QPoint(10, 42)));
  EXPECT_TRUE(ZeigtText(Bild(), fehler, QPoint(10, 58)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Trapezregel A = ") + text(T), QPoint(10, 74)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("Mittelpunktregel A = ") + text(M), QPoint(10, 90)));
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = SIN(X)"), QPoint(10, 10), kRot));
  // A screen reader hears the function, the points and every line shown.
  const QString beschreibung = f->PaintBox1->Beschreibung();
  EXPECT_TRUE(beschreibung.startsWith(QStringLiteral("f(X) = SIN(X); A (0 | 0), B (3,14159 | ")))
      << qPrintable(beschreibung);
  for (const QString& zeile : {fass, integral, fehler})
    EXPECT_TRUE(beschreibung.contains(zeile)) << qPrintable(zeile);
  EXPECT_TRUE(beschreibung.contains(QStringLiteral("Mittelpunktregel A = ") + text(M)));
  // "Ergebnisse" switches the top line and the results off.
  QTest::mouseClick(f->CB2, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(Weiss(QRect(10, 10, 250, 100)));
  EXPECT_FALSE(f->PaintBox1->Beschreibung().contains(fass));
}

TEST_F(Funktionsansicht, SimulationMovesTheChosenPointAlongTheCurve) {
  Funktionen();
  f->Timer1Timer();
  EXPECT_DOUBLE_EQ(f->Modell().StelleA, -1.98);
  EXPECT_EQ(f->Modell().Punkte[1].y, Zeile(std::exp(-1.98)));
  QTest::mouseClick(f->R2, Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(f->R2->isChecked());
  f->Timer1Timer();
  EXPECT_DOUBLE_EQ(f->Modell().StelleB, 2.02);
  EXPECT_EQ(f->Modell().Punkte[2].y, Zeile(std::exp(2.02)));
  EXPECT_EQ(Puffer(f->Modell().Punkte[2].x + 50, f->Modell().Punkte[2].y), kRot);
  // Started and stopped by its button, as in the parabola view.
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Stopp"));
  QTest::qWait(30);
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_GT(f->Modell().StelleB, 2.02);
  EXPECT_EQ(f->Modell().StelleA, -1.98);
}

TEST_F(Funktionsansicht, ResizeKeepsFABAndN) {
  f->Funktionsteil().Setzen({QStringLiteral("X^2"), 0.5, 1.5, 4});
  f->resize(1201, 890);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
  EXPECT_EQ(f->Funktionsteil().Lesen(), (Funktionseinstellung{QStringLiteral("X^2"), 0.5, 1.5, 4}));
  // A visit to the other view keeps all of it.
  Waehlen(Qt::Key_Up);
  Waehlen(Qt::Key_Down);
  EXPECT_EQ(f->Funktionsteil().Lesen(), (Funktionseinstellung{QStringLiteral("X^2"), 0.5, 1.5, 4}));
}

// Each view keeps its own work for the whole session: the parabola view its
// points, the function view f, a, b and n. A reset (a new size, a file
// opened) resets what it names and leaves the other view's work alone.
TEST_F(Funktionsansicht, EachViewKeepsItsWorkWhileTheOtherIsShown) {
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(562, 165));  // B
  QTest::mouseMove(f->PaintBox1, QPoint(640, 110));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(640, 110));
  const m::Punkt b = f->Modell().Punkte[2];
  ASSERT_EQ(b.x, 590);
  const QImage parabel = Bild().copy();

  Funktionen();
  Tippen(QStringLiteral("1/x"));
  lumora::toolkit::SpinEdit* feld = f->Funktionsteil().Teilintervallfeld();
  for (int i = 0; i < 3; ++i) QTest::mouseClick(feld->Knopf()->Auf(), Qt::LeftButton);
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 5; ++i) QTest::keyClick(f->PaintBox1, Qt::Key_Right);
  Fertig();
  const std::optional<Funktionseinstellung> funktion = f->Funktionsteil().Lesen();
  ASSERT_TRUE(funktion.has_value());
  EXPECT_EQ(funktion->formel, QStringLiteral("1/X"));
  EXPECT_EQ(funktion->n, 4);
  EXPECT_NEAR(funktion->a, -1.9, 1e-12);

  Waehlen(Qt::Key_Up);
  EXPECT_EQ(f->Modell().Punkte[2].x, b.x);
  EXPECT_EQ(f->Modell().Punkte[2].y, b.y);
  EXPECT_EQ(Bild(), parabel);

  Waehlen(Qt::Key_Down);
  EXPECT_EQ(f->Funktionsteil().Lesen(), funktion);
  EXPECT_EQ(f->E1->text(), QStringLiteral("1/X"));
  EXPECT_EQ(feld->Wert(), 4);
  Fertig();
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = 1/X"), QPoint(10, 10), kRot));

  // A new size of the window keeps both views' work.
  f->resize(1201, 890);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Funktionsteil().Lesen(), funktion);
  Waehlen(Qt::Key_Up);
  EXPECT_EQ(f->Modell().Punkte[2].x, b.x);
  EXPECT_EQ(f->Modell().Punkte[2].y, b.y);

  // A construction of the parabola view opened from a file sets that view.
  lumora::datei::Konstruktion k;
  k.A = {-1, 1};
  lumora::app::KonstruktionAnwenden(*f, k);
  EXPECT_EQ(f->Modell().Punkte[1].x, m::Skaliert(200, f->Modell().Faktor) - 50);
  Waehlen(Qt::Key_Down);
  EXPECT_EQ(f->Funktionsteil().Lesen(), funktion);
}

TEST_F(Funktionsansicht, StateAsAValueForFilesAndUndo) {
  EXPECT_FALSE(f->Funktionsteil().Lesen().has_value());
  const Funktionseinstellung e{QStringLiteral("X^3-X"), 0.1, 2.7182818284590451, 7};
  f->Funktionsteil().Setzen(e);
  EXPECT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
  EXPECT_EQ(f->Funktionsteil().Lesen(), e);
  EXPECT_EQ(f->E1->text(), e.formel);
  EXPECT_EQ(f->Funktionsteil().Teilintervallfeld()->Wert(), 7);
  EXPECT_TRUE(ZeigtText(Bild(), QStringLiteral("f(X) = X^3-X"), QPoint(10, 10), kRot));
  EXPECT_TRUE(schritte.isEmpty());  // setting is no user step
  // Out of range: held to the bounds.
  f->Funktionsteil().Setzen({QStringLiteral("X"), -1e300, std::nan(""), 99});
  EXPECT_EQ(f->Funktionsteil().Lesen(),
            (Funktionseinstellung{QStringLiteral("X"), -m::Stellengrenze, 0, 50}));
  f->Funktionsteil().AnsichtWaehlen(26);
  EXPECT_FALSE(f->Funktionsteil().Lesen().has_value());
  EXPECT_EQ(f->Co3->currentIndex(), 0);
}

TEST_F(Funktionsansicht, F1OpensTheHandbookAtThisViewsChapter) {
  qputenv("LUMORA_HANDBUCH", LUMORA_HANDBUCH_BAUORT);
  Funktionen();
  QTest::keyClick(f.get(), Qt::Key_F1);
  auto* hilfe = f->Hilfefenster();
  ASSERT_NE(hilfe, nullptr);
  EXPECT_EQ(hilfe->Kapitel(), QStringLiteral("funktionsansicht.html"));
  hilfe->close();
}

TEST_F(Funktionsansicht, ScriptWithoutTheSecondViewHidesTheChooser) {
  f->ListBox1->clear();
  f->ListBox1->addItems({QStringLiteral("["), QStringLiteral("Titel"), QStringLiteral("[26"),
                         QStringLiteral("1"), QStringLiteral("["), QStringLiteral("[#]")});
  f->FormDestroy();
  f->FormCreate();
  EXPECT_FALSE(f->P1->isVisible());
  EXPECT_EQ(f->Co3->count(), 1);
}

}  // namespace
