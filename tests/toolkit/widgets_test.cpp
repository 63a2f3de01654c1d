// SPDX-License-Identifier: GPL-3.0-or-later
// Panels with edge alignment, the paint box, the timer, the spin edit and the
// string grid: the rules that are ours, not Qt's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <utility>

#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spin.h"
#include "toolkit/stringgrid.h"
#include "toolkit/timer.h"

using namespace lumora::toolkit;

namespace {

// Creates a square child panel owned by eltern through Qt's parent link, so no test deletes it,
// and hands it to eltern's alignment. The expectations show that only the side across the
// alignment keeps groesse: the height for Oben and Unten, the width for Links and Rechts. That is
// why Fuellen children are made with 0.
Panel* Kind(Panel& eltern, Ausrichtung a, int groesse) {
  auto* p = new Panel(&eltern);
  p->resize(groesse, groesse);
  eltern.Ausrichten(p, a);
  return p;
}

// In the 200 by 100 parent the two top panels take 20 and then 5 rows, and the bottom panel takes
// the last 10. The band between them runs from y 25 to 90, 65 high. Left takes x 0 to 30, right
// takes 160 to 200, and the fill gets the 130 pixels between.
TEST(Panel, AlignsTopBottomLeftRightThenFillsTheRest) {
  Panel eltern;
  eltern.resize(200, 100);
  // Created in a mixed order: the groups still go top, bottom, left, right, fill.
  Panel* fuellen = Kind(eltern, Ausrichtung::Fuellen, 0);
  Panel* rechts = Kind(eltern, Ausrichtung::Rechts, 40);
  Panel* oben1 = Kind(eltern, Ausrichtung::Oben, 20);
  Panel* unten = Kind(eltern, Ausrichtung::Unten, 10);
  Panel* links = Kind(eltern, Ausrichtung::Links, 30);
  Panel* oben2 = Kind(eltern, Ausrichtung::Oben, 5);
  // Inside the top group creation order decides: oben1, made first, sits above oben2.
  EXPECT_EQ(oben1->geometry(), QRect(0, 0, 200, 20));
  EXPECT_EQ(oben2->geometry(), QRect(0, 20, 200, 5));
  EXPECT_EQ(unten->geometry(), QRect(0, 90, 200, 10));
  EXPECT_EQ(links->geometry(), QRect(0, 25, 30, 65));
  EXPECT_EQ(rechts->geometry(), QRect(160, 25, 40, 65));
  EXPECT_EQ(fuellen->geometry(), QRect(30, 25, 130, 65));
}

TEST(Panel, HiddenChildTakesNoRoomAndHeightChangesReflow) {
  Panel eltern;
  eltern.resize(100, 100);
  Panel* a = Kind(eltern, Ausrichtung::Oben, 10);
  Panel* b = Kind(eltern, Ausrichtung::Oben, 20);
  Panel* rest = Kind(eltern, Ausrichtung::Fuellen, 0);
  // Hiding a, with no call to Anordnen, is enough to move b up to y 0 and grow the fill to 80
  // rows.
  a->hide();
  EXPECT_EQ(b->geometry(), QRect(0, 0, 100, 20));
  EXPECT_EQ(rest->geometry(), QRect(0, 20, 100, 80));
  a->show();
  EXPECT_EQ(b->geometry(), QRect(0, 10, 100, 20));
  // Growing a from 10 to 30 rows pushes b to y 30 and leaves the fill 100 - 30 - 20 = 50 rows.
  SetzeHoehe(a, 30);
  EXPECT_EQ(b->geometry(), QRect(0, 30, 100, 20));
  EXPECT_EQ(rest->geometry(), QRect(0, 50, 100, 50));
}

TEST(Panel, NestedPanelsFollowWhileTheWindowIsHidden) {
  Panel aussen;
  Panel* innen = Kind(aussen, Ausrichtung::Fuellen, 0);
  Panel* streifen = Kind(*innen, Ausrichtung::Unten, 7);
  aussen.resize(50, 40);
  // The outer panel is never shown, yet after Anordnen the nested child is placed too. innen
  // covers all 50 by 40, and streifen takes innen's bottom 7 rows at y 40 - 7 = 33.
  aussen.Anordnen();
  EXPECT_FALSE(aussen.isVisible());
  EXPECT_EQ(innen->geometry(), QRect(0, 0, 50, 40));
  EXPECT_EQ(streifen->geometry(), QRect(0, 33, 50, 7));
}

TEST(Panel, AlignedChildrenLeaveTheMarginFree) {
  Panel eltern;
  eltern.resize(200, 100);
  Panel* oben = Kind(eltern, Ausrichtung::Oben, 10);
  Panel* rechts = Kind(eltern, Ausrichtung::Rechts, 40);
  Panel* fuellen = Kind(eltern, Ausrichtung::Fuellen, 0);
  // The margin reads as left 5, top 27, right 3, bottom 2. The top panel starts at (5, 27) and is
  // 200 - 5 - 3 = 192 wide. The right panel starts at x 200 - 3 - 40 = 157 and at y 37, below the
  // top one, and is 100 - 37 - 2 = 61 high. The fill spans x 5 to 157.
  eltern.SetzeRand({5, 27, 3, 2});
  EXPECT_EQ(oben->geometry(), QRect(5, 27, 192, 10));
  EXPECT_EQ(rechts->geometry(), QRect(157, 37, 40, 61));
  EXPECT_EQ(fuellen->geometry(), QRect(5, 37, 152, 61));
  // An empty margin puts the children back against the edges at once.
  eltern.SetzeRand({});
  EXPECT_EQ(oben->geometry(), QRect(0, 0, 200, 10));
}

// The caption's ink, its leftmost and rightmost columns in the panel.
std::pair<int, int> Beschriftungsspalten(Panel& p) {
  // grab renders the panel even though it is never shown, so the caption can be measured off
  // screen.
  const QImage bild = p.grab().toImage();
  // With these starting values a panel without any ink returns second = -1, which the caller's
  // ASSERT_GE catches.
  int links = bild.width();
  int rechts = -1;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixelColor(x, y) != p.Farbe()) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
  return {links, rechts};
}

