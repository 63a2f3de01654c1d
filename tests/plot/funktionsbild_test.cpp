// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's picture as it lands in Puffer at the defined window
// size, its clipping of lines and its result and top lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "numerik/ergebnis.h"
#include "numerik/integral.h"
#include "numerik/regeln.h"
#include "plot/darstellungx.h"
#include "plot/funktionsbild.h"
#include "tests/gemeinsam/modellprobe.h"
#include "toolkit/canvas.h"

namespace lumora::plot {
namespace {

namespace m = lumora::model;
using namespace lumora::probe;

// The y axis on screen column 381 (L = 331, Versatz 50), the x axis on row
// 531, 50 pixels per unit.
constexpr int Spalte0 = 381;
constexpr int Zeile0 = 531;

constexpr double Pi = std::numbers::pi;

int Spalte(double x) { return static_cast<int>(std::lround(Spalte0 + 50 * x)); }
int Zeile(double y) { return static_cast<int>(std::lround(Zeile0 - 50 * y)); }

// ---- clipping ---------------------------------------------------------------------

struct StreckenFall {
  const char* was;
  long double x1, y1, x2, y2;
  std::optional<Bildstrecke> erwartet;
};

TEST(Sichtstrecke, KeepsWhatIsInsideAndCutsTheRest) {
  const QRect feld(-2, -2, 831, 666);  // -2 ... 828, -2 ... 663
  constexpr long double inf = std::numeric_limits<long double>::infinity();
  constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
  const StreckenFall faelle[] = {
      {"inside", 10, 20, 30.4, 40.6, Bildstrecke{{10, 20}, {30, 41}}},
      {"a point", 5, 5, 5, 5, Bildstrecke{{5, 5}, {5, 5}}},
      {"to a pole far above", 100, 300, 100, -5e11L, Bildstrecke{{100, 300}, {100, -2}}},
      {"from a pole far below", 100, 5e300L, 100, 300, Bildstrecke{{100, 663}, {100, 300}}},
      {"steep through the whole box", 400, -1e12L, 402, 1e12L, Bildstrecke{{401, -2}, {401, 663}}},
      {"left of the box", -50, 10, -3, 500, std::nullopt},
      {"a diagonal past the corner", -10, 5, 5, -10, std::nullopt},
      {"across the left edge", -10, 100, 10, 100, Bildstrecke{{-2, 100}, {10, 100}}},
      {"an end not finite", 10, 10, 20, inf, std::nullopt},
      {"an end not a number", nan, 10, 20, 20, std::nullopt},
  };
  for (const StreckenFall& f : faelle) {
    const std::optional<Bildstrecke> s = Sichtstrecke(f.x1, f.y1, f.x2, f.y2, feld);
    ASSERT_EQ(s.has_value(), f.erwartet.has_value()) << f.was;
    if (!s) continue;
    EXPECT_EQ(s->von, f.erwartet->von) << f.was;
    EXPECT_EQ(s->bis, f.erwartet->bis) << f.was;
  }
}

// ---- texts ------------------------------------------------------------------------

numerik::Zerlegung Regeln(numerik::Ergebnis fass, numerik::Ergebnis trapez, numerik::Ergebnis mittelpunkt) {
  numerik::Zerlegung z;
  z.n = 1;
  z.fassregel = fass;
  z.trapezregel = trapez;
  z.mittelpunktregel = mittelpunkt;
  return z;
}

TEST(Funktionsergebniszeilen, ValuesThroughRechenwerttextAndNothingMadeUp) {
  using numerik::Ergebnis;
  using numerik::Ursache;
  const auto wert = Ergebnis::Wert;
  const Ergebnis unbestimmt = Ergebnis::Unbestimmt(Ursache::Status, 0.0, 2);

  auto z = Funktionsergebniszeilen(Regeln(wert(2.5), wert(2.25), wert(-1.00004)), wert(2));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 2,5"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = 2"));
  EXPECT_EQ(z[2], QStringLiteral("Fehler = 25 %"));
  EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = 2,25"));
  EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = -1"));

