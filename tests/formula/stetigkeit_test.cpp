// SPDX-License-Identifier: GPL-3.0-or-later
// Continuity shown from the formula alone: what it may claim, what it must
// leave open, and that no claim is ever wrong about a value (random formulas
// of the functions it knows and of the ones it must refuse, each claim
// checked by evaluating at many places).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formula/formula.h"
#include "formula/stetigkeit.h"

namespace lumora::formula::test {
namespace {

// A formula read in strict mode, the ends a and b of the interval (in either order, as the second
// SIN case shows), whether continuity must be claimed, and a reason that is printed on failure.
struct Stetigkeitsfall {
  const char* formel;
  double a;
  double b;
  bool stetig;
  const char* warum;
};

// false means "not claimed", not "not continuous". "X^65", "X^0,5" on [1; 2] and "FRAC(X)" on
// [0,1; 0,2] are continuous there, but a claim comes only where the proof is certain. EXP up to
// 800 is refused because e^800 lies beyond the largest double, which is about e^709.8.
TEST(Stetigkeit, ClaimsOnlyWhatIsCertain) {
  const Stetigkeitsfall faelle[] = {
      {"SIN(X)", -1000, 1000, true, "bounded everywhere"},
      {"SIN(X)", 1e5, -1e5, true, "either order"},
      {"X^2+1", -4, 4, true, "a polynomial"},
      {"-X^3+2*X-1/2", -1e6, 1e6, true, "a polynomial far out"},
      {"X\xB7"
       "X",
       -3, 3, true, "the middle dot multiplies"},
      {"EHOCH(X)", 0, 10, true, "EXP well inside the range"},
      {"EXP(X)", 0, 800, false, "EXP beyond the double range"},
      {"SINH(X)+COSH(X)", -5, 5, true, "hyperbolic functions"},
      {"COSH(X)", -1000, 1000, false, "COSH beyond the double range"},
      {"1/X", 1, 2, true, "a divisor away from 0"},
      {"1/X", -4, 4, false, "a pole"},
      {"1/(X-0,3)", 0.31, 1, true, "just past the pole"},
      {"1/(1+X^2)", -1e3, 1e3, true, "a divisor never 0"},
      {"SIN(X)/X", -4, 4, false, "0/0 at 0"},
      {"WURZEL(X)", 1, 4, true, "a root of positive values"},
      {"WURZEL(X)", -1, 1, false, "a root of negative values"},
      {"WURZEL(X^2-0,0001)", -1, 1, false, "a gap inside"},
      {"LN(X)", 0.5, 2, true, "a logarithm of positive values"},
      {"LN(X)", 0, 2, false, "the logarithm of 0"},
      {"ABS(X-1)+|X|", -3, 3, true, "absolute values"},
      {"ARCTAN(1000000*X)", -1, 1, true, "steep but continuous"},
      {"TANH(X)*SQR(X)", -2, 2, true, "TANH and SQR"},
      {"SINW(X)+COSW(X)", -720, 720, true, "degrees"},
      {"X^64", -2, 2, true, "the highest natural power"},
      {"X^65", -2, 2, false, "a higher power is not claimed"},
      {"X^0,5", 1, 2, false, "a general power"},
      {"2^X", 0, 1, false, "a power of X"},
      {"X^2^3", -2, 2, true, "powers of powers"},
      {"[X]", -4, 4, false, "the whole part jumps"},
      {"SGN(X)", -4, 4, false, "SGN jumps"},
      {"FRAC(X)", 0.1, 0.2, false, "FRAC is not claimed anywhere"},
      {"TAN(X)", -1, 1, false, "TAN has poles"},
      {"X%3", -4, 4, false, "the remainder jumps"},
      {"X*P", -1, 1, false, "a parameter"},
      {"X;2", -1, 1, false, "setting P"},
      {"F1(X)", -1, 1, false, "a slot"},
      {"sin(X)", -1, 1, false, "a syntax fault"},
      {"2X", -1, 1, false, "a syntax fault of the strict mode"},
      {"SIN(X)", -1e301, 0, false, "an interval beyond every bound"},
  };
  for (const Stetigkeitsfall& f : faelle) {
    // Prints the formula, the interval and the reason, so that the failing row is clear.
    SCOPED_TRACE(testing::Message() << f.formel << " on [" << f.a << "; " << f.b << "]: " << f.warum);
    EXPECT_EQ(StetigAuf(VorbereiteteFormel(f.formel, Modus::Streng), f.a, f.b), f.stetig);
  }
}

TEST(Stetigkeit, TheLenientModeIsNeverClaimed) {
  // The lenient mode and an empty formula are never claimed, even for a function that is plainly
  // continuous.
  EXPECT_FALSE(StetigAuf(VorbereiteteFormel("SIN(X)", Modus::Nachsichtig), -1, 1));
  EXPECT_FALSE(StetigAuf(VorbereiteteFormel("", Modus::Streng), -1, 1));
}

// Random formulas from the functions the proof knows, mixed with ones it
// must refuse and with divisions and roots that fail somewhere.
class Bausteine {
 public:
  // A fixed seed gives the same formulas on every run, so a failure can be reproduced.
  explicit Bausteine(std::uint32_t saat) : zufall_(saat) {}

