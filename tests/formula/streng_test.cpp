// SPDX-License-Identifier: GPL-3.0-or-later
// The strict mode of the interpreter: the whole text read, no caps below the
// double range, undefined is undefined; and contexts of their own evaluating
// on several threads at once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "formula/formula.h"

namespace lumora::formula::test {
namespace {

struct StrengerFall {
  std::string formel;
  double x;
  double wert;
  Status status;
  double tol = 1e-13;
};

void PruefeStreng(const std::vector<StrengerFall>& faelle) {
  Auswertungskontext k;
  k.modus = Modus::Streng;
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "'" << f.formel << "' at X = " << f.x);
    const double v = Funktionswert(k, f.formel, f.x);
    EXPECT_NEAR(v, f.wert, f.tol * std::max(1.0, std::abs(f.wert)));
    EXPECT_EQ(static_cast<int>(k.status()), static_cast<int>(f.status));
  }
}

constexpr auto ok = Status::Keiner;
constexpr auto syntax = Status::Syntax;
constexpr auto definition = Status::Definition;
constexpr auto ueberlauf = Status::Ueberlauf;

// Texts the lenient language reads silently as something else.
TEST(Streng, ReadsTheWholeText) {
  // clang-format off
  PruefeStreng({
      {"2X", 3, 0, syntax},         // leniently 2
      {"X+", 3, 0, syntax},         // leniently 3
      {"X*", 3, 0, syntax},
      {"(X", 3, 0, syntax},         // closed by the end
      {"SIN(X", 0, 0, syntax},
      {"X)+1", 3, 0, syntax},       // leniently X
      {"SIN(X))", 0, 0, syntax},
      {"(2+3]", 0, 0, syntax},      // any closer closes leniently
      {"|X)", 0, 0, syntax},
      {"S(3)", 0, 0, syntax},       // SQR by substring leniently
      {"SIN", 0, 0, syntax},
      {"K9", 0, 0, syntax},
      {"KX", 0, 0, syntax},
      {"1.2.3", 0, 0, syntax},
      {".", 0, 0, syntax},
      {"1 000", 0, 0, syntax},      // 1000 leniently
      {"S IN(X)", 0, 0, syntax},
      {"sin(X)", 0, 0, syntax},
      {"2+3", 0, 5, ok},
      {"2 + 3 * X", 2, 8, ok},      // blanks between tokens are fine
      {"(X)", 3, 3, ok},
      {"[X]+|X|", -2.5, -3 + 2.5, ok},
      {"K0", 0, 2.506628274631, ok},
      {"P", 0, 0, ok},
      {"X;4", 1, 1, ok},
      {"LOG(8;2)", 0, 3, ok},
      {"5.", 0, 5, ok},
      {"-X^2", 3, -9, ok},
  });
  // clang-format on
}

TEST(Streng, ComputesWithoutCaps) {
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  PruefeStreng({
      // 0 to a negative power is undefined; leniently 0 with status 0
      {"0^(-1)", 0, 0, definition},
      {"X^(-0.5)", 0, 0, definition},
      {"0\\(-2)", 0, 0, definition},
      {"0^2", 0, 0, ok},
      // EXP is not clamped, the cap is the double range, symmetric
      {"EXP(X)", 25, std::exp(25.0), ok},
      {"-EXP(X)", 25, -std::exp(25.0), ok},
      {"EXP(X)", 709, std::exp(709.0), ok},
      {"EXP(X)", 710, 0, ueberlauf},
      {"-EXP(X)", 710, 0, ueberlauf},
      {"EHOCH(X)", 1000, 0, ueberlauf},
      {"1/EXP(X)", 1000, 0, ueberlauf},  // not a silent 0
      {"EXP(X)-EXP(X)", 1000, 0, ueberlauf},
      {"EXP(X)", -800, 0, ok},
      {"X^2", 1e6, 1e12, ok},
      {"X*X", -1e6, 1e12, ok},
      {"1/X", 1e-12, 1e12, ok},
      {"X^10", 100, 1e20, ok},
      {"X^1000", 2, std::pow(2.0, 1000), ok},
      {"X^1100", 2, 0, ueberlauf},
      {"10^(-7)", 0, 1e-7, ok},         // leniently status 2
      {"X^2.5", 1000, std::pow(1000.0, 2.5), ok},
      {"(-2)^31", 0, -2147483648.0, ok},
      {"SQR(X)", 1e10, 1e20, ok},
      {"SINH(X)", 60, std::sinh(60.0), ok},
      {"COSH(X)", -60, std::cosh(60.0), ok},
      {"TANH(X)", 60, 1, ok},
      {"COTH(X)", 60, 1, ok},
      {"COTH(0)", 0, 0, definition},
      {"FRAC(X)", 1e12 + 0.5, 0.5, ok},
      {"WP(X;0.01)", 2, std::pow(2.0, 100), ok},
      {"EXPP(X;10)", 60, 1e60, ok, 1e-12},
      {"GAUSS(X)", 60, 0, ok},
      {"5~2", 0, 10, ok},
      {"X", inf, 0, ueberlauf},
      {"X", std::nan(""), 0, definition},
      {"1/0", 0, 0, definition},
      {"LN(0)", 0, 0, definition},
      {"COT(0)", 0, 0, definition},     // leniently 0 with status 0
      {"TAN(0)", 0, 0, ok},
  });
  // clang-format on
}