  // A rule that cannot be determined: its line says so, the error line goes.
  z = Funktionsergebniszeilen(Regeln(unbestimmt, wert(0), unbestimmt), wert(1.5));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = nicht bestimmbar"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = 1,5"));
  EXPECT_TRUE(z[2].isEmpty());
  EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = 0"));
  EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = nicht bestimmbar"));

  z = Funktionsergebniszeilen(Regeln(wert(1), wert(1), wert(1)),
                              Ergebnis::Unbestimmt(Ursache::KeineKonvergenz));
  EXPECT_EQ(z[1], QStringLiteral("Integral = nicht bestimmbar"));
  EXPECT_TRUE(z[2].isEmpty());

  // An integral of 0 has no relative error. A value near 0 is not rounded
  // away to 0 either.
  z = Funktionsergebniszeilen(Regeln(wert(1e-17), wert(0), wert(0)), wert(0));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 1\u00B710^-17"));
  EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = 0"));
  EXPECT_TRUE(z[2].isEmpty());
}

TEST(Funktionsergebniszeilen, APoleMarksEveryRuleThatStillHasAValue) {
  using numerik::Ergebnis;
  using numerik::Ursache;
  const auto wert = Ergebnis::Wert;
  const Ergebnis knotenfehler = Ergebnis::Unbestimmt(Ursache::Status, 0.0, 2);
  auto z = Funktionsergebniszeilen(Regeln(wert(3.75), wert(-0.75), knotenfehler),
                                   Ergebnis::Unbestimmt(Ursache::Pol, 0.0));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 3,75 (Pol zwischen A und B)"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = nicht bestimmbar"));
  EXPECT_TRUE(z[2].isEmpty());
  EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = -0,75 (Pol zwischen A und B)"));
  EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = nicht bestimmbar"));

  // Any other reason leaves the rules' lines as they are.
  z = Funktionsergebniszeilen(Regeln(wert(1), wert(1), wert(1)),
                              Ergebnis::Unbestimmt(Ursache::KeineKonvergenz));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 1"));

  // As computed: 1/X on [-1, 2] with one subinterval sums -1, 0,5 and 2.
  const numerik::Zerlegung regeln = numerik::Zerlegen("1/X", -1.0, 2.0, 1);
  z = Funktionsergebniszeilen(regeln, numerik::Integral("1/X", -1.0, 2.0));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 3,75 (Pol zwischen A und B)"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = nicht bestimmbar"));
  EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = -0,75 (Pol zwischen A und B)"));
  EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = 6 (Pol zwischen A und B)"));
}

// The rules and the integral of the constant 2,00005 differ in their last
// bits; each line shows the value a reader expects, none a digit of noise.
TEST(Funktionsergebniszeilen, NoDigitBeyondWhatADoubleHolds) {
  const numerik::Ergebnis integral = numerik::Integral("2,00005", 0.0, 1.0);
  for (int n = numerik::MinTeilintervalle; n <= numerik::MaxTeilintervalle; ++n) {
    const auto z = Funktionsergebniszeilen(numerik::Zerlegen("2,00005", 0.0, 1.0, n), integral);
    EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 2,0001")) << n;
    EXPECT_EQ(z[1], QStringLiteral("Integral = 2,0001")) << n;
    EXPECT_EQ(z[3], QStringLiteral("Trapezregel A = 2,0001")) << n;
    EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = 2,0001")) << n;
  }
  // Large and small values with a power of ten; a tiny error too.
  auto z = Funktionsergebniszeilen(numerik::Zerlegen("9", 0.0, 5e14, 1), numerik::Integral("9", 0.0, 5e14));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 4,5\u00B710^15"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = 4,5\u00B710^15"));
  z = Funktionsergebniszeilen(numerik::Zerlegen("X", 0.0, 0.001, 1), numerik::Integral("X", 0.0, 0.001));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 5\u00B710^-7"));
  EXPECT_EQ(z[4], QStringLiteral("Mittelpunktregel A = 5\u00B710^-7"));
  z = Funktionsergebniszeilen(
      Regeln(numerik::Ergebnis::Wert(1.000000001), numerik::Ergebnis::Wert(1), numerik::Ergebnis::Wert(1)),
      numerik::Ergebnis::Wert(1));
  EXPECT_EQ(z[2], QStringLiteral("Fehler = 1\u00B710^-7 %"));
  // The exact rule against an integral good to 12 digits: no error at all.
  z = Funktionsergebniszeilen(numerik::Zerlegen("SGN(X)", -1.0, 2.0, 3),
                              numerik::Integral("SGN(X)", -1.0, 2.0));
  EXPECT_EQ(z[0], QStringLiteral("Fassregel A = 1"));
  EXPECT_EQ(z[1], QStringLiteral("Integral = 1"));
  EXPECT_EQ(z[2], QStringLiteral("Fehler = 0 %"));
}

