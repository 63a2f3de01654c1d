// SPDX-License-Identifier: GPL-3.0-or-later
// The window as screen readers see it, read through Qt's accessibility
// interfaces on the real window: the names of the controls and of the value
// table's cells, the plot as a picture whose description tells it in words,
// hidden and cut-off controls left out (the module script's list box above
// all), the focus shown at every Tab stop, and how often a changing picture
// is announced.
#include "app/barrierefreiheit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/tfinter.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/massstab.h"

namespace {

namespace m = lumora::model;
using namespace lumora::app;

// The start picture in words.
const QString kStart = QStringLiteral(
    "A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68); Fassregel A = 33,9195; "
    "Flächeninhalt A = 33,9195; Fehler = 0 %");

// ---- pure pieces --------------------------------------------------------------

TEST(Bildbeschreibung, PointsThenTheResultLinesThatWereWritten) {
  lumora::plot::Bildtexte texte;
  texte.Punkte = {{"A", "-3,64", "6"}, {"B", "3,62", "7,32"}, {"C", "0", "3,68"}};
  EXPECT_EQ(Bildbeschreibung(texte), QStringLiteral("A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68)"));
  texte.Ergebniszeilen = {QStringLiteral("Fassregel A = 1"), QStringLiteral("Flächeninhalt A = 2"),
                          QString()};
  EXPECT_EQ(
      Bildbeschreibung(texte),
      QStringLiteral("A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68); Fassregel A = 1; Flächeninhalt A = 2"));
  // A text with a per cent sign is taken as it is.
  texte.Ergebniszeilen[2] = QStringLiteral("Fehler = -200 %");
  EXPECT_TRUE(Bildbeschreibung(texte).endsWith(QStringLiteral("; Fehler = -200 %")));
}

TEST(Zellenname, LetterAndHeaderElseRowAndColumn) {
  EXPECT_EQ(Zellenname(QStringLiteral("A"), QStringLiteral("x"), 1, 1), QStringLiteral("A x"));
  EXPECT_EQ(Zellenname(QStringLiteral("G"), QStringLiteral("y"), 5, 2), QStringLiteral("G y"));
  EXPECT_EQ(Zellenname(QStringLiteral("C"), QStringLiteral("Punkt"), 0, 3), QStringLiteral("C Punkt"));
  EXPECT_EQ(Zellenname(QString(), QStringLiteral("x"), 4, 4), QStringLiteral("Zeile 4, Spalte 5"));
  EXPECT_EQ(Zellenname(QStringLiteral("A"), QStringLiteral(" "), 6, 1), QStringLiteral("Zeile 1, Spalte 7"));
}

// ---- the real window ------------------------------------------------------------

class Zugang : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    zugang = f->findChild<Barrierefreiheit*>();
    ASSERT_NE(zugang, nullptr);
  }

  static QAccessibleInterface* Von(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  QAccessibleInterface* Fenster() const { return Von(f.get()); }

  // Every interface a screen reader reaches from the window, depth first.
  static void Durchlaufen(QAccessibleInterface* i, const std::function<void(QAccessibleInterface*)>& tun) {
    if (i == nullptr) return;
    tun(i);
    for (int k = 0; k < i->childCount(); ++k) Durchlaufen(i->child(k), tun);
  }
  std::vector<QAccessibleInterface*> Alle() const {
    std::vector<QAccessibleInterface*> alle;
    Durchlaufen(Fenster(), [&](QAccessibleInterface* i) { alle.push_back(i); });
    return alle;
  }
  bool Erreichbar(const QObject* o) const {
    for (QAccessibleInterface* i : Alle())
      if (i->object() == o) return true;
    return false;
  }
  static bool Zeigend(QAccessibleInterface* i) { return !i->state().invisible && !i->state().offscreen; }
  QString Beschreibung() const { return Von(f->PaintBox1)->text(QAccessible::Description); }

  Barrierefreiheit* zugang = nullptr;
};

TEST_F(Zugang, ThePlotIsAPictureNamedZeichnungDescribedAsItShows) {
  QAccessibleInterface* plot = Von(f->PaintBox1);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->role(), QAccessible::Graphic);
  EXPECT_EQ(plot->text(QAccessible::Name), QStringLiteral("Zeichnung"));
  EXPECT_TRUE(plot->state().focusable);
  EXPECT_EQ(Beschreibung(), kStart);
  EXPECT_TRUE(Erreichbar(f->PaintBox1));
}

