// SPDX-License-Identifier: GPL-3.0-or-later
// The composite rules against closed forms, their signs, the nodes that make
// them not determinable, the order of convergence and the parabolas.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "numerik/integral.h"
#include "numerik/regeln.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Regeln : public Numerik {};

// Exact values of the three rules for f on [a, b] with n subintervals.
struct Regelfall {
  std::string formel;
  double a;
  double b;
  int n;
  double fassregel;
  double trapezregel;
  double mittelpunktregel;
  const char* quelle;
};

std::ostream& operator<<(std::ostream& os, const Regelfall& f) {
  return os << "'" << f.formel << "' on [" << f.a << ", " << f.b << "], n = " << f.n;
}

constexpr double E = 2.718281828459045;

// T = (h/2)(e - 1)coth(h/2) and M = (h/2)(e - 1)/sinh(h/2) for e^x on [0, 1]:
// geometric sums of the node values.
Regelfall Exponential(int n) {
  const double h = 1.0 / n;
  const double t = h / 2.0 * (E - 1.0) / std::tanh(h / 2.0);
  const double m = h / 2.0 * (E - 1.0) / std::sinh(h / 2.0);
  return {"EHOCH(X)", 0.0, 1.0, n, (t + 2.0 * m) / 3.0, t, m, "geometric sum"};
}

// T = h·cot(h/2) and M = h/sin(h/2) for sin x on [0, π], h = π/n: the sums of
// sin(kh) and sin((k + 1/2)h).
Regelfall Sinus(int n) {
  const double h = Pi / n;
  const double t = h / std::tan(h / 2.0);
  const double m = h / std::sin(h / 2.0);
  return {"SIN(X)", 0.0, Pi, n, (t + 2.0 * m) / 3.0, t, m, "trigonometric sum"};
}

// For a cubic f, Euler–Maclaurin ends after the h² term:
// T = I + h²/12·(f'(b) - f'(a)) and M = I - h²/24·(f'(b) - f'(a)); R = I.
Regelfall Kubisch(double a, double b, int n) {
  const auto F = [](double x) { return x * x * x * x / 4.0 - x * x + 1.5 * x; };  // ∫ x³ - 2x + 1,5
  const auto d = [](double x) { return 3.0 * x * x - 2.0; };
  const double integral = F(b) - F(a);
  const double h = (b - a) / n;
  const double sprung = d(b) - d(a);
  return {"X^3-2*X+1,5",
          a,
          b,
          n,
          integral,
          integral + h * h / 12.0 * sprung,
          integral - h * h / 24.0 * sprung,
          "Euler-Maclaurin, exact for cubics"};
}

// ∫ 0,5x² - 1,25x + 3 over [1, 5].
constexpr double Parabelintegral = 0.5 * (125.0 - 1.0) / 3.0 - 1.25 * (25.0 - 1.0) / 2.0 + 3.0 * 4.0;

TEST_F(Regeln, ClosedForms) {
  const Regelfall faelle[] = {
      // Polynomials up to degree 3: the barrel rule is exact.
      {"7", -2.0, 3.0, 1, 35.0, 35.0, 35.0, "constant"},
      {"2*X+1", -1.0, 2.0, 3, 6.0, 6.0, 6.0, "linear: all three exact"},
      {"X^2", 0.0, 3.0, 1, 9.0, 13.5, 6.75, "T - I = (b-a)h²/6, M - I = -(b-a)h²/12"},
      {"X^2", 0.0, 3.0, 3, 9.0, 9.5, 8.75, "as above with h = 1"},
      {"0,5*X^2-1,25*X+3", 1.0, 5.0, 2, Parabelintegral, Parabelintegral + 0.5 * 4.0 * 4.0 / 6.0,
       Parabelintegral - 0.5 * 4.0 * 4.0 / 12.0, "decimal commas; T and M as for X^2, halved"},
      Kubisch(-1.0, 2.0, 1),
      Kubisch(-1.0, 2.0, 7),
      Kubisch(0.5, 4.25, 50),
      Sinus(1),
      Sinus(2),
      Sinus(5),
      Sinus(50),
      Exponential(1),
      Exponential(4),
      Exponential(33),
  };
  for (const Regelfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f << ", source: " << f.quelle);
    const Zerlegung z = Zerlegen(f.formel, f.a, f.b, f.n);
    ASSERT_TRUE(z.fassregel.Bestimmt());
    ASSERT_TRUE(z.trapezregel.Bestimmt());
    ASSERT_TRUE(z.mittelpunktregel.Bestimmt());
    const auto grenze = [](double v) { return 1e-13 * std::max(1.0, std::abs(v)); };
    EXPECT_NEAR(*z.fassregel.wert, f.fassregel, grenze(f.fassregel));
    EXPECT_NEAR(*z.trapezregel.wert, f.trapezregel, grenze(f.trapezregel));
    EXPECT_NEAR(*z.mittelpunktregel.wert, f.mittelpunktregel, grenze(f.mittelpunktregel));
    EXPECT_EQ(z.n, f.n);
    EXPECT_EQ(z.teile.size(), static_cast<std::size_t>(f.n));
  }
}

