// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the definition and the shipped module script leave it, the
// script reader and its directives, and the first pictures in Puffer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLocale>
#include <QTest>
#include <memory>

#include "app/handbuchfenster.h"
#include "app/skript.h"
#include "app/tfinter.h"
#include "model/model.h"

namespace m = lumora::model;
using lumora::app::TFInter;
using lumora::app::Zahlwert;

namespace {

struct ZahlFall {
  const char* text;
  std::int32_t wert;
};

// Decimal and hexadecimal text are both read; hex may start with "$", "x", "X", "0x" or "0X", and
// a sign may come before the prefix, as in "-$10" giving -16. Any value outside int32 reads as 0
// instead of wrapping: "$80000000" is 2147483648 and gives 0, not a negative number. So 0 also
// stands for unreadable text (trailing space, fraction, exponent, lone prefix), and a script
// cannot tell "0" from junk. The smallest int32 is written -2147483647 - 1 because the literal
// 2147483648 does not fit in int.
TEST(Zahlwert, ReadsDecimalAndHexadecimalNumbersElseZero) {
  // clang-format off
  const ZahlFall faelle[] = {
      {"762", 762},          {"  39", 39},          {"+5", 5},           {"-12", -12},
      {"0", 0},              {"007", 7},            {"$1F", 31},         {"x1f", 31},
      {"X10", 16},           {"0x10", 16},          {"0X1a", 26},        {"-$10", -16},
      {"  -0x7FFFFFFF", -2147483647},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},     {"-2147483649", 0},    {"$80000000", 0},    {"$FFFFFFFF", 0},
      {"99999999999999999999", 0},
      {"", 0},               {" ", 0},              {"12 ", 0},          {"1.5", 0},
      {"abc", 0},            {"$", 0},              {"0x", 0},           {"--1", 0},
      {"- 1", 0},            {"$G", 0},             {"1e3", 0},          {"Punkt", 0},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Zahlwert(QString::fromLatin1(f.text)), f.wert) << '"' << f.text << '"';
}

// Each test gets a newly built TFInter, so every test starts from the state the constructor and
// the shipped module script leave, never from an earlier test's edits.
class Fenster : public ::testing::Test {
 protected:
  void SetUp() override { f = std::make_unique<TFInter>(); }
  void TearDown() override { f.reset(); }

  // Reads the off-screen picture in its own 826 by 661 pixels, not the widget on screen, so a
  // resized window does not move these coordinates.
  QRgb Puffer(int x, int y) const { return f->Puffer()->Bild().pixel(x, y); }
  // isHidden rather than isVisible: most tests never show the window, and isVisible would then be
  // false for every child; isHidden only says whether the widget itself was switched off.
  static bool Sichtbar(QWidget* w) { return !w->isHidden(); }

  // Runs the window's reader over another script: as at start-up, from ListBox1.
  void Skript(const QStringList& zeilen) {
    f->ListBox1->clear();
    f->ListBox1->addItems(zeilen);
    // The reader takes its lines from ListBox1, so they must be in place before FormCreate runs;
    // FormDestroy comes first, as at a restart of the window.
    f->FormDestroy();
    f->FormCreate();
  }

  // Held by pointer so a test can destroy the window early with reset and check what is left
  // afterwards.
  std::unique_ptr<TFInter> f;
};

