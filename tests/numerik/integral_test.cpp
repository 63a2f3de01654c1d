// SPDX-License-Identifier: GPL-3.0-or-later
// The integral against closed forms, its sign, and the cases that must give
// no number at all.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "numerik/integral.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Integralwerte : public Numerik {};

struct Fall {
  std::string formel;
  double a;
  double b;
  double integral;
  double toleranz;  // relative, absolute for an integral of 0
  const char* quelle;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
  return os << "'" << f.formel << "' from " << f.a << " to " << f.b << ", source: " << f.quelle;
}

void Pruefe(const Fall& f) {
  SCOPED_TRACE(testing::Message() << f);
  const Ergebnis e = Integral(f.formel, f.a, f.b);
  ASSERT_TRUE(e.Bestimmt()) << "reason " << e.ursache << " at " << e.stelle;
  const double grenze = f.integral == 0.0 ? f.toleranz : f.toleranz * std::abs(f.integral);
  EXPECT_NEAR(*e.wert, f.integral, grenze);
}

// Smooth functions: at least 10 significant digits.
TEST_F(Integralwerte, SmoothFunctions) {
  const double e = std::exp(1.0);
  const Fall faelle[] = {
      {"5", -1.0, 3.0, 20.0, 1e-12, "constant"},
      {"X^3-2*X+1,5", -1.0, 2.0, 15.0 / 4.0 - 3.0 + 4.5, 1e-12, "x⁴/4 - x² + 1,5x"},
      {"0,25*X^3+X^2", 0.5, 4.75, 0.0625 * (std::pow(4.75, 4) - 0.0625) + (std::pow(4.75, 3) - 0.125) / 3.0,
       1e-12, "x⁴/16 + x³/3"},
      {"SIN(X)", 0.0, Pi, 2.0, 1e-12, "1 - cos π"},
      {"SIN(X)", 0.0, 1.0, 1.0 - std::cos(1.0), 1e-12, "1 - cos 1"},
      {"EHOCH(X)", 0.0, 1.0, e - 1.0, 1e-12, "e - 1"},
      {"EHOCH(X)", -3.0, 2.5, std::exp(2.5) - std::exp(-3.0), 1e-12, "e^b - e^a"},
      {"1/(1+X^2)", -1.0, 2.0, std::atan(2.0) + Pi / 4.0, 1e-12, "arctan"},
      {"1/(1+X^2)", -20.0, 20.0, 2.0 * std::atan(20.0), 1e-12, "arctan, a narrow peak"},
      {"SIN(X)+2", -4.0, 4.0, 16.0, 1e-12, "odd part cancels"},
      {"SIN(100*X)", 0.0, 4.0, (1.0 - std::cos(400.0)) / 100.0, 1e-10, "64 periods"},
      {"GAUSS(X)", -5.0, 5.0, std::erf(5.0 / std::sqrt(2.0)), 1e-10,
       "normal density with the language's constant 2,506628274631"},
  };
  for (const Fall& f : faelle) {
    Pruefe(f);
  }
}

// End points where f or its derivative is singular; √x still to 10 digits.
// Near 1/√x the interpreter's cap (10¹⁰ below x = 10⁻²⁰) and its power guard
// (x^-0,5 gives status 2 below x = e^-32) decide how many digits there can be.
TEST_F(Integralwerte, SingularEnds) {
  const Fall faelle[] = {
      {"WURZEL(X)", 0.0, 2.0, 2.0 / 3.0 * std::pow(2.0, 1.5), 1e-10, "2/3 b^(3/2)"},
      {"WURZEL(X)", 0.0, 0.5, 2.0 / 3.0 * std::pow(0.5, 1.5), 1e-10, "2/3 b^(3/2)"},
      {"WURZEL(1-X^2)", -1.0, 1.0, Pi / 2.0, 1e-10, "half the unit disc"},
      {"LN(X)", 0.0, 1.0, -1.0, 1e-10, "x ln x - x"},
      {"1/WURZEL(X)", 0.0, 1.0, 2.0, 1e-9, "2√x, cut at the cap"},
      {"1/WURZEL(X)", 1.0, 0.0, -2.0, 1e-9, "backwards"},
      {"1/WURZEL(X-1)", 1.0, 2.0, 2.0, 1e-7, "2√(x-1); x - 1 cannot go below 2e-16"},
      {"X^(-0,5)", 0.0, 1.0, 2.0, 1e-6, "2√x, cut by the power guard"},
  };
  for (const Fall& f : faelle) {
    Pruefe(f);
  }
}