TEST_F(Zugang, TheDescriptionFollowsAKeyMoveAndIsAnnouncedOnce) {
  QSignalSpy gemeldet(zugang, &Barrierefreiheit::Gemeldet);
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->PaintBox1, Qt::Key_Up);
  // A one pixel up (6,02); M to the middle of A and B, half a pixel left of
  // the y axis (-0,02); the result lines as the picture writes them.
  const QString nachher = Beschreibung();
  EXPECT_TRUE(nachher.startsWith(QStringLiteral("A (-3,64 | 6,02), B (3,62 | 7,32), C (-0,02 | 3,68); ")))
      << nachher.toStdString();
  EXPECT_EQ(nachher.toStdString(),
            "A (-3,64 | 6,02), B (3,62 | 7,32), C (-0,02 | 3,68); "
            "Fassregel A = 33,9612; Flächeninhalt A = 33,9612; Fehler = 0 %");
  ASSERT_EQ(gemeldet.count(), 1);
  EXPECT_EQ(gemeldet.at(0).at(0).toString(), nachher);
  // The same numbers as the value table.
  EXPECT_TRUE(nachher.contains(f->SG1->Zelle(2, 1))) << "A's y";
}

TEST_F(Zugang, WithoutTheResultLinesOnlyThePoints) {
  f->CB2->setChecked(false);
  EXPECT_EQ(Beschreibung(), QStringLiteral("A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68)"));
  f->CB2->setChecked(true);
  EXPECT_EQ(Beschreibung(), kStart);
}

TEST_F(Zugang, EveryShowingControlHasAName) {
  // What a screen reader offers the user to work with, and the picture.
  const std::set<QAccessible::Role> steuerelemente = {
      QAccessible::PushButton,   QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::SpinBox,
      QAccessible::EditableText, QAccessible::ComboBox,  QAccessible::Slider,      QAccessible::List,
      QAccessible::ListItem,     QAccessible::Table,     QAccessible::Cell,        QAccessible::Graphic,
      QAccessible::ButtonMenu,   QAccessible::StaticText};
  for (bool tabelle : {false, true}) {
    f->CB7->setChecked(tabelle);
    QCoreApplication::processEvents();
    int gezaehlt = 0;
    for (QAccessibleInterface* i : Alle()) {
      if (!Zeigend(i) || !steuerelemente.count(i->role())) continue;
      ++gezaehlt;
      EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
          << "role " << i->role() << " object "
          << (i->object() ? i->object()->objectName().toStdString() : std::string("(part)"));
    }
    EXPECT_GT(gezaehlt, tabelle ? 50 : 10);
  }
}

TEST_F(Zugang, ControlsCarryTheirNames) {
  struct Fall {
    QWidget* steuerelement;
    QAccessible::Role rolle;
    const char* name;
  };
  const Fall faelle[] = {
      {f.get(), QAccessible::Window, "Lumora: Keplersche Fassregel"},
      {f->Rx1, QAccessible::SpinBox, "Verzögerung"},
      {f->rx2, QAccessible::SpinBox, "Schrittweite"},
      {f->D2, QAccessible::PushButton, "Simulation"},
      {f->CB7, QAccessible::CheckBox, "Tabelle anzeigen"},
      {f->CB1, QAccessible::CheckBox, "Achsenbeschriftung"},
      {f->CB2, QAccessible::CheckBox, "Ergebnisse"},
      {f->r1, QAccessible::RadioButton, "A bewegen"},
      {f->R2, QAccessible::RadioButton, "B bewegen"},
      {f->R3, QAccessible::RadioButton, "C bewegen"},
      {f->M2, QAccessible::EditableText, "Beschreibung"},
      {f->PaintBox1, QAccessible::Graphic, "Zeichnung"},
      {f->S14, QAccessible::Button, "Koordinatensystem ein/aus"},
  };
  for (const Fall& fall : faelle) {
    QAccessibleInterface* i = Von(fall.steuerelement);
    ASSERT_NE(i, nullptr) << fall.name;
    EXPECT_EQ(i->role(), fall.rolle) << fall.name;
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(fall.name));
  }
}

