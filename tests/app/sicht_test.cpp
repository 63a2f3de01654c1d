// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's own view on the real window, driven by real Qt events:
// the wheel zooms about the cursor, a drag away from A and B pans, the keys
// zoom and pan, "Einpassen" fits [a; b] and f, "Standardansicht" brings back
// the fixed frame's picture; every gesture is one undo step, the view goes
// into the file and back, and the command line exports it fitted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>
#include <memory>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/rueckgaengig.h"
#include "app/sichtsteuerung.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"
#include "formula/formula.h"
#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"

#ifndef LUMORA_FASSREGEL
#error "LUMORA_FASSREGEL must name the program under test"
#endif

namespace m = lumora::model;
using lumora::app::Befehl;
using lumora::app::Fensterprobe;
using lumora::app::Funktionseinstellung;
using lumora::app::TFInter;
using lumora::toolkit::Cursorform;

namespace {

constexpr QRgb kRot = 0xFF0000u;

// ---- the pure helpers -------------------------------------------------------------

TEST(Sichtschritte, WheelTurnsAndHeldKeysGiveFactorAndAxes) {
  EXPECT_DOUBLE_EQ(lumora::app::Radfaktor(120), 1.25);
  EXPECT_DOUBLE_EQ(lumora::app::Radfaktor(-120), 0.8);
  EXPECT_DOUBLE_EQ(lumora::app::Radfaktor(240), 1.5625);
  EXPECT_DOUBLE_EQ(lumora::app::Radfaktor(60), std::sqrt(1.25));  // a touchpad's half notch
  EXPECT_EQ(lumora::app::Zoomachsenfuer(Qt::NoModifier), m::Zoomachsen::Beide);
  EXPECT_EQ(lumora::app::Zoomachsenfuer(Qt::ShiftModifier), m::Zoomachsen::NurX);
  EXPECT_EQ(lumora::app::Zoomachsenfuer(Qt::ControlModifier), m::Zoomachsen::NurY);
}

TEST(Sichtschritte, FittingTakesTheDefinedValuesAndAlwaysZero) {
  struct Fall {
    const char* formel;
    double a, b;
    double ymin, ymax;  // expected, 5 % margins included
  };
  const Fall faelle[] = {
      {"EXP(X)", 0, 4, -0.05 * std::exp(4.0), 1.05 * std::exp(4.0)},
      {"X+10", 0, 1, -0.55, 11.55},  // 0 joins the range
      {"-X-10", 0, 1, -11.55, 0.55},
      {"X^2-4", 0, 3, -4.45, 5.45},
  };
  for (const Fall& f : faelle) {
    const std::optional<m::Ausschnitt> s = lumora::app::EingepassteSicht(f.formel, f.a, f.b, {}, 1000);
    ASSERT_TRUE(s.has_value()) << f.formel;
    EXPECT_NEAR(s->xmin, f.a - 0.05 * (f.b - f.a), 1e-12) << f.formel;
    EXPECT_NEAR(s->xmax, f.b + 0.05 * (f.b - f.a), 1e-12) << f.formel;
    EXPECT_NEAR(s->ymin, f.ymin, 1e-9 * std::fabs(f.ymin)) << f.formel;
    EXPECT_NEAR(s->ymax, f.ymax, 1e-9 * std::fabs(f.ymax)) << f.formel;
  }
  // Undefined everywhere on [a; b]: nothing to fit.
  EXPECT_FALSE(lumora::app::EingepassteSicht("LN(X)", -3, -1, {}, 500).has_value());
  // A node between the samples counts: the parabola's top at 0.5.
  const double knoten[] = {0.5};
  const auto mitKnoten = lumora::app::EingepassteSicht("4*X*(1-X)", 0, 1, knoten, 1);
  ASSERT_TRUE(mitKnoten.has_value());
  EXPECT_NEAR(mitKnoten->ymax, 1.05, 1e-12);
}

// ---- the window ---------------------------------------------------------------------

class Sicht : public Fensterprobe {
 protected:
  void Funktion(const QString& formel, double a, double b, int n = 1) {
    f->Funktionsteil().Setzen(Funktionseinstellung{formel, a, b, n});
    ASSERT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
    f->Befehlsteil().Rueckgaengigverlauf().Neubeginn();
  }
  void Rad(QPoint wo, int achtelgrad, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
    QWheelEvent rad(QPointF(wo), QPointF(f->PaintBox1->mapToGlobal(wo)), QPoint(), QPoint(0, achtelgrad),
                    Qt::NoButton, umschalt, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->PaintBox1, &rad);
  }
  // The window's idle end of a run of wheel steps or keys.
  static void LaufEnde() { QTest::qWait(lumora::app::Eingabelauf::kPauseMs + 200); }
  m::Abbildung Abbildung() const { return lumora::app::Funktionsabbildung(f->Modell()); }
  QImage Bild() const { return f->Puffer()->Bild().copy(); }
  QAction* Aktion(Befehl b) const { return f->Befehlsteil().Aktion(b); }
  QUndoStack& Stapel() const { return f->Befehlsteil().Rueckgaengigverlauf().Stapel(); }
  QSize Box() const { return f->Masse().box; }
  // A point's marker inside the box, red at its pixel.
  bool Sichtbar(int slot) const {
    const m::Punkt& p = f->Modell().Punkte[static_cast<std::size_t>(slot)];
    const int x = p.x + f->Modell().Versatz;
    return QRect(QPoint(0, 0), Box()).contains(x, p.y) &&
           (f->Puffer()->Bild().pixel(x, p.y) & 0xFFFFFFu) == kRot;
  }
};

TEST_F(Sicht, WheelZoomKeepsThePointUnderTheCursorWithinOnePixel) {
  Funktion(QStringLiteral("SIN(X)"), -2, 2, 4);
  struct Fall {
    QPoint wo;
    int achtelgrad;
    Qt::KeyboardModifiers umschalt;
    double faktorX, faktorY;
  };
  const Fall faelle[] = {
      {{500, 300}, 120, Qt::NoModifier, 1.25, 1.25},   {{120, 480}, 360, Qt::NoModifier, 1.953125, 1.953125},
      {{700, 90}, -120, Qt::NoModifier, 0.8, 0.8},     {{400, 200}, 120, Qt::ShiftModifier, 1.25, 1},
      {{250, 350}, 120, Qt::ControlModifier, 1, 1.25},
  };
  for (const Fall& fall : faelle) {
    const m::Abbildung vorher = Abbildung();
    const double ux = vorher.x.Einheit(fall.wo.x());
    const double uy = vorher.y.Einheit(fall.wo.y());
    Rad(fall.wo, fall.achtelgrad, fall.umschalt);
    const m::Abbildung nachher = Abbildung();
    EXPECT_NEAR(static_cast<double>(nachher.x.Massstab / vorher.x.Massstab), fall.faktorX, 1e-9);
    EXPECT_NEAR(static_cast<double>(nachher.y.Massstab / vorher.y.Massstab), fall.faktorY, 1e-9);
    EXPECT_LE(std::abs(nachher.x.Pixel(ux) - fall.wo.x()), 1) << fall.wo.x();
    EXPECT_LE(std::abs(nachher.y.Pixel(uy) - fall.wo.y()), 1) << fall.wo.y();
  }
  // The picture follows: A (x = -2) sits where the mapping puts it.
  EXPECT_EQ(f->Modell().Punkte[m::SlotA].x + f->Modell().Versatz, Abbildung().x.Pixel(-2.0));
  // The whole run of wheel steps is one undo step back to the fixed frame.
  LaufEnde();
  ASSERT_EQ(Stapel().count(), 1);
  Stapel().undo();
  EXPECT_FALSE(f->Modell().Sicht.has_value());
}

TEST_F(Sicht, DraggingThePlotPansAndOneDragIsOneUndoStep) {
  Funktion(QStringLiteral("X^2"), -1, 1);
  const QImage start = Bild();
  const QPoint von(600, 120);
  QTest::mouseMove(f->PaintBox1, von);
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Greifhand);
  const m::Abbildung vorher = Abbildung();
  const double ux = vorher.x.Einheit(von.x());
  const double uy = vorher.y.Einheit(von.y());
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, von);
  QTest::mouseMove(f->PaintBox1, QPoint(620, 150));
  QTest::mouseMove(f->PaintBox1, QPoint(660, 200));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(660, 200));
  // The point grabbed stayed under the mouse; A and B did not move.
  EXPECT_LE(std::abs(Abbildung().x.Pixel(ux) - 660), 1);
  EXPECT_LE(std::abs(Abbildung().y.Pixel(uy) - 200), 1);
  EXPECT_EQ(f->Modell().StelleA, -1.0);
  EXPECT_EQ(f->Modell().StelleB, 1.0);
  EXPECT_NE(Bild(), start);
  ASSERT_EQ(Stapel().count(), 1);
  Stapel().undo();
  EXPECT_EQ(Bild(), start);
  // A and B are still dragged, with the pointing hand over them.
  const m::Punkt a = f->Modell().Punkte[m::SlotA];
  QTest::mouseMove(f->PaintBox1, QPoint(a.x + f->Modell().Versatz, a.y));
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Hand);
}

