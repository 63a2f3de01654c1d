// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard focus and screen readers in the platform layer: the paint box's
// focus and keys, the panel that switches off and leaves out what it cuts
// off, the spin edit as a spin box with a visible focus, and the grid whose
// cells are named, whose current cell shows the focus and whose Tab order
// has an end.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

#include "toolkit/fokusrahmen.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spin.h"
#include "toolkit/stringgrid.h"
#include "toolkit/zugang.h"

using namespace lumora::toolkit;

namespace {

QAccessibleInterface* Zugang(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// A shown, active top-level window holding the widget under test.
class Fenster : public ::testing::Test {
 protected:
  void Zeigen() {
    fenster.resize(300, 200);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
  }
  QWidget fenster;
};

// ---- paint box -------------------------------------------------------------------

using PaintBoxFokus = Fenster;

TEST_F(PaintBoxFokus, FrameWhileFocusedOverThePictureNotInIt) {
  auto* box = new PaintBox(&fenster);
  box->setGeometry(0, 0, 100, 80);
  auto* anderes = new QCheckBox(QStringLiteral("x"), &fenster);
  anderes->setGeometry(150, 10, 100, 20);
  QImage bild(100, 80, QImage::Format_RGB32);
  bild.fill(Qt::white);
  box->Zeige(bild);
  Zeigen();
  EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
  anderes->setFocus();
  const QImage ohne = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ohne, bild);

  box->setFocus(Qt::TabFocusReason);
  const QImage mit = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb rahmen = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(99, 40), QPoint(50, 78), QPoint(98, 79)})
    EXPECT_EQ(mit.pixel(p), rahmen) << p.x() << "," << p.y();
  EXPECT_EQ(mit.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 255, 255)) << "the frame is not drawn into the picture";
}

TEST_F(PaintBoxFokus, KeysGoToTheHandlerAndOnWhenItDoesNotTakeThem) {
  auto* box = new PaintBox(&fenster);
  box->setGeometry(0, 0, 100, 80);
  auto* anderes = new QCheckBox(QStringLiteral("x"), &fenster);
  anderes->setGeometry(150, 10, 100, 20);
  Zeigen();
  anderes->setFocus();
  std::vector<int> gedrueckt, losgelassen;
  std::vector<bool> fokus;
  box->BeimTastendruck = [&](int taste, Qt::KeyboardModifiers, bool) {
    gedrueckt.push_back(taste);
    return taste == Qt::Key_Left;
  };
  box->BeimTastenloslassen = [&](int taste, Qt::KeyboardModifiers, bool) { losgelassen.push_back(taste); };
  box->BeimFokuswechsel = [&](bool hat) { fokus.push_back(hat); };
  box->setFocus(Qt::TabFocusReason);
  QKeyEvent links(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(box, &links);
  EXPECT_TRUE(links.isAccepted());
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(box, &x);
  EXPECT_FALSE(x.isAccepted());
  QTest::keyRelease(box, Qt::Key_Left);
  box->clearFocus();
  EXPECT_EQ(gedrueckt, (std::vector<int>{Qt::Key_Left, Qt::Key_X}));
  EXPECT_EQ(losgelassen, (std::vector<int>{Qt::Key_Left}));
  EXPECT_EQ(fokus, (std::vector<bool>{true, false}));
}

TEST(PaintBoxZugang, APictureWithNameAndDescription) {
  PaintBox box;
  box.setAccessibleName(QStringLiteral("Bild"));
  box.SetzeBeschreibung(QStringLiteral("zwei Punkte"));
  QAccessibleInterface* i = Zugang(&box);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->role(), QAccessible::Graphic);
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Bild"));
  EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("zwei Punkte"));
  box.SetzeBeschreibung(QStringLiteral("drei Punkte"));
  EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("drei Punkte"));
}

TEST(FensterZugang, APlainTopLevelWidgetIsAWindowWithItsCaption) {
  ZugangAnmelden();  // done by the first panel of a window
  QWidget fenster;   // as the window of the program is: a QWidget of its own
  fenster.setWindowTitle(QStringLiteral("Titel"));
  QAccessibleInterface* i = Zugang(&fenster);
  EXPECT_EQ(i->role(), QAccessible::Window);
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Titel"));
  QDialog dialog;  // Qt's own windows keep Qt's roles
  EXPECT_EQ(Zugang(&dialog)->role(), QAccessible::Dialog);
}

