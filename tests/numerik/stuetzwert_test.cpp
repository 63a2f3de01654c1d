// SPDX-License-Identifier: GPL-3.0-or-later
// Node values, the syntax fault check and the work bound of the sampler.
#include "numerik/stuetzwert.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Stuetzwerte : public Numerik {};

TEST_F(Stuetzwerte, WertUndStatus) {
  const Stuetzwert s = Auswerten("0,5*X^2", 3.0);
  EXPECT_EQ(s.x, 3.0);
  EXPECT_EQ(s.y, 4.5);
  EXPECT_TRUE(s.Gueltig());
  const Stuetzwert ln = Auswerten("LN(X)", -1.0);
  EXPECT_EQ(ln.status, 2);
  EXPECT_FALSE(ln.Gueltig());
  EXPECT_EQ(Auswerten("SINH(30)", 0.0).status, 4);  // capped
}

// A syntax fault fails everywhere with status 1; a formula that fails only
// somewhere, or with another status, is none.
TEST_F(Stuetzwerte, Syntaxfehler) {
  for (const char* fehlerhaft : {"", "2X+1", "sin(X)", "2(X)", "BESSELJ0(X)", "X+Y"}) {
    EXPECT_TRUE(Syntaxfehler(fehlerhaft)) << fehlerhaft;
  }
  // "SIN(X" is sin x (the end closes the bracket), "2X" is 2 (the last
  // character is never read as an operator).
  for (const char* gut : {"X", "SIN(X)", "SIN(X", "LN(X)", "1/X", "WURZEL(X-1)", "INT(X)", "2X"}) {
    EXPECT_FALSE(Syntaxfehler(gut)) << gut;
  }
}

// The sampler stops once the bound is used up, sooner for a long or costly
// text.
TEST_F(Stuetzwerte, AbtasterHaeltDieArbeitsgrenze) {
  Abtaster kurz("X", 1000);
  int n = 0;
  while (kurz(0.5)) {
    ++n;
  }
  EXPECT_GT(n, 20);
  EXPECT_LT(n, 100);
  EXPECT_TRUE(kurz.Erschoepft());
  EXPECT_EQ(kurz.Auswertungen(), n);

  Abtaster teuer("X^900", 500);
  EXPECT_TRUE(teuer(0.5).has_value());
  EXPECT_FALSE(teuer(0.5).has_value());
  EXPECT_EQ(teuer.Auswertungen(), 1);
}

}  // namespace
}  // namespace lumora::numerik::test