// f as typed, school notation and all; a refused one by its reason.
TEST(Funktionskopfzeile, TheTextAsTypedOrTheReason) {
  const auto kopf = [](const char* eingabe) {
    return Funktionskopfzeile(eingabe, formula::FormelPruefen(eingabe));
  };
  EXPECT_EQ(kopf("SIN(X)"), QStringLiteral("f(X) = SIN(X)"));
  EXPECT_EQ(kopf("2\u00B7X\u00B2+\u03C0"), QStringLiteral("f(X) = 2\u00B7X\u00B2+\u03C0"));
  EXPECT_EQ(kopf("2X"), QStringLiteral("f(X) = 2X"));
  const QString x = kopf("X+");
  EXPECT_TRUE(x.startsWith(QStringLiteral("Formel fehlerhaft: "))) << x.toStdString();
  EXPECT_TRUE(x.contains(QStringLiteral("(Zeichen "))) << x.toStdString();
  EXPECT_TRUE(kopf("").startsWith(QStringLiteral("Formel fehlerhaft: ")));
}

// ---- the picture ----------------------------------------------------------------

class Funktionsbildpixel : public ::testing::Test {
 protected:
  void SetUp() override {
    formula::FormelZuruecksetzen();
    modell = lumora::probe::Startmodell(m::Funktionsmodul);
  }

  void Zeichnen(const char* formel, double a, double b, int n = 1, bool ergebnisse = true) {
    modell.Funktionstext = formel;
    modell.StelleA = a;
    modell.StelleB = b;
    modell.Teilintervalle = n;
    puffer.SetzeGroesse(Breite, Hoehe);
    const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, true, ergebnisse};
    bild = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung);
  }

  const numerik::Funktionsrechnung& Funktionsberechnung() const { return rechnung; }

  QRgb Pixel(int x, int y) const { return puffer.Bild().pixel(x, y); }
  int Anzahl(QRgb farbe, QRect bereich) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) n += Pixel(x, y) == farbe;
    return n;
  }
  int Anzahl(QRgb farbe) const { return Anzahl(farbe, puffer.Bild().rect()); }
  // A pixel of this colour within one pixel of (x, y).
  bool Nahe(QRgb farbe, int x, int y) const { return Anzahl(farbe, QRect(x - 1, y - 1, 3, 3)) > 0; }
  // Text is smoothed; a dark or reddish pixel counts as text.
  int Textpixel(QRect bereich, bool rot) const {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x) {
        const QRgb p = Pixel(x, y);
        n += rot ? qRed(p) > 150 && qGreen(p) < 120 : qGray(p) < 100;
      }
    return n;
  }

  m::Modell modell;
  numerik::Funktionsrechnung rechnung;
  Bild bild;  // the last one drawn
  toolkit::Bitmap puffer;
};

