// SPDX-License-Identifier: GPL-3.0-or-later
// Moving points with the keyboard: the key step on the shared model, then the
// arrow keys on the real window's plot (focus, chosen point, drag rules, the
// focus frame that never reaches Puffer) and the runs of key presses that the
// undo history will take as one step each.
#include "app/tastatur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/interaktion.h"
#include "app/tfinter.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"
#include "tests/gemeinsam/modellprobe.h"

namespace lumora::model {
// Points print by their coordinates in these tests.
[[maybe_unused]] static void PrintTo(const Punkt& p, std::ostream* aus) {
  *aus << '(' << p.x << ", " << p.y << ')';
}
}  // namespace lumora::model

namespace {

namespace m = lumora::model;
using namespace lumora::app;

// ---- the pure steps ---------------------------------------------------------

TEST(Tastenverschiebung, ArrowsMoveOnePixelTenWithShiftNothingElse) {
  struct Fall {
    int taste;
    Qt::KeyboardModifiers umschalt;
    std::optional<QPoint> erwartet;
  };
  const Fall faelle[] = {
      {Qt::Key_Left, Qt::NoModifier, QPoint(-1, 0)},
      {Qt::Key_Right, Qt::NoModifier, QPoint(1, 0)},
      {Qt::Key_Up, Qt::NoModifier, QPoint(0, -1)},
      {Qt::Key_Down, Qt::NoModifier, QPoint(0, 1)},
      {Qt::Key_Left, Qt::ShiftModifier, QPoint(-10, 0)},
      {Qt::Key_Down, Qt::ShiftModifier, QPoint(0, 10)},
      // The keypad's arrows are arrows too.
      {Qt::Key_Up, Qt::KeypadModifier, QPoint(0, -1)},
      {Qt::Key_Right, Qt::ShiftModifier | Qt::KeypadModifier, QPoint(10, 0)},
      // Ctrl, Alt and Meta leave the keys to others.
      {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
      {Qt::Key_Up, Qt::AltModifier, std::nullopt},
      {Qt::Key_Down, Qt::MetaModifier | Qt::ShiftModifier, std::nullopt},
      {Qt::Key_A, Qt::NoModifier, std::nullopt},
      {Qt::Key_PageUp, Qt::NoModifier, std::nullopt},
      {Qt::Key_Shift, Qt::ShiftModifier, std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Tastenverschiebung(f.taste, f.umschalt), f.erwartet) << f.taste;
}

// The model as Neuwert leaves it at the defined window size: S(200) = 331,
// axis row 531, Versatz 50; A, B, M at (149, 231), (512, 165), (331, 347).
class Tastenschritte : public ::testing::Test {
 protected:
  m::Modell modell = lumora::probe::BeiVersatz(lumora::probe::Startmodell());
};

TEST_F(Tastenschritte, FollowTheDragRules) {
  ASSERT_EQ(m::Achsenzeile(modell.Faktor), 531);
  struct Fall {
    const char* was;
    int slot;
    QPoint verschiebung;
    Tastenachsen achsen;
    std::optional<m::Punkt> vorherB;  // B moved first (as a typed value can)
    m::Punkt A, B, M;
  };
  const Fall faelle[] = {
      {"A left, M to the middle", 1, {-1, 0}, Tastenachsen::Beide, {}, {148, 231}, {512, 165}, {330, 347}},
      {"A up by ten", 1, {0, -10}, Tastenachsen::Beide, {}, {149, 221}, {512, 165}, {330, 347}},
      {"B right", 2, {10, 0}, Tastenachsen::Beide, {}, {149, 231}, {522, 165}, {335, 347}},
      {"M sideways stays in the middle",
       3,
       {10, 0},
       Tastenachsen::Beide,
       {},
       {149, 231},
       {512, 165},
       {330, 347}},
      {"M up", 3, {0, -1}, Tastenachsen::Beide, {}, {149, 231}, {512, 165}, {330, 346}},
      {"M down past the axis stops on it",
       3,
       {0, 190},
       Tastenachsen::Beide,
       {},
       {149, 231},
       {512, 165},
       {330, 531}},
      {"A down past the axis stops on it",
       1,
       {0, 301},
       Tastenachsen::Beide,
       {},
       {149, 531},
       {512, 165},
       {330, 347}},
      {"a typed B below the axis comes up as in a drag",
       1,
       {0, -1},
       Tastenachsen::Beide,
       m::Punkt{512, 581},
       {149, 230},
       {512, 531},
       {330, 347}},
  };
  for (const Fall& f : faelle) {
    modell = lumora::probe::BeiVersatz(lumora::probe::Startmodell());
    if (f.vorherB) modell.Punkte[2] = *f.vorherB;
    modell.Zeiger = 7;
    Tastenschritt(modell, f.slot, f.verschiebung, f.achsen);
    EXPECT_EQ(modell.Punkte[1], f.A) << f.was;
    EXPECT_EQ(modell.Punkte[2], f.B) << f.was;
    EXPECT_EQ(modell.Punkte[3], f.M) << f.was;
    EXPECT_EQ(modell.Zeiger, 7) << f.was << ": the slot a mouse drag holds is kept";
  }
}

TEST_F(Tastenschritte, SlotOutsideTheTableMovesNothing) {
  const auto vorher = modell.Punkte;
  Tastenschritt(modell, -1, {1, 1});
  Tastenschritt(modell, 61, {1, 1});
  EXPECT_EQ(modell.Punkte, vorher);
}

// ---- the real window ---------------------------------------------------------

// The window at its defined size, shown and active, as the interaction tests
// use it: A, B, M at (149, 231), (512, 165), (331, 347), Versatz 50.
class Tastatur : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    steuerung = f->findChild<Tastensteuerung*>();
    ASSERT_NE(steuerung, nullptr);
  }

  QRgb Hervorhebung() const {
    return f->PaintBox1->palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFFu;
  }

  Tastensteuerung* steuerung = nullptr;
};

TEST_F(Tastatur, ArrowKeysMoveTheChosenPointUnderTheDragRules) {
  struct Tasten {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalt;
    int anzahl;
  };
  struct Fall {
    const char* was;
    QRadioButton* TFInter::*wahl;
    std::vector<Tasten> tasten;
    int slot;
    m::Punkt erwartet;
    m::Punkt M;
  };
  const Fall faelle[] = {
      {"A one left", &TFInter::r1, {{Qt::Key_Left, Qt::NoModifier, 1}}, 1, {148, 231}, {330, 347}},
      {"A ten up with Shift", &TFInter::r1, {{Qt::Key_Up, Qt::ShiftModifier, 1}}, 1, {149, 221}, {330, 347}},
      {"A three right", &TFInter::r1, {{Qt::Key_Right, Qt::NoModifier, 3}}, 1, {152, 231}, {332, 347}},
      {"B twice ten right", &TFInter::R2, {{Qt::Key_Right, Qt::ShiftModifier, 2}}, 2, {532, 165}, {340, 347}},
      {"B three down", &TFInter::R2, {{Qt::Key_Down, Qt::NoModifier, 3}}, 2, {512, 168}, {330, 347}},
      {"C moves M up", &TFInter::R3, {{Qt::Key_Up, Qt::NoModifier, 1}}, 3, {330, 346}, {330, 346}},
      {"C sideways only centres M",
       &TFInter::R3,
       {{Qt::Key_Left, Qt::ShiftModifier, 4}},
       3,
       {330, 347},
       {330, 347}},
      {"A stops on the x axis row",
       &TFInter::r1,
       {{Qt::Key_Down, Qt::ShiftModifier, 31}},
       1,
       {149, 531},
       {330, 347}},
      {"and rises from it again",
       &TFInter::r1,
       {{Qt::Key_Down, Qt::ShiftModifier, 31}, {Qt::Key_Up, Qt::NoModifier, 2}},
       1,
       {149, 529},
       {330, 347}},
      {"M stops on the x axis row",
       &TFInter::R3,
       {{Qt::Key_Down, Qt::ShiftModifier, 19}},
       3,
       {330, 531},
       {330, 531}},
      {"B on the keypad", &TFInter::R2, {{Qt::Key_Left, Qt::KeypadModifier, 2}}, 2, {510, 165}, {329, 347}},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    (f.get()->*fall.wahl)->setChecked(true);
    f->PaintBox1->setFocus(Qt::TabFocusReason);
    for (const Tasten& t : fall.tasten)
      for (int i = 0; i < t.anzahl; ++i) QTest::keyClick(f->PaintBox1, t.taste, t.umschalt);
    EXPECT_EQ(f->Modell().Punkte[static_cast<std::size_t>(fall.slot)], fall.erwartet) << fall.was;
    EXPECT_EQ(f->Modell().Punkte[3], fall.M) << fall.was;
    // The picture shows it: the red marker at its screen position.
    EXPECT_EQ(Puffer(fall.erwartet.x + f->Modell().Versatz, fall.erwartet.y), 0xFF0000u) << fall.was;
    TearDown();
  }
}

TEST_F(Tastatur, ArrowKeysDoNothingWithoutTheFocusOnThePlot) {
  ASSERT_NE(QApplication::focusWidget(), f->PaintBox1);
  const auto vorher = f->Modell().Punkte;
  QTest::keyClick(f.get(), Qt::Key_Left);
  EXPECT_EQ(f->Modell().Punkte, vorher);
}

TEST_F(Tastatur, StartPictureIsPufferAndThePlotHasNoFocus) {
  EXPECT_NE(QApplication::focusWidget(), f->PaintBox1);
  EXPECT_EQ(Bildschirm(), PufferBild());
}

TEST_F(Tastatur, TabAndClickGiveThePlotTheFocus) {
  // The plot is the last stop of the Tab order before the view chooser in
  // the title bar: Shift+Tab from the first control of the column reaches the
  // chooser, once more the plot.
  ASSERT_EQ(QApplication::focusWidget(), f->CB7);
  QTest::keyClick(f->CB7, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f->Co3);
  QTest::keyClick(f->Co3, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f->PaintBox1);
  QTest::keyClick(f->PaintBox1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->Co3);

  // A click on an empty spot gives it the focus too and moves nothing.
  const auto vorher = f->Modell().Punkte;
  QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(700, 600));
  EXPECT_EQ(QApplication::focusWidget(), f->PaintBox1);
  EXPECT_EQ(f->Modell().Punkte, vorher);
}