TEST_F(Zugang, SpinEditsAreSpinBoxesWithTheirValue) {
  QAccessibleInterface* i = Von(f->rx2);
  ASSERT_NE(i->valueInterface(), nullptr);
  EXPECT_EQ(i->valueInterface()->currentValue().toDouble(), 1.0);
  EXPECT_EQ(i->valueInterface()->minimumValue().toDouble(), 0.0);
  EXPECT_EQ(i->valueInterface()->maximumValue().toDouble(), 20.0);
  EXPECT_EQ(i->childCount(), 0);  // field and arrows are parts of it
  // Set by a screen reader, the step width changes as by the arrows.
  i->valueInterface()->setCurrentValue(5);
  EXPECT_EQ(f->Modell().Schritt, 5);
}

TEST_F(Zugang, TableCellsAreNamedByPointAndColumn) {
  EXPECT_FALSE(Erreichbar(f->SG1)) << "hidden with its panel";
  f->CB7->setChecked(true);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Erreichbar(f->SG1));
  QAccessibleInterface* tabelle = Von(f->SG1);
  EXPECT_EQ(tabelle->text(QAccessible::Name), QStringLiteral("Wertetabelle"));
  ASSERT_NE(tabelle->tableInterface(), nullptr);
  struct Fall {
    int zeile, spalte;  // of the grid's data rows, from 0
    const char* name;
    const char* text;
  };
  const Fall faelle[] = {
      {0, 0, "A Punkt", "A"},          {0, 1, "A x", "-3,64"}, {0, 2, "A y", "6"},
      {1, 2, "B y", "7,32"},           {2, 1, "C x", "0"},     {4, 2, "E y", "4,34"},
      {0, 4, "F x", "-3,64"},          {1, 5, "G y", "0"},     {3, 4, "Zeile 4, Spalte 5", ""},
      {0, 7, "Zeile 1, Spalte 8", ""},
  };
  for (const Fall& fall : faelle) {
    QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(fall.zeile, fall.spalte);
    ASSERT_NE(zelle, nullptr) << fall.name;
    EXPECT_EQ(zelle->text(QAccessible::Name), QString::fromUtf8(fall.name));
    EXPECT_EQ(zelle->text(QAccessible::Description), QString::fromUtf8(fall.text)) << fall.name;
  }
}

TEST_F(Zugang, TheScriptListBoxAndOtherHiddenControlsAreNeverReached) {
  for (bool tabelle : {false, true}) {
    f->CB7->setChecked(tabelle);
    QCoreApplication::processEvents();
    for (QAccessibleInterface* i : Alle()) {
      const QObject* o = i->object();
      for (const QObject* p = o; p != nullptr; p = p->parent())
        ASSERT_NE(p, f->ListBox1) << "the module script is read out";
      EXPECT_NE(o, f->LB2);
      EXPECT_NE(o, f->Co2);
      EXPECT_NE(o, f->D1);
      // Not even its items by their text.
      const QString name = i->text(QAccessible::Name);
      for (const char* zeile : {"1000010100111", "#L21a", "[26", "#RX"})
        EXPECT_NE(name, QString::fromLatin1(zeile));
    }
  }
}

TEST_F(Zugang, CutOffControlsAreSwitchedOffAndLeftOut) {
  // P19 and P13 are lower than their contents: the check boxes below
  // "Ergebnisse" and the radio buttons below "C bewegen" cannot be seen; the
  // axes button lies right of the window's client area.
  for (QWidget* w :
       std::initializer_list<QWidget*>{f->CB3, f->CB4, f->CB5, f->CB6, f->R4, f->R5, f->R6, f->r7, f->S14}) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(Erreichbar(w)) << w->objectName().toStdString();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{f->CB1, f->CB2, f->r1, f->R2, f->R3}) {
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(Erreichbar(w)) << w->objectName().toStdString();
  }
  // The arrow keys of the radio group stop at "C bewegen".
  f->R3->setChecked(true);
  f->R3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->R3, Qt::Key_Down);
  EXPECT_TRUE(f->R3->isChecked() || f->r1->isChecked() || f->R2->isChecked());
  EXPECT_FALSE(f->R4->isChecked());

  // The axes button lies beyond the layout's width, cut off while the window
  // has the layout's shape; placed inside the title bar it is switched on,
  // named.
  lumora::toolkit::SetzeGeometrie(f->S14, {975, 2, 24, 24});
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->S14->isEnabled());
  EXPECT_TRUE(Erreichbar(f->S14));
}