TEST_F(Fenster, DefinedSizesCaptionAndScale) {
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Lumora: Keplersche Fassregel"));
  EXPECT_EQ(f->size(), QSize(1001, 690));
  // The 27-pixel title bar P14 sits on top, the plot panel P12 and the 175-pixel column P17 share
  // the width (826 + 175 = 1001), and P11's 2 pixels close the height: 27 + 661 + 2 = 690.
  EXPECT_EQ(f->P12->geometry(), QRect(0, 27, 826, 661));
  EXPECT_EQ(f->PaintBox1->size(), QSize(826, 661));
  EXPECT_EQ(f->P17->geometry(), QRect(826, 27, 175, 661));
  EXPECT_EQ(f->P14->geometry(), QRect(0, 0, 1001, 27));
  EXPECT_EQ(f->P11->geometry(), QRect(0, 688, 1001, 2));
  EXPECT_EQ(f->Modell().Modulnummer, 26);
  // Skaliert maps the defined 200 to 331 with the start factor; Punkte[0] holds that 331 in both
  // coordinates, and row 531 is where FirstPictureShowsTheAxesInPuffer finds the x axis.
  EXPECT_EQ(m::Skaliert(200, f->Modell().Faktor), 331);
  EXPECT_EQ(m::Achsenzeile(f->Modell().Faktor), 531);
  EXPECT_EQ(f->Modell().Punktanzahl, 3);
  EXPECT_EQ(f->Modell().Punkte[0].x, 331);
  EXPECT_EQ(f->Modell().Punkte[0].y, 331);
  // Start places of A, B and C in Punkte[1] to Punkte[3]; other tests check a reset against these
  // numbers, for example B's 512.
  const std::pair<int, int> start[] = {{149, 231}, {512, 165}, {331, 347}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(f->Modell().Punkte[i].x, start[i - 1].first) << i;
    EXPECT_EQ(f->Modell().Punkte[i].y, start[i - 1].second) << i;
  }
  EXPECT_EQ(f->Modell().Versatz, 50);
  EXPECT_EQ(f->Modell().Schritt, 1);
  EXPECT_FALSE(f->Modell().Sperre);
}

TEST_F(Fenster, ShippedScriptLeavesThisColumnVisible) {
  // Top down: spacer, table switch, simulation, radio buttons, check boxes,
  // description.
  EXPECT_EQ(f->P22->geometry(), QRect(0, 0, 175, 8));
  // The six shown panels stack without gaps and fill the column exactly: 8 + 26 + 80 + 57 + 39 +
  // 451 = 661.
  EXPECT_EQ(f->P15->geometry(), QRect(0, 8, 175, 26));
  EXPECT_EQ(f->P28->geometry(), QRect(0, 34, 175, 80));
  EXPECT_EQ(f->P13->geometry(), QRect(0, 114, 175, 57));
  EXPECT_EQ(f->P19->geometry(), QRect(0, 171, 175, 39));
  EXPECT_EQ(f->P30->geometry(), QRect(0, 210, 175, 451));
  for (QWidget* w : std::initializer_list<QWidget*>{f->P22, f->P15, f->P28, f->P13, f->P19, f->P30})
    EXPECT_TRUE(Sichtbar(w)) << w->objectName().toStdString();
  for (QWidget* w :
       std::initializer_list<QWidget*>{f->P23, f->P24, f->P21, f->P20, f->P25, f->P27, f->P29, f->P18, f->P9,
                                       f->S10, f->S16, f->SpeedButton1, f->ListBox1, f->I5})
    EXPECT_FALSE(Sichtbar(w)) << w->objectName().toStdString();
  EXPECT_TRUE(Sichtbar(f->S14));
  EXPECT_EQ(f->S14->geometry(), QRect(1001, 2, 24, 24));
  // The title bar's "Typ" chooser offers the script's second view; it stands
  // left of the caption and moves nothing.
  EXPECT_TRUE(Sichtbar(f->P1));
  EXPECT_EQ(f->P1->geometry(), QRect(0, 0, 276, 27));
}

