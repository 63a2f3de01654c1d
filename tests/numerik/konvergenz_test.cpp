// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence table against closed forms of the errors, the same numbers
// as the function view's rules, the orders of smooth and kinked functions,
// rules that are not determinable, and the order fit on constructed errors.
#include <cmath>
#include <string>
#include <vector>

#include "numerik/integral.h"
#include "numerik/konvergenz.h"
#include "numerik/regeln.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Konvergenztest : public Numerik {};

Konvergenztabelle Tabelle(const std::string& formel, double a, double b, int n) {
  return Konvergenz(formel, a, b, n, Integral(formel, a, b));
}

std::vector<int> Zahlen(const Konvergenztabelle& t) {
  std::vector<int> n;
  for (const Konvergenzzeile& z : t.zeilen) n.push_back(z.n);
  return n;
}

const std::vector<int> Zweierpotenzen{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

// X^4 on [0, 1], h = 1/n. Barrel rule: -(b-a)h^4/2880·f'''' = 1/(120 n^4).
// Euler–Maclaurin with f' (1) - f'(0) = 4 and f'''(1) - f'''(0) = 24 ends
// after h^4 for a quartic: T - I = h²/3 - h^4/30, M - I = -h²/6 + 7h^4/240.
TEST_F(Konvergenztest, FourthPowerClosedForms) {
  const Konvergenztabelle t = Tabelle("X^4", 0.0, 1.0, 1);
  ASSERT_EQ(Zahlen(t), Zweierpotenzen);
  ASSERT_TRUE(t.integral.Bestimmt());
  EXPECT_NEAR(*t.integral.wert, 0.2, 1e-16);
  for (const Konvergenzzeile& z : t.zeilen) {
    SCOPED_TRACE(testing::Message() << "n = " << z.n);
    const double h = 1.0 / z.n;
    const JeRegel<double> genau{h * h * h * h / 120.0, h * h / 3.0 - h * h * h * h / 30.0,
                                -h * h / 6.0 + 7.0 * h * h * h * h / 240.0};
    for (std::size_t r = 0; r < Regelzahl; ++r) {
      ASSERT_TRUE(z.fehler[r].has_value());
      // The sums and 0,2 round to some 10^-17.
      EXPECT_NEAR(*z.fehler[r], genau[r], 1e-16 + 1e-12 * std::fabs(genau[r]));
    }
    const std::optional<double>& v = Von(z.verhaeltnis, Regel::Fassregel);
    if (z.n == 1) {
      EXPECT_FALSE(v.has_value());
    } else {
      ASSERT_TRUE(v.has_value());
      // 16 up to the rounding of the two errors it divides.
      EXPECT_NEAR(*v, 16.0, 16.0 * 4e-16 / genau[0] + 1e-9);
    }
  }
  ASSERT_TRUE(Von(t.ordnung, Regel::Fassregel).has_value());
  EXPECT_NEAR(*Von(t.ordnung, Regel::Fassregel), 4.0, 1e-3);
}

// Rows of n <= 50 are the function view's numbers to the last bit.
TEST_F(Konvergenztest, RowsAsTheFunctionViewHasThem) {
  for (const char* formel : {"SIN(X)", "EHOCH(X)/(1+X^2)", "WURZEL(X)"}) {
    for (const int n : {1, 3, 4, 32, 50}) {
      SCOPED_TRACE(testing::Message() << formel << ", n = " << n);
      const Konvergenztabelle t = Tabelle(formel, 0.25, 2.75, n);
      const Konvergenzzeile* z = t.Aktuelle();
      ASSERT_NE(z, nullptr);
      const Zerlegung ansicht = Zerlegen(formel, 0.25, 2.75, n);
      EXPECT_EQ(Von(z->regel, Regel::Fassregel).wert, ansicht.fassregel.wert);
      EXPECT_EQ(Von(z->regel, Regel::Trapezregel).wert, ansicht.trapezregel.wert);
      EXPECT_EQ(Von(z->regel, Regel::Mittelpunktregel).wert, ansicht.mittelpunktregel.wert);
    }
  }
}

struct Ordnungsfall {
  std::string formel;
  double a;
  double b;
  JeRegel<double> ordnung;
  double toleranz;
  const char* grund;
};

TEST_F(Konvergenztest, Orders) {
  const Ordnungsfall faelle[] = {
      {"SIN(X)", 0.0, Pi, {4, 2, 2}, 0.05, "smooth: h^4, h², h²"},
      {"EHOCH(X)", -1.0, 2.0, {4, 2, 2}, 0.05, "smooth"},
      {"1/(1+X^2)", -2.0, 3.0, {4, 2, 2}, 0.1, "smooth, large fourth derivative"},
      // The kink at 0,3 is never a node: every rule's error is then of h²,
      // the barrel rule loses its fourth order.
      {"ABS(X-0,3)", 0.0, 1.0, {2, 2, 2}, 0.2, "kink inside a subinterval"},
  };
  for (const Ordnungsfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.formel << ": " << f.grund);
    const Konvergenztabelle t = Tabelle(f.formel, f.a, f.b, 4);
    for (std::size_t r = 0; r < Regelzahl; ++r) {
      ASSERT_TRUE(t.ordnung[r].has_value()) << "rule " << r;
      EXPECT_NEAR(*t.ordnung[r], f.ordnung[r], f.toleranz) << "rule " << r;
    }
  }
}

