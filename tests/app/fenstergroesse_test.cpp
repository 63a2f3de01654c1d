// SPDX-License-Identifier: GPL-3.0-or-later
// The window's content at every size: the 1001 x 690 layout scaled as a
// whole by z = min(w / 1001, h / 690), centred; controls, fonts, cells and
// the plot grow together, the mouse works in logical pixels, and no size
// change touches the construction. The commands that set the size, and the
// size the window opens at on a screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "app/befehle.h"
#include "app/fenstergroesse.h"
#include "app/funktionsansicht.h"
#include "app/tfinter.h"
#include "model/model.h"
#include "plot/bildexport.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/canvas.h"
#include "toolkit/massstab.h"

namespace m = lumora::model;
namespace plot = lumora::plot;
namespace toolkit = lumora::toolkit;
using lumora::app::Clientgroesse;
using lumora::app::Fensterprobe;
using lumora::app::Funktionseinstellung;
using lumora::app::Groessenbefehl;
using lumora::app::Inhaltsgroesse;
using lumora::app::Inhaltsmassstab;
using lumora::app::Inhaltsrechteck;
using lumora::app::PassenderMassstab;
using lumora::app::TFInter;

namespace {

// ---- the arithmetic -----------------------------------------------------------------------

struct Clientfall {
  QSize client;
  qreal z;
  QRect inhalt;
  int breite;  // the content's logical width: the layout and the room right of it
};

TEST(Inhalt, ScaleIsTheSmallerQuotientAndTheContentIsCentred) {
  const Clientfall faelle[] = {
      {{1001, 690}, 1, {0, 0, 1001, 690}, 1001},
      {{1502, 1035}, 1.5, {0, 0, 1502, 1035}, 1001},  // 1001 x 1,5 = 1501,5: the client's width holds it
      {{2002, 1380}, 2, {0, 0, 2002, 1380}, 1001},
      {{1201, 890},
       1201.0 / 1001,
       {0, 31, 1201, 828},
       1001},  // taller than the layout's shape: bars above and below
      {{2002, 800}, 800.0 / 690, {420, 0, 1161, 800}, 1364},  // wider: bars beside it, 1582 / z = 1364,48
      {{500, 345}, 500.0 / 1001, {0, 0, 500, 345}, 1001},
  };
  for (const Clientfall& f : faelle) {
    EXPECT_DOUBLE_EQ(Inhaltsmassstab(f.client), f.z) << f.client.width() << "x" << f.client.height();
    EXPECT_EQ(Inhaltsrechteck(f.client), f.inhalt) << f.client.width() << "x" << f.client.height();
    EXPECT_EQ(Inhaltsgroesse(f.client), QSize(f.breite, 690)) << f.client.width() << "x" << f.client.height();
  }
  EXPECT_EQ(Clientgroesse(1), QSize(1001, 690));
  EXPECT_EQ(Clientgroesse(1.25), QSize(1251, 863));
  EXPECT_EQ(Clientgroesse(0), QSize(1001, 690));  // no scale is the defined size
}

struct Schirmfall {
  const char* name;
  QRect frei;  // logical pixels
  qreal gewuenscht;
  qreal z;
};

TEST(Inhalt, OpensAtOneWhereItFitsElseAtTheLargestScaleThatFits) {
  const QMargins rahmen(1, 24, 1, 1);
  const Schirmfall faelle[] = {
      {"1280 x 1024", {0, 0, 1280, 1024}, 1, 1},
      {"1366 x 768 at 1,25, a panel of 32", {0, 0, 1093, 582}, 1, 0.807},
      {"1920 x 1080 at 2, a panel of 27", {0, 27, 960, 513}, 1, 0.707},
      {"remembered 1,5 on a large screen", {0, 0, 2560, 1400}, 1.5, 1.5},
      {"remembered 1,5 that no longer fits", {0, 0, 1280, 1024}, 1.5, 1.276},
      {"tiny screen: not below one half", {0, 0, 320, 240}, 1, 0.5},
  };
  for (const Schirmfall& f : faelle) {
    const qreal z = PassenderMassstab(f.frei, rahmen, f.gewuenscht);
    EXPECT_DOUBLE_EQ(z, f.z) << f.name;
    if (f.z > 0.5) {
      const QSize aussen = Clientgroesse(z).grownBy(rahmen);
      EXPECT_LE(aussen.width(), f.frei.width()) << f.name;
      EXPECT_LE(aussen.height(), f.frei.height()) << f.name;
    }
  }
}

// ---- the window at a scale ----------------------------------------------------------------

class Massstab : public Fensterprobe {
 protected:
  void Groesse(qreal z) {
    f->resize(Clientgroesse(z));
    QCoreApplication::processEvents();
  }
  // Where a control lies in the window, real pixels.
  QRect Im(const QWidget* w) const { return {w->mapTo(f.get(), QPoint(0, 0)), w->size()}; }
  QPoint Real(QPoint logisch) const {
    const qreal z = toolkit::Massstab(f->PaintBox1);
    return {static_cast<int>(std::floor((logisch.x() + 0.5) * z)),
            static_cast<int>(std::floor((logisch.y() + 0.5) * z))};
  }
  void Ziehen(QPoint von, QPoint nach) {
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, Real(von));
    QTest::mouseMove(f->PaintBox1, Real(nach));
    QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, Real(nach));
  }
};