TEST(Panel, CentredCaptionStaysOverItsWidthWhenThePanelGrows) {
  Panel p;
  p.SetzeFarbe(Qt::white);
  p.SetzeBeschriftung(QStringLiteral("Mitte"));
  p.resize(200, 30);
  const auto schmal = Beschriftungsspalten(p);
  ASSERT_GE(schmal.second, 0);
  // At 200 wide the ink's midpoint must lie within 3 pixels of x 100.
  EXPECT_NEAR((schmal.first + schmal.second) / 2.0, 100, 3);
  // Grown to the right, the caption goes to the new middle ...
  p.resize(400, 30);
  const auto breit = Beschriftungsspalten(p);
  EXPECT_NEAR((breit.first + breit.second) / 2.0, 200, 3);
  // ... unless it is centred over the first 200 pixels.
  p.SetzeBeschriftungsbreite(200);
  // With the caption width fixed at 200, the ink columns must equal the narrow case exactly, not
  // just within a tolerance.
  EXPECT_EQ(Beschriftungsspalten(p), schmal);
}

TEST(Panel, ResizeEventOnlyForARealChange) {
  Panel p;
  int meldungen = 0;
  p.resize(100, 50);
  p.show();
  QCoreApplication::processEvents();
  // The handler is attached only after MerkeGroesse has taken the shown size, so the following
  // resize to the same 100 by 50 is the one that must stay silent.
  p.MerkeGroesse();
  p.BeiGroessenaenderung = [&] { ++meldungen; };
  p.resize(100, 50);
  // processEvents lets any queued event reach the panel before the count is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(meldungen, 0);
  // The width change from 100 to 120 must be reported exactly once.
  p.resize(120, 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(meldungen, 1);
}

TEST(Timer, IntervalZeroMeansStopped) {
  Timer t;
  int ticks = 0;
  t.BeimTick = [&] { ++ticks; };
  // A new timer has interval 0 and does not run, so 30 ms of waiting bring no tick.
  EXPECT_FALSE(t.Laeuft());
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
  t.SetzeIntervall(2);
  EXPECT_TRUE(t.Laeuft());
  // qWaitFor runs the event loop while it waits; at 2 ms, three ticks fit easily within the
  // one-second limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 1000));
  t.SetzeIntervall(0);
  EXPECT_FALSE(t.Laeuft());
  // The count after stopping is kept, so the next wait can show that no tick arrives late.
  const int bisher = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, bisher);
  // A negative interval is stored as 0 and stops the timer, as 0 itself does.
  t.SetzeIntervall(-5);
  EXPECT_EQ(t.Intervall(), 0);
  EXPECT_FALSE(t.Laeuft());
}