// Richardson: 16·(S_N - S_2N)/15 from the table's next row, or from a row of
// its own for an N that is no power of two; close to the true error where f
// is smooth.
TEST_F(Konvergenztest, Richardson) {
  for (const int n : {1, 4, 5, 50}) {
    SCOPED_TRACE(testing::Message() << "n = " << n);
    const Konvergenztabelle t = Tabelle("SIN(X)", 0.0, Pi, n);
    const double sn = *Zerlegen("SIN(X)", 0.0, Pi, n).fassregel.wert;
    ASSERT_TRUE(t.richardson.Bestimmt());
    if (2 * n <= 50) {
      const double s2nAnsicht = *Zerlegen("SIN(X)", 0.0, Pi, 2 * n).fassregel.wert;
      EXPECT_NEAR(*t.richardson.wert, 16.0 * (sn - s2nAnsicht) / 15.0, 1e-17);
    }
    const double fehler = *Von(t.Aktuelle()->fehler, Regel::Fassregel);
    EXPECT_NEAR(*t.richardson.wert, fehler, 0.25 * fehler);
  }
  // The example the window opens on: n = 4.
  const Konvergenztabelle t = Tabelle("SIN(X)", 0.0, Pi, 4);
  EXPECT_NEAR(*t.richardson.wert, 2.6941749e-4, 1e-11);
  EXPECT_NEAR(*Von(t.Aktuelle()->fehler, Regel::Fassregel), 2.6916995e-4, 1e-11);
}

// An n that is no power of two gets its own row in its place, with no
// ratio: it is not a doubling of the row before.
TEST_F(Konvergenztest, TheCurrentRowIsAdded) {
  const Konvergenztabelle t = Tabelle("SIN(X)", 0.0, Pi, 3);
  EXPECT_EQ(Zahlen(t), (std::vector<int>{1, 2, 3, 4, 8, 16, 32, 64, 128, 256, 512, 1024}));
  ASSERT_NE(t.Aktuelle(), nullptr);
  EXPECT_TRUE(t.Aktuelle()->eingefuegt);
  for (std::size_t r = 0; r < Regelzahl; ++r) EXPECT_FALSE(t.Aktuelle()->verhaeltnis[r].has_value());
  // The row after it is compared with the power of two before it.
  EXPECT_NEAR(*Von(t.zeilen[3].verhaeltnis, Regel::Fassregel), 16.94, 0.01);
  // The view's n is held to 1 … 50.
  EXPECT_EQ(Tabelle("SIN(X)", 0.0, Pi, 77).aktuell, 50);
  EXPECT_EQ(Tabelle("SIN(X)", 0.0, Pi, 0).aktuell, 1);
}