struct Platzfall {
  const char* name;
  QWidget* (*w)(const TFInter&);
};

TEST_F(Massstab, ControlsFontsAndCellsScaleAsAWhole) {
  f->CB7->click();  // the table shows
  const Platzfall plaetze[] = {
      {"Simulation", [](const TFInter& t) -> QWidget* { return t.D2; }},
      {"Tabelle anzeigen", [](const TFInter& t) -> QWidget* { return t.CB7; }},
      {"Typ", [](const TFInter& t) -> QWidget* { return t.Co3; }},
      {"Zeichnung", [](const TFInter& t) -> QWidget* { return t.PaintBox1; }},
      {"Spalte", [](const TFInter& t) -> QWidget* { return t.P17; }},
      {"Tabelle", [](const TFInter& t) -> QWidget* { return t.SG1; }},
      {"Beschreibung", [](const TFInter& t) -> QWidget* { return t.M2; }},
  };
  std::vector<QRect> eins;
  for (const Platzfall& p : plaetze) eins.push_back(Im(p.w(*f)));
  ASSERT_EQ(eins[0], QRect(860, 111, 105, 25));
  ASSERT_EQ(eins[3].size(), QSize(826, 543));
  ASSERT_EQ(f->CB7->font().pixelSize(), 12);
  ASSERT_EQ(f->D2->font().pixelSize(), 11);  // the column's, inherited
  const QPoint a(f->Modell().Punkte[1].x, f->Modell().Punkte[1].y);
  for (qreal gewuenscht : {1.5, 2.0, 0.75, 1.0}) {
    SCOPED_TRACE(gewuenscht);
    Groesse(gewuenscht);
    const qreal z = toolkit::Massstab(f->D2);
    ASSERT_NEAR(z, gewuenscht, 0.001);
    for (std::size_t i = 0; i < std::size(plaetze); ++i) {
      const QRect soll = toolkit::Real(eins[i], z);
      const QRect ist = Im(plaetze[i].w(*f));
      EXPECT_LE((ist.topLeft() - soll.topLeft()).manhattanLength(), 2)
          << plaetze[i].name << " " << ist.x() << "," << ist.y();
      EXPECT_LE(std::abs(ist.width() - soll.width()) + std::abs(ist.height() - soll.height()), 2)
          << plaetze[i].name << " " << ist.width() << "x" << ist.height();
      // Above the toolkit every size stays logical.
      EXPECT_EQ(toolkit::Groesse(plaetze[i].w(*f)), eins[i].size()) << plaetze[i].name;
    }
    EXPECT_EQ(f->CB7->font().pixelSize(), std::lround(12 * z));
    EXPECT_EQ(f->D2->font().pixelSize(), std::lround(11 * z));
    EXPECT_EQ(f->M2->font().pixelSize(), std::lround(11 * z));
    EXPECT_EQ(f->P14->font().pixelSize(), std::lround(16 * z));
    EXPECT_EQ(f->SG1->columnWidth(0), std::lround(70 * z));
    EXPECT_EQ(f->SG1->rowHeight(0), std::lround(16 * z));
    EXPECT_EQ(f->SG1->horizontalHeader()->height(), std::lround(17 * z));
    EXPECT_EQ(f->S14->iconSize(), QSize(std::lround(20 * z), std::lround(20 * z)));
    // The model and what it is drawn for stay those of the defined size.
    EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
    EXPECT_EQ(f->Masse().box, QSize(826, 543));
    EXPECT_EQ(QPoint(f->Modell().Punkte[1].x, f->Modell().Punkte[1].y), a);
  }
}