TEST_F(Fenster, ShippedScriptCaptionsAndStates) {
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral("Keplersche Fassregel"));
  EXPECT_EQ(f->Titelliste(), QStringList{QStringLiteral("Keplersche Fassregel")});
  EXPECT_EQ(f->Titelindex(), 0);
  EXPECT_EQ(f->CB1->text(), QStringLiteral("Achsenbeschriftung"));
  EXPECT_EQ(f->CB2->text(), QStringLiteral("Ergebnisse"));
  EXPECT_TRUE(f->CB1->isChecked());
  EXPECT_TRUE(f->CB2->isChecked());
  // The shipped script names no further switches, so CB3 to CB6 keep an empty caption and stay
  // unchecked.
  for (QCheckBox* c : {f->CB3, f->CB4, f->CB5, f->CB6}) {
    EXPECT_FALSE(c->isChecked());
    EXPECT_TRUE(c->text().isEmpty());
  }
  EXPECT_FALSE(f->CB7->isChecked());
  EXPECT_EQ(f->CB7->text(), QStringLiteral("Tabelle anzeigen"));
  EXPECT_EQ(f->r1->text(), QStringLiteral("A bewegen"));
  EXPECT_EQ(f->R2->text(), QStringLiteral("B bewegen"));
  EXPECT_EQ(f->R3->text(), QStringLiteral("C bewegen"));
  EXPECT_EQ(f->R4->text(), QStringLiteral(" "));
  EXPECT_EQ(f->R5->text(), QStringLiteral(" "));
  EXPECT_EQ(f->r7->text(), QStringLiteral("kepler-galileisch"));
  EXPECT_TRUE(f->r1->isChecked());
  EXPECT_FALSE(f->R2->isChecked() || f->R3->isChecked());
  const char* kopf[] = {"Punkt", "x", "y", "Punkt", "x", "y", " ", " ", " "};
  // Header row: two groups of Punkt, x, y, then three blank columns, nine in all.
  for (int s = 0; s < 9; ++s) EXPECT_EQ(f->SG1->Zelle(s, 0), QString::fromLatin1(kopf[s])) << s;
  EXPECT_EQ(f->SG1->Zeilenzahl(), 6);
  EXPECT_EQ(f->SG1->Spaltenzahl(), 9);
  EXPECT_EQ(f->Hilfekontext(), 762);
  EXPECT_TRUE(f->Modell().Koordinatensystem);
  EXPECT_FALSE(f->Modell().Gitter);
  EXPECT_FALSE(f->Modell().Millimeter);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Simulation"));
  EXPECT_EQ(f->L6->text(), QStringLiteral("Verzögerung    Schrittweite"));
  EXPECT_EQ(f->Rx1->Wert(), 1);
  EXPECT_EQ(f->rx2->Wert(), 1);
  EXPECT_EQ(f->Timer1->Intervall(), 0);
  EXPECT_EQ(QString::fromStdString(f->Modell().LetztesModul), QStringLiteral("26"));
}

TEST_F(Fenster, DescriptionHasSevenLines) {
  const QStringList zeilen = f->M2->toPlainText().split(u'\n');
  ASSERT_EQ(zeilen.size(), 7);
  EXPECT_EQ(zeilen[0], QStringLiteral("Keplersche Fassregel"));
  EXPECT_EQ(zeilen[1], QStringLiteral("Quadraturverfahren"));
  EXPECT_EQ(zeilen[2], QStringLiteral(" "));
  EXPECT_EQ(zeilen[3], QStringLiteral("A = (b-a)/6 \u00B7 (f(a) + f(b) + 4 f((a+b)/2))"));
  EXPECT_EQ(zeilen[4], QStringLiteral(" "));
  EXPECT_TRUE(zeilen[6].startsWith(QStringLiteral("Die Parabel drittelt das Parallelogramm ABED.")));
  // Module 26's section as shipped fills lines 0 to 41; the function view's
  // section follows before the closing "[#]".
  EXPECT_EQ(f->Skript().indexOf(QStringLiteral("[27")), 42);
  EXPECT_EQ(f->Skript().last(), QStringLiteral("[#]"));
}

TEST_F(Fenster, FontsInPixelsOfTheStandIn) {
  // Sizes are in pixels rather than points, so they do not change with the screen's resolution.
  EXPECT_EQ(f->CB1->font().pixelSize(), 12);
  EXPECT_EQ(f->D2->font().pixelSize(), 11);  // inherited from P5
  EXPECT_EQ(f->L6->font().pixelSize(), 11);
  EXPECT_EQ(f->M2->font().pixelSize(), 11);
  EXPECT_EQ(f->P14->font().pixelSize(), 16);
  EXPECT_TRUE(f->P14->font().bold());
  EXPECT_TRUE(f->P14->font().italic());
  EXPECT_EQ(QFontInfo(f->CB1->font()).family(), QStringLiteral("DejaVu Sans"));
}