// Jump functions are ordinary functions; nothing lowers an earlier status.
TEST(Streng, StepFunctionsAndStatus) {
  Auswertungskontext k;
  k.modus = Modus::Streng;
  k.Formel1 = "X+1";
  // clang-format off
  PruefeStreng({
      {"INT(X)", 2.5, 2, ok},
      {"INT(X)^2", 2.5, 4, ok},        // leniently 0 with status 2
      {"HEAVISIDE(X)", -1, 0, ok},
      {"[X]", -2, -3, ok},
      {"SGN(LN(0))", 0, 0, definition},  // leniently status 0
      {"LN(0)+BESSJ0(1)", 0, 0, definition},
  });
  // clang-format on
  EXPECT_EQ(Funktionswert(k, "LN(0)+F1(X)", 1), 0);
  EXPECT_EQ(k.status(), Status::Definition);
  EXPECT_EQ(Funktionswert(k, "F1(X)*2", 1), 4);
  EXPECT_EQ(k.status(), Status::Keiner);
  k.Formel2 = "X)";
  EXPECT_EQ(Funktionswert(k, "F2(X)", 1), 0);
  EXPECT_EQ(k.status(), Status::Syntax);
}

// The lenient mode of the same context type is the language as it was.
TEST(Streng, LenientStaysAsItWas) {
  Auswertungskontext k;
  EXPECT_EQ(k.modus, Modus::Nachsichtig);
  EXPECT_EQ(Funktionswert(k, "2X", 3), 2);
  EXPECT_EQ(k.status(), Status::Keiner);
  EXPECT_EQ(Funktionswert(k, "0^(-1)", 0), 0);
  EXPECT_EQ(k.status(), Status::Keiner);
  EXPECT_EQ(Funktionswert(k, "EXP(X)", 25), Grenzwert);
  EXPECT_EQ(k.status(), Status::Ueberlauf);
  EXPECT_EQ(Funktionswert(k, "INT(X)", 2.5), 2);
  EXPECT_EQ(k.status(), Status::Bereich);
}

// A context is the whole state: two contexts do not see each other's P,
// slots, random numbers or status, and the default context is untouched.
TEST(Kontext, ContextsAreSeparate) {
  FormelZuruecksetzen();
  Auswertungskontext a;
  Auswertungskontext b;
  Funktionswert(a, "X;7", 1);
  EXPECT_EQ(a.ParameterP, 7);
  EXPECT_EQ(b.ParameterP, 0);
  EXPECT_EQ(ParameterP, 0);
  a.Formel1 = "X*10";
  EXPECT_EQ(Funktionswert(a, "F1(2)", 0), 20);
  EXPECT_EQ(Funktionswert(b, "F1(2)", 0), 0);
  EXPECT_EQ(b.status(), Status::Syntax);
  EXPECT_EQ(a.status(), Status::Keiner);
  const double erste = Funktionswert(a, "MCARLO(1000)", 0);
  EXPECT_EQ(Funktionswert(b, "MCARLO(1000)", 0), erste);  // each generator starts at 0
  EXPECT_EQ(Funktionswert("MCARLO(1000)", 0), erste);
  a.modus = Modus::Streng;
  a.Zuruecksetzen();
  EXPECT_EQ(a.ParameterP, 0);
  EXPECT_EQ(a.Formel1, "");
  EXPECT_EQ(a.modus, Modus::Streng);  // the mode stays
  FormelZuruecksetzen();
}

// Formulas touching every piece of state an evaluation has: P through ";",
// the slots, MCARLO's generator, the work counter, both modes.
const std::vector<std::string>& Parallelformeln() {
  static const std::vector<std::string> formeln = {
      "0,5*X^2-1,25*X+3", "SIN(X)*EXP(X)+GAMMA(X+5)",   "LOG(X+3;2)+P", "F1(X)+F2(X;3)",
      "MCARLO(100)+X",    "EULERPHI(X*100+1000)+SI(X)", "1/X+INT(X)^2", "AI(X)+SN(X)+BESSJ0(X)",
      "X^900+2~X",
  };
  return formeln;
}

std::vector<double> Reihe(Modus modus) {
  Auswertungskontext k;
  k.modus = modus;
  k.Formel1 = "X^2-1";
  k.Formel2 = "P*X+F1(X)";
  k.ParameterQ = 0.5;
  std::vector<double> werte;
  for (const auto& f : Parallelformeln()) {
    for (double x = -3; x <= 3; x += 0.125) {
      werte.push_back(Funktionswert(k, f, x));
      werte.push_back(k.FormelFehler);
      werte.push_back(static_cast<double>(k.Arbeitsaufwand()));
    }
  }
  return werte;
}

TEST(Kontext, ParallelEvaluationEqualsTheSerialOne) {
  const std::vector<double> nachsichtig = Reihe(Modus::Nachsichtig);
  const std::vector<double> streng = Reihe(Modus::Streng);
  ASSERT_NE(nachsichtig, streng);
  constexpr int Faeden = 6;
  std::vector<std::vector<double>> ergebnisse(Faeden);
  {
    std::vector<std::jthread> faeden;
    faeden.reserve(Faeden);
    for (int i = 0; i < Faeden; ++i) {
      faeden.emplace_back([&ergebnisse, i] {
        for (int runde = 0; runde < 5; ++runde) {
          ergebnisse[static_cast<std::size_t>(i)] = Reihe(i % 2 == 0 ? Modus::Nachsichtig : Modus::Streng);
        }
      });
    }
  }
  for (int i = 0; i < Faeden; ++i) {
    EXPECT_EQ(ergebnisse[static_cast<std::size_t>(i)], i % 2 == 0 ? nachsichtig : streng) << "thread " << i;
  }
}

}  // namespace
}  // namespace lumora::formula::test
