// SPDX-License-Identifier: GPL-3.0-or-later
// The interaction handlers on the real window, driven by real Qt mouse and
// key events: dragging the points, the check boxes and the axes button, the
// simulation, and typing into and copying the value table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <ostream>
#include <random>

#include "app/tfinter.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/massstab.h"

namespace lumora::model {
// Points print by their coordinates in these tests.
[[maybe_unused]] static void PrintTo(const Punkt& p, std::ostream* aus) {
  *aus << '(' << p.x << ", " << p.y << ')';
}
}  // namespace lumora::model

namespace m = lumora::model;
using lumora::app::Fensterprobe;
using lumora::app::TFInter;
using lumora::toolkit::Cursorform;

namespace {

// Colours without their alpha byte, as Puffer() below reads them.
constexpr QRgb kRot = 0xFF0000u;
constexpr QRgb kGelb = 0xFFFF00u;
constexpr QRgb kWeiss = 0xFFFFFFu;
constexpr QRgb kSchwarz = 0x000000u;

// The window at its defined size, shown and active: paint box 826 x 661,
// S(200) = 331, axis row 531, Versatz 50; A, B, M at their start positions
// (149, 231), (512, 165), (331, 347), on the screen 50 pixels further right.
class Interaktion : public Fensterprobe {
 protected:
  // Mouse on the paint box, in its pixels.
  void Druecken(int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mousePress(f->PaintBox1, knopf, {}, QPoint(x, y));
  }
  void Bewegen(int x, int y) { QTest::mouseMove(f->PaintBox1, QPoint(x, y)); }
  void Loslassen(int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseRelease(f->PaintBox1, knopf, {}, QPoint(x, y));
  }
  void Ziehen(QPoint von, QPoint nach) {
    Druecken(von.x(), von.y());
    Bewegen(nach.x(), nach.y());
    Loslassen(nach.x(), nach.y());
  }

  QRgb PufferBei(const m::Punkt& p) const { return Puffer(p.x + f->Modell().Versatz, p.y); }
  int Pixelzahl(QRect bereich, QRgb farbe) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) n += Puffer(x, y) == farbe;
    return n;
  }

  m::Punkt A() const { return f->Modell().Punkte[1]; }
  m::Punkt B() const { return f->Modell().Punkte[2]; }
  m::Punkt M() const { return f->Modell().Punkte[3]; }
};

// ---- pointer --------------------------------------------------------------------

using Zeiger = Interaktion;

TEST_F(Zeiger, HitSquareFourPixelsHitFiveMiss) {
  // A is on the screen at (199, 231).
  Druecken(203, 235);
  EXPECT_TRUE(f->Modell().Ziehen);
  EXPECT_EQ(f->Modell().Zeiger, 1);
  EXPECT_EQ(A(), (m::Punkt{149, 231}));  // the press itself moves nothing
  Loslassen(203, 235);
  EXPECT_FALSE(f->Modell().Ziehen);

  Druecken(204, 231);
  EXPECT_FALSE(f->Modell().Ziehen);
  Bewegen(250, 250);
  Loslassen(250, 250);
  EXPECT_EQ(A(), (m::Punkt{149, 231}));
}

TEST_F(Zeiger, DraggingAMovesItsMarkerAndMFollowsToTheMiddle) {
  ASSERT_EQ(Puffer(199, 231), kRot);
  const int schattenVorher = Pixelzahl(QRect(150, 300, 100, 200), kGelb);
  Druecken(199, 231);
  Bewegen(150, 200);
  Bewegen(100, 150);
  Loslassen(100, 150);
  EXPECT_EQ(A(), (m::Punkt{50, 150}));
  EXPECT_EQ(M().x, (50 + 512) / 2);
  EXPECT_EQ(M().y, 347);  // M keeps its height
  EXPECT_EQ(Puffer(100, 150), kRot);
  EXPECT_NE(Puffer(199, 231), kRot);
  EXPECT_EQ(PufferBei(M()), kRot);
  EXPECT_NE(Pixelzahl(QRect(150, 300, 100, 200), kGelb), schattenVorher);
  // After the release a move changes nothing.
  Bewegen(300, 300);
  EXPECT_EQ(A(), (m::Punkt{50, 150}));
}

