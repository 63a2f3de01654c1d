// SPDX-License-Identifier: GPL-3.0-or-later
// Node values in the strict mode and the work bound of the sampler.
#include "numerik/stuetzwert.h"
#include "numerik_test.h"

namespace lumora::numerik::test {
namespace {

class Stuetzwerte : public Numerik {};

TEST_F(Stuetzwerte, ValueAndStatus) {
  const Stuetzwert s = Auswerten("0,5*X^2", 3.0);
  EXPECT_EQ(s.x, 3.0);
  EXPECT_EQ(s.y, 4.5);
  EXPECT_TRUE(s.Gueltig());
  const Stuetzwert ln = Auswerten("LN(X)", -1.0);
  EXPECT_EQ(ln.status, 2);
  EXPECT_FALSE(ln.Gueltig());
  // No cap below the double range: beyond it is an overflow.
  EXPECT_EQ(Auswerten("SINH(30)", 0.0).status, 0);
  EXPECT_EQ(Auswerten("SINH(800)", 0.0).status, 4);
  EXPECT_TRUE(AmGrenzwert(Auswerten("SINH(800)", 0.0)));
  EXPECT_FALSE(AmGrenzwert(Auswerten("SINH(30)", 0.0)));
  // Jump functions are ordinary functions here.
  EXPECT_TRUE(Auswerten("INT(X)", 2.5).Gueltig());
}

// The whole text is read: what the lenient language reads as another
// function is a syntax fault here, never a number.
TEST_F(Stuetzwerte, OnlyWhollyReadFormulasGiveValues) {
  for (const char* fehlerhaft : {"", "2X+1", "sin(X)", "SIN(X", "SIN(X))", "X+", "BESSELJ0(X)", "X+Y"}) {
    const Stuetzwert s = Auswerten(fehlerhaft, 0.5);
    EXPECT_EQ(s.status, 1) << fehlerhaft;
    EXPECT_EQ(s.y, 0.0) << fehlerhaft;
  }
  for (const char* gut : {"X", "SIN(X)", "LN(X)", "1/X", "WURZEL(X+1)", "2*X+1"}) {
    EXPECT_TRUE(Auswerten(gut, 0.5).Gueltig()) << gut;
  }
}

// The sampler stops once the bound is used up, sooner for a long or costly
// text.
TEST_F(Stuetzwerte, TheSamplerKeepsTheWorkBound) {
  Abtaster kurz("X", 1000);
  int n = 0;
  while (kurz(0.5)) {
    ++n;
  }
  EXPECT_GT(n, 20);
  EXPECT_LT(n, 100);
  EXPECT_TRUE(kurz.Erschoepft());
  EXPECT_EQ(kurz.Auswertungen(), n);

  Abtaster teuer("EULERPHI(9973)", 500);
  EXPECT_TRUE(teuer(0.5).has_value());
  EXPECT_FALSE(teuer(0.5).has_value());
  EXPECT_EQ(teuer.Auswertungen(), 1);
}

}  // namespace
}  // namespace lumora::numerik::test