// LN(X) on [0, 1]: every barrel and trapezoid sum takes f(0), which has no
// value; the midpoint rule never does and converges with order 1.
TEST_F(Konvergenztest, ARuleThatIsNotDeterminable) {
  const Konvergenztabelle t = Tabelle("LN(X)", 0.0, 1.0, 4);
  ASSERT_TRUE(t.integral.Bestimmt());
  for (const Konvergenzzeile& z : t.zeilen) {
    SCOPED_TRACE(testing::Message() << "n = " << z.n);
    for (Regel r : {Regel::Fassregel, Regel::Trapezregel}) {
      EXPECT_FALSE(Von(z.regel, r).Bestimmt());
      EXPECT_EQ(Von(z.regel, r).ursache, Ursache::Status);
      EXPECT_FALSE(Von(z.fehler, r).has_value());
      EXPECT_FALSE(Von(z.verhaeltnis, r).has_value());
    }
    EXPECT_TRUE(Von(z.regel, Regel::Mittelpunktregel).Bestimmt());
  }
  EXPECT_FALSE(Von(t.ordnung, Regel::Fassregel).has_value());
  EXPECT_FALSE(Von(t.ordnung, Regel::Trapezregel).has_value());
  EXPECT_NEAR(*Von(t.ordnung, Regel::Mittelpunktregel), 1.0, 0.05);
  EXPECT_FALSE(t.richardson.Bestimmt());

  // A pole inside: the rules sum their nodes but no error exists.
  const Konvergenztabelle pol = Tabelle("1/(X-0,3)", 0.0, 1.0, 2);
  EXPECT_EQ(pol.integral.ursache, Ursache::Pol);
  for (const Konvergenzzeile& z : pol.zeilen) {
    for (std::size_t r = 0; r < Regelzahl; ++r) EXPECT_FALSE(z.fehler[r].has_value());
  }
  for (std::size_t r = 0; r < Regelzahl; ++r) EXPECT_FALSE(pol.ordnung[r].has_value());
}

// The barrel rule is exact for a cubic: its errors are 0 or rounding, so it
// has no ratio and no order, while the other two converge as h².
TEST_F(Konvergenztest, AnExactRuleAtTheFloor) {
  const Konvergenztabelle t = Tabelle("X^3", 0.0, 1.0, 2);
  for (const Konvergenzzeile& z : t.zeilen) {
    SCOPED_TRACE(testing::Message() << "n = " << z.n);
    ASSERT_TRUE(Von(z.fehler, Regel::Fassregel).has_value());
    EXPECT_FALSE(UeberDemBoden(*Von(z.fehler, Regel::Fassregel), 0.25));
    if (*Von(z.fehler, Regel::Fassregel) == 0.0) {
      EXPECT_FALSE(Von(z.verhaeltnis, Regel::Fassregel).has_value());
    }
  }
  EXPECT_FALSE(Von(t.ordnung, Regel::Fassregel).has_value());
  EXPECT_NEAR(*Von(t.ordnung, Regel::Trapezregel), 2.0, 0.01);
}

// One work bound for the whole table, coarse rows first: a formula so long
// that the bound runs out loses its finest row, not its coarse ones.
TEST_F(Konvergenztest, TheWorkBoundHitsTheFinestRows) {
  std::string lang = "X";
  for (int i = 0; i < 2000; ++i) lang += "+X";  // 2001·X, about 12 000 steps per value
  const Konvergenztabelle t = Konvergenz(lang, 0.0, 1.0, 4, Ergebnis::Wert(2001.0 / 2.0));
  ASSERT_EQ(t.zeilen.size(), Zweierpotenzen.size());
  for (const Konvergenzzeile& z : t.zeilen) {
    SCOPED_TRACE(testing::Message() << "n = " << z.n);
    if (z.n <= 256) {
      EXPECT_TRUE(Von(z.regel, Regel::Fassregel).Bestimmt());
      EXPECT_NEAR(*Von(z.regel, Regel::Trapezregel).wert, 1000.5, 1e-9);
    }
  }
  EXPECT_EQ(Von(t.zeilen.back().regel, Regel::Fassregel).ursache, Ursache::Aufwand);
  EXPECT_EQ(Von(t.zeilen.back().regel, Regel::Mittelpunktregel).ursache, Ursache::Aufwand);
  // n = 4 and 8 are coarse rows: Richardson still has both.
  EXPECT_TRUE(t.richardson.Bestimmt());
}