TEST_F(Funktionsbildpixel, SineWithItsPointsShadingAndTheRulesParabola) {
  Zeichnen("SIN(X)", 0, Pi);
  // f in blue, across the whole plot, also outside [a, b].
  for (double x : {-5.0, -1.0, 0.5, 2.0, 6.0}) EXPECT_TRUE(Nahe(Blau, Spalte(x), Zeile(std::sin(x)))) << x;
  // A, B and C on the curve, C at the exact middle; the user works with A and B.
  EXPECT_EQ(bild.Punkte[1].x, 331);
  EXPECT_EQ(bild.Punkte[1].y, Zeile0);
  EXPECT_EQ(bild.Punkte[2].x, 331 + 157);
  EXPECT_EQ(bild.Punkte[3].x, 331 + 79);  // 78,54 rounded
  EXPECT_EQ(bild.Punkte[3].y, Zeile(1));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Pixel(bild.Punkte[i].x + 50, bild.Punkte[i].y), Rot) << i;
  // The rule's parabola (through 0, π/2 and π) lies above sin at π/4.
  const int c = Spalte(Pi / 4);
  EXPECT_GT(Anzahl(Gruen, QRect(c, Zeile(0.75) - 1, 1, 3)), 0);
  EXPECT_EQ(Anzahl(Gruen, QRect(Spalte(-1), 0, 1, Hoehe)), 0);  // only over [a, b]
  // Shading under f between a and b, none outside.
  EXPECT_GT(Anzahl(Gelb, QRect(Spalte(0) + 1, Zeile(1), Spalte(Pi) - Spalte(0) - 1, Zeile0 - Zeile(1))), 200);
  EXPECT_EQ(Anzahl(Gelb, QRect(0, 0, Spalte(0) - 1, Hoehe)), 0);
  EXPECT_EQ(Anzahl(Gelb, QRect(Spalte(Pi) + 1, 0, Breite - Spalte(Pi) - 1, Hoehe)), 0);
  // Table: the three points with their coordinates.
  EXPECT_EQ(Tabellenzelle(bild, 0, 1), QStringLiteral("A"));
  EXPECT_EQ(Tabellenzelle(bild, 1, 2), QStringLiteral("3,14159"));
  EXPECT_EQ(Tabellenzelle(bild, 2, 2), QStringLiteral("1,22465\u00B710^-16"));  // sin of the double next to π
  EXPECT_EQ(Tabellenzelle(bild, 0, 3), QStringLiteral("C"));
  EXPECT_EQ(Tabellenzelle(bild, 1, 3), QStringLiteral("1,5708"));
  EXPECT_EQ(Tabellenzelle(bild, 2, 3), QStringLiteral("1"));
  for (int spalte = 0; spalte < 9; ++spalte) EXPECT_TRUE(Tabellenzelle(bild, spalte, 4).isEmpty()) << spalte;
  // Top line in red, five result lines (the error line among them).
  EXPECT_GT(Textpixel(QRect(10, 10, 100, 13), true), 20);
  for (int zeile : {26, 42, 58, 74, 90}) EXPECT_GT(Textpixel(QRect(10, zeile, 100, 13), false), 20) << zeile;
}

// Computing the picture reads the model and nothing else: the same state
// gives the same picture, texts and derived points, also when the second
// computation takes its numbers from the kept computation.
TEST_F(Funktionsbildpixel, ComputingTwiceGivesTheSamePictureAndLeavesTheModel) {
  Zeichnen("SIN(X)", 0, 3.141592653589793, 2);
  const m::Modell vorher = modell;
  const Bild erstes = bild;
  const QImage erstesBild = puffer.Bild().copy();
  const Flaeche flaeche{Breite, Hoehe, Breite, Hoehe, true, true};
  puffer.SetzeGroesse(Breite, Hoehe);
  const Bild zweites = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung);
  EXPECT_EQ(zweites, erstes);
  EXPECT_EQ(puffer.Bild(), erstesBild);
  EXPECT_EQ(modell, vorher);
  // What the picture derived is its own: A, B and C on the curve, the shift.
  EXPECT_EQ(erstes.Versatz, 50);
  EXPECT_NE(erstes.Punkte[1], modell.Punkte[1]);
  // The function view's texts: f(X) first, then its five result lines.
  EXPECT_EQ(erstes.Texte.Formel, QStringLiteral("f(X) = SIN(X)"));
  EXPECT_EQ(erstes.Texte.Ueberschrift, erstes.Texte.Formel);
  ASSERT_EQ(erstes.Texte.Ergebnisse.size(), 5u);
  EXPECT_TRUE(erstes.Texte.Ergebnisse[0].startsWith(QStringLiteral("Fassregel A = ")));
  EXPECT_TRUE(erstes.Texte.Ergebnisse[1].startsWith(QStringLiteral("Integral = ")));
}

