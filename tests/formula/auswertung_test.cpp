// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation: the entry's range check and cap, every operator with its guards,
// the status steering later arithmetic, and the bounds that keep every input
// finite and quick.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "fall.h"

namespace lumora::formula::test {
namespace {

constexpr double G = 1e10;

class Auswertung : public Interpreter {};

TEST_F(Auswertung, RangeChecksAndTheEmptyText) {
  Pruefe({"", 1, 0, 1});
  XPruefen = true;
  Pruefe({"X+1", 2000000, 0, 3});
  Pruefe({"X+1", -2000000, 0, 1});
  Pruefe({"X+1", std::nan(""), 0, 1});
  Pruefe({"X+1", 1000000, 1000001, 0});  // the bounds themselves are inside
  XMin = -1;
  XMax = 2;
  Pruefe({"SQRT(-1)", 2.5, 0, 3});  // refused before anything is read
  Pruefe({"X", -1, -1, 0});
  XPruefen = false;
  Pruefe({"X", 2.5, 2.5, 0});
}

// Only values above Grenzwert are capped; non-finite values never leave.
TEST_F(Auswertung, ResultsAreCapped) {
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  const std::vector<Fall> faelle = {
      {"SINH(30)", 0, G, 4},
      {"-SINH(30)", 0, -std::sinh(30.0), 0, 1e-15},
      {"10000000000", 0, G, 0},
      {"10000000001", 0, G, 4},
      {"X", std::nan(""), G, 2},
      {"X-X", inf, G, 2},
      {"X", -inf, G, 2},
      {"X*0+1", 5, 1, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Auswertung, Operators) {
  // clang-format off
  const std::vector<Fall> faelle = {
      // + - # & < >
      {"2+3", 0, 5, 0},
      {"2-3", 0, -1, 0},
      {"4#9", 0, 6, 0},
      {"(0-4)#(0-9)", 0, 6, 0},
      {"(0-4)#9", 0, 0, 2},
      {"4&9", 0, 6.5, 0},
      {"3<5", 0, 3, 0},
      {"3>5", 0, 5, 0},
      {"5<3", 0, 3, 0},
      // * and its operand guard
      {"100000*100000", 0, G, 0},
      {"10000000000*1", 0, G, 2},
      {"1*(0-10000000000)", 0, G, 2},
      {"99999*99999", 0, 9999800001, 0},
      // /
      {"1/0", 0, G, 2},
      {"0/0", 0, G, 2},
      {"7/2", 0, 3.5, 0},
      // % on rounded operands, half to even, sign of the dividend
      {"7%3", 0, 1, 0},
      {"(0-7)%3", 0, -1, 0},
      {"7.6%3", 0, 2, 0},
      {"2.5%3", 0, 2, 0},
      {"3.5%3", 0, 1, 0},
      {"7%0.4", 0, G, 2},
      {"7%0", 0, G, 2},
      {"7%0.6", 0, 0, 0},
      {"100000000000000000000%3", 0, G, 2},  // beyond the 64-bit range
      {"(0-9223372036854775808)%(0-1)", 0, 0, 0},
      // ~
      {"5~2", 0, 10, 0},
      {"5~0", 0, G, 2},
      {"5~2.5", 0, 32, 0},
      {"3~5", 0, 0, 0},
      {"0.5~2", 0, -0.125, 0},
      {"(0-0.5)~3", 0, -0.3125, 0},
      {"X~2", 1e10, G, 2},
      {"5~1000000000", 0, 0, 0},    // the product reached 0 and stays there
      {"200000.5~200000", 0, 504.6274505780135, 0, 1e-12},
      {"999999999.5~999999999", 0, 0, 1},  // more factors than an evaluation may take
  };
  // clang-format on
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Auswertung, PowersAndRoots) {
  const std::vector<Fall> faelle = {
      {"2^10", 0, 1024, 0},
      {"2^0", 0, 1, 0},
      {"X^1", -7, -7, 0},
      {"X^3", -2, -8, 0},
      {"X^4", -2, 16, 0},
      {"(0-2)^5", 0, -32, 0},
      {"0.5^6", 0, 0.015625, 0},
      {"10^11", 0, G, 4},
      {"2^40", 0, G, 4},
      {"(0-10)^11", 0, -1e11, 0},  // only positive partial products count
      {"(0-10)^12", 0, G, 4},
      {"10^8", 0, 1e8, 0},
      {"2^0.5", 0, std::sqrt(2.0), 0},
      {"2^-1", 0, 0.5, 0},
      {"0^(0-1)", 0, 0, 0},
      {"(0-2)^(0-3)", 0, -0.125, 0},
      {"(0-2)^(0-2)", 0, 0.25, 0},
      {"(0-8)^0.5", 0, 0, 2},
      {"10^(0-7)", 0, 0, 2},  // 7·ln 10 > 16
      {"10^(0-6)", 0, 1e-6, 0},
      {"8\\3", 0, 2, 0},
      {"X\\0.5", 3, 9, 0},
      {"2\\0.2", 0, 32, 0},  // index 0.2: the exponent 5 multiplies
      {"27\\(0-3)", 0, 1.0 / 3, 0},
      {"(0-8)\\3", 0, 0, 2},
      {"8\\0", 0, 0, 2},
      {"10\\(0-0.15)", 0, 0, 2},  // |ln 10 / 0.15| > 15
      // exponents too large to multiply out one by one still end at once
      {"1.0000001^2000000000", 0, G, 4},
      {"0.9999999^2000000000", 0, std::pow(0.9999999, 2e9), 0, 1e-6},
      {"(0-1)^2000000001", 0, -1, 0},
      {"(0-1.0000001)^2000000001", 0, G, 4},
      {"(0-0.5)^2147483645", 0, 0, 0},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// The status written so far steers "^", the backslash and "~"; the last write
// wins.
TEST_F(Auswertung, TheStatusSteersTheComputation) {
  const std::vector<Fall> faelle = {
      {"INT(X)^2", 2, 0, 2},
      {"INT(X)\\2", 4, 0, 2},
      {"LN(0)+2^2", 0, 0, 2},
      {"X;2+SQRT(0-1)+X\\2", 4, 4, 2},
      {"COT(0)+3^2", 0, 9, 0},     // "no result" leaves the status alone
      {"SQRT(0-1)+5~2", 0, G, 2},  // "~" fails on any earlier status
      {"EULERPHI(0)+5~2", 0, G, 1},
      {"EULERPHI(0)+2^2", 0, 4, 1},  // status 1 does not stop a power
      {"1/0+SQRT(0-1)", 0, G, 2},
      {"INT(1.5)+SQRT(0-1)", 0, 1, 2},
      {"1/0+INT(1)", 0, G, 4},  // 10^10 + 1 is capped
      {"SQRT(0-1)+INT(1.5)+1", 0, 2, 3},
      {"LN(0)+SGN(1)", 0, 1, 0},
      {"LN(0)+BESSJ1(0)", 0, 0, 0},
      {"2X+SGN(1)", 0, 2, 1},  // the "X" ends the text before SGN is read
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

TEST_F(Auswertung, ParameterPStaysSet) {
  Pruefe({"X;7", 2, 2, 0});
  EXPECT_EQ(ParameterP, 7);
  Pruefe({"P*2", 0, 14, 0});
  Pruefe({"(X;3)+P", 1, 4, 0});  // P is set while the sum is formed
  EXPECT_EQ(ParameterP, 3);
  Pruefe({"X;2*3", 1, 1, 0});  // the value after ";" ends at level 1
  EXPECT_EQ(ParameterP, 6);
}

TEST_F(Auswertung, FormulaSlots) {
  Formel1 = "X^2";
  Formel2 = "LN(X)";
  Formel3 = "X;5";
  Formel4 = "F1(X)+1";
  Formel5 = "2*X";
  const std::vector<Fall> faelle = {
      {"F1(3)+1", 0, 10, 0},
      {"F2(0)", 0, 0, 2},
      {"INT(1.5)+F5(X)", 2, 5, 0},  // the slot's status replaces the caller's
      {"F3(1)+P", 0, 6, 0},         // slots share the parameters
      {"F4(F5(X))", 3, 37, 0},
      {"F5", 0, 0, 0},  // the missing argument's status is replaced by the slot's
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
  Formel1.clear();
  Pruefe({"F1(X)", 0, 0, 1});
  XPruefen = true;
  XMax = 10;
  Pruefe({"F5(20)", 0, 0, 3});
}

TEST_F(Auswertung, SlotsThatCallThemselvesEnd) {
  Formel1 = "F1(X)";
  Pruefe({"F1(X)", 0, 0, 1});
  Formel1 = "F2(X)+1";
  Formel2 = "F1(X)+1";
  const double v = Funktionswert("F1(X)", 0);
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(FormelFehler, 1);
  Formel1 = "SGN(F1(X))";  // the bound's status survives later writes
  Pruefe({"F1(X)", 0, 0, 1});
  Formel1 = "X";
  Pruefe({"F1(4)", 0, 4, 0});  // the next evaluation starts afresh
}

std::string Verschachtelt(int tiefe, const std::string& auf, const std::string& innen,
                          const std::string& zu) {
  std::string text;
  for (int i = 0; i < tiefe; ++i) {
    text += auf;
  }
  text += innen;
  for (int i = 0; i < tiefe; ++i) {
    text += zu;
  }
  return text;
}

// Slots calling each other several times, or costly calls in them, multiply:
// the work of one evaluation is bounded, and what lies beyond gives 0 and 1.
TEST_F(Auswertung, WorkIsBounded) {
  Formel1 = "X";
  for (int i = 0; i < 9; ++i) {
    Formel1 += "+F1(X)";
  }
  Pruefe({"F1(1)*0+1", 0, 1, 1});
  Formel1 = "EULERPHI(10000)+F1(X)+F1(X)";
  Pruefe({"F1(1)*0+2", 0, 2, 1});
  Formel1 = "EULERPHI(10000)+F1(X)";
  Pruefe({"F1(1)", 0, 7 * 4000, 1});  // the slot depth ends it
  Pruefe({"EULERPHI(10000)+999999.5~999999", 0, 4000 + 1128.3790260482122, 0, 1e-12});
}

// The work an evaluation booked is readable afterwards, so that a caller can
// bound how often it evaluates a costly formula; each outermost evaluation
// starts from nothing, also one that ends early.
TEST_F(Auswertung, TheWorkDoneCanBeRead) {
  Funktionswert("X+1", 2);
  EXPECT_EQ(Arbeitsaufwand(), 0);
  Funktionswert("X^900+X^900", 1);
  EXPECT_EQ(Arbeitsaufwand(), 1800);
  Funktionswert("SI(X)", 1);
  const std::int64_t si = Arbeitsaufwand();
  EXPECT_GT(si, 0);
  Funktionswert("SI(X)+SI(X)", 1);
  EXPECT_EQ(Arbeitsaufwand(), 2 * si);
  Funktionswert("", 1);
  EXPECT_EQ(Arbeitsaufwand(), 0);
  Formel1 = "X^900";
  Funktionswert("F1(X)", 1);
  EXPECT_GT(Arbeitsaufwand(), 900);  // the slot's text is booked too
}

// EULERPHI's work grows with its argument, and the booking with it (each gcd
// of a larger n takes longer): a small argument is cheap, one outside its
// range computes nothing.
TEST_F(Auswertung, EulerPhiIsBookedByItsArgument) {
  Funktionswert("EULERPHI(100)", 0);
  const std::int64_t klein = Arbeitsaufwand();
  Funktionswert("EULERPHI(10000)", 0);
  const std::int64_t gross = Arbeitsaufwand();
  EXPECT_GT(gross, 100 * klein);
  EXPECT_LT(gross, 1000 * klein);
  Funktionswert("EULERPHI(0)", 0);
  EXPECT_EQ(Arbeitsaufwand(), 1);
  // 9973 is prime: 9972 gcds, booked at several steps each.
  Funktionswert("EULERPHI(9973)", 0);
  EXPECT_GT(Arbeitsaufwand(), 9972 * 5);
}

// Where a function's work depends on its argument, so does its booking: a
// call at the costly end of its range books about as many times the steps of
// one at the cheap end as it takes time (a series of many terms, a long
// reduction, an angle reduced the slow way, a remainder of many digits), and
// an argument the function rejects books next to nothing.
TEST_F(Auswertung, CostlyArgumentsAreBookedByTheirWork) {
  struct Fall {
    const char* formel;
    double billig;
    double teuer;
    double mindestens;  // the work's ratio as measured, a little less
  };
  const Fall faelle[] = {
      {"SI(X)", 0.5, 45, 15},        {"CI(X)", 0.5, 45, 15},       {"EI(X)", 0.5, 30, 15},
      {"GAMMA(X)", 1.5, -200.5, 30}, {"GAMMA(X)", 1.5, 42.5, 2.5}, {"DIGAMMA(X)", 30, -0.5, 2.5},
      {"AI(X)", 0, 8, 10},           {"BI(X)", 0.5, -1e6, 3},      {"BESSJ0(X)", 1, 1e20, 10},
      {"SIN(X)", 1, 1e20, 4},        {"TAN(X)", 1, 1e300, 4},      {"SINW(X)", 1, 1e300, 4},
      {"SN(X)", 1, 1e20, 1.4},       {"TIME(X)", 1, 1e300, 5},
  };
  for (const Fall& f : faelle) {
    Funktionswert(f.formel, f.billig);
    const std::int64_t billig = Arbeitsaufwand();
    Funktionswert(f.formel, f.teuer);
    const std::int64_t teuer = Arbeitsaufwand();
    EXPECT_GE(static_cast<double>(teuer), f.mindestens * static_cast<double>(billig))
        << f.formel << " at " << f.billig << ": " << billig << ", at " << f.teuer << ": " << teuer;
  }
  const std::pair<const char*, double> abgelehnt[] = {
      {"SI(X)", 0}, {"CI(X)", -3}, {"EI(X)", 50}, {"GAMMA(X)", 60}, {"EULERPHI(X)", 0}};
  for (const auto& [formel, x] : abgelehnt) {
    Funktionswert(formel, x);
    EXPECT_LE(Arbeitsaufwand(), 5) << formel << " at " << x;
  }
  // BETA's Γ(v + P) refused: nothing more is computed.
  ParameterP = 50;
  Funktionswert("BETA(X)", 2);
  EXPECT_LE(Arbeitsaufwand(), 4);
  ParameterP = 2;
  Funktionswert("BETA(X)", -100.5);
  EXPECT_GT(Arbeitsaufwand(), 300);
}

TEST_F(Auswertung, DeepNestingIsBounded) {
  Pruefe({Verschachtelt(200, "(", "X+1", ")"), 1, 2, 0});
  Pruefe({Verschachtelt(200, "ABS(", "X", ")"), -3, 3, 0});
  Pruefe({Verschachtelt(200, "|", "0-X", "|"), 2, 2, 0});
  // The over-deep piece is 0; what follows it is still read.
  Pruefe({Verschachtelt(300, "(", "1", ")") + "+5", 0, 5, 1});
  Pruefe({"2*" + Verschachtelt(300, "SIN(", "1", ")") + "+5", 0, 5, 1});
  Pruefe({"SGN(" + Verschachtelt(300, "[", "1", "]") + ")+1", 0, 1, 1});
  for (const char* auf : {"(", "[", "|", "SIN(", "-("}) {
    SCOPED_TRACE(auf);
    const double v = Funktionswert(std::string(100000, '(') + Verschachtelt(50000, auf, "X", ""), 1);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(FormelFehler, 1);
  }
}

// Long texts leave the stack buffer; "(-X^" widens the text.
TEST_F(Auswertung, LongTexts) {
  std::string summe = "0";
  for (int i = 0; i < 1000; ++i) {
    summe += "+X";
  }
  Pruefe({summe, 0.5, 500, 0});
  std::string potenzen = "0";
  for (int i = 0; i < 300; ++i) {
    potenzen += "+(-X^2)";
  }
  Pruefe({potenzen, 2, -1200, 0});
  Pruefe({potenzen.substr(0, 141), 2, -80, 0});  // twenty, on the stack
  Pruefe({std::string(5000, ' ') + "X" + std::string(5000, ' '), 3, 3, 0});
}

// Bytes that belong to no class: NUL, control and high characters.
TEST_F(Auswertung, ForeignBytes) {
  Pruefe({std::string("1+\0"
                      "2",
                      4),
          0, 1, 1});
  Pruefe({std::string("2\0", 2), 0, 2, 0});
  Pruefe({"2\xFF+1", 0, 2, 1});
  Pruefe({"\x80", 0, 0, 1});
}

}  // namespace
}  // namespace lumora::formula::test