TEST_F(Tastatur, FocusFrameOnTheScreenOnlyNeverInPuffer) {
  const QImage puffer = PufferBild();
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  const QImage gezeigt = Bildschirm();
  EXPECT_EQ(PufferBild(), puffer);
  const QRgb rahmen = Hervorhebung();
  for (QPoint p : {QPoint(0, 0), QPoint(1, 300), QPoint(825, 660), QPoint(824, 10), QPoint(400, 659)})
    EXPECT_EQ(gezeigt.pixel(p) & 0xFFFFFFu, rahmen) << p.x() << "," << p.y();
  // Inside the frame the picture is the picture.
  EXPECT_EQ(gezeigt.copy(2, 2, 822, 657), puffer.copy(2, 2, 822, 657));

  f->CB1->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(Bildschirm(), PufferBild());
}

TEST_F(Tastatur, ARunBeginsWithTheFirstPressAndEndsAfterTheReleaseAndAPause) {
  QSignalSpy beginn(steuerung, &Tastensteuerung::LaufBeginnt);
  QSignalSpy ende(steuerung, &Tastensteuerung::LaufEndet);
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  // Held down: the keyboard repeats the key, a release and a press each time.
  QTest::keyPress(f->PaintBox1, Qt::Key_Up);
  for (QEvent::Type art : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent wiederholt(art, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f->PaintBox1, &wiederholt);
  }
  EXPECT_EQ(beginn.count(), 1);
  EXPECT_TRUE(steuerung->LaufAktiv());
  QTest::qWait(2 * Tastensteuerung::kLaufpauseMs);
  EXPECT_EQ(ende.count(), 0) << "a repeated key is still held";
  QTest::keyRelease(f->PaintBox1, Qt::Key_Up);
  // Pressed again within the pause: still the same run.
  QTest::keyClick(f->PaintBox1, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(beginn.count(), 1);
  EXPECT_EQ(ende.count(), 0);
  EXPECT_EQ(f->Modell().Punkte[1], (m::Punkt{139, 229}));
  ASSERT_TRUE(ende.wait(5 * Tastensteuerung::kLaufpauseMs));
  EXPECT_EQ(ende.count(), 1);
  EXPECT_FALSE(steuerung->LaufAktiv());

  // The next press starts the next run.
  QTest::keyClick(f->PaintBox1, Qt::Key_Down);
  EXPECT_EQ(beginn.count(), 2);
}

TEST_F(Tastatur, FocusLossAMouseClickOrAnotherKeyEndTheRunAtOnce) {
  QSignalSpy beginn(steuerung, &Tastensteuerung::LaufBeginnt);
  QSignalSpy ende(steuerung, &Tastensteuerung::LaufEndet);
  f->PaintBox1->setFocus(Qt::TabFocusReason);

  QTest::keyPress(f->PaintBox1, Qt::Key_Up);
  f->CB1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(ende.count(), 1);

  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->PaintBox1, Qt::Key_Up);
  QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(700, 600));
  EXPECT_EQ(ende.count(), 2);

  QTest::keyClick(f->PaintBox1, Qt::Key_Up);
  QTest::keyClick(f->PaintBox1, Qt::Key_Shift);  // a modifier alone belongs to the next press
  EXPECT_TRUE(steuerung->LaufAktiv());
  QTest::keyClick(f->PaintBox1, Qt::Key_A);
  EXPECT_EQ(ende.count(), 3);
  EXPECT_EQ(beginn.count(), 3);

  // Nothing to end: no second signal.
  steuerung->LaufBeenden();
  EXPECT_EQ(ende.count(), 3);
}