TEST_F(Sicht, EinpassenShowsBOfExpOnZeroToFour) {
  Funktion(QStringLiteral("EXP(X)"), 0, 4);
  EXPECT_FALSE(Sichtbar(m::SlotB));  // y = 54.6 lies far above the fixed frame
  ASSERT_TRUE(f->Funktionsteil().Sichtteil().Einpassknopf()->isVisible());
  QTest::mouseClick(f->Funktionsteil().Sichtteil().Einpassknopf(), Qt::LeftButton);
  ASSERT_TRUE(f->Modell().Sicht.has_value());
  EXPECT_NEAR(f->Modell().Sicht->xmin, -0.2, 1e-12);
  EXPECT_NEAR(f->Modell().Sicht->xmax, 4.2, 1e-12);
  EXPECT_TRUE(Sichtbar(m::SlotA));
  EXPECT_TRUE(Sichtbar(m::SlotB));
  EXPECT_EQ(Stapel().count(), 1);
  EXPECT_EQ(Stapel().undoText(), QStringLiteral("Einpassen"));
  // The key 0 on the plot and the menu's command do the same.
  for (const bool mitTaste : {true, false}) {
    f->Modell().Sicht.reset();
    f->Darstellung();
    f->PaintBox1->setFocus();
    if (mitTaste) {
      QTest::keyClick(f->PaintBox1, Qt::Key_0);
    } else {
      Aktion(Befehl::Einpassen)->trigger();
    }
    EXPECT_TRUE(Sichtbar(m::SlotB)) << mitTaste;
  }
}