TEST_F(Zugang, TabVisitsTheShownControlsEachWithVisibleFocus) {
  const std::vector<QWidget*> erwartet = {f->Rx1, f->rx2, f->D2,        f->r1,  f->CB1,
                                          f->CB2, f->M2,  f->PaintBox1, f->Co3, f->CB7};
  const QImage vorher = f->grab().toImage();
  ASSERT_EQ(QApplication::focusWidget(), f->CB7);
  for (QWidget* soll : erwartet) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_EQ(fokus, soll) << "expected " << soll->objectName().toStdString();
    // Around the control something shows the focus that did not show before.
    const QImage jetzt = f->grab().toImage();
    const QRect bereich =
        QRect(fokus->mapTo(f.get(), QPoint(0, 0)), fokus->size()).adjusted(-3, -3, 3, 3) & f->rect();
    EXPECT_NE(jetzt.copy(bereich), vorher.copy(bereich)) << fokus->objectName().toStdString();
  }
  // With the table shown, its cells and its button are Tab stops too.
  f->CB7->setChecked(true);
  QCoreApplication::processEvents();
  const QImage mitTabelle = f->grab().toImage();
  for (QWidget* soll :
       std::initializer_list<QWidget*>{f->Rx1, f->rx2, f->D2, f->r1, f->CB1, f->CB2, f->M2, f->SG1}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), soll) << soll->objectName().toStdString();
  }
  // In the grid the current cell shows the frame.
  const QRect raster = QRect(f->SG1->mapTo(f.get(), QPoint(0, 0)), f->SG1->size());
  EXPECT_NE(f->grab().toImage().copy(raster), mitTabelle.copy(raster));
  // Tab walks the cells, and after the last one on to "Tabelle kopieren".
  for (int zelle = 0; zelle < 60 && QApplication::focusWidget() == f->SG1; ++zelle)
    QTest::keyClick(f->SG1, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), f->D3);
  const QRect knopf = QRect(f->D3->mapTo(f.get(), QPoint(0, 0)), f->D3->size()).adjusted(-3, -3, 3, 3);
  EXPECT_NE(f->grab().toImage().copy(knopf), mitTabelle.copy(knopf));
}

TEST_F(Zugang, DuringTheSimulationFewAnnouncementsAndTheLastPictureAtTheEnd) {
  QSignalSpy gemeldet(zugang, &Barrierefreiheit::Gemeldet);
  QElapsedTimer uhr;
  uhr.start();
  QTest::mouseClick(f->D2, Qt::LeftButton);  // 1 ms per step, 1 pixel
  ASSERT_TRUE(f->Modell().Simulationslauf);
  bool bewegt = false;
  for (int i = 0; i < 24; ++i) {
    QTest::qWait(50);
    bewegt |= f->Modell().Punkte[1].y != 231;
  }
  QTest::mouseClick(f->D2, Qt::LeftButton);
  ASSERT_FALSE(f->Modell().Simulationslauf);
  const qint64 gelaufen = uhr.elapsed();
  QTest::qWait(3 * Barrierefreiheit::kMeldeabstandMs);
  // A moved with every tick; screen readers heard of it a few times a second.
  EXPECT_TRUE(bewegt);
  EXPECT_GE(gemeldet.count(), 2);
  EXPECT_LE(gemeldet.count(), gelaufen / Barrierefreiheit::kMeldeabstandMs + 2);
  // The last announcement is the picture the simulation stopped at.
  EXPECT_EQ(gemeldet.last().at(0).toString(), Beschreibung());
  EXPECT_TRUE(
      Beschreibung().startsWith(QStringLiteral("A (-3,64 | ") + f->SG1->Zelle(2, 1) + QStringLiteral("),")));
}

}  // namespace