// The example of the window: one subinterval of sin over [0, π].
TEST_F(Regeln, TheSineExample) {
  const Zerlegung z = Zerlegen("SIN(X)", 0.0, 3.141592653589793, 1);
  ASSERT_TRUE(z.fassregel.Bestimmt());
  EXPECT_NEAR(*z.fassregel.wert, 2.0944, 5e-5);
  EXPECT_NEAR(*z.fassregel.wert, 2.0 * Pi / 3.0, 1e-15);
  const auto fehler = FehlerInProzent(z.fassregel, Ergebnis::Wert(2.0));
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NEAR(*fehler, 4.7198, 5e-5);
}

TEST_F(Regeln, BackwardsIsNegative) {
  for (const char* formel : {"SIN(X)", "X^3-2*X+1,5", "EHOCH(X)", "1/(1+X^2)"}) {
    for (const int n : {1, 4, 13}) {
      SCOPED_TRACE(testing::Message() << formel << ", n = " << n);
      const Zerlegung vor = Zerlegen(formel, -0.75, 2.5, n);
      const Zerlegung rueck = Zerlegen(formel, 2.5, -0.75, n);
      EXPECT_NEAR(*rueck.fassregel.wert, -*vor.fassregel.wert, 1e-14);
      EXPECT_NEAR(*rueck.trapezregel.wert, -*vor.trapezregel.wert, 1e-14);
      EXPECT_NEAR(*rueck.mittelpunktregel.wert, -*vor.mittelpunktregel.wert, 1e-14);
      EXPECT_EQ(rueck.teile.front().links.x, 2.5);
      EXPECT_EQ(rueck.teile.back().rechts.x, -0.75);
    }
  }
}

// Nodes and midpoints: the ends are a and b exactly, each midpoint lies in
// the middle of its ends, neighbouring subintervals share their end.
TEST_F(Regeln, Nodes) {
  const Zerlegung z = Zerlegen("X", 0.1, 0.7, 3);
  ASSERT_EQ(z.teile.size(), 3u);
  EXPECT_EQ(z.teile[0].links.x, 0.1);
  EXPECT_EQ(z.teile[2].rechts.x, 0.7);
  for (std::size_t k = 0; k < z.teile.size(); ++k) {
    const Teilintervall& t = z.teile[k];
    EXPECT_NEAR(t.mitte.x, (t.links.x + t.rechts.x) / 2.0, 1e-16);
    EXPECT_NEAR(t.rechts.x - t.links.x, 0.2, 1e-15);
    if (k > 0) {
      EXPECT_EQ(t.links.x, z.teile[k - 1].rechts.x);
    }
  }
  EXPECT_EQ(Zerlegen("X", -3.0, 5.5, 1).teile[0].mitte.x, 1.25);
}