TEST_F(Zeiger, OverlappingAAndMGrabsM) {
  f->Modell().Punkte[3] = {151, 233};
  f->Darstellung();
  Druecken(201, 232);
  EXPECT_EQ(f->Modell().Zeiger, 3);
  Loslassen(201, 232);
}

TEST_F(Zeiger, DraggingMSidewaysMovesItOnlyVertically) {
  Ziehen({381, 347}, {600, 300});
  EXPECT_EQ(M(), (m::Punkt{(149 + 512) / 2, 300}));
  EXPECT_EQ(A(), (m::Punkt{149, 231}));
  EXPECT_EQ(B(), (m::Punkt{512, 165}));
}

TEST_F(Zeiger, AxisRowStopsAPointAndItRisesAgain) {
  Druecken(199, 231);
  Bewegen(199, 650);
  EXPECT_EQ(A().y, 531);
  EXPECT_EQ(Puffer(199, 531), kRot);
  Bewegen(199, 400);
  EXPECT_EQ(A().y, 400);
  Loslassen(199, 400);
}

TEST_F(Zeiger, MiddleOfNegativeSumTruncatesTowardZero) {
  f->Modell().Punkte[1].x = -2;  // left of the paint box
  f->Darstellung();
  Ziehen({562, 165}, {49, 165});  // B to model x -1
  EXPECT_EQ(B().x, -1);
  EXPECT_EQ(M().x, -1);
}

TEST_F(Zeiger, ReferenceSlotAnswersHoverAndDragWithoutVisiblePoint) {
  Bewegen(381, 331);
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Hand);
  f->Modell().Punkte[1].y = 600;  // the table may leave A below the axis
  const QImage vorher = f->Puffer()->Bild().copy();
  Ziehen({381, 331}, {300, 100});
  EXPECT_EQ(f->Modell().Punkte[0], (m::Punkt{250, 100}));
  EXPECT_EQ(A().y, 531);  // the drag step's limit still applies
  EXPECT_NE(f->Puffer()->Bild(), vorher);
}

TEST_F(Zeiger, EmptyExtraSlotsAnswerOnlyThePress) {
  Bewegen(50, 0);
  EXPECT_EQ(f->PaintBox1->Cursor(), Cursorform::Standard);
  Druecken(52, 2);
  EXPECT_TRUE(f->Modell().Ziehen);
  EXPECT_EQ(f->Modell().Zeiger, 12);
  Bewegen(60, 10);
  Loslassen(60, 10);
  EXPECT_EQ(f->Modell().Punkte[12], (m::Punkt{10, 10}));
  EXPECT_EQ(A(), (m::Punkt{149, 231}));
}

TEST_F(Zeiger, RightAndMiddlePressesChangeNothing) {
  for (Qt::MouseButton knopf : {Qt::RightButton, Qt::MiddleButton}) {
    const QImage vorher = f->Puffer()->Bild().copy();
    Druecken(199, 231, knopf);
    EXPECT_FALSE(f->Modell().Ziehen);
    Bewegen(250, 250);
    Loslassen(250, 250, knopf);
    EXPECT_EQ(A(), (m::Punkt{149, 231}));
    EXPECT_EQ(f->Puffer()->Bild(), vorher);
  }
}

TEST_F(Zeiger, AnyReleaseEndsTheDrag) {
  Druecken(199, 231);
  Bewegen(199, 220);
  QTest::mouseRelease(f->PaintBox1, Qt::RightButton, Qt::NoModifier, QPoint(199, 220));
  EXPECT_FALSE(f->Modell().Ziehen);
  Loslassen(199, 220);
}