// A second Neuwert puts the points back where they started, A to (149, 231) and C's x to 331, and
// leaves the switches, the radio choice and the description as they are.
TEST_F(Fenster, SecondNeuwertOnlyResetsThePoints) {
  f->Modell().Punkte[1] = {10, 20};
  f->Modell().Punkte[3] = {1, 2};
  f->CB1->setChecked(false);
  f->R2->setChecked(true);
  f->M2->appendPlainText(QStringLiteral("Notiz"));
  f->Neuwert();
  EXPECT_EQ(f->Modell().Punkte[1].x, 149);
  EXPECT_EQ(f->Modell().Punkte[1].y, 231);
  EXPECT_EQ(f->Modell().Punkte[3].x, 331);
  EXPECT_FALSE(f->CB1->isChecked());
  EXPECT_TRUE(f->R2->isChecked());
  // appendPlainText added one line to the seven the script wrote, so eight lines show that the
  // description was not rewritten.
  EXPECT_EQ(f->M2->toPlainText().split(u'\n').size(), 8);
  EXPECT_EQ(f->CB2->text(), QStringLiteral("Ergebnisse"));
  EXPECT_EQ(f->P13->height(), 57);
  // The reader stands behind the panel mask, free for the drag handling.
  EXPECT_EQ(f->Modell().Zeiger, 4);
  EXPECT_FALSE(f->Modell().Sperre);
}

// Neuwert ends a running simulation on three fronts: the model's flag, the timer's interval and
// the button's caption.
TEST_F(Fenster, NeuwertStopsTheSimulation) {
  f->Modell().Simulationslauf = true;
  f->Timer1->SetzeIntervall(5);
  f->D2->setText(QStringLiteral("Stopp"));
  f->Neuwert();
  EXPECT_FALSE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->Timer1->Intervall(), 0);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Simulation"));
}

TEST_F(Fenster, GrowingTheWindowScalesThePlotWithoutAReset) {
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->Modell().Punkte[1] = {10, 20};
  const double faktor = f->Modell().Faktor;
  // Width grows by z = 1201 / 1001, about 1.1998: 826 * z is about 991.05 and 661 * z about
  // 793.07, which give the 991 by 793 box.
  f->resize(1201, 890);
  QCoreApplication::processEvents();
  // z = 1201 / 1001: the box grows by it, the model keeps the defined size.
  EXPECT_EQ(f->PaintBox1->size(), QSize(991, 793));
  EXPECT_EQ(f->Modell().Faktor, faktor);
  EXPECT_EQ(f->Modell().Punkte[1].x, 10);
  EXPECT_EQ(f->Modell().Punkte[1].y, 20);
  // The buffer keeps the defined width and records z as its ratio, so the model's coordinates and
  // Faktor do not change; a point left at (10, 20) proves no reset ran.
  EXPECT_EQ(f->Puffer()->Breite(), 826);
  EXPECT_DOUBLE_EQ(f->Puffer()->Verhaeltnis(), 1201.0 / 1001);
}

TEST_F(Fenster, ShowingTheTableShortensTheBoxWithoutReset) {
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->Modell().Punkte[1] = {10, 20};
  // The table panel, 118 pixels high, takes the bottom of the 661-pixel plot area, and the box
  // shrinks to 661 - 118 = 543.
  f->P18->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(f->PaintBox1->size(), QSize(826, 543));
  EXPECT_EQ(f->P18->geometry(), QRect(0, 543, 826, 118));
  EXPECT_EQ(f->Modell().Punkte[1].x, 10);
}