// Kinks and jumps, found by bisection: FRAC has jumps that lie nearly
// mirrored in a panel, where the symmetric rules agree on a wrong value.
TEST_F(Integralwerte, KinksAndJumps) {
  const Fall faelle[] = {
      {"ABS(X-0,3)", 0.0, 1.0, 0.29, 1e-10, "0,3²/2 + 0,7²/2"},
      {"SGN(X-0,3)", 0.0, 1.0, 0.4, 1e-10, "0,7 - 0,3"},
      {"FRAC(X)", -3.3, 2.9, -0.14, 1e-10, "-0,045 - 3·0,5 + 2·0,5 + 0,405"},
      {"[X]", 0.5, 3.25, 0.5 * 0.0 + 1.0 + 2.0 + 0.25 * 3.0, 1e-10, "floor bracket steps"},
  };
  for (const Fall& f : faelle) {
    Pruefe(f);
  }
}

// Points inside [a, b] where f has no value but the integral exists: a gap
// that f could close (sin x / x at 0), singularities that can be integrated.
// Each side of such a point is a singular end; so are points between the
// nodes (0,3) and several at once.
TEST_F(Integralwerte, GapsAndSingularitiesInside) {
  constexpr double Si1 = 0.9460830703671830;  // ∫ sin t / t from 0 to 1
  constexpr double Si2 = 1.6054129768026948;  // ... to 2
  const double w2 = std::sqrt(2.0);
  const Fall faelle[] = {
      {"SIN(X)/X", -1.0, 1.0, 2.0 * Si1, 1e-10, "2 Si(1), 0/0 at the middle node"},
      {"SIN(X)/X", -1.0, 2.0, Si1 + Si2, 1e-10, "Si(1) + Si(2)"},
      {"SIN(X)/X", 1.0, -1.0, -2.0 * Si1, 1e-10, "backwards"},
      {"1/WURZEL(ABS(X))", -1.0, 1.0, 4.0, 1e-8, "2√|x| on each side"},
      {"1/WURZEL(ABS(X))", -1.0, 2.0, 2.0 + 2.0 * w2, 1e-8, "2 + 2√2"},
      {"1/WURZEL(ABS(X-0,3))", 0.0, 1.0, 2.0 * std::sqrt(0.3) + 2.0 * std::sqrt(0.7), 1e-7,
       "between the nodes"},
      {"1/WURZEL(ABS(X))+1/WURZEL(ABS(X-1))", -1.0, 2.0, 4.0 + 4.0 * w2, 1e-7, "two singular points"},
      {"LN(ABS(X))", -1.0, 1.0, -2.0, 1e-9, "x ln|x| - x"},
      {"LN(ABS(X))", -1.0, 2.0, 2.0 * std::log(2.0) - 3.0, 1e-9, "-1 + 2 ln 2 - 2"},
  };
  for (const Fall& f : faelle) {
    Pruefe(f);
  }
}

// A pole inside or at an end of [a, b]: no number, and the reason says where.
TEST_F(Integralwerte, PolesAreFound) {
  struct Polfall {
    const char* formel;
    double a;
    double b;
    double stelle;
  };
  const Polfall faelle[] = {
      {"1/X", -1.0, 2.0, 0.0},        {"1/X", -1.0, 1.0, 0.0},        {"1/X^2", -1.0, 1.0, 0.0},
      {"1/ABS(X)", -2.0, 0.5, 0.0},   {"1/(X-0,3)", 0.0, 1.0, 0.3},   {"1/X", 0.0, 1.0, 0.0},
      {"1/X", 1.0, 0.0, 0.0},         {"TAN(X)", 0.0, 2.0, Pi / 2.0}, {"1/(X-2)^2", 0.0, 2.0, 2.0},
      {"SIN(X)/X^2", -1.0, 1.0, 0.0},
  };
  for (const Polfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.formel << " on [" << f.a << ", " << f.b << "]");
    const Ergebnis e = Integral(f.formel, f.a, f.b);
    EXPECT_FALSE(e.Bestimmt());
    EXPECT_EQ(e.ursache, Ursache::Pol);
    // As near as the cap lets the nodes come: |x - 2|^-2 reaches it 1e-5 away.
    EXPECT_NEAR(e.stelle, f.stelle, 1e-4);
  }
}