TEST_F(Konvergenztest, InvalidEnds) {
  const Konvergenztabelle t = Tabelle("X", 0.0, HUGE_VAL, 4);
  EXPECT_EQ(Zahlen(t), Zweierpotenzen);
  for (const Konvergenzzeile& z : t.zeilen)
    EXPECT_EQ(Von(z.regel, Regel::Fassregel).ursache, Ursache::Eingabe);
  EXPECT_FALSE(t.richardson.Bestimmt());
}

// The fit on errors made to order: C·n^-p for several p and C far from 1,
// with noise, too few points, and all n equal.
TEST_F(Konvergenztest, TheOrderIsEstimated) {
  struct Folge {
    double p;
    double c;
    double stoerung;  // relative, alternating in sign
    double toleranz;
  };
  const Folge folgen[] = {{4, 1, 0, 1e-12},   {2, 1e-30, 0, 1e-12}, {1, 1e30, 0, 1e-12},
                          {6.5, 3, 0, 1e-12}, {4, 0.1, 0.01, 0.01}, {0.5, 7, 0.05, 0.05}};
  for (const Folge& f : folgen) {
    SCOPED_TRACE(testing::Message() << "p = " << f.p << ", C = " << f.c);
    std::vector<Fehlerpunkt> punkte;
    for (int n = 1, i = 0; n <= 1024; n *= 2, ++i)
      punkte.push_back(
          {static_cast<double>(n), f.c * std::pow(n, -f.p) * (1 + (i % 2 ? f.stoerung : -f.stoerung))});
    const std::optional<double> p = Ordnung(punkte);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, f.p, f.toleranz);
  }
  // Two points are a line; one or two with the same n are none.
  const std::vector<Fehlerpunkt> zwei{{1, 1}, {10, 0.01}};
  EXPECT_NEAR(*Ordnung(zwei), 2.0, 1e-12);
  EXPECT_FALSE(Ordnung(std::vector<Fehlerpunkt>{{4, 0.5}}).has_value());
  EXPECT_FALSE(Ordnung(std::vector<Fehlerpunkt>{}).has_value());
  EXPECT_FALSE(Ordnung(std::vector<Fehlerpunkt>{{4, 0.5}, {4, 0.25}}).has_value());
}

// The fit stops at the first error on the rounding floor or missing: the
// points after it are noise or nothing.
TEST_F(Konvergenztest, FitPointsUpToTheFloor) {
  Konvergenztabelle t;
  t.integral = Ergebnis::Wert(2.0);
  const std::optional<double> fehler[] = {1e-2, -1e-4, 1e-6, 1e-16, 3e-15, std::nullopt};
  int n = 1;
  for (const std::optional<double>& e : fehler) {
    Konvergenzzeile z;
    z.n = n;
    z.fehler.fill(e);
    t.zeilen.push_back(z);
    if (n == 2) {
      Konvergenzzeile eingefuegt;
      eingefuegt.n = 3;
      eingefuegt.eingefuegt = true;
      eingefuegt.fehler.fill(1.0);  // would spoil the line
      t.zeilen.push_back(eingefuegt);
    }
    n *= 2;
  }
  // Of the three rows above the floor the finer two, the straight part.
  const std::vector<Fehlerpunkt> punkte = Fitpunkte(t, Regel::Trapezregel);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_EQ(punkte[0].n, 2.0);
  EXPECT_EQ(punkte[0].betrag, 1e-4);
  EXPECT_EQ(punkte[1].n, 4.0);
  // Without an integral there are no errors to fit.
  t.integral = Ergebnis::Unbestimmt(Ursache::Pol, 0.5);
  EXPECT_TRUE(Fitpunkte(t, Regel::Fassregel).empty());
  // The floor: not 0, not below 10^-15 of |I|; for I = 0 every other error.
  EXPECT_FALSE(UeberDemBoden(0.0, 1.0));
  EXPECT_FALSE(UeberDemBoden(1.9e-15, 2.0));
  EXPECT_TRUE(UeberDemBoden(-2.1e-15, 2.0));
  EXPECT_TRUE(UeberDemBoden(1e-300, 0.0));
  EXPECT_FALSE(UeberDemBoden(NAN, 1.0));
}

}  // namespace
}  // namespace lumora::numerik::test