TEST_F(Zeiger, HandCursorOverPointsAndKeptDuringADrag) {
  Bewegen(100, 100);
  EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::ArrowCursor);
  Bewegen(562, 169);  // B, 4 pixels above its marker's centre
  EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::PointingHandCursor);
  Druecken(562, 169);
  Bewegen(700, 400);  // far from every point
  EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::PointingHandCursor);
  Loslassen(700, 400);
  Bewegen(701, 100);
  EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

// ---- check boxes, radio buttons, axes button -------------------------------------

using Steuerung = Interaktion;

TEST_F(Steuerung, ResultLinesFollowErgebnisse) {
  const QRect ergebnisse(10, 26, 200, 46);
  ASSERT_GT(Pixelzahl(ergebnisse, kSchwarz), 0);
  QTest::mouseClick(f->CB2, Qt::LeftButton);
  EXPECT_FALSE(f->CB2->isChecked());
  EXPECT_EQ(Pixelzahl(ergebnisse, kSchwarz), 0);
  QTest::mouseClick(f->CB2, Qt::LeftButton);
  EXPECT_GT(Pixelzahl(ergebnisse, kSchwarz), 0);
}

TEST_F(Steuerung, AxisNumbersFollowAchsenbeschriftung) {
  const QRect eins(431, 533, 10, 14);  // "1" below the x axis
  ASSERT_GT(Pixelzahl(eins, kSchwarz), 0);
  QTest::mouseClick(f->CB1, Qt::LeftButton);
  EXPECT_EQ(Pixelzahl(eins, kSchwarz), 0);
  QTest::mouseClick(f->CB1, Qt::LeftButton);
  EXPECT_GT(Pixelzahl(eins, kSchwarz), 0);
}

TEST_F(Steuerung, AxesButtonSwitchesTheAxesWhenInsideTheTitleBar) {
  // It lies beyond the layout's width at every size of the window.
  lumora::toolkit::SetzeGeometrie(f->S14, {975, 2, 24, 24});
  QCoreApplication::processEvents();
  ASSERT_TRUE(f->S14->isVisible());
  const int zeile = m::Achsenzeile(f->Modell().Faktor);
  ASSERT_EQ(Puffer(20, zeile), kSchwarz);
  QTest::mouseClick(f->S14, Qt::LeftButton);
  EXPECT_FALSE(f->Modell().Koordinatensystem);
  EXPECT_EQ(Puffer(20, zeile), kWeiss);
  QTest::mouseClick(f->S14, Qt::LeftButton);
  EXPECT_TRUE(f->Modell().Koordinatensystem);
  EXPECT_EQ(Puffer(20, zeile), kSchwarz);
}