TEST_F(Fenster, FirstPictureShowsTheAxesInPuffer) {
  ASSERT_NE(f->Puffer(), nullptr);
  EXPECT_EQ(f->Puffer()->Breite(), 826);
  EXPECT_EQ(f->Puffer()->Hoehe(), 661);
  const QRgb schwarz = qRgb(0, 0, 0);
  // Row 531 is the axis row from Achsenzeile and column 381 the other axis; the pixels at x 792
  // lie 4 above and below row 531, and those at y 34 lie 4 left and right of column 381.
  EXPECT_EQ(Puffer(20, 531), schwarz);
  EXPECT_EQ(Puffer(381, 640), schwarz);
  EXPECT_EQ(Puffer(792, 527), schwarz);
  EXPECT_EQ(Puffer(792, 535), schwarz);
  EXPECT_EQ(Puffer(377, 34), schwarz);
  EXPECT_EQ(Puffer(385, 34), schwarz);
  EXPECT_EQ(Puffer(5, 300), qRgb(255, 255, 255));
  EXPECT_EQ(Puffer(815, 650), qRgb(255, 255, 255));
}

TEST_F(Fenster, PaintBoxShowsPuffer) {
  // grab renders the widget as it would paint; masking with 0xFFFFFF compares the colour only,
  // whatever the alpha.
  const QImage bild = f->PaintBox1->grab().toImage();
  EXPECT_EQ(bild.pixel(20, 531) & 0xFFFFFFu, 0u);
  EXPECT_EQ(bild.pixel(5, 300) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(Fenster, EveryDirectiveOfTheReader) {
  // clang-format off
  Skript({"[", "Modul", "[26", "1111111111111",
          "#4", "2", "100", "-5", "10", "40", "Winkel b",
          "#15", "360", "0", "45", "90", "Drehung",
          "#1", "20", "1", "2", "7", "Radius",
          "#13", "80", "Term:", "sin(x)", "a =", "1", "b =", "2",
          "#14", "c =", "3",
          "#11", "Zeichnen", "100",
          "#9", "60",
          "#5", "Achsen", "junk",
          "#7", "Drei", "#8", "Vier", "#8b", "Fuenf", "#8c", "Sechs",
          "#C4", "#C1a", "#C3", "#C6",
          "#R", "Eins", "Zwei", "Drei", "Vier", "Fuenf", "#R6", "Sechs", "#R2",
          "#L4", "Wert 4", "#12S", "Wert 7", "#1S", "5",
          "#G", "#M", "#L21b", "#Sb", "#D10", "#D16",
          "keine Direktive",
          "#H", "$10",
          "[", "Text", "", "[#]"});
  // clang-format on
  EXPECT_EQ(f->P20->height(), 96);
  EXPECT_TRUE(Sichtbar(f->TB6));
  EXPECT_EQ(f->TB4->minimum(), -5);
  EXPECT_EQ(f->TB4->maximum(), 100);
  EXPECT_EQ(f->TB4->tickInterval(), 10);
  EXPECT_EQ(f->TB4->value(), 40);
  EXPECT_EQ(f->Modell().Regler4, 40);
  // Two directives write the same label, and the one read later wins.
  EXPECT_EQ(f->L12->text(), QStringLiteral("Wert 4"));  // "#L4" came later
  EXPECT_EQ(f->L11->text(), QStringLiteral("Winkel b"));
  EXPECT_EQ(f->tb8y->text(), QStringLiteral("90°"));
  EXPECT_EQ(f->tb8x->text(), QStringLiteral("Drehung"));
  EXPECT_EQ(f->Modell().Regler8, 90);
  EXPECT_EQ(f->L7->text(), QStringLiteral("7"));
  EXPECT_EQ(f->L2->text(), QStringLiteral("Radius"));
  EXPECT_EQ(f->E1->geometry(), QRect(48, f->E1->y(), 116, f->E1->height()));
  EXPECT_EQ(f->E2->geometry().left(), 64);
  EXPECT_EQ(f->E3->width(), 100);
  EXPECT_EQ(f->P25->height(), 80);
  EXPECT_EQ(f->L4->text(), QStringLiteral("Term:"));
  EXPECT_EQ(f->E1->text(), QStringLiteral("sin(x)"));
  EXPECT_EQ(f->E3->text(), QStringLiteral("2"));
  EXPECT_EQ(f->L13->text(), QStringLiteral("c ="));
  EXPECT_EQ(f->E4->text(), QStringLiteral("3"));
  EXPECT_EQ(f->D1->text(), QStringLiteral("Zeichnen"));  // after the reset's "Darstellung"
  EXPECT_EQ(f->D1->geometry().left(), 63);
  EXPECT_EQ(f->D1->width(), 100);
  EXPECT_EQ(f->P29->height(), 60);
  EXPECT_EQ(f->CB1->text(), QStringLiteral("Achsen"));
  // "junk" goes through the number reader and gives 0, as in the Zahlwert cases.
  EXPECT_EQ(f->P19->height(), 0);  // "junk" reads as 0
  EXPECT_EQ(f->CB3->text(), QStringLiteral("Drei"));
  EXPECT_EQ(f->CB6->text(), QStringLiteral("Sechs"));
  EXPECT_TRUE(f->CB4->isChecked() && f->CB5->isChecked() && f->CB3->isChecked() && f->CB6->isChecked());
  EXPECT_FALSE(f->CB1->isChecked());
  EXPECT_EQ(f->P13->height(), 90);
  EXPECT_EQ(f->R5->text(), QStringLiteral("Fuenf"));
  EXPECT_EQ(f->R6->text(), QStringLiteral("Sechs"));
  EXPECT_TRUE(f->R2->isChecked());
  EXPECT_EQ(f->L18->text(), QStringLiteral("Wert 7"));
  EXPECT_FALSE(f->Modell().Gitter);      // "#G" set it, "#D10" cleared it again
  EXPECT_FALSE(f->Modell().Millimeter);  // "#M" set it, "#D16" cleared it again
  EXPECT_TRUE(f->CB7->isChecked());
  EXPECT_TRUE(Sichtbar(f->P18));
  EXPECT_FALSE(f->Modell().Koordinatensystem);
  EXPECT_TRUE(Sichtbar(f->S14));
  EXPECT_TRUE(f->S10->isHidden());
  EXPECT_TRUE(f->S16->isHidden());
  EXPECT_EQ(f->Hilfekontext(), 16);
  EXPECT_EQ(f->M2->toPlainText(), QStringLiteral("Text\n "));
  // Positions 1 and 8 of the mask are not read.
  EXPECT_TRUE(Sichtbar(f->P23) && Sichtbar(f->P21) && Sichtbar(f->P29));
}

// 44739243 * 48 = 2147483664, just above INT_MAX, so the height is held and Qt caps it at
// QWIDGETSIZE_MAX; 163 - (-2147483648) is also beyond INT_MAX and gives D1 the x 2147483647, while
// the width takes 0.
TEST_F(Fenster, HugeScriptNumbersDoNotOverflowTheirArithmetic) {
  // rows * 48 and 163 - w lie outside int32 here; they are held at its edges
  // and the controls take the nearest size they can have.
  Skript({"[", "Modul", "[26", "00000000011", "#4", "44739243", "0", "0", "0", "0", "", "#11", "Knopf",
          "-2147483648", "[", "[#]"});
  EXPECT_EQ(f->P20->height(), QWIDGETSIZE_MAX);
  EXPECT_TRUE(Sichtbar(f->TB6));
  EXPECT_EQ(f->D1->x(), 2147483647);
  EXPECT_EQ(f->D1->width(), 0);
  EXPECT_FALSE(f->Modell().Sperre);
}

TEST_F(Fenster, OneDirectiveAloneChecksAndUnchecks) {
  struct Fall {
    const char* direktive;
    // A pointer to member lets one table name a different check box in each case, read from the
    // window that exists at that moment.
    QCheckBox* TFInter::*kasten;
    bool erwartet;
  };
  const Fall faelle[] = {{"#C1a", &TFInter::CB1, false},
                         {"#C2a", &TFInter::CB2, false},
                         {"#C4a", &TFInter::CB4, true},
                         {"#C5", &TFInter::CB5, true},
                         {"#C4b", &TFInter::CB4, false}};
  for (const auto& fall : faelle) {
    // The whole script is read again for each case, so the cases differ only in their last
    // directive; the box state comes from the base lines plus that one.
    Skript({"[", "Modul", "[26", "1", "#C1", "#C2", "#C4a", QString::fromLatin1(fall.direktive), "[", "[#]"});
    EXPECT_EQ(((*f).*fall.kasten)->isChecked(), fall.erwartet) << fall.direktive;
  }
}

TEST_F(Fenster, ScriptEndingEarlyIsReadToItsEnd) {
  // The script has no "[#]" closing line; the reader stops at the end of the list and still
  // applies the section it was in.
  Skript({"[", "Zweiter Titel", "Erster Titel", "", "[26", "0000010", "#6", "Ergebnis", "#C2"});
  // The empty title line shows as " ", and the caption takes that entry.
  EXPECT_EQ(f->Titelliste(), (QStringList{QStringLiteral(" "), QStringLiteral("Erster Titel"),
                                          QStringLiteral("Zweiter Titel")}));
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral(" "));
  EXPECT_EQ(f->CB2->text(), QStringLiteral("Ergebnis"));
  EXPECT_TRUE(Sichtbar(f->P28));
  EXPECT_FALSE(Sichtbar(f->P19));
  EXPECT_FALSE(f->Modell().Sperre);
}

TEST_F(Fenster, ScriptWithoutTheModulesSectionAppliesNothing) {
  const QString beschreibung = f->M2->toPlainText();
  // The section "[25" is not module 26's, so none of its directives reach the controls; only the
  // title list above the sections takes effect.
  Skript({"[", "Titel", "[25", "1111111111111", "#6", "Fremd", "[", "Andere", "[#]"});
  // Controls keep what they showed; no panel is switched.
  EXPECT_EQ(f->CB2->text(), QStringLiteral("Ergebnisse"));
  EXPECT_TRUE(Sichtbar(f->P19));
  EXPECT_FALSE(Sichtbar(f->P23));
  EXPECT_EQ(f->M2->toPlainText(), beschreibung);
  EXPECT_EQ(f->Modell().Punkte[1].x, 149);
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral("Titel"));
}