// A node that is 0 in exact arithmetic is 0, not a rounding away from it:
// the k-th end (n - k)·a + k·b over n is 0 for a = -t, b = 2t and k = n/3,
// the k-th midpoint for a = -t, b = 3t and 2n = 8k - 4 (2·t is exact for
// every t, 3·t for these).
TEST_F(Regeln, ZeroIsAnExactNode) {
  for (const double t : {1.0, 0.7, 0.1, 3.3, 1e-9}) {
    for (int n = 3; n <= MaxTeilintervalle; n += 3) {
      SCOPED_TRACE(testing::Message() << "end on [" << -t << ", " << 2.0 * t << "], n = " << n);
      const Zerlegung z = Zerlegen("X", -t, 2.0 * t, n);
      EXPECT_EQ(z.teile[static_cast<std::size_t>(n / 3)].links.x, 0.0);
    }
  }
  for (const double t : {1.0, 0.75, 1.25, 1024.0, 0.0009765625}) {
    for (int k = 1; 4 * k - 2 <= MaxTeilintervalle; ++k) {
      const int n = 4 * k - 2;
      SCOPED_TRACE(testing::Message() << "midpoint on [" << -t << ", " << 3.0 * t << "], n = " << n);
      const Zerlegung z = Zerlegen("X", -t, 3.0 * t, n);
      EXPECT_EQ(z.teile[static_cast<std::size_t>(k - 1)].mitte.x, 0.0);
    }
  }
}

// What exact nodes change for the learner: SGN(X) on [-1, 2] with n = 3 has
// the node 0, where SGN is 0, and 1/X fails there instead of giving -3·10^15.
TEST_F(Regeln, JumpAndPoleOnTheNodeZero) {
  const Zerlegung sgn = Zerlegen("SGN(X)", -1.0, 2.0, 3);
  // h = 1: R = ((-1 - 4 + 0) + (0 + 4 + 1) + (1 + 4 + 1))/6,
  // T = (-1 + 0)/2 + (0 + 1)/2 + (1 + 1)/2, M = -1 + 1 + 1.
  EXPECT_EQ(*sgn.fassregel.wert, 1.0);
  EXPECT_EQ(*sgn.trapezregel.wert, 1.0);
  EXPECT_EQ(*sgn.mittelpunktregel.wert, 1.0);

  const Zerlegung pol = Zerlegen("1/X", -1.0, 2.0, 3);
  EXPECT_EQ(pol.fassregel.ursache, Ursache::Status);
  EXPECT_EQ(pol.fassregel.stelle, 0.0);
  EXPECT_EQ(pol.trapezregel.ursache, Ursache::Status);
  // The midpoints -0,5, 0,5 and 1,5 miss the pole.
  ASSERT_TRUE(pol.mittelpunktregel.Bestimmt());
  EXPECT_NEAR(*pol.mittelpunktregel.wert, -2.0 + 2.0 + 2.0 / 3.0, 1e-15);
}

// For every polynomial of degree 3 or less, at any n, on any interval, the
// barrel rule is the integral (to 12 digits of the polynomial's scale), and
// so is the quadrature.
TEST_F(Regeln, CubicsAreExactForEveryN) {
  struct Polynom {
    std::array<double, 4> c;  // c0 + c1·x + c2·x² + c3·x³
    std::string formel;
  };
  const Polynom polynome[] = {
      {{1.5, 0.0, 0.0, 0.0}, "1,5"},
      {{-2.0, 3.25, 0.0, 0.0}, "3,25*X-2"},
      {{0.5, -1.0, 0.75, 0.0}, "0,75*X^2-X+0,5"},
      {{1.0, -2.0, 0.0, 1.0}, "X^3-2*X+1"},
      {{-0.3, 0.0, 2.5, -0.125}, "2,5*X^2-0,125*X^3-0,3"},
  };
  const auto stammfunktion = [](const std::array<double, 4>& c, double x) {
    return ((c[3] / 4.0 * x + c[2] / 3.0) * x + c[1] / 2.0) * x * x + c[0] * x;
  };
  const std::pair<double, double> intervalle[] = {{0.0, 1.0}, {-1.0, 2.0}, {3.5, -0.25}, {-7.3, 4.1}};
  for (const Polynom& p : polynome) {
    for (const auto& [a, b] : intervalle) {
      const double integral = stammfunktion(p.c, b) - stammfunktion(p.c, a);
      const double massstab = std::max(
          {1.0, std::abs(integral), std::abs(stammfunktion(p.c, a)), std::abs(stammfunktion(p.c, b))});
      const Ergebnis quadratur = Integral(p.formel, a, b);
      ASSERT_TRUE(quadratur.Bestimmt());
      EXPECT_NEAR(*quadratur.wert, integral, 1e-12 * massstab);
      for (int n = MinTeilintervalle; n <= MaxTeilintervalle; ++n) {
        SCOPED_TRACE(testing::Message() << p.formel << " on [" << a << ", " << b << "], n = " << n);
        const Zerlegung z = Zerlegen(p.formel, a, b, n);
        ASSERT_TRUE(z.fassregel.Bestimmt());
        EXPECT_NEAR(*z.fassregel.wert, integral, 1e-12 * massstab);
      }
    }
  }
}