TEST(PaintBox, ReportsMouseEventsInItsPixels) {
  PaintBox box;
  box.resize(100, 80);
  box.show();
  std::vector<std::string> protokoll;
  box.BeimDruecken = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    // b == Qt::LeftButton is a bool promoted to int, so std::to_string writes 1 for the left
    // button.
    protokoll.push_back("down " + std::to_string(b == Qt::LeftButton) + " " + std::to_string(x) + "," +
                        std::to_string(y));
  };
  box.BeimBewegen = [&](Qt::KeyboardModifiers, int x, int y) {
    protokoll.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  box.BeimLoslassen = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    protokoll.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 20));
  QTest::mouseMove(&box, QPoint(30, 40));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(31, 41));
  // Extra move events may be logged between press and release. The test therefore checks only the
  // first entry, the last one and that one matching move occurs.
  ASSERT_GE(protokoll.size(), 3u);
  EXPECT_EQ(protokoll.front(), "down 1 10,20");
  EXPECT_NE(std::find(protokoll.begin(), protokoll.end(), "move 30,40"), protokoll.end());
  EXPECT_EQ(protokoll.back(), "up 31,41");
}

TEST(PaintBox, ShowsTheGivenPictureAndAsksForOneOnExposure) {
  PaintBox box;
  box.resize(40, 30);
  QImage bild(40, 30, QImage::Format_RGB32);
  bild.fill(qRgb(10, 20, 30));
  int anfragen = 0;
  // The handler answers the request by handing over the picture from inside the paint. grab paints
  // the box once, so exactly one request arrives.
  box.BeimZeichnen = [&] {
    ++anfragen;
    box.Zeige(bild);
  };
  const QImage gezeigt = box.grab().toImage();
  EXPECT_EQ(anfragen, 1);
  // The mask drops the alpha byte, so only red, green and blue are compared.
  EXPECT_EQ(gezeigt.pixel(5, 5) & 0xFFFFFFu, qRgb(10, 20, 30) & 0xFFFFFFu);
  // A picture handed over fresh is shown without asking again.
  bild.fill(qRgb(200, 0, 0));
  box.Zeige(bild);
  const QImage zweites = box.grab().toImage();
  EXPECT_EQ(anfragen, 1);
  EXPECT_EQ(zweites.pixel(5, 5) & 0xFFFFFFu, qRgb(200, 0, 0) & 0xFFFFFFu);
}

TEST(PaintBox, CursorShapes) {
  PaintBox box;
  // A new box shows the arrow, and Standard brings the arrow back after Hand.
  EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
  box.SetzeCursor(Cursorform::Hand);
  EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
  box.SetzeCursor(Cursorform::Standard);
  EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
}