TEST_F(Fenster, EmptyScriptIsHarmless) {
  // With no lines at all the title list stays empty and B stays at its start x of 512.
  Skript({});
  EXPECT_TRUE(f->Titelliste().isEmpty());
  EXPECT_EQ(f->Modell().Punkte[2].x, 512);
  EXPECT_FALSE(f->Modell().Sperre);
}

TEST_F(Fenster, F1OpensTheHandbookAtTheParabolaView) {
  // Points the handbook lookup at the build tree so F1 finds the chapters without an installed
  // copy.
  qputenv("LUMORA_HANDBUCH", LUMORA_HANDBUCH_BAUORT);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QTest::keyClick(f.get(), Qt::Key_F1);
  auto* hilfe = f->Hilfefenster();
  ASSERT_NE(hilfe, nullptr);
  EXPECT_TRUE(hilfe->isVisible());
  // Help context 762 belongs to the parabola view, and F1 opens its chapter.
  EXPECT_EQ(hilfe->Kapitel(), QStringLiteral("parabelansicht.html"));
  hilfe->close();
}

// Qt's own translations and the default locale are German even when the machine is set otherwise,
// down to the decimal comma.
TEST(Sprache, QtSpeaksGermanWhateverTheMachinesLocale) {
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Schließen"));
  EXPECT_EQ(QLocale().language(), QLocale::German);
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

}  // namespace