TEST_F(Sicht, EinpassenLeavesAFunctionWithoutValuesAsItIs) {
  Funktion(QStringLiteral("LN(X)"), -3, -1);
  const QImage vorher = Bild();
  Aktion(Befehl::Einpassen)->trigger();
  EXPECT_FALSE(f->Modell().Sicht.has_value());
  EXPECT_EQ(Bild(), vorher);
  EXPECT_EQ(Stapel().count(), 0);
}

TEST_F(Sicht, StandardansichtRestoresTodaysPicturePixelForPixel) {
  Funktion(QStringLiteral("SIN(X)"), -2, 2, 4);
  const QImage heute = Bild();
  Rad({300, 400}, 240);
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(700, 80));
  QTest::mouseMove(f->PaintBox1, QPoint(650, 120));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(650, 120));
  ASSERT_NE(Bild(), heute);
  f->PaintBox1->setFocus();
  QTest::keyClick(f->PaintBox1, Qt::Key_Home);
  EXPECT_FALSE(f->Modell().Sicht.has_value());
  EXPECT_EQ(Bild(), heute);
  Rad({300, 400}, -120);
  ASSERT_NE(Bild(), heute);
  Aktion(Befehl::Standardansicht)->trigger();
  EXPECT_EQ(Bild(), heute);
}