TEST(SpinEdit, StaysInRangeAndReportsEachChangeOnce) {
  SpinEdit s;
  s.SetzeGrenzen(1, 50);
  s.SetzeWert(1);
  s.SetzeEingabeErlaubt(false);
  int aenderungen = 0;
  s.BeiAenderung = [&] { ++aenderungen; };
  // Stepping down at the lower limit leaves the value at 1 and raises no change event. The step up
  // that follows raises exactly one event and rewrites the field's text.
  s.Knopf()->BeiAb();
  EXPECT_EQ(s.Wert(), 1);
  EXPECT_EQ(aenderungen, 0);
  s.Knopf()->BeiAuf();
  EXPECT_EQ(s.Wert(), 2);
  EXPECT_EQ(aenderungen, 1);
  EXPECT_EQ(s.Feld()->text(), QStringLiteral("2"));
  // A value above the upper limit is cut to 50.
  s.SetzeWert(99);
  EXPECT_EQ(s.Wert(), 50);
  // The down arrow key sent to the spin edit itself steps down as the button does.
  QTest::keyClick(&s, Qt::Key_Down);
  EXPECT_EQ(s.Wert(), 49);
  EXPECT_TRUE(s.Feld()->isReadOnly());
  // With input switched off the field is read-only, so the typed 7 leaves the text at 49.
  QTest::keyClicks(s.Feld(), "7");
  EXPECT_EQ(s.Feld()->text(), QStringLiteral("49"));
}

TEST(SpinButton, UpAndDownHalvesRaiseTheirEvents) {
  SpinButton k;
  k.resize(20, 20);
  int auf = 0, ab = 0;
  k.BeiAuf = [&] { ++auf; };
  k.BeiAb = [&] { ++ab; };
  k.show();
  QTest::mouseClick(k.Auf(), Qt::LeftButton);
  QTest::mouseClick(k.Ab(), Qt::LeftButton);
  QTest::mouseClick(k.Ab(), Qt::LeftButton);
  EXPECT_EQ(auf, 1);
  EXPECT_EQ(ab, 2);
  // The halves share no row: Auf's bottom lies above Ab's top.
  EXPECT_LT(k.Auf()->geometry().bottom(), k.Ab()->geometry().top());
}

// A column's own width outlives the standard sizes set after it and every
// new scale.
TEST(StringGrid, AColumnsOwnWidthStaysThroughLaterSizes) {
  StringGrid g;
  g.SetzeSpaltenzahl(4);
  g.SetzeZeilenzahl(3);
  g.SetzeStandardSpaltenbreite(70);
  // Column 1 is the one column with its own width, set after the standard width. The two calls
  // that follow must not reset it.
  g.SetzeSpaltenbreite(1, 132);
  g.SetzeStandardZeilenhoehe(16);
  g.MassstabAnwenden();
  EXPECT_EQ(g.columnWidth(0), 70);
  EXPECT_EQ(g.columnWidth(1), 132);
  EXPECT_EQ(g.columnWidth(2), 70);
}

TEST(StringGrid, CellsWithAFixedHeaderRow) {
  StringGrid g;
  g.SetzeSpaltenzahl(9);
  g.SetzeZeilenzahl(6);
  EXPECT_EQ(g.Spaltenzahl(), 9);
  EXPECT_EQ(g.Zeilenzahl(), 6);
  // SetzeZelle and Zelle take the column first and the row second. Row 0 is the header, so (0, 0)
  // shows up as column 0's horizontal header text.
  g.SetzeZelle(0, 0, QStringLiteral("Punkt"));
  g.SetzeZelle(1, 3, QStringLiteral("1,5"));
  EXPECT_EQ(g.Zelle(0, 0), QStringLiteral("Punkt"));
  EXPECT_EQ(g.horizontalHeaderItem(0)->text(), QStringLiteral("Punkt"));
  EXPECT_EQ(g.Zelle(1, 3), QStringLiteral("1,5"));
  // A cell that was never written reads as an empty QString.
  EXPECT_EQ(g.Zelle(2, 3), QString());
  // Outside the grid nothing happens and nothing is read.
  g.SetzeZelle(9, 1, QStringLiteral("x"));
  g.SetzeZelle(0, 6, QStringLiteral("x"));
  EXPECT_EQ(g.Zelle(9, 1), QString());
  EXPECT_EQ(g.Zelle(0, 6), QString());
}