// ---- panel ----------------------------------------------------------------------

TEST(PanelZugang, CutOffAndHiddenChildrenAreSwitchedOffAndLeftOut) {
  Panel p;
  p.resize(100, 40);
  p.show();  // moves of its children reach it only while it is shown
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  p.SetzeBeschriftung(QStringLiteral(" Titel "));
  auto* innen = new QCheckBox(QStringLiteral("innen"), &p);
  innen->setGeometry(5, 5, 80, 17);
  auto* unten = new QCheckBox(QStringLiteral("unten"), &p);
  unten->setGeometry(5, 35, 80, 17);  // its middle lies below the panel
  auto* versteckt = new QCheckBox(QStringLiteral("versteckt"), &p);
  versteckt->setGeometry(5, 20, 80, 17);
  innen->show();
  unten->show();
  p.Anordnen();

  EXPECT_EQ(p.GezeigteKinder(), (QList<QWidget*>{innen}));
  EXPECT_TRUE(innen->isEnabled());
  EXPECT_FALSE(unten->isEnabled());
  QAccessibleInterface* i = Zugang(&p);
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Titel"));
  ASSERT_EQ(i->childCount(), 1);
  EXPECT_EQ(i->child(0)->object(), innen);
  EXPECT_EQ(i->indexOfChild(Zugang(unten)), -1);

  // Grown, the panel shows and switches on what it cut off.
  p.resize(100, 60);
  p.Anordnen();
  EXPECT_TRUE(unten->isEnabled());
  EXPECT_EQ(p.GezeigteKinder(), (QList<QWidget*>{innen, unten}));
  EXPECT_EQ(i->childCount(), 2);
  // Moved out again by the program, it is switched off again.
  unten->move(5, 200);
  EXPECT_FALSE(unten->isEnabled());
}

TEST(PanelZugang, WhatTheProgramSwitchedOffStaysOff) {
  Panel p;
  p.resize(100, 40);
  auto* aus = new QCheckBox(QStringLiteral("aus"), &p);
  aus->setGeometry(5, 35, 80, 17);
  aus->setEnabled(false);
  p.Anordnen();
  p.resize(100, 60);
  p.Anordnen();
  EXPECT_FALSE(aus->isEnabled());
}

// ---- spin edit -------------------------------------------------------------------

using SpinEditFokus = Fenster;

TEST_F(SpinEditFokus, ASpinBoxWithItsValueAndAVisibleFocus) {
  auto* feld = new SpinEdit(&fenster);
  feld->setGeometry(10, 10, 40, 19);
  feld->SetzeGrenzen(0, 20);
  feld->SetzeWert(3);
  feld->SetzeEingabeErlaubt(false);
  feld->SetzeRahmen(false);
  auto* anderes = new QCheckBox(QStringLiteral("x"), &fenster);
  anderes->setGeometry(150, 10, 100, 20);
  Zeigen();

  QAccessibleInterface* i = Zugang(feld);
  EXPECT_EQ(i->role(), QAccessible::SpinBox);
  EXPECT_EQ(i->childCount(), 0);
  ASSERT_NE(i->valueInterface(), nullptr);
  EXPECT_EQ(i->valueInterface()->currentValue().toDouble(), 3.0);
  EXPECT_EQ(i->text(QAccessible::Value), QStringLiteral("3"));
  i->valueInterface()->setCurrentValue(25);
  EXPECT_EQ(feld->Wert(), 20.0);

  // Reached with Tab, the field shows the focus; left, it shows none.
  anderes->setFocus(Qt::TabFocusReason);
  const QImage ohne = feld->grab().toImage();
  QTest::keyClick(anderes, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), feld);
  auto* rahmen = feld->findChild<Fokusrahmen*>();
  ASSERT_NE(rahmen, nullptr);
  EXPECT_TRUE(rahmen->Sichtbar());
  EXPECT_NE(feld->grab().toImage(), ohne);
  QTest::keyClick(feld, Qt::Key_Tab);
  EXPECT_FALSE(rahmen->Sichtbar());
  EXPECT_EQ(feld->grab().toImage(), ohne);
}