TEST_F(Sicht, KeysZoomAboutTheMiddleAndPanByATenth) {
  Funktion(QStringLiteral("X"), -1, 1);
  f->PaintBox1->setFocus();
  const QPoint mitte(Box().width() / 2, Box().height() / 2);
  const double ux = Abbildung().x.Einheit(mitte.x());
  const double uy = Abbildung().y.Einheit(mitte.y());
  const long double massstab = Abbildung().x.Massstab;
  QTest::keyClick(f->PaintBox1, Qt::Key_Plus);
  EXPECT_NEAR(static_cast<double>(Abbildung().x.Massstab / massstab), 1.25, 1e-9);
  EXPECT_LE(std::abs(Abbildung().x.Pixel(ux) - mitte.x()), 1);
  EXPECT_LE(std::abs(Abbildung().y.Pixel(uy) - mitte.y()), 1);
  QTest::keyClick(f->PaintBox1, Qt::Key_Minus);
  EXPECT_NEAR(static_cast<double>(Abbildung().x.Massstab / massstab), 1, 1e-9);
  const m::Ausschnitt s = *f->Modell().Sicht;
  QTest::keyClick(f->PaintBox1, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_NEAR(f->Modell().Sicht->xmin, s.xmin + (s.xmax - s.xmin) / 10, 1e-9);
  EXPECT_NEAR(f->Modell().Sicht->ymin, s.ymin, 1e-9);
  QTest::keyClick(f->PaintBox1, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_NEAR(f->Modell().Sicht->ymin, s.ymin + (s.ymax - s.ymin) / 10, 1e-9);
  // Ctrl with an arrow moves no point.
  EXPECT_EQ(f->Modell().StelleA, -1.0);
  // One press of an arrow moves A by one pixel of the current scale.
  const int spalte = f->Modell().Punkte[m::SlotA].x + f->Modell().Versatz;
  const double vorher = f->Modell().StelleA;
  QTest::keyClick(f->PaintBox1, Qt::Key_Right);
  EXPECT_EQ(Abbildung().x.Pixel(f->Modell().StelleA), spalte + 1);
  EXPECT_NEAR(f->Modell().StelleA - vorher, static_cast<double>(1 / Abbildung().x.Massstab), 0.5 / 50);
  LaufEnde();
  EXPECT_EQ(Stapel().count(), 2);  // the view's run of keys, then the point's
}

TEST_F(Sicht, EqualUnitsGiveBothAxesOneScale) {
  Funktion(QStringLiteral("EXP(X)"), 0, 4);
  Aktion(Befehl::Einpassen)->trigger();
  QCheckBox* gleich = f->Funktionsteil().Sichtteil().GleicheEinheitenfeld();
  ASSERT_TRUE(gleich->isVisible());
  EXPECT_FALSE(gleich->isChecked());
  EXPECT_GT(std::fabs(Abbildung().x.Massstab + Abbildung().y.Massstab), 1);
  QTest::mouseClick(gleich, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(f->Modell().GleicheEinheiten);
  EXPECT_NEAR(static_cast<double>(Abbildung().x.Massstab), static_cast<double>(-Abbildung().y.Massstab),
              1e-9);
  // Both fit: the view is centred where the other scale would show more.
  EXPECT_TRUE(Sichtbar(m::SlotA));
  EXPECT_TRUE(Sichtbar(m::SlotB));
}

TEST_F(Sicht, TheParabolaViewKeepsItsFixedFrame) {
  ASSERT_NE(f->Modell().Modulnummer, m::Funktionsmodul);
  const QImage vorher = Bild();
  Rad({400, 300}, 240);
  f->PaintBox1->setFocus();
  QTest::keyClick(f->PaintBox1, Qt::Key_Plus);
  QTest::keyClick(f->PaintBox1, Qt::Key_0);
  EXPECT_FALSE(f->Modell().Sicht.has_value());
  EXPECT_EQ(Bild(), vorher);
  EXPECT_FALSE(f->Funktionsteil().Sichtteil().Einpassknopf()->isVisible());
}

TEST_F(Sicht, TheViewGoesIntoTheFileAndComesBackExactly) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  Funktion(QStringLiteral("SIN(20*X)"), 0, 1, 4);
  const QString standard = ordner.filePath(QStringLiteral("standard.fassregel"));
  ASSERT_TRUE(f->Befehlsteil().KonstruktionSpeichern(standard));
  Rad({500, 300}, 360);
  const m::Ausschnitt gezoomt = *f->Modell().Sicht;
  const QImage bild = Bild();
  const QString pfad = ordner.filePath(QStringLiteral("k.fassregel"));
  ASSERT_TRUE(f->Befehlsteil().KonstruktionSpeichern(pfad));

  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QJsonArray a =
      QJsonDocument::fromJson(datei.readAll()).object().value(QStringLiteral("ausschnitt")).toArray();
  ASSERT_EQ(a.size(), 4);
  EXPECT_EQ(a[0].toDouble(), gezoomt.xmin);
  EXPECT_EQ(a[3].toDouble(), gezoomt.ymax);
  QFile ohne(standard);
  ASSERT_TRUE(ohne.open(QIODevice::ReadOnly));
  EXPECT_FALSE(QJsonDocument::fromJson(ohne.readAll()).object().contains(QStringLiteral("ausschnitt")));

  // Another window opens it as it was saved; a file without the key opens
  // in the fixed frame, and undo brings the view back.
  TFInter zweites;
  ASSERT_TRUE(zweites.Befehlsteil().KonstruktionOeffnen(pfad));
  EXPECT_EQ(zweites.Modell().Sicht, gezoomt);
  ASSERT_TRUE(f->Befehlsteil().KonstruktionOeffnen(standard));
  EXPECT_FALSE(f->Modell().Sicht.has_value());
  f->Befehlsteil().Rueckgaengig();
  EXPECT_EQ(f->Modell().Sicht, gezoomt);
  EXPECT_EQ(Bild(), bild);
}

// "gleiche Einheiten" belongs to the view: a step of its own, saved beside
// it and read back; a file without the key opens with it off.
TEST_F(Sicht, EqualUnitsGoIntoTheFileAndComeBack) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  Funktion(QStringLiteral("EXP(X)"), 0, 4);
  Aktion(Befehl::Einpassen)->trigger();
  const QString ohnePfad = ordner.filePath(QStringLiteral("ohne.fassregel"));
  ASSERT_TRUE(f->Befehlsteil().KonstruktionSpeichern(ohnePfad));
  const int schritte = Stapel().count();
  QCheckBox* gleich = f->Funktionsteil().Sichtteil().GleicheEinheitenfeld();
  QTest::mouseClick(gleich, Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(f->Modell().GleicheEinheiten);
  EXPECT_EQ(Stapel().count(), schritte + 1);
  const QImage bild = Bild();
  const QString pfad = ordner.filePath(QStringLiteral("gleich.fassregel"));
  ASSERT_TRUE(f->Befehlsteil().KonstruktionSpeichern(pfad));

  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(
      QJsonDocument::fromJson(datei.readAll()).object().value(QStringLiteral("gleicheEinheiten")).toBool());
  QFile ohne(ohnePfad);
  ASSERT_TRUE(ohne.open(QIODevice::ReadOnly));
  EXPECT_FALSE(QJsonDocument::fromJson(ohne.readAll()).object().contains(QStringLiteral("gleicheEinheiten")));

  TFInter zweites;
  ASSERT_TRUE(zweites.Befehlsteil().KonstruktionOeffnen(pfad));
  EXPECT_TRUE(zweites.Modell().GleicheEinheiten);
  EXPECT_TRUE(zweites.Funktionsteil().Sichtteil().GleicheEinheitenfeld()->isChecked());
  ASSERT_TRUE(zweites.Befehlsteil().KonstruktionOeffnen(ohnePfad));
  EXPECT_FALSE(zweites.Modell().GleicheEinheiten);
  EXPECT_FALSE(zweites.Funktionsteil().Sichtteil().GleicheEinheitenfeld()->isChecked());

  // Undo takes the box back with the picture, redo brings both again.
  f->Befehlsteil().Rueckgaengig();
  EXPECT_FALSE(f->Modell().GleicheEinheiten);
  EXPECT_FALSE(gleich->isChecked());
  f->Befehlsteil().Wiederholen();
  EXPECT_TRUE(gleich->isChecked());
  EXPECT_EQ(Bild(), bild);
}

TEST_F(Sicht, TheCommandLineExportsTheFilesViewOrFitted) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  lumora::datei::Konstruktion k;
  k.funktion = QStringLiteral("EXP(X)");
  k.A = {0, 0};
  k.B = {4, 0};
  k.tabelle = false;
  const QString pfad = ordner.filePath(QStringLiteral("exp.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, pfad), std::nullopt);
  const auto exportieren = [&](const QStringList& optionen, const QString& bild) {
    QProcess p;
    p.start(QStringLiteral(LUMORA_FASSREGEL),
            QStringList{QStringLiteral("--export"), ordner.filePath(bild)} + optionen + QStringList{pfad});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(ordner.filePath(bild)).convertToFormat(QImage::Format_RGB32);
  };
  const QImage datei = exportieren({}, QStringLiteral("datei.png"));
  const QImage eingepasst = exportieren({QStringLiteral("--einpassen")}, QStringLiteral("eingepasst.png"));

  // The same pictures as a window shows them at its defined size.
  TFInter fenster;
  ASSERT_TRUE(fenster.Befehlsteil().KonstruktionOeffnen(pfad));
  fenster.CB7->setChecked(false);
  fenster.Darstellung();
  EXPECT_EQ(datei, fenster.Puffer()->Bild().convertToFormat(QImage::Format_RGB32));
  fenster.Befehlsteil().Aktion(Befehl::Einpassen)->trigger();
  EXPECT_EQ(eingepasst, fenster.Puffer()->Bild().convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(eingepasst, datei);
  // B (x = 4, y = e^4) shows its red marker only in the fitted picture.
  const m::Punkt b = fenster.Modell().Punkte[m::SlotB];
  EXPECT_EQ(eingepasst.pixel(b.x + fenster.Modell().Versatz, b.y) & 0xFFFFFFu, kRot);
}

}  // namespace