// The key handler filters the events of the window and the plot and reads
// both. Closing the window with a run still open takes it down before any
// control, so no event of a dying control reaches it (under the sanitizers
// a read of the window being destroyed would end the program).
TEST_F(Tastatur, ClosingTheWindowTakesTheHandlerDownBeforeTheControls) {
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  QTest::keyPress(f->PaintBox1, Qt::Key_Up);
  ASSERT_TRUE(steuerung->LaufAktiv());
  QStringList reihenfolge;
  QObject::connect(steuerung, &QObject::destroyed, [&] { reihenfolge << QStringLiteral("Tastensteuerung"); });
  QObject::connect(f->PaintBox1, &QObject::destroyed, [&] { reihenfolge << QStringLiteral("PaintBox1"); });
  QObject::connect(f->CB7, &QObject::destroyed, [&] { reihenfolge << QStringLiteral("CB7"); });
  EXPECT_TRUE(f->close());
  f.reset();
  ASSERT_EQ(reihenfolge.size(), 3);
  EXPECT_EQ(reihenfolge.first(), QStringLiteral("Tastensteuerung"));
}

TEST_F(Tastatur, KeysLeaveAMouseDragItsPoint) {
  // B is grabbed with the mouse; keys on A in between do not change that.
  QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(562, 165));
  ASSERT_TRUE(f->Modell().Ziehen);
  QTest::keyClick(f->PaintBox1, Qt::Key_Left);
  QTest::mouseMove(f->PaintBox1, QPoint(600, 200));
  QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, QPoint(600, 200));
  EXPECT_EQ(f->Modell().Punkte[2], (m::Punkt{550, 200}));
  EXPECT_EQ(f->Modell().Punkte[1], (m::Punkt{148, 231}));
}

}  // namespace