TEST_F(Funktionsbildpixel, NodesMarkedOnlyWithMoreThanOneSubinterval) {
  const int x = Spalte(Pi / 4);
  const int y = Zeile(std::sin(Pi / 4));
  Zeichnen("SIN(X)", 0, Pi, 1);
  EXPECT_NE(Pixel(x, y), Gruen);
  Zeichnen("SIN(X)", 0, Pi, 2);  // π/4 is the first subinterval's midpoint
  EXPECT_EQ(Pixel(x, y), Gruen);
  EXPECT_EQ(Pixel(x - 3, y), Schwarz);  // the marker's outline
}

TEST_F(Funktionsbildpixel, NoLineAcrossAPole) {
  Zeichnen("1/X", 1, 2);
  // The branches reach the border of the picture, the line between them is
  // missing: nothing blue in the columns next to x = 0.
  EXPECT_TRUE(Nahe(Blau, Spalte(0.2), Zeile(5)));
  EXPECT_TRUE(Nahe(Blau, Spalte(-0.5), Zeile(-2)));
  EXPECT_EQ(Anzahl(Blau, QRect(Spalte0 - 1, 0, 3, Hoehe)), 0);
}

TEST_F(Funktionsbildpixel, GapsOfTheDomainAndNoValueAtA) {
  Zeichnen("WURZEL(X)", -1, 4);
  EXPECT_EQ(Anzahl(Blau, QRect(0, 0, Spalte0 - 1, Hoehe)), 0);
  EXPECT_TRUE(Nahe(Blau, Spalte(1), Zeile(1)));
  // A has no value at -1: its marker sits on the x axis, its y cell is empty;
  // the rule is not determinable.
  EXPECT_EQ(bild.Punkte[1].y, Zeile0);
  EXPECT_EQ(Tabellenzelle(bild, 1, 1), QStringLiteral("-1"));
  EXPECT_TRUE(Tabellenzelle(bild, 2, 1).isEmpty());
  EXPECT_FALSE(Funktionsberechnung().Regeln().fassregel.Bestimmt());
}

TEST_F(Funktionsbildpixel, StepFunctionWithoutRisersAndIntegrable) {
  // The curve breaks at each jump, so the steps show without their risers;
  // rules and integral are taken as for any other function.
  Zeichnen("INT(X)", 0.0, 2.5);
  EXPECT_EQ(Pixel(Spalte(1.75), Zeile(1)), Blau);
  EXPECT_EQ(Pixel(Spalte(-0.5), Zeile(-1)), Blau);
  EXPECT_EQ(Anzahl(Blau, QRect(Spalte(2) - 1, Zeile(2) + 2, 1, 46)), 0);  // no riser at 2
  EXPECT_EQ(Anzahl(Blau, QRect(Spalte(2), Zeile(2) + 2, 1, 46)), 0);
  EXPECT_EQ(bild.Punkte[1].y, Zeile(0));
  EXPECT_EQ(bild.Punkte[2].y, Zeile(2));
  EXPECT_EQ(Tabellenzelle(bild, 2, 2), QStringLiteral("2"));
  EXPECT_EQ(Funktionsberechnung().Regeln().fassregel.wert, 2.5);
  ASSERT_TRUE(Funktionsberechnung().Integralwert().Bestimmt());
  EXPECT_NEAR(*Funktionsberechnung().Integralwert().wert, 2.0, 1e-10);
}