TEST(SpinButtonZugang, ArrowHalvesAreNamed) {
  SpinButton k;
  EXPECT_EQ(Zugang(k.Auf())->text(QAccessible::Name), QStringLiteral("Erhöhen"));
  EXPECT_EQ(Zugang(k.Ab())->text(QAccessible::Name), QStringLiteral("Verringern"));
}

// ---- string grid -----------------------------------------------------------------

using StringGridFokus = Fenster;

TEST(StringGridZugang, EveryCellNamedAndDescribedByItsText) {
  StringGrid g;
  g.SetzeSpaltenzahl(3);
  g.SetzeZeilenzahl(3);
  g.SetzeZelle(1, 2, QStringLiteral("1,5"));
  g.Zellenname = [](int spalte, int zeile) {
    return spalte == 2 ? QString() : QStringLiteral("S%1Z%2").arg(spalte).arg(zeile);
  };
  for (int zeile = 1; zeile < 3; ++zeile)
    for (int spalte = 0; spalte < 3; ++spalte) ASSERT_NE(g.item(zeile - 1, spalte), nullptr);
  QAccessibleInterface* tabelle = Zugang(&g);
  ASSERT_NE(tabelle->tableInterface(), nullptr);
  QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(1, 1);
  EXPECT_EQ(zelle->text(QAccessible::Name), QStringLiteral("S1Z2"));
  EXPECT_EQ(zelle->text(QAccessible::Description), QStringLiteral("1,5"));
  // Without a name of its own a cell is called by its text.
  g.SetzeZelle(2, 1, QStringLiteral("7"));
  EXPECT_EQ(tabelle->tableInterface()->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("7"));
}

TEST_F(StringGridFokus, CurrentCellShowsTheFocusAndTabLeavesAtTheEnd) {
  auto* davor = new QCheckBox(QStringLiteral("davor"), &fenster);
  davor->setGeometry(200, 10, 80, 20);
  auto* g = new StringGrid(&fenster);
  g->setGeometry(10, 10, 160, 80);
  g->SetzeSpaltenzahl(2);
  g->SetzeZeilenzahl(3);
  g->SetzeStandardSpaltenbreite(50);
  g->SetzeStandardZeilenhoehe(16);
  // The cell drawing paints every cell white, as the window's does.
  g->BeimZeichnen = [](int, int, QRect r, bool, Canvas& c) {
    c.SetzePinselfarbe(qRgb(255, 255, 255));
    c.SetzeStiftfarbe(qRgb(255, 255, 255));
    c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  };
  auto* danach = new QCheckBox(QStringLiteral("danach"), &fenster);
  danach->setGeometry(200, 40, 80, 20);
  QWidget::setTabOrder(davor, g);
  QWidget::setTabOrder(g, danach);
  Zeigen();
  davor->setFocus(Qt::TabFocusReason);
  const QImage ohne = g->viewport()->grab().toImage();
  QTest::keyClick(davor, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), g);
  if (!g->currentIndex().isValid()) g->setCurrentCell(0, 0);
  QCoreApplication::processEvents();
  const QRect zelle = g->visualRect(g->currentIndex());
  const QImage mit = g->viewport()->grab().toImage();
  EXPECT_NE(mit.copy(zelle), ohne.copy(zelle)) << "the current cell shows the focus";

  // Four cells; Tab from the last one goes on to the next control.
  g->setCurrentCell(1, 1);
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), danach);
  // Shift+Tab from the first cell goes back.
  g->setFocus(Qt::BacktabFocusReason);
  g->setCurrentCell(0, 0);
  QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), davor);
  // In between, Tab moves from cell to cell.
  g->setFocus(Qt::TabFocusReason);
  g->setCurrentCell(0, 1);
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_EQ(g->currentRow(), 1);
  EXPECT_EQ(g->currentColumn(), 0);
}

}  // namespace