  // A term followed by zero to two more, each joined by a randomly chosen operator. Zahl(3) is 0,
  // 1 or 2.
  std::string Ausdruck(int tiefe) {
    static const char* const Operatoren[] = {"+", "-", "*", "/", "&", "<", ">"};
    std::string text = Glied(tiefe);
    for (int i = Zahl(3); i > 0; --i)
      text += std::string(Operatoren[Zahl(std::size(Operatoren))]) + Glied(tiefe);
    return text;
  }

 private:
  // A uniform integer from 0 to n-1, so n must be at least 1.
  int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

  // Kind 0 or 1 gives a plain value, X in 2 of 7 draws. Kind 2 gives a bracketed power with an
  // exponent from 0 to 5, kind 3 a negated bracket, and kind 4 a function call. The list mixes
  // functions the proof knows with ones it must refuse (SGN, TAN, FRAC, INT).
  std::string Glied(int tiefe) {
    static const char* const Funktionen[] = {"SIN", "COS",  "EXP",  "LN",   "WURZEL", "ABS",
                                             "SQR", "SINH", "COSH", "TANH", "ARCTAN", "SGN",
                                             "TAN", "FRAC", "SINW", "INT"};
    static const char* const Einfache[] = {"X", "X", "2", "0,5", "3", "10", "0,001"};
    // Beyond depth 3 only plain values are drawn, which bounds the recursion.
    const int art = tiefe > 3 ? 0 : Zahl(5);
    if (art <= 1) return Einfache[Zahl(std::size(Einfache))];
    if (art == 2) return "(" + Ausdruck(tiefe + 1) + ")^" + std::to_string(Zahl(6));
    if (art == 3) return "-(" + Ausdruck(tiefe + 1) + ")";
    return std::string(Funktionen[Zahl(std::size(Funktionen))]) + "(" + Ausdruck(tiefe + 1) + ")";
  }

  std::mt19937 zufall_;
};

TEST(Stetigkeit, EveryClaimHoldsAtEveryPlaceTried) {
  Bausteine bausteine(20261218);
  Auswertungskontext k;
  k.modus = Modus::Streng;
  // The narrow last interval, [1; 1,001], tests claims close to a single point.
  const double intervalle[][2] = {{-4, 4}, {0.5, 3}, {-1000, 1000}, {1, 1.001}};
  // Counts the claims, so that the test cannot pass by claiming nothing at all.
  int behauptet = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string formel = bausteine.Ausdruck(0);
    const VorbereiteteFormel vorbereitet(formel, Modus::Streng);
    for (const auto& intervall : intervalle) {
      if (!StetigAuf(vorbereitet, intervall[0], intervall[1])) continue;
      ++behauptet;
      constexpr int Stellen = 400;
      for (int j = 0; j <= Stellen; ++j) {
        // Takes 401 evenly spaced places. j = 0 and j = 400 give both ends exactly.
        const double x = std::lerp(intervall[0], intervall[1], static_cast<double>(j) / Stellen);
        const double y = Funktionswert(k, vorbereitet, x);
        // A claim may not meet any status or any non-finite value at any of these places.
        ASSERT_EQ(k.status(), Status::Keiner) << formel << " at X = " << x;
        ASSERT_TRUE(std::isfinite(y)) << formel << " at X = " << x;
      }
    }
  }
  // The mix gives the proof something to claim as well as to refuse.
  EXPECT_GT(behauptet, 500);
}

}  // namespace
}  // namespace lumora::formula::test