TEST_F(Steuerung, RadioButtonsNeitherMoveNorDraw) {
  const QImage vorher = f->Puffer()->Bild().copy();
  QTest::mouseClick(f->R3, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(f->R3->isChecked());
  EXPECT_EQ(f->Puffer()->Bild(), vorher);
  EXPECT_EQ(M(), (m::Punkt{331, 347}));
}

// ---- simulation ------------------------------------------------------------------

using Simulation = Interaktion;

TEST_F(Simulation, ButtonStartsAndStops) {
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_TRUE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Stopp"));
  EXPECT_EQ(f->Timer1->Intervall(), 1);
  EXPECT_TRUE(f->Timer1->Laeuft());
  // First start: A moves down, at the first tick. Waited for as a condition:
  // QTRY_* would report through QTest's log, which a GoogleTest run ignores.
  EXPECT_TRUE(QTest::qWaitFor([this] { return A().y > 231; }, 5000)) << "A at " << A().y;
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_FALSE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Simulation"));
  EXPECT_EQ(f->Timer1->Intervall(), 0);
  EXPECT_FALSE(f->Timer1->Laeuft());
  const m::Punkt angehalten = A();
  QTest::qWait(30);
  EXPECT_EQ(A(), angehalten);
}

TEST_F(Simulation, TickMovesTheChosenPointAndRedraws) {
  f->Timer1Timer();
  EXPECT_EQ(A(), (m::Punkt{149, 232}));
  EXPECT_EQ(Puffer(199, 232), kRot);
  QTest::mouseClick(f->R2, Qt::LeftButton, {}, QPoint(5, 8));
  f->Timer1Timer();
  EXPECT_EQ(B(), (m::Punkt{512, 166}));
  QTest::mouseClick(f->R3, Qt::LeftButton, {}, QPoint(5, 8));
  f->Timer1Timer();
  EXPECT_EQ(M(), (m::Punkt{331, 348}));  // "C bewegen" moves M; its x stays
  EXPECT_EQ(A().y, 232);
  EXPECT_EQ(B().y, 166);
}

TEST_F(Simulation, StepWidthFromItsSpinEditAndTurnAtTheAxis) {
  for (int i = 0; i < 9; ++i) QTest::mouseClick(f->rx2->Knopf()->Auf(), Qt::LeftButton);
  EXPECT_EQ(f->rx2->Wert(), 10);
  EXPECT_EQ(f->Modell().Schritt, 10);
  f->Modell().Punkte[1].y = 525;
  f->Timer1Timer();
  EXPECT_EQ(A().y, 535);
  EXPECT_FALSE(f->Modell().Richtung);
  f->Timer1Timer();
  EXPECT_EQ(A().y, 525);
  // Step 0: the point stands still, the picture is still drawn.
  for (int i = 0; i < 12; ++i) QTest::mouseClick(f->rx2->Knopf()->Ab(), Qt::LeftButton);
  EXPECT_EQ(f->Modell().Schritt, 0);
  f->Modell().Punkte[2].x = 600;  // changed behind the picture's back
  f->Timer1Timer();
  EXPECT_EQ(A().y, 525);
  EXPECT_EQ(Puffer(650, 165), kRot);
}

TEST_F(Simulation, DelayTakesEffectAtOnceOnlyWhileRunning) {
  QTest::mouseClick(f->Rx1->Knopf()->Auf(), Qt::LeftButton);
  EXPECT_EQ(f->Rx1->Wert(), 2);
  EXPECT_EQ(f->Timer1->Intervall(), 0);
  EXPECT_FALSE(f->Timer1->Laeuft());
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_EQ(f->Timer1->Intervall(), 2);
  QTest::mouseClick(f->Rx1->Knopf()->Auf(), Qt::LeftButton);
  EXPECT_EQ(f->Timer1->Intervall(), 3);
  QTest::mouseClick(f->D2, Qt::LeftButton);
}

TEST_F(Simulation, DirectionSurvivesARestartAndAResizeKeepsItRunning) {
  f->Modell().Richtung = false;
  QTest::mouseClick(f->D2, Qt::LeftButton);
  f->Timer1Timer();
  EXPECT_EQ(A().y, 230);  // continues upward
  f->resize(1201, 890);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Stopp"));
  // A reset stops it; the direction stays.
  f->Neuwert();
  EXPECT_FALSE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->Timer1->Intervall(), 0);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Simulation"));
  EXPECT_FALSE(f->Modell().Richtung);
}

TEST_F(Simulation, PointBelowTheAxisOscillates) {
  f->Modell().Punkte[1].y = 581;
  for (int i = 0; i < 5; ++i) {
    f->Timer1Timer();
    EXPECT_TRUE(A().y == 582 || A().y == 581) << A().y;
  }
}

// ---- value table -----------------------------------------------------------------

class Tabelle : public Interaktion {
 protected:
  void SetUp() override {
    Interaktion::SetUp();
    if (HasFatalFailure()) return;
    QTest::mouseClick(f->CB7, Qt::LeftButton, {}, QPoint(5, 8));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->P18->isVisible());
  }

  QPoint Zellmitte(int spalte, int zeile) const {
    return f->SG1->visualRect(f->SG1->model()->index(zeile - 1, spalte)).center();
  }
  void Klicken(int spalte, int zeile) {
    QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, {}, Zellmitte(spalte, zeile));
  }
  static void Taste(Qt::Key taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), taste, umschalt);
  }
  // Every key to whatever has the focus, as the keyboard would send it.
  static void Tippen(const QString& text) {
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  static QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  QString Zelle(int spalte, int zeile) const { return f->SG1->Zelle(spalte, zeile); }
};