TEST_F(Regeln, SubintervalsAreBounded) {
  EXPECT_EQ(Zerlegen("X", 0.0, 1.0, 0).n, MinTeilintervalle);
  EXPECT_EQ(Zerlegen("X", 0.0, 1.0, -5).n, MinTeilintervalle);
  EXPECT_EQ(Zerlegen("X", 0.0, 1.0, 51).n, MaxTeilintervalle);
  EXPECT_EQ(Zerlegen("X", 0.0, 1.0, 51).teile.size(), 50u);
}

// Which rule is determinable depends on its own nodes only.
struct Ausfall {
  std::string formel;
  double a;
  double b;
  int n;
  bool fassregel;
  bool trapezregel;
  bool mittelpunktregel;
  double stelle;  // the first failing node
  int status;
  const char* warum;
};

TEST_F(Regeln, NotDeterminable) {
  const Ausfall faelle[] = {
      {"1/X", -1.0, 1.0, 1, false, true, false, 0.0, 2, "pole at the midpoint; ends fine"},
      {"1/X", -1.0, 1.0, 2, false, false, true, 0.0, 2, "pole at an end of two subintervals"},
      {"LN(X)", -1.0, 1.0, 1, false, false, false, -1.0, 2, "outside the domain at a"},
      {"LN(X)", 0.0, 2.0, 3, false, false, true, 0.0, 2, "ln 0 at the end a only"},
      {"2X+1", 0.0, 1.0, 1, false, false, false, 0.0, 1, "syntax fault"},
      {"sin(X)", 0.0, 1.0, 4, false, false, false, 0.0, 1, "lower case is a syntax fault"},
      {"WURZEL(X)", -0.5, 0.5, 1, false, false, true, -0.5, 2, "root left of 0"},
  };
  for (const Ausfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "'" << f.formel << "' on [" << f.a << ", " << f.b << "], n = " << f.n
                                    << ": " << f.warum);
    const Zerlegung z = Zerlegen(f.formel, f.a, f.b, f.n);
    EXPECT_EQ(z.fassregel.Bestimmt(), f.fassregel);
    EXPECT_EQ(z.trapezregel.Bestimmt(), f.trapezregel);
    EXPECT_EQ(z.mittelpunktregel.Bestimmt(), f.mittelpunktregel);
    ASSERT_FALSE(z.fassregel.Bestimmt());
    EXPECT_EQ(z.fassregel.ursache, Ursache::Status);
    EXPECT_EQ(z.fassregel.stelle, f.stelle);
    EXPECT_EQ(z.fassregel.status, f.status);
  }
}

TEST_F(Regeln, InvalidBounds) {
  const double unendlich = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [a, b] : {std::pair{0.0, unendlich}, std::pair{nan, 1.0}, std::pair{-1e308, 1e308}}) {
    const Zerlegung z = Zerlegen("X", a, b, 3);
    EXPECT_EQ(z.fassregel.ursache, Ursache::Eingabe);
    EXPECT_EQ(z.trapezregel.ursache, Ursache::Eingabe);
    EXPECT_EQ(z.mittelpunktregel.ursache, Ursache::Eingabe);
  }
}

// Values near the edge of the double range (negative ones are not capped)
// give a sum beyond it: no number.
TEST_F(Regeln, Overflow) {
  const Zerlegung z = Zerlegen("0-X^2", 1e150, 2e150, 1);
  EXPECT_EQ(z.fassregel.ursache, Ursache::Ueberlauf);
  EXPECT_EQ(z.trapezregel.ursache, Ursache::Ueberlauf);
  EXPECT_EQ(z.mittelpunktregel.ursache, Ursache::Ueberlauf);
}

