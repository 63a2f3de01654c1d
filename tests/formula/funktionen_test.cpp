// SPDX-License-Identifier: GPL-3.0-or-later
// The function table: every keyword through the parser, then each family with
// the values and statuses its rules give.
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "fall.h"
#include "formula/funktionen.h"

namespace lumora::formula::test {
namespace {

using std::numbers::pi;
// The cap: a result above it comes back as exactly this value. Rows below expect G where that
// happens, as for SQR(10000000000), which yields 10^20.
constexpr double G = 1e10;

// Interpreter resets the state before and after each test, so slots, P, Q and the random state set
// here do not reach other tests.
class Funktionen : public Interpreter {};

// Each keyword's code is its position, looks up its own entry, and a call
// through the parser gives what the rule gives for the same argument.
TEST_F(Funktionen, EveryEntryThroughTheParser) {
  // Every slot and both parameters get a value, so F1 to F5 and the functions that read P or Q
  // compute from something defined.
  Formel1 = "X+1";
  Formel2 = "X+2";
  Formel3 = "X+3";
  Formel4 = "X+4";
  Formel5 = "X+5";
  ParameterP = 1.5;
  ParameterQ = 0.5;
  std::set<int> codes;
  // For each entry, the code minus one is the keyword's offset in Funktionsnamen, the name lookup
  // gives back the code, and the code leads back to this very entry (the same address, not a
  // copy).
  for (const Funktion& f : Funktionstabelle) {
    SCOPED_TRACE(std::string(f.name));
    EXPECT_EQ(Funktionsnamen.substr(static_cast<std::size_t>(f.code) - 1, f.name.size()), f.name);
    EXPECT_EQ(Funktionscode(f.name), f.code);
    ASSERT_EQ(FunktionZuCode(f.code), &f);
    codes.insert(f.code);
    // One fractional, one whole and one negative argument per keyword.
    for (const double v : {0.7, 3.0, -2.5}) {
      // The same seed before the direct rule call and the parsed call, so MCARLO draws the same
      // number both times and the two results can be compared exactly.
      Zufallszustand = 12345;
      FormelFehler = 0;
      const double erwartet = f.regel(v);
      const int erwarteterStatus = FormelFehler;
      Zufallszustand = 12345;
      // std::to_string writes six decimals, so -2.5 is parsed as "-2.500000".
      const std::string text = std::string(f.name) + "(" + std::to_string(v) + ")";
      const double wert = Funktionswert(text, 0);
      // Values that are not finite or lie above G are skipped, since the parsed call caps them and
      // the rule's raw value would not match.
      if (std::isfinite(erwartet) && erwartet <= G) {
        EXPECT_EQ(wert, erwartet) << text;
        EXPECT_EQ(FormelFehler, erwarteterStatus) << text;
      }
      // A call with one argument and no ";" must leave P at 1.5.
      EXPECT_EQ(ParameterP, 1.5);
    }
  }
  // The set holds distinct codes only, so two entries sharing a code would bring the count below
  // 72.
  EXPECT_EQ(codes.size(), 72u);
  // Every other position of the keyword text selects nothing.
  for (int code = 0; code <= 370; ++code) {
    if (codes.count(code) == 0) {
      EXPECT_EQ(FunktionZuCode(code), nullptr) << code;
    }
  }
}

TEST_F(Funktionen, Elementary) {
  ParameterP = 0;
  // The value before ";" is the first argument and the one after it the second: WP(27;3) is the
  // cube root 3, EXPP(3;2) is 2^3 = 8, and LOG(100;10) is 2. In these rows INT and HEAVISIDE
  // report status 3 even for exact input.
  const std::vector<Fall> faelle = {
      {"SQR(X)", -3, 9, 0},
      {"SQR(0)", 0, 0, 0},
      {"SQR(10000000000)", 0, G, 0},
      {"SQR(0-20000000000)", 0, G, 0},
      {"SQRT(2)", 0, std::sqrt(2.0), 0},
      {"SQRT(0-1)", 0, 0, 2},
      {"WURZEL(16)", 0, 4, 0},
      {"WURZEL(0-1)", 0, 0, 2},
      {"WURZEL3(27)", 0, 3, 0},
      {"W3(0-8)", 0, -2, 0},
      {"W3(0)", 0, 0, 0},
      {"WURZEL4(16)", 0, 2, 0},
      {"W4(0)", 0, 0, 0},
      {"W4(0-16)", 0, 0, 2},
      {"W5(0-32)", 0, -2, 0},
      {"W5(32)", 0, 2, 0},
      {"WP(27;3)", 0, 3, 0},
      {"WP(0;3)", 0, 0, 2},
      {"WP(8;0)", 0, 0, 2},
      {"WP(10;0.01)", 0, 0, 2},  // ln 10 / 0.01 >= 50
      {"EXP(1)", 0, std::exp(1.0), 0},
      {"EXP(1000)", 0, G, 4},  // e^100, capped
      {"EXP(0-1000)", 0, std::exp(-100.0), 0},
      {"EHOCH(2)", 0, std::exp(2.0), 0},
      {"EXPP(3;2)", 0, 8, 0},
      {"EXPP(0.5;4)", 0, 2, 0},
      {"EXPP(2;(0-1))", 0, 0, 2},
      {"EXPP(100;10)", 0, 0, 2},  // 100·ln 10 >= 50
      {"EXPP(2;0)", 0, 0, 0},     // 0 to a positive power
      {"EXPP(0;0)", 0, 0, 2},
      {"EXPP(0-2;0)", 0, 0, 2},
      {"LN(\xC9)", 0, 1, 0},
      {"LN(0)", 0, 0, 2},
      {"LG(1000)", 0, 3, 0},
      {"LG(0-1)", 0, 0, 2},
      {"LD(8)", 0, 3, 0},
      {"LOG(100;10)", 0, 2, 0},
      {"LOG(8;1)", 0, 0, 2},
      {"LOG(8;0-2)", 0, 0, 2},
      {"LOG(0;2)", 0, 0, 2},
      {"ABS(0-2.5)", 0, 2.5, 0},
      {"SGN(0-3)", 0, -1, 0},
      {"SGN(0)", 0, 0, 0},
      {"SGN(LN(0))", 0, 0, 0},
      {"VORZEICHEN(7)", 0, 1, 0},
      {"INT(2.7)", 0, 2, 3},
      {"INT(0-2)", 0, -3, 3},
      {"INT(0-2.5)", 0, -3, 3},
      {"FRAC(0-2.75)", 0, -0.75, 0},
      {"FRAC(10000000000)", 0, 0, 2},
      {"HEAVISIDE(0)", 0, 0.5, 3},
      {"HEAVISIDE(0-2)", 0, 0, 3},
      {"HEAVISIDE(3)", 0, 1, 3},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// The functions ending in W work in degrees (SINW(30) = 0.5). SZ folds an angle onto [0, π], so
// 3π/2 gives π/2 and 2π + 1 gives 1. ARCTANW and ARCSINW give values in [0, π] here, so
// ARCTANW(0-1) is 3π/4.
TEST_F(Funktionen, Trigonometric) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"SIN(PI/6)", 0, 0.5, 0},
      {"COS(PI)", 0, -1, 0},
      {"TAN(PI/4)", 0, 1, 0},
      {"COT(PI/4)", 0, 1, 0},
      {"COT(0)", 0, 0, 0},      // no result, the status stays
      {"LN(0)+COT(0)", 0, 0, 2},
      {"SEC(0)", 0, 1, 0},
      {"SEC(PI/2)", 0, G, 4},   // cos of the double nearest π/2 is not 0
      {"CSC(PI/2)", 0, 1, 0},
      {"CSC(0)", 0, 0, 2},
      {"SINW(30)", 0, 0.5, 0},
      {"COSW(60)", 0, 0.5, 0},
      {"TANW(45)", 0, 1, 0},
      {"COTW(45)", 0, 1, 0},
      {"COTW(0)", 0, 0, 0},
      {"SZ(0)", 0, 0, 0},
      {"SZ(PI)", 0, pi, 0},
      {"SZ(PI/2)", 0, pi / 2, 0},
      {"SZ(3*PI/2)", 0, pi / 2, 0},
      {"SZ(2*PI+1)", 0, 1, 0},
      // inverse functions
      {"ARCSIN(1)", 0, pi / 2, 0},
      {"ARCSIN(0-1)", 0, -pi / 2, 0},
      {"ARCSIN(0.5)", 0, pi / 6, 0},
      {"ARCSIN(1.5)", 0, 0, 2},
      {"ARCCOS(0-1)", 0, pi, 0},
      {"ARCCOS(2)", 0, 0, 2},
      {"ARCTAN(1)", 0, pi / 4, 0},
      {"ARCCOT(0)", 0, pi / 2, 0},
      {"ARCCOT(1)", 0, pi / 4, 0},
      {"ARCCOT(0-1)", 0, -pi / 4, 0},
      {"ARCSEC(0-2)", 0, 2 * pi / 3, 0},
      {"ARCSEC(2)", 0, pi / 3, 0},
      {"ARCSEC(0.5)", 0, 0, 2},
      {"ARCCSC(2)", 0, pi / 6, 0},
      {"ARCCSC(0-1)", 0, -pi / 2, 0},
      {"ARCCSC(0.5)", 0, 0, 2},
      {"ARCTANW(0-1)", 0, 3 * pi / 4, 0},
      {"ARCTANW(1)", 0, pi / 4, 0},
      {"ARCSINW(0-0.5)", 0, 2 * pi / 3, 0},
      {"ARCSINW(0-1)", 0, pi / 2, 0},
      {"ARCSINW(1)", 0, pi / 2, 0},
      {"ARCSINW(0.5)", 0, pi / 6, 0},
      {"ARCSINW(2)", 0, 0, 2},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// The same size of overflow gives G with a different status per function: SINH(0-60) gives 0,
// COSH(60) gives 2, and TANH(60) and COTH(0) give 1.
TEST_F(Funktionen, Hyperbolic) {
  const std::vector<Fall> faelle = {
      {"SINH(1)", 0, std::sinh(1.0), 0},
      {"SINH(0-60)", 0, G, 0},
      {"LN(0)+SINH(60)", 0, G, 2},  // status unchanged
      {"COSH(1)", 0, std::cosh(1.0), 0},
      {"COSH(60)", 0, G, 2},
      {"TANH(1)", 0, std::tanh(1.0), 0},
      {"TANH(60)", 0, G, 1},
      {"TANH(0-50)", 0, G, 1},
      {"COTH(1)", 0, 1 / std::tanh(1.0), 0},
      {"COTH(0)", 0, G, 1},
      {"COTH(50)", 0, G, 1},
      {"ARSINH(1)", 0, std::asinh(1.0), 0},
      {"ARSINH(0-1)", 0, -std::asinh(1.0), 0},
      {"ARSINH(0-100000000)", 0, std::asinh(-1e8), 0},
      {"ARCOSH(1)", 0, 0, 0},
      {"ARCOSH(2)", 0, std::acosh(2.0), 0},
      {"ARCOSH(0.5)", 0, 0, 2},
      {"ARTANH(0.5)", 0, std::atanh(0.5), 0},
      {"ARTANH(1)", 0, 0, 2},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
  // Beyond the squares' range the logarithm form still holds.
  const std::string riesig = "1" + std::string(200, '0');
  // 10^200 squared overflows a double, so these rows show that the result is still right to a
  // relative 1e-14.
  Pruefe({"ARSINH(" + riesig + ")", 0, std::asinh(1e200), 0, 1e-14});
  Pruefe({"ARSINH(0-" + riesig + ")", 0, -std::asinh(1e200), 0, 1e-14});
  Pruefe({"ARCOSH(" + riesig + ")", 0, std::acosh(1e200), 0, 1e-14});
}

// GAUSS is the standard normal density (GAUSS(0) = 1/√(2π)) and GSUMME its cumulative sum, checked
// to about 1e-5. GAUSS(60) equals e^-1250, which is e^(-50²/2): the argument is held at 50 and
// status 4 is set.
TEST_F(Funktionen, Probability) {
  const std::vector<Fall> faelle = {
      {"GAUSS(0)", 0, 0.398942280401, 0, 1e-12},
      {"GAUSS(1)", 0, std::exp(-0.5) / 2.506628274631, 0, 1e-15},
      {"GAUSS(60)", 0, std::exp(-1250.0), 4},
      {"GAUSS(0-60)", 0, 0, 4},
      {"GSUMME(0)", 0, 0.5, 0, 0},
      {"GSUMME(1)", 0, 0.84136, 0, 1e-5},
      {"GSUMME(0-1)", 0, 1 - 0.84136, 0, 1e-5},
      {"GSUMME(2)", 0, 0.97725, 0, 3e-5},
      {"GSUMME(40)", 0, 1, 0},
      {"GSUMME(0-" + std::string(200, '9') + ")", 0, 0, 0},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// One generator for the whole process: state·134775813 + 1, the upper half of
// n·state for n != 0, state·2^-32 for 0.
TEST_F(Funktionen, MCarloSequence) {
  // The state starts at 0, so the first step gives 1 and MCARLO(0) returns 1·2^-32. The next state
  // is 134775814, and the upper half of 100·134775814 is 13477581400 / 2^32 ≈ 3.14, so the result
  // is 3.
  const std::vector<Fall> folge = {
      {"MCARLO(0)", 0, 2.3283064365386963e-10, 0, 0},
      {"MCARLO(100)", 0, 3, 0, 0},
      {"MCARLO(100)", 0, 86, 0, 0},
      {"MCARLO(6.9)", 0, 1, 0, 0},
      {"MCARLO(0)", 0, 0.2729212671983987, 0, 0},
      {"MCARLO(1000)", 0, 671, 0, 0},
  };
  for (const auto& f : folge) {
    Pruefe(f);
  }
  // After the reset the first row repeats exactly.
  FormelZuruecksetzen();  // restarts the sequence
  Pruefe(folge[0]);
  // 0.5 does not act like 0 here: the result is 0, not a fraction of 2^32.
  Pruefe({"MCARLO(0.5)", 0, 0, 0, 0});
  // Each draw of MCARLO(7) must be a whole number from 0 to 6.
  for (int i = 0; i < 1000; ++i) {
    const double n = Funktionswert("MCARLO(7)", 0);
    ASSERT_TRUE(n >= 0 && n < 7 && n == std::trunc(n)) << n;
  }
  // Only the low 32 bits of the integer count, whatever its size.
  const std::uint32_t zustand = Zufallszustand;
  const double klein = Funktionswert("MCARLO(7)", 0);
  Zufallszustand = zustand;
  EXPECT_EQ(Funktionswert("MCARLO(4294967303)", 0), klein);
  // 10^40 lies beyond any 64-bit integer and still leaves the status at 0.
  const std::string riesig = "1" + std::string(40, '0');
  Funktionswert("MCARLO(" + riesig + ")", 0);
  EXPECT_EQ(FormelFehler, 0);
}

TEST_F(Funktionen, Special) {
  // Rejected arguments give 0 or G with status 4, as GAMMA(0) and DIGAMMA(0-2) do. In these rows
  // BESSJ0 ends with status 0 even after LN(0) set 2, while AI keeps the 2.
  const std::vector<Fall> faelle = {
      {"GAMMA(5)", 0, 24, 0, 1e-6},
      {"GAMMA(0.5)", 0, 1.77245399, 0, 1e-8},
      {"GAMMA(0-0.5)", 0, -3.54490798, 0, 1e-8},
      {"GAMMA(0)", 0, 0, 4},
      {"GAMMA(0-3)", 0, 0, 4},
      {"GAMMA(43.5)", 0, 0, 4},
      {"GAMMA(43)", 0, G, 4},  // 1.4·10^51, capped
      {"GAMMA(0-1000000000.5)", 0, 0, 0},
      {"BETA(2;3)", 0, 1.0 / 12, 0, 1e-6},
      {"BETA(0.5;0.5)", 0, pi, 0, 1e-6},
      {"BETA(2;(0-2))", 0, 0, 4},  // Γ(0) rejected
      {"BETA(1;0)", 0, 0, 4},      // Γ(P) rejects P = 0
      {"GAMMALN(1)", 0, -3.4e-11, 0, 1e-11},
      {"GAMMALN(20.5)", 0, 40.8315010, 0, 1e-8},
      {"GAMMALN(20.6)", 0, 0, 4},
      {"GAMMALN(0-0.5)", 0, 0, 4},
      {"GAMMALN(0-1.5)", 0, 0.86004701, 0, 1e-8},
      {"DIGAMMA(1)", 0, -0.5772156649015329, 0, 0},
      {"DIGAMMA(0.000001)", 0, -1000000.5772156649, 0, 1e-15},
      {"DIGAMMA(0-2.5)", 0, 1.10315664, 0, 1e-8},
      {"DIGAMMA(0-2)", 0, 0, 4},
      {"DIGAMMA(0)", 0, 0, 4},
      {"BESSJ0(0)", 0, 1.0000000028, 0, 1e-10},
      {"BESSJ1(0)", 0, 0, 0},
      {"BESSJ1(0-1)", 0, -0.4400505857, 0, 1e-7},
      {"BESSJ0(10)", 0, -0.2459357645, 0, 1e-7},
      {"LN(0)+BESSJ0(0)", 0, 1.0000000028, 0, 1e-10},  // the dispatcher clears it
      {"BESSJ0(LN(0))", 0, 1.0000000028, 0, 1e-10},
      {"INT(1)+DIGAMMA(0)", 0, 1, 4},
      {"AI(0)", 0, 0.3550280538878172, 0, 1e-16},
      {"BI(0)", 0, 0.6149266274460007, 0, 1e-16},
      {"AI(1)", 0, 0.13529241631, 0, 1e-10},
      {"BI(1)", 0, 1.20742359495, 0, 1e-10},
      {"AI(0-5)", 0, 0.35076100902, 0, 1e-10},
      {"BI(0-5)", 0, -0.13836913490, 0, 1e-10},
      {"BI(25.78)", 0, G, 0},
      {"BI(25.77)", 0, G, 4},
      {"LN(0)+AI(0)", 0, 0.3550280538878172, 2, 1e-16},
      {"EULERPHI(1)", 0, 1, 0},
      {"EULERPHI(10)", 0, 4, 0},
      {"EULERPHI(9973)", 0, 9972, 0},
      {"EULERPHI(2.5)", 0, 1, 0},
      {"EULERPHI(3.5)", 0, 2, 0},
      {"EULERPHI(10000.4)", 0, 4000, 0},
      {"EULERPHI(10000.6)", 0, 0, 1},
      {"EULERPHI(0.4)", 0, 0, 1},
      {"EULERPHI(0-3)", 0, 0, 1},
      {"SI(1)", 0, 0.9460828, 0, 1e-7},
      {"CI(1)", 0, 0.3374083, 0, 1e-7},
      {"EI(1)", 0, 1.8951144, 0, 1e-7},
      {"SI(0.0000000001)", 0, 1e-10, 0, 1e-20},
      {"SI(49.9)", 0, 0, 0, 1e30},  // accepted; no digit is right out there
      {"SI(0)", 0, 0, 2},
      {"SI(0-1)", 0, 0, 2},
      {"SI(50)", 0, 0, 2},
      {"CI(0)", 0, 0, 2},
      {"CI(50)", 0, 0, 2},
      {"EI(0)", 0, 0, 2},
      {"EI(40)", 0, 0, 2},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// SN, CN and DN take k from Q.
TEST_F(Funktionen, Jacobi) {
  // The expected sn, cn and dn for one value of Q and argument u. At q = 0 they reduce to sin u,
  // cos u and 1. At q = 1, sn(1) is tanh 1 and cn equals dn. At q = 2 with u = 0.5, sn is half the
  // q = 0.5, u = 1 value, and cn and dn swap.
  struct JacobiFall {
    double q;
    double u;
    double sn;
    double cn;
    double dn;
  };
  const std::vector<JacobiFall> faelle = {
      {0.0, 1.0, std::sin(1.0), std::cos(1.0), 1.0},
      {0.5, 0.0, 0.0, 1.0, 1.0},
      {0.5, 1.0, 0.82263557813, 0.56856899810, 0.91149200567},
      {1.0, 1.0, 0.76159415596, 0.64805427366, 0.64805427366},
      {2.0, 0.5, 0.41131778906, 0.91149200567, 0.56856899810},
  };
  for (const auto& f : faelle) {
    // Q is set before each trio of calls, since all three read k from it.
    ParameterQ = f.q;
    Pruefe({"SN(X)", f.u, f.sn, 0, 1e-10});
    Pruefe({"CN(X)", f.u, f.cn, 0, 1e-10});
    Pruefe({"DN(X)", f.u, f.dn, 0, 1e-10});
  }
}

// Hours fold onto [0, 24]: 25 gives 1, 48 gives 24 and -1 gives 23, yet 0 and -24 give 0. 10^15 is
// 24·41666666666666 + 16, so 10^15 + 0.5 gives 16.5.
TEST_F(Funktionen, Time) {
  const std::string riesig = "1" + std::string(300, '0');
  const std::vector<Fall> faelle = {
      {"TIME(13.5)", 0, 13.5, 0},
      {"TIME(0)", 0, 0, 0},
      {"TIME(24)", 0, 24, 0},
      {"TIME(25)", 0, 1, 0},
      {"TIME(48)", 0, 24, 0},
      {"TIME(0-1)", 0, 23, 0},
      {"TIME(0-24)", 0, 0, 0},
      {"TIME(0-25.5)", 0, 22.5, 0},
      {"TIME(" + riesig + ")", 0, 24, 0},  // 10^300 is a whole number of days
      {"TIME(0-" + riesig + ")", 0, 0, 0},
      {"TIME(1000000000000000.5)", 0, 16.5, 0},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// The kernel is called directly by number, with a fault flag and an argument. Kernel 4 at 0 gives
// the same 1.0000000028 as BESSJ0(0) above, and the flag is cleared.
TEST(Sonderfunktion, ClearsTheStatusAndReportsFaults) {
  bool fehler = true;
  FormelFehler = 2;
  EXPECT_NEAR(Sonderfunktion(4, fehler, 0.0), 1.0000000028, 1e-10);
  EXPECT_FALSE(fehler);
  EXPECT_EQ(FormelFehler, 0);
  // The status is cleared on a fault too; only the flag reports the fault.
  FormelFehler = 3;
  EXPECT_EQ(Sonderfunktion(16, fehler, -2.0), 0.0);
  EXPECT_TRUE(fehler);
  EXPECT_EQ(FormelFehler, 0);  // the caller turns the flag into 4
  EXPECT_EQ(Sonderfunktion(2, fehler, 20.6), 0.0);
  EXPECT_TRUE(fehler);
  EXPECT_EQ(Sonderfunktion(7, fehler, 1.0), 0.0);  // no such kernel
  EXPECT_TRUE(fehler);
}

}  // namespace
}  // namespace lumora::formula::test