TEST_F(Tabelle, ShowingItShortensThePlotWithoutRescaling) {
  EXPECT_EQ(f->PaintBox1->size(), QSize(826, 543));
  EXPECT_EQ(f->Modell().Faktor, 661.0 / 400.0);
  EXPECT_EQ(A(), (m::Punkt{149, 231}));
  QTest::mouseClick(f->CB7, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_FALSE(f->P18->isVisible());
}

TEST_F(Tabelle, ShowingAndFocusingItMovesNothing) {
  f->SG1->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(M().x, 331);
}

TEST_F(Tabelle, TypedCoordinateWithCommaOrPointMovesA) {
  for (const QString& text : {QStringLiteral("1,5"), QStringLiteral("1.5")}) {
    Klicken(1, 4);
    Klicken(1, 1);
    Tippen(text);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(A().x, 331 + 75) << text.toStdString();
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("1,5"));
    EXPECT_EQ(f->SG1->currentColumn(), 2);
    EXPECT_EQ(Editor(), nullptr);  // the next cell is selected, not opened
  }
  EXPECT_EQ(M().x, (406 + 512) / 2);
}

TEST_F(Tabelle, EnterAppliesTheTypedValueAtOnceAndStaysInTheCell) {
  for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
    Klicken(1, 4);
    Klicken(1, 1);
    Tippen(taste == Qt::Key_Return ? QStringLiteral("1,5") : QStringLiteral("2"));
    Taste(taste);
    QCoreApplication::processEvents();  // the editor hands its text over queued
    const int x = taste == Qt::Key_Return ? 331 + 75 : 331 + 100;
    EXPECT_EQ(A().x, x) << taste;
    EXPECT_EQ(PufferBei(A()), kRot) << taste;
    EXPECT_EQ(f->SG1->currentRow(), 0);
    EXPECT_EQ(f->SG1->currentColumn(), 1);
    EXPECT_EQ(Editor(), nullptr);
    // The next repaint keeps what was typed.
    f->Darstellung();
    EXPECT_EQ(A().x, x);
    EXPECT_EQ(Zelle(1, 1), taste == Qt::Key_Return ? QStringLiteral("1,5") : QStringLiteral("2"));
  }
}

TEST_F(Tabelle, TypingReplacesF2AndDoubleClickEditInPlace) {
  Klicken(2, 1);  // A's y: "6"
  Taste(Qt::Key_F2);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->selectedText(), QString());
  Tippen(QStringLiteral(",5"));
  Taste(Qt::Key_Down);  // arrow keys move on, too
  EXPECT_EQ(A().y, 531 - 325);
  EXPECT_EQ(Zelle(2, 1), QStringLiteral("6,5"));

  const QPoint b = Zellmitte(2, 2);  // B's y: "7,32"
  QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, {}, b);
  QTest::mouseDClick(f->SG1->viewport(), Qt::LeftButton, {}, b);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), QStringLiteral("7,32"));
  Tippen(QStringLiteral("1"));
  EXPECT_EQ(Editor()->text(), QStringLiteral("7,321"));
  Taste(Qt::Key_Escape);
  QCoreApplication::processEvents();

  Klicken(1, 2);  // typing into a selected cell replaces its text
  Tippen(QStringLiteral("2"));
  Taste(Qt::Key_Tab);
  EXPECT_EQ(B().x, 331 + 100);
}

TEST_F(Tabelle, ClearedMyPutsMOnTheAxisAndMinusOneHoldsBThere) {
  Klicken(2, 3);
  Taste(Qt::Key_F2);
  Taste(Qt::Key_A, Qt::ControlModifier);
  Taste(Qt::Key_Backspace);
  Klicken(2, 2);  // the mouse moves on, too
  EXPECT_EQ(M().y, 531);
  EXPECT_EQ(Zelle(2, 3), QStringLiteral("0"));

  Tippen(QStringLiteral("-1"));
  Taste(Qt::Key_Up);
  EXPECT_EQ(B().y, 531);  // held at the axis, as a drag would hold it
  EXPECT_EQ(Zelle(2, 2), QStringLiteral("0"));
}