// A formula whose evaluations are so costly that 101 of them would take a
// tenth of a second: the work bound ends the nodes, the rules are not
// determinable, the subintervals evaluated so far remain.
TEST_F(Regeln, WorkBound) {
  std::string teuer;
  for (int i = 0; i < 585; ++i) {
    teuer += "X~3000+";
  }
  teuer += "1";
  const Zerlegung z = Zerlegen(teuer, -4.0, 4.0, 50);
  EXPECT_EQ(z.fassregel.ursache, Ursache::Aufwand);
  EXPECT_EQ(z.trapezregel.ursache, Ursache::Aufwand);
  EXPECT_EQ(z.mittelpunktregel.ursache, Ursache::Aufwand);
  EXPECT_LT(z.teile.size(), 50u);
  EXPECT_EQ(z.n, 50);
}

// A smooth f on [a, b] with its integral in closed form.
struct Glattfall {
  const char* formel;
  double a;
  double b;
  double integral;
};

// The error of the barrel rule falls like h^4 for a smooth f, that of T and M
// like h². (Not for 1/(1 + x²) on [0, 1]: its third derivative vanishes at
// both ends, which removes the h^4 term.)
TEST_F(Regeln, OrderOfConvergence) {
  const Glattfall faelle[] = {
      {"SIN(X)", 0.0, Pi, 2.0}, {"EHOCH(X)", 0.0, 1.0, E - 1.0}, {"1/(1+X^2)", 0.0, 2.0, std::atan(2.0)}};
  for (const Glattfall& f : faelle) {
    for (const int n : {8, 16, 25}) {
      SCOPED_TRACE(testing::Message() << f.formel << ", n = " << n << " and " << 2 * n);
      const Zerlegung grob = Zerlegen(f.formel, f.a, f.b, n);
      const Zerlegung fein = Zerlegen(f.formel, f.a, f.b, 2 * n);
      const double r = (*grob.fassregel.wert - f.integral) / (*fein.fassregel.wert - f.integral);
      const double t = (*grob.trapezregel.wert - f.integral) / (*fein.trapezregel.wert - f.integral);
      const double m =
          (*grob.mittelpunktregel.wert - f.integral) / (*fein.mittelpunktregel.wert - f.integral);
      EXPECT_NEAR(r, 16.0, 0.5);
      EXPECT_NEAR(t, 4.0, 0.05);
      EXPECT_NEAR(m, 4.0, 0.05);
    }
  }
}

// Smooth functions whose third derivative differs at the ends: the barrel
// rule's error is -h^4/2880·(f'''(b) - f'''(a)) to leading order, so its
// observed order, log2 of the errors at n and 2n, is 4; and the quadrature
// has the closed form to 12 digits.
TEST_F(Regeln, OrderFourForSmoothFunctions) {
  const Glattfall faelle[] = {
      {"EHOCH(2*X)", -1.0, 1.0, std::sinh(2.0)},
      {"COS(X)", 0.0, 1.5, std::sin(1.5)},
      {"LN(1+X)", 0.0, 2.0, 3.0 * std::log(3.0) - 2.0},
      {"1/(1+X)", 0.0, 3.0, std::log(4.0)},
      {"X*EHOCH(X)", 0.0, 1.0, 1.0},
      {"WURZEL(1+X)", 0.0, 3.0, 14.0 / 3.0},
      {"SIN(X)", 2.0, -1.0, std::cos(2.0) - std::cos(-1.0)},
  };
  for (const Glattfall& f : faelle) {
    SCOPED_TRACE(f.formel);
    const Ergebnis quadratur = Integral(f.formel, f.a, f.b);
    ASSERT_TRUE(quadratur.Bestimmt());
    EXPECT_NEAR(*quadratur.wert, f.integral, 1e-12 * std::abs(f.integral));
    for (const int n : {8, 12, 20, 25}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << " and " << 2 * n);
      const double grob = *Zerlegen(f.formel, f.a, f.b, n).fassregel.wert - f.integral;
      const double fein = *Zerlegen(f.formel, f.a, f.b, 2 * n).fassregel.wert - f.integral;
      EXPECT_NEAR(std::log2(grob / fein), 4.0, 0.1);
    }
  }
}