TEST_F(Funktionsbildpixel, SyntaxFaultShowsOnlyItsMessageAndThePoints) {
  Zeichnen("X+Y", -1, 1);
  EXPECT_EQ(Anzahl(Blau), 0);
  EXPECT_EQ(Anzahl(Gruen), 0);
  EXPECT_EQ(Anzahl(Gelb), 0);
  EXPECT_GT(Textpixel(QRect(10, 10, 150, 13), true), 40);
  EXPECT_EQ(Textpixel(QRect(10, 26, 200, 80), false), 0);  // no result lines
  // The axes and the points stay, A and B on the x axis.
  EXPECT_EQ(Pixel(20, Zeile0), Schwarz);
  EXPECT_EQ(Pixel(Spalte(-1), Zeile0), Rot);
  EXPECT_EQ(Pixel(Spalte(1), Zeile0), Rot);
}

TEST_F(Funktionsbildpixel, ResultsSwitchRemovesTopAndResultLines) {
  Zeichnen("SIN(X)", 0, Pi, 1, false);
  EXPECT_EQ(Textpixel(QRect(10, 10, 150, 13), true), 0);
  EXPECT_EQ(Textpixel(QRect(10, 26, 200, 80), false), 0);
  EXPECT_GT(Anzahl(Blau), 100);
}

TEST_F(Funktionsbildpixel, PointsFarAwayAndHugeValuesStayInsideThePicture) {
  // a and b at the model's bound, f up to the interpreter's cap and beyond:
  // every pixel is clipped before it becomes an integer.
  Zeichnen("X/2", -m::Stellengrenze, m::Stellengrenze, 50);
  EXPECT_EQ(bild.Punkte[1].x, -100000);
  EXPECT_EQ(bild.Punkte[2].x, 100000);
  EXPECT_EQ(Pixel(Spalte(2), Zeile(1)), Blau);
  EXPECT_EQ(Pixel(Spalte(2) - 1, Zeile(0.5)), Gelb);  // every 10 columns from A
  // Down to -e^100 (EXP holds its argument to 100; negative values have no
  // cap): the curve runs along the axis and leaves the picture at the bottom.
  Zeichnen("-EXP(X*40)", -3, 3);
  EXPECT_EQ(Pixel(Spalte(-2), Zeile0), Blau);
  EXPECT_GT(Anzahl(Blau, QRect(Spalte(0), Hoehe - 10, 10, 10)), 0);
}

TEST_F(Funktionsbildpixel, TableWritesTinyValuesWithAPowerOfTen) {
  Zeichnen("0,0000123*X", 1, 2);
  EXPECT_EQ(Tabellenzelle(bild, 1, 1), QStringLiteral("1"));
  EXPECT_EQ(Tabellenzelle(bild, 2, 1), QStringLiteral("1,23\u00B710^-5"));
  EXPECT_EQ(Tabellenzelle(bild, 2, 2), QStringLiteral("2,46\u00B710^-5"));
  EXPECT_EQ(Tabellenzelle(bild, 1, 3), QStringLiteral("1,5"));
  EXPECT_EQ(Tabellenzelle(bild, 2, 3), QStringLiteral("1,845\u00B710^-5"));
}

TEST_F(Funktionsbildpixel, ARepaintWithTheSameInputsComputesNothing) {
  Zeichnen("SIN(X)+2", -2, 2);
  const numerik::Funktionsrechnung& r = Funktionsberechnung();
  const long integrale = r.Integralberechnungen();
  const long kurven = r.Kurvenberechnungen();
  Zeichnen("SIN(X)+2", -2, 2);
  EXPECT_EQ(r.Integralberechnungen(), integrale);
  EXPECT_EQ(r.Kurvenberechnungen(), kurven);
  Zeichnen("SIN(X)+2", -1.98, 2);  // a drag step: a new integral, the same curve
  EXPECT_EQ(r.Integralberechnungen(), integrale + 1);
  EXPECT_EQ(r.Kurvenberechnungen(), kurven);
}

}  // namespace
}  // namespace lumora::plot