TEST_F(Massstab, ThePlotIsTheExportAtTheWindowsScale) {
  for (qreal z : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(z);
    Groesse(z);
    f->Darstellung();
    const QImage& bild = f->Puffer()->Bild();
    EXPECT_EQ(bild.devicePixelRatio(), z * f->devicePixelRatioF());
    const QImage export_ = plot::Rasterbild(
        f->Modell(), plot::Bildflaeche(f->CB1->isChecked(), f->CB2->isChecked()), z * f->devicePixelRatioF());
    ASSERT_EQ(bild.size(), export_.size());
    EXPECT_TRUE(bild.convertToFormat(QImage::Format_RGB32) == export_.convertToFormat(QImage::Format_RGB32));
    // On the screen the box shows it pixel for pixel.
    const QImage schirm = f->PaintBox1->grab().toImage();
    EXPECT_EQ(schirm.pixel(Real(QPoint(381, 400))),
              bild.pixel(toolkit::Geraetekante(381, z), toolkit::Geraetekante(400, z)));
  }
}

TEST_F(Massstab, TheMouseWorksInLogicalPixels) {
  Groesse(1.5);
  Ziehen(QPoint(562, 165), QPoint(640, 110));  // B, as at z = 1
  EXPECT_EQ(f->Modell().Punkte[2].x, 590);
  EXPECT_EQ(f->Modell().Punkte[2].y, 110);
}

TEST_F(Massstab, NoSizeChangeLosesTheConstruction) {
  Ziehen(QPoint(562, 165), QPoint(640, 110));
  const m::Punkt b = f->Modell().Punkte[2];
  const int schritte = f->Befehlsteil().Rueckgaengigverlauf().Stapel().count();
  f->CB2->click();
  const bool ergebnisse = f->CB2->isChecked();
  QTest::mouseClick(f->D2, Qt::LeftButton);  // the simulation runs
  ASSERT_TRUE(f->Modell().Simulationslauf);
  for (qreal z : {1.5, 0.6, 2.0}) {
    Groesse(z);
    EXPECT_TRUE(f->Modell().Simulationslauf) << z;
    EXPECT_EQ(f->CB2->isChecked(), ergebnisse) << z;
  }
  QTest::mouseClick(f->D2, Qt::LeftButton);
  ASSERT_FALSE(f->Modell().Simulationslauf);
  f->showMaximized();
  QCoreApplication::processEvents();
  f->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Modell().Punkte[2].x, b.x);
  // Only the simulation and the results switch are steps; no reset.
  EXPECT_EQ(f->Befehlsteil().Rueckgaengigverlauf().Stapel().undoText(), QStringLiteral("Simulation"));
  EXPECT_GE(f->Befehlsteil().Rueckgaengigverlauf().Stapel().count(), schritte + 1);

  // The function view's f, a, b and n as well.
  f->Funktionsteil().Setzen({QStringLiteral("X^2"), 0.5, 1.5, 4});
  const auto vorher = f->Funktionsteil().Lesen();
  Groesse(1.25);
  Groesse(1);
  EXPECT_EQ(f->Funktionsteil().Lesen(), vorher);
}