TEST_F(Tabelle, MovingWithoutTypingReReadsAndCentresM) {
  Klicken(4, 2);
  EXPECT_EQ(A(), (m::Punkt{149, 231}));
  EXPECT_EQ(B(), (m::Punkt{512, 165}));
  EXPECT_EQ(M(), (m::Punkt{330, 347}));
}

TEST_F(Tabelle, TextThatIsNoNumberIsRefusedAndAFormulaWithoutXIsAValue) {
  for (const char* text : {"2,5cm", "abc"}) {
    SCOPED_TRACE(text);
    Klicken(1, 2);
    Tippen(QString::fromUtf8(text));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(B(), (m::Punkt{512, 165}));
    EXPECT_EQ(Zelle(1, 2), QStringLiteral("3,62"));
    EXPECT_EQ(f->SG1->item(1, 1)->toolTip(), QStringLiteral("Keine Zahl: ") + QString::fromUtf8(text));
  }
  Klicken(1, 2);
  Tippen(QStringLiteral("PI"));
  Taste(Qt::Key_Tab);
  EXPECT_EQ(B().x, 331 + 157);
  EXPECT_EQ(f->SG1->item(1, 1)->toolTip(), QString());
}

TEST_F(Tabelle, DataCellsAreWhiteWithBlackTextAlsoWhenSelected) {
  Klicken(1, 1);
  QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, Qt::ShiftModifier, Zellmitte(1, 2));
  ASSERT_TRUE(f->SG1->item(0, 1)->isSelected());
  const QImage bild = f->SG1->viewport()->grab().toImage();
  for (int zeile : {1, 2, 3}) {  // selected, selected and current, not selected
    const QRect zelle = f->SG1->visualRect(f->SG1->model()->index(zeile - 1, 1));
    int schwarz = 0;
    int weiss = 0;
    int flaeche = 0;
    for (int y = zelle.top(); y < zelle.bottom(); ++y)
      for (int x = zelle.left(); x < zelle.right(); ++x) {
        const QRgb p = bild.pixel(x, y) & 0xFFFFFFu;
        schwarz += p == kSchwarz;
        weiss += p == kWeiss;
        ++flaeche;
      }
    EXPECT_GT(schwarz, 0) << zeile;  // the x coordinate in black
    // White ground; the rest are the text's own edge pixels.
    EXPECT_GT(weiss, flaeche * 3 / 4) << zeile;
    // Behind the text, the cell's right part is plain white.
    for (int y = zelle.top(); y < zelle.bottom(); ++y)
      EXPECT_EQ(bild.pixel(zelle.right() - 3, y) & 0xFFFFFFu, kWeiss) << zeile << " row " << y;
  }
}

TEST_F(Tabelle, CellEditorIsWhiteLikeTheDataCells) {
  Klicken(1, 1);
  Taste(Qt::Key_F2);
  QLineEdit* editor = Editor();
  ASSERT_NE(editor, nullptr);
  const QImage bild = editor->grab().toImage();
  // Behind the text: the right part of the editor, inside its frame.
  int weiss = 0;
  int flaeche = 0;
  for (int y = 3; y < bild.height() - 3; ++y)
    for (int x = bild.width() / 2; x < bild.width() - 3; ++x) {
      weiss += (bild.pixel(x, y) & 0xFFFFFFu) == kWeiss;
      ++flaeche;
    }
  EXPECT_EQ(weiss, flaeche) << "ground " << std::hex
                            << (bild.pixel(bild.width() - 4, bild.height() / 2) & 0xFFFFFFu);
  Taste(Qt::Key_Escape);
}