// The parabola of each subinterval passes through its three nodes, and its
// integral over the subinterval is that subinterval's share of R.
TEST_F(Regeln, Parabolas) {
  for (const auto& [a, b] : {std::pair{-1.0, 2.5}, std::pair{3.0, 0.25}}) {
    const Zerlegung z = Zerlegen("EHOCH(X)*SIN(3*X)", a, b, 5);
    double summe = 0.0;
    for (const Teilintervall& t : z.teile) {
      ASSERT_TRUE(t.parabel.has_value());
      const Parabelstueck& p = *t.parabel;
      EXPECT_NEAR(p.Wert(t.links.x), t.links.y, 1e-13);
      EXPECT_NEAR(p.Wert(t.mitte.x), t.mitte.y, 1e-13);
      EXPECT_NEAR(p.Wert(t.rechts.x), t.rechts.y, 1e-13);
      EXPECT_EQ(p.links, t.links.x);
      EXPECT_EQ(p.rechts, t.rechts.x);
      const double w = (p.rechts - p.links) / 2.0;
      summe += 2.0 * w * p.ym + 2.0 / 3.0 * p.kruemmung * w * w * w;
    }
    EXPECT_NEAR(summe, *z.fassregel.wert, 1e-13);
  }
}

TEST_F(Regeln, TheParabolaIsTheQuadraticFunction) {
  const Zerlegung z = Zerlegen("2*X^2-3*X+1", -1.0, 3.0, 2);
  for (const Teilintervall& t : z.teile) {
    ASSERT_TRUE(t.parabel.has_value());
    for (const double x : {-2.0, 0.3, 1.7, 4.0}) {
      EXPECT_NEAR(t.parabel->Wert(x), 2.0 * x * x - 3.0 * x + 1.0, 1e-12);
    }
  }
}

TEST_F(Regeln, NoParabolaWithoutValidNodes) {
  const Zerlegung z = Zerlegen("WURZEL(X)", -1.0, 1.0, 2);
  EXPECT_FALSE(z.teile[0].parabel.has_value());  // f(-1) and f(-0,5) fail
  EXPECT_TRUE(z.teile[1].parabel.has_value());
  EXPECT_FALSE(Zerlegen("X", 2.0, 2.0, 1).teile[0].parabel.has_value());
}

TEST_F(Regeln, ErrorInPercent) {
  EXPECT_NEAR(*FehlerInProzent(Ergebnis::Wert(2.2), Ergebnis::Wert(2.0)), 10.0, 1e-12);
  EXPECT_NEAR(*FehlerInProzent(Ergebnis::Wert(-1.5), Ergebnis::Wert(-2.0)), -25.0, 1e-12);
  EXPECT_FALSE(FehlerInProzent(Ergebnis::Wert(1.0), Ergebnis::Wert(0.0)));
  EXPECT_FALSE(FehlerInProzent(Ergebnis::Unbestimmt(Ursache::Status), Ergebnis::Wert(2.0)));
  EXPECT_FALSE(FehlerInProzent(Ergebnis::Wert(1.0), Ergebnis::Unbestimmt(Ursache::Grenzwert)));
  EXPECT_FALSE(FehlerInProzent(Ergebnis::Wert(1e300), Ergebnis::Wert(1e-300)));
  // Below the integral's accuracy there is no error to show; just above, there is.
  EXPECT_EQ(*FehlerInProzent(Ergebnis::Wert(1.0), Ergebnis::Wert(0.99999999999894)), 0.0);
  EXPECT_EQ(*FehlerInProzent(Ergebnis::Wert(-3.0), Ergebnis::Wert(-3.0000000001)), 0.0);
  EXPECT_NEAR(*FehlerInProzent(Ergebnis::Wert(1.000000001), Ergebnis::Wert(1.0)), 1e-7, 1e-13);
}

}  // namespace
}  // namespace lumora::numerik::test