TEST_F(Massstab, SizeCommandsStepByAQuarterAndGoBackToOne) {
  auto& g = f->Groessenteil();
  // The offscreen screen of 800 x 600 holds the window at z = 1 with no
  // frame: "Originalgröße" gives the largest z that fits.
  g.Zoomen(1);
  QCoreApplication::processEvents();
  const qreal eins = Inhaltsmassstab(f->size());
  EXPECT_LT(eins, 1);
  EXPECT_GT(eins, 0.75);
  EXPECT_TRUE(f->screen()->availableGeometry().contains(f->geometry()));
  g.Ausfuehren(Groessenbefehl::Kleiner);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), eins / 1.25, 0.002);
  g.Ausfuehren(Groessenbefehl::Kleiner);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), eins / 1.5625, 0.002);
  g.Ausfuehren(Groessenbefehl::Kleiner);
  g.Ausfuehren(Groessenbefehl::Kleiner);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), 0.5, 0.002);  // not below one half
  f->resize(200, 100);                                  // nor by the frame
  QCoreApplication::processEvents();
  EXPECT_EQ(f->size(), Clientgroesse(0.5));
  g.Ausfuehren(Groessenbefehl::Groesser);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), 0.625, 0.002);
  // The keys, and the commands in the context menu.
  QTest::keyClick(f->CB7, Qt::Key_Plus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), 0.781, 0.002);
  QTest::keyClick(f->CB7, Qt::Key_Minus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_NEAR(Inhaltsmassstab(f->size()), 0.625, 0.002);
  QTest::keyClick(f->CB7, Qt::Key_0, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(Inhaltsmassstab(f->size()), eins);
  // Maximised, the command restores the window first.
  f->showMaximized();
  QCoreApplication::processEvents();
  g.Ausfuehren(Groessenbefehl::Kleiner);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->isMaximized());
  EXPECT_NEAR(Inhaltsmassstab(f->size()), eins / 1.25, 0.01);
  const QList<QAction*> menue = f->Befehlsteil().Kontextmenue()->actions();
  for (Groessenbefehl b : {Groessenbefehl::Original, Groessenbefehl::Groesser, Groessenbefehl::Kleiner})
    EXPECT_TRUE(menue.contains(g.Aktion(b)));
  EXPECT_EQ(g.Aktion(Groessenbefehl::Original)->text(), QStringLiteral("Originalgröße"));
  EXPECT_EQ(g.Aktion(Groessenbefehl::Original)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

TEST_F(Massstab, ScreenReadersGetTheScaledRectangles) {
  Groesse(1.5);
  QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(f->D2);
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->rect(), QRect(f->D2->mapToGlobal(QPoint(0, 0)), f->D2->size()));
  EXPECT_NEAR(knopf->rect().width(), 105 * 1.5, 2);
  EXPECT_NEAR(knopf->rect().height(), 25 * 1.5, 2);
}

// Each kind of control with an accessible interface of its own (panel,
// picture, spin box, choice, check box, table and its cell, memo): at 1,5 its
// rectangle, measured from the window's client corner, is 1,5 times the one at 1.
TEST_F(Massstab, EveryKindOfControlReportsItsRectangleScaled) {
  f->CB7->click();  // the table shows
  QCoreApplication::processEvents();
  QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(f->SG1);
  ASSERT_NE(tabelle, nullptr);
  ASSERT_NE(tabelle->tableInterface(), nullptr);
  struct Teil {
    const char* name;
    std::function<QAccessibleInterface*()> zugang;
  };
  const auto von = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
  const std::vector<Teil> teile = {
      {"Spalte", [&] { return von(f->P17); }},
      {"Zeichnung", [&] { return von(f->PaintBox1); }},
      {"Zeitschritt", [&] { return von(f->Rx1); }},
      {"Typ", [&] { return von(f->Co3); }},
      {"Ergebnisse", [&] { return von(f->CB2); }},
      {"Simulation", [&] { return von(f->D2); }},
      {"Beschreibung", [&] { return von(f->M2); }},
      {"Tabelle", [&] { return von(f->SG1); }},
      {"Zelle", [&] { return von(f->SG1)->tableInterface()->cellAt(2, 3); }},
  };
  const auto messen = [&](const Teil& t) {
    QAccessibleInterface* i = t.zugang();
    if (i == nullptr) return QRect();
    return i->rect().translated(-f->mapToGlobal(QPoint(0, 0)));
  };
  std::vector<QRect> eins;
  for (const Teil& t : teile) {
    eins.push_back(messen(t));
    ASSERT_FALSE(eins.back().isEmpty()) << t.name;
  }
  Groesse(1.5);
  for (std::size_t k = 0; k < teile.size(); ++k) {
    const QRect ist = messen(teile[k]);
    const QRect soll = toolkit::Real(eins[k], 1.5);
    EXPECT_LE((ist.topLeft() - soll.topLeft()).manhattanLength(), 2) << teile[k].name;
    EXPECT_LE(std::abs(ist.width() - soll.width()) + std::abs(ist.height() - soll.height()), 2)
        << teile[k].name << " " << ist.width() << "x" << ist.height() << " from " << eins[k].width() << "x"
        << eins[k].height();
  }
}

// The columns from the first to the last dark pixel of a picture.
int Tintenbreite(const QImage& bild) {
  int links = bild.width();
  int rechts = -1;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (qGray(bild.pixel(x, y)) < 100) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
  return rechts - links + 1;
}

// The axes button stands right of the layout in the title bar. A window wider
// than the layout's shape has room there: the title bar reaches the window's
// right edge and shows it; at the layout's shape it stays cut off.
TEST_F(Massstab, AWideWindowShowsTheAxesButtonBesideTheLayout) {
  const auto schwarzeInAchsenspalte = [&] {
    const QImage& bild = f->Puffer()->Bild();
    const int x = toolkit::Geraetekante(381, bild.devicePixelRatio());
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) n += bild.pixel(x, y) == qRgb(0, 0, 0);
    return n;
  };
  struct Fall {
    QSize client;
    bool gezeigt;
  };
  const Fall faelle[] = {
      {{1001, 690}, false}, {{1502, 1035}, false}, {{1001, 900}, false},  // the shape, and taller
      {{1400, 690}, true},  {{2100, 1035}, true},                         // wider, at 1 and at 1,5
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.client.width() << "x" << fall.client.height());
    f->resize(fall.client);
    QCoreApplication::processEvents();
    const qreal z = Inhaltsmassstab(f->size());
    const QRect inhalt = Inhaltsrechteck(f->size());
    // The layout stays centred at its scale; the title bar starts with it
    // and reaches the window's right edge.
    EXPECT_EQ(Im(f->P7), inhalt);
    EXPECT_EQ(Im(f->P14).topLeft(), inhalt.topLeft());
    EXPECT_NEAR(Im(f->P14).height(), 27 * z, 1);
    EXPECT_GE(Im(f->P14).right(), f->width() - 2);
    EXPECT_EQ(toolkit::Groesse(f->P12), QSize(826, 661));
    EXPECT_EQ(f->S14->isEnabled(), fall.gezeigt);
    EXPECT_EQ(f->P14->Zeigt(f->S14), fall.gezeigt);
    const bool vorher = f->Modell().Koordinatensystem;
    const int achse = schwarzeInAchsenspalte();
    QTest::mouseClick(f->S14, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!fall.gezeigt) {
      EXPECT_EQ(f->Modell().Koordinatensystem, vorher);
      continue;
    }
    // Beside the layout at its logical place, scaled, inside the window.
    const QRect soll(inhalt.left() + toolkit::Real(1001, z), toolkit::Real(2, z), toolkit::Real(24, z),
                     toolkit::Real(24, z));
    EXPECT_LE((Im(f->S14).topLeft() - soll.topLeft()).manhattanLength(), 2);
    EXPECT_NEAR(Im(f->S14).width(), soll.width(), 1);
    EXPECT_TRUE(f->rect().contains(Im(f->S14)));
    EXPECT_EQ(toolkit::Geometrie(f->S14), QRect(1001, 2, 24, 24));
    // Its symbol grows with it: the x axis spans 17 of the 20 design pixels.
    EXPECT_NEAR(Tintenbreite(f->S14->grab().toImage()), 17 * z, 2);
    // The click takes the axes away (and the next brings them back).
    EXPECT_NE(f->Modell().Koordinatensystem, vorher);
    EXPECT_LT(schwarzeInAchsenspalte(), achse / 2);
    QTest::mouseClick(f->S14, Qt::LeftButton);
    EXPECT_EQ(f->Modell().Koordinatensystem, vorher);
    EXPECT_EQ(schwarzeInAchsenspalte(), achse);
  }
}

}  // namespace