TEST(StringGrid, MovingIntoACellStoresTheEditFirstThenClicks) {
  StringGrid g;
  g.SetzeSpaltenzahl(3);
  g.SetzeZeilenzahl(4);
  g.resize(300, 120);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QString gelesen;
  int klicks = 0;
  g.BeimKlick = [&] {
    ++klicks;
    gelesen = g.Zelle(1, 1);
  };
  g.setCurrentCell(0, 1);  // row 1 of the grid, column 1
  // The count is cleared after the move, so it covers only the Tab below.
  klicks = 0;
  // Typing starts the editor; the rest goes to it.
  QTest::keyClick(g.viewport(), Qt::Key_2);
  QTest::keyClicks(QApplication::focusWidget(), ",5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The Tab stores 2,5 before BeimKlick runs, so the handler already reads the new text, and the
  // current column moves on from 1 to 2.
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(gelesen, QStringLiteral("2,5"));
  EXPECT_EQ(g.currentColumn(), 2);
}

TEST(StringGrid, EnterStoresTheEditAndConfirmsItInPlaceEscapeDoesNeither) {
  StringGrid g;
  g.SetzeSpaltenzahl(3);
  g.SetzeZeilenzahl(4);
  // The editor colour is checked below as the Base colour of the editor's palette.
  g.SetzeEditorfarbe(Qt::white);
  g.resize(300, 120);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QString gelesen;
  int bestaetigt = 0;
  int klicks = 0;
  g.BeimBestaetigen = [&] {
    ++bestaetigt;
    gelesen = g.Zelle(1, 1);
  };
  g.BeimKlick = [&] { ++klicks; };
  g.setCurrentCell(0, 1);
  QTest::keyClick(g.viewport(), Qt::Key_7);
  // The editor opened by typing must be the focus widget and a QLineEdit.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // Return raises BeimBestaetigen once and no BeimKlick. The handler reads the stored 7, and the
  // current cell stays at table row 0, column 1.
  EXPECT_EQ(bestaetigt, 1);
  EXPECT_EQ(klicks, 0);
  EXPECT_EQ(gelesen, QStringLiteral("7"));
  EXPECT_EQ(g.currentRow(), 0);
  EXPECT_EQ(g.currentColumn(), 1);

  QTest::keyClick(g.viewport(), Qt::Key_8);
  // Escape after typing 8 neither confirms nor stores: the count stays 1 and the cell keeps 7.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(bestaetigt, 1);
  EXPECT_EQ(g.Zelle(1, 1), QStringLiteral("7"));
}

TEST(StringGrid, CellDrawingEventPaintsOverTheGridsOwnDrawing) {
  StringGrid g;
  g.SetzeSpaltenzahl(2);
  g.SetzeZeilenzahl(3);
  g.SetzeStandardSpaltenbreite(50);
  g.SetzeStandardZeilenhoehe(16);
  g.resize(120, 80);
  std::vector<int> zeilen;
  // The handler gets the column, the grid row, the cell's rectangle, a flag and a canvas, and
  // fills the whole rectangle blue over the grid's own drawing.
  g.BeimZeichnen = [&](int, int zeile, QRect r, bool, Canvas& c) {
    zeilen.push_back(zeile);
    c.SetzePinselfarbe(qRgb(0, 0, 255));
    c.SetzeStiftfarbe(qRgb(0, 0, 255));
    // QRect's right and bottom are the last pixels inside the cell, so these end points lie one
    // past it.
    c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  };
  const QImage bild = g.grab().toImage();
  ASSERT_FALSE(zeilen.empty());
  // The smallest row passed is 1: the header row 0 is never handed to the handler.
  EXPECT_EQ(*std::min_element(zeilen.begin(), zeilen.end()), 1);
  const QRect zelle =
      g.visualItemRect(g.item(0, 0) ? g.item(0, 0) : (g.setItem(0, 0, new QTableWidgetItem), g.item(0, 0)));
  // The cell rectangle is in viewport coordinates, while bild covers the whole grid with its
  // header, hence the mapping before the pixel is read.
  const QPoint mitte = g.viewport()->mapTo(&g, zelle.center());
  EXPECT_EQ(bild.pixel(mitte) & 0xFFFFFFu, qRgb(0, 0, 255) & 0xFFFFFFu);
}

}  // namespace