// Values beyond the lenient language's caps and guards: no cap below the
// double range, EXP unclamped, powers of any size, jump functions.
TEST_F(Integralwerte, NoCapsAndNoClamps) {
  const Fall faelle[] = {
      {"EXP(X)", 0.0, 25.0, std::expm1(25.0), 1e-12, "e^25 - 1"},
      {"0-EXP(X)", 0.0, 25.0, -std::expm1(25.0), 1e-12, "the negative alike"},
      {"X^2", -1e6, 1e6, 2e18 / 3, 1e-12, "2·10^18/3"},
      {"1/X", 1e-12, 1.0, 12 * std::log(10.0), 1e-9, "ln 10^12"},
      {"X^(-0,9)", 0.0, 1.0, 10.0, 1e-6, "x^0,1/0,1"},
      {"INT(X)", 0.0, 2.5, 2.0, 1e-10, "steps 0, 1 and half of 2"},
      {"HEAVISIDE(X)", -1.0, 1.0, 1.0, 1e-10, "a unit step"},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// Failures that are no pole keep their own reason: a gap of the domain, a
// jump, noise, fast oscillation, a logarithm outside its domain.
TEST_F(Integralwerte, NoPole) {
  for (const auto& [formel, a, b] :
       {std::tuple{"LN(X)", -1.0, 1.0}, std::tuple{"WURZEL(X^2-0,0001)", -1.0, 2.0},
        std::tuple{"MCARLO(0)", 0.0, 1.0}, std::tuple{"SIN(1000*X)", 0.0, 4.0},
        std::tuple{"2X+1", 0.0, 1.0}}) {
    SCOPED_TRACE(formel);
    const Ergebnis e = Integral(formel, a, b);
    EXPECT_FALSE(e.Bestimmt());
    EXPECT_NE(e.ursache, Ursache::Pol);
  }
}

// Far more failing points than pieces: the integral gives up within its
// work bound instead of splitting on and on.
TEST_F(Integralwerte, ManySingularitiesStayBounded) {
  const Ergebnis e = Integral("1/WURZEL(ABS(SIN(40*X)))", -4.0, 4.0);
  EXPECT_FALSE(e.Bestimmt());
}

// Bounds a few subnormals apart: the search for a pole shrinks its distance
// to nothing and must still end (the fuzzer found it spinning).
TEST_F(Integralwerte, SubnormalIntervalsEnd) {
  const double d = std::numeric_limits<double>::denorm_min();
  for (const auto& [formel, a, b] :
       {std::tuple{"0/X", 4 * d, d}, std::tuple{"1/X", -3 * d, 5 * d}, std::tuple{"LN(X)", d, 2 * d}}) {
    SCOPED_TRACE(formel);
    const Ergebnis e = Integral(formel, a, b);
    if (e.Bestimmt()) {
      EXPECT_TRUE(std::isfinite(*e.wert));
    }
  }
}

TEST_F(Integralwerte, BackwardsIsNegative) {
  for (const char* formel : {"SIN(X)", "EHOCH(X)*X", "1/(1+X^2)", "X^3-2*X"}) {
    SCOPED_TRACE(formel);
    const Ergebnis vor = Integral(formel, -1.0, 3.0);
    const Ergebnis rueck = Integral(formel, 3.0, -1.0);
    ASSERT_TRUE(vor.Bestimmt());
    ASSERT_TRUE(rueck.Bestimmt());
    EXPECT_EQ(*rueck.wert, -*vor.wert);
  }
}

// An integral that cancels to nothing is 0, not the rounding noise of its
// sums, so no error in percent is shown for it.
TEST_F(Integralwerte, ZeroIsZero) {
  for (const auto& [formel, a, b] :
       {std::tuple{"SIN(X)", 0.0, 2.0 * Pi}, std::tuple{"X", -1.0, 1.0}, std::tuple{"X^3", -2.5, 2.5},
        std::tuple{"SIN(100*X)", -4.0, 4.0}, std::tuple{"EHOCH(X)", 1.5, 1.5}}) {
    SCOPED_TRACE(formel);
    const Ergebnis e = Integral(formel, a, b);
    ASSERT_TRUE(e.Bestimmt());
    EXPECT_EQ(*e.wert, 0.0);
  }
}

// The example of the window: rule, integral and error for sin over [0, π].
TEST_F(Integralwerte, TheSineExample) {
  const Ergebnis i = Integral("SIN(X)", 0.0, 3.141592653589793);
  ASSERT_TRUE(i.Bestimmt());
  EXPECT_NEAR(*i.wert, 2.0, 1e-14);
  const auto fehler = FehlerInProzent(Ergebnis::Wert(2.0 * Pi / 3.0), i);
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NEAR(*fehler, 4.7198, 5e-5);
}

struct Unbestimmbar {
  std::string formel;
  double a;
  double b;
  std::vector<Ursache> ursachen;  // any of these
  const char* warum;
};

TEST_F(Integralwerte, NotDeterminable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double unendlich = std::numeric_limits<double>::infinity();
  std::string lang;
  for (int i = 0; i < 400; ++i) {
    lang += "X^900+";
  }
  lang += "1";
  const Unbestimmbar faelle[] = {
      {"1/X", -1.0, 1.0, {Ursache::Pol}, "pole at the midpoint"},
      {"1/X", -1.0, 2.0, {Ursache::Pol}, "pole off the middle"},
      {"1/(X-0,3)", 0.0, 1.0, {Ursache::Pol}, "pole between nodes"},
      {"1/X", 0.0, 1.0, {Ursache::Pol}, "ln diverges at 0"},
      {"1/X^2", 0.0, 1.0, {Ursache::Pol}, "pole at an end"},
      {"TAN(X)", 0.0, Pi / 2.0, {Ursache::Pol}, "tan at π/2"},
      {"LN(X)", -1.0, 1.0, {Ursache::Status}, "outside the domain"},
      {"WURZEL(X^2-0,0001)", -1.0, 2.0, {Ursache::Status}, "a gap inside"},
      {"2X+1", 0.0, 1.0, {Ursache::Status}, "syntax fault"},
      {"MCARLO(0)", 0.0, 1.0, {Ursache::KeineKonvergenz, Ursache::Aufwand}, "noise"},
      {"SIN(1000*X)", 0.0, 4.0, {Ursache::KeineKonvergenz, Ursache::Aufwand}, "640 periods"},
      {lang, 0.0, 1.0, {Ursache::Aufwand}, "each node costs about a millisecond"},
      {"X", nan, 1.0, {Ursache::Eingabe}, "a is no number"},
      {"X", 0.0, unendlich, {Ursache::Eingabe}, "b infinite"},
      {"X", -1e308, 1e308, {Ursache::Eingabe}, "b - a beyond the double range"},
      {"0-X^2",
       1e160,
       2e160,
       {Ursache::Grenzwert, Ursache::Status},
       "negative values beyond the double range"},
      {"1000000000", -1e300, 1e300, {Ursache::Ueberlauf}, "an integral beyond the double range"},
  };
  for (const Unbestimmbar& f : faelle) {
    SCOPED_TRACE(testing::Message() << "'" << f.formel.substr(0, 30) << "' from " << f.a << " to " << f.b
                                    << ": " << f.warum);
    const Ergebnis e = Integral(f.formel, f.a, f.b);
    EXPECT_FALSE(e.Bestimmt());
    EXPECT_NE(std::find(f.ursachen.begin(), f.ursachen.end(), e.ursache), f.ursachen.end())
        << "reason " << e.ursache;
  }
}

// A failing node reports where it is and what the interpreter said there.
TEST_F(Integralwerte, PlaceAndStatus) {
  // A pole is placed as near as the interpreter's cap lets the nodes come.
  const Ergebnis pol = Integral("1/X", -1.0, 1.0);
  EXPECT_EQ(pol.ursache, Ursache::Pol);
  EXPECT_NEAR(pol.stelle, 0.0, 1e-9);
  const Ergebnis syntax = Integral("2X+1", 0.0, 1.0);
  EXPECT_EQ(syntax.ursache, Ursache::Status);
  EXPECT_EQ(syntax.status, 1);
  const Ergebnis ln = Integral("LN(X)", -1.0, 1.0);
  EXPECT_LE(ln.stelle, 0.0);
  EXPECT_EQ(ln.status, 2);
}

}  // namespace
}  // namespace lumora::numerik::test