TEST_F(Tabelle, CopyButtonPutsTheWholeTableOnTheClipboard) {
  QApplication::clipboard()->clear();
  QTest::mouseClick(f->D3, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Punkt\tx\ty\tPunkt\tx\ty\t \t \t \n"
                                                              "A\t-3,64\t6\tF\t-3,64\t0\t\t\t\n"
                                                              "B\t3,62\t7,32\tG\t3,62\t0\t\t\t\n"
                                                              "C\t0\t3,68\t\t\t\t\t\t\n"
                                                              "D\t-3,64\t3,02\t\t\t\t\t\t\n"
                                                              "E\t3,62\t4,34\t\t\t\t\t\t\n"));
}

TEST_F(Tabelle, CtrlCCopiesTheSelectedCells) {
  Klicken(1, 1);
  QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, Qt::ShiftModifier, Zellmitte(2, 2));
  QApplication::clipboard()->clear();
  Taste(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-3,64\t6\n3,62\t7,32\n"));
}

// ---- the results -------------------------------------------------------------------

// The barrel rule is exact for a parabola, so every construction the learner
// makes, by dragging or by typing, and in either order of A and B, reads
// "Fehler = 0 %" (the picture in words carries the result lines it wrote).
::testing::AssertionResult OhneFehler(const TFInter& f) {
  const QString worte = f.PaintBox1->Beschreibung();
  if (worte.endsWith(QStringLiteral("; Fehler = 0 %"))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << worte.toStdString();
}

TEST_F(Zeiger, EveryDraggedConstructionShowsNoError) {
  EXPECT_TRUE(OhneFehler(*f));  // the start picture
  // B dragged to the left of A: the same numbers as A left of B.
  Ziehen({562, 165}, {99, 231});
  ASSERT_EQ(B(), (m::Punkt{49, 231}));
  EXPECT_TRUE(OhneFehler(*f));
  EXPECT_TRUE(f->PaintBox1->Beschreibung().contains(QStringLiteral("Fassregel A = ")));

  std::mt19937 zufall(24);
  std::uniform_int_distribution<int> spalte(20, 800);
  std::uniform_int_distribution<int> zeile(20, 520);
  for (int i = 0; i < 30; ++i) {
    const m::Punkt p = f->Modell().Punkte[static_cast<std::size_t>(1 + i % 3)];  // A, B, M in turn
    Ziehen({p.x + f->Modell().Versatz, p.y}, {spalte(zufall), zeile(zufall)});
    // A and B too close for a parabola write no result lines.
    if (std::abs(A().x - B().x) > 5) {
      EXPECT_TRUE(OhneFehler(*f)) << "drag " << i;
    }
  }
}

TEST_F(Tabelle, EveryTypedConstructionShowsNoError) {
  std::mt19937 zufall(24);
  // Whole pixels (fiftieths of a unit) within the picture: x from -6 to 9,
  // y from 0 to 10.
  std::uniform_int_distribution<int> x(-300, 450);
  std::uniform_int_distribution<int> y(0, 500);
  const auto zahl = [](int pixel) { return QString::number(pixel / 50.0).replace(u'.', u','); };
  for (int i = 0; i < 8; ++i) {
    const QString werte[] = {zahl(x(zufall)), zahl(y(zufall)), zahl(x(zufall)), zahl(y(zufall)),
                             zahl(y(zufall))};
    const QPoint zellen[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}};
    for (std::size_t k = 0; k < std::size(zellen); ++k) {
      Klicken(zellen[k].x(), zellen[k].y());
      Tippen(werte[k]);
      Taste(Qt::Key_Return);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(Zelle(1, 1), werte[0]) << i;
    ASSERT_EQ(Zelle(2, 3), werte[4]) << i;
    if (std::abs(A().x - B().x) > 5) {
      EXPECT_TRUE(OhneFehler(*f)) << "construction " << i;
    }
  }
  // B typed left of A.
  Klicken(1, 1);
  Tippen(QStringLiteral("3"));
  Taste(Qt::Key_Return);
  Klicken(1, 2);
  Tippen(QStringLiteral("-2,5"));
  Taste(Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_LT(B().x, A().x);
  EXPECT_TRUE(OhneFehler(*f));
}

}  // namespace
