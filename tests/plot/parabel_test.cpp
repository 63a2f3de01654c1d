// SPDX-License-Identifier: GPL-3.0-or-later
// The parabola's arithmetic and its two formula texts, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/formula.h"
#include "plot/parabel.h"

namespace lumora::plot {
namespace {

// Middle dot of Windows-1252: the display text's multiplication sign.
const std::string Punkt = "\xB7";

struct Textfall {
  const char* name;
  std::vector<double> X, Y;  // unit coordinates of A, B, M
  std::string rechenformel;
  std::string parabelformel;
  std::vector<double> koeffizienten;  // rounded, highest power first
};

// Expected texts come from an independent decimal rendering of the same
// subset-order expansion (the last digits of the drawing text depend on it).
// clang-format off
const std::vector<Textfall> Textfaelle = {
    {"Beispiel", {-2, 0, 2}, {7.5, 3, 2.5}, "0,5*X^2-1,25*X+3", "0,5" + Punkt + "X^2-1,25" + Punkt + "X+3",
     {0.5, -1.25, 3}},
    {"NegativVorn", {-2, 0, 2}, {-7.5, -3, -2.5}, "-0,5*X^2+1,25*X-3",
     "-0,5" + Punkt + "X^2+1,25" + Punkt + "X-3", {-0.5, 1.25, -3}},
    {"NullkoeffizientFaelltWeg", {-2, 0, 2}, {5, 3, 5}, "0,5*X^2+3", "0,5" + Punkt + "X^2+3", {0.5, 0, 3}},
    {"WinzigerKoeffizientNurInDerRechenformel", {-128, 0, 128}, {3.5, 3, 3.5}, "0,000030517578125*X^2+3", "3",
     {0, 0, 3}},
    {"ZehnBleibtZehn", {-2, 0, 2}, {10, 10, 10}, "10", "10", {0, 0, 10}},
    {"EinsWirdGeschrieben", {-1, 0, 1}, {1, 0, 1}, "1*X^2", "1" + Punkt + "X^2", {1, 0, 0}},
    {"AllesAufDerXAchse", {-3.64, 3.62, 0}, {0, 0, 0}, "", "", {0, 0, 0}},
    // The start positions at 826 x 661: A (149, 231), B (512, 165), M (331, 347).
    {"Startlage", {-3.64, 3.62, 0}, {6, 7.32, 3.68},
     "0,226293043972601915*X^2+0,186344042697633716*X+3,68000000000000016",
     "0,2263" + Punkt + "X^2+0,1863" + Punkt + "X+3,68", {0.2263, 0.1863, 3.68}},
    // One horizontal line at height 2: a rounding residue of b survives in the
    // drawing text only.
    {"Waagerecht", {-3.64, 3.62, -0.02}, {2, 2, 2}, "0,00000000000000001409*X+1,99999999999999978", "2",
     {0, 0, 2}},
    // b is a tiny negative number that prints as "0" with 20 decimals: its term
    // is left out, or it would stick to the x^2 term ("X^20*X").
    {"NullGedrucktFaelltWeg", {-966.64, 966.64, 0}, {0.1, 0.1, 0.02},
     "0,00000008561708986703*X^2+0,0200000000000000039", "0,02", {0, 0, 0.02}},
};
// clang-format on

class Formeltexte : public ::testing::TestWithParam<Textfall> {};

TEST_P(Formeltexte, ByteForByte) {
  const Textfall& f = GetParam();
  const Parabelrechnung r = Parabelberechnung(f.X, f.Y);
  EXPECT_FALSE(r.GleicheArgumente);
  EXPECT_EQ(r.Rechenformel, f.rechenformel);
  EXPECT_EQ(r.Parabelformel, f.parabelformel);
  for (std::size_t s = 0; s < f.koeffizienten.size(); ++s) {
    EXPECT_DOUBLE_EQ(r.Koeffizienten[s], f.koeffizienten[s]) << "entry " << s;
  }
  for (std::size_t s = f.koeffizienten.size(); s < r.Koeffizienten.size(); ++s) {
    EXPECT_EQ(r.Koeffizienten[s], 0.0) << "entry " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(Punktmengen, Formeltexte, ::testing::ValuesIn(Textfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct Punktfall {
  const char* name;
  std::vector<double> X, Y;  // unit coordinates of A, B, M
};

// The drawing text, read back by the interpreter, passes through every point
// it was made from: no term may stick to its neighbour.
const std::vector<Punktfall> Punktfaelle = {
    {"Startlage", {-3.64, 3.62, 0}, {6, 7.32, 3.68}},
    {"Waagerecht", {-3.64, 3.62, -0.02}, {2, 2, 2}},
    // Typed into the table: b comes out as a tiny negative number that prints
    // as "0" with 20 decimals and once stuck to the x^2 term.
    {"WeitAussenFlach", {-966.64, 966.64, 0}, {0.1, 0.1, 0.02}},
    {"WeitAussenSchief", {-1500, 1200, -150}, {-3, 4, 0.5}},
    {"Steil", {-0.5, 0.5, 0}, {40, 40, -40}},
};

class Rechenformel : public ::testing::TestWithParam<Punktfall> {};

TEST_P(Rechenformel, GoesThroughEveryPoint) {
  const Punktfall& f = GetParam();
  const Parabelrechnung r = Parabelberechnung(f.X, f.Y);
  ASSERT_FALSE(r.GleicheArgumente);
  for (std::size_t k = 0; k < f.X.size(); ++k) {
    formula::FormelZuruecksetzen();
    const double y = formula::Funktionswert(r.Rechenformel, f.X[k]);
    EXPECT_EQ(formula::FormelFehler, 0) << r.Rechenformel;
    EXPECT_NEAR(y, f.Y[k], 1e-9) << "point " << k << " of " << r.Rechenformel;
  }
}

INSTANTIATE_TEST_SUITE_P(Punktmengen, Rechenformel, ::testing::ValuesIn(Punktfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Parabelberechnung, EqualArgumentsLeaveEverythingEmpty) {
  const std::vector<double> X{1.5, -2, 1.5};
  const std::vector<double> Y{1, 2, 3};
  const Parabelrechnung r = Parabelberechnung(X, Y);
  EXPECT_TRUE(r.GleicheArgumente);
  EXPECT_EQ(r.Rechenformel, "");
  EXPECT_EQ(r.Parabelformel, "");
  for (double c : r.Koeffizienten) EXPECT_EQ(c, 0.0);
}

TEST(Parabelberechnung, EqualArgumentsComparedExactly) {
  EXPECT_TRUE(GleicheArgumente(std::vector<double>{0, 1, 0}));
  EXPECT_TRUE(GleicheArgumente(std::vector<double>{0, 1, 1}));
  EXPECT_FALSE(GleicheArgumente(std::vector<double>{0, 1, 1.0000000000000002}));
}

// Four points: the cubic x^3 - 2x + 1 comes back (weights are not exact here).
TEST(Parabelberechnung, ACubicThroughFourPoints) {
  const std::vector<double> X{-1, 0, 1, 2};
  const std::vector<double> Y{2, 1, 0, 5};
  const Koeffiziententabelle k = Lagrangekoeffizienten(X, Gewichte(X, Y));
  const double erwartet[4] = {1, 0, -2, 1};
  for (std::size_t s = 0; s < 4; ++s) EXPECT_NEAR(k[s], erwartet[s], 1e-14) << "entry " << s;
  EXPECT_EQ(k[4], 0.0);
  EXPECT_EQ(k[5], 0.0);
}

TEST(Parabelberechnung, WeightsThroughTheDifferences) {
  const std::vector<double> X{-2, 0, 2};
  const std::vector<double> Y{7.5, 3, 2.5};
  const Koeffiziententabelle w = Gewichte(X, Y);
  EXPECT_EQ(w[0], 0.9375);  // 7.5 / (-2) / (-4)
  EXPECT_EQ(w[1], -0.75);   // 3 / 2 / (-2)
  EXPECT_EQ(w[2], 0.3125);  // 2.5 / 4 / 2
}

struct Rundungsfall {
  double wert;
  double gerundet;
};

TEST(Vierstellig, HalvesAwayFromZero) {
  // clang-format off
  const Rundungsfall faelle[] = {
      {1.23456, 1.2346},  {-1.23456, -1.2346}, {0.00004, 0},   {-0.00004, 0},  {9.99996, 10},
      {-9.99996, -10},    {0.5, 0.5},          {0.03125, 0.0313}, {-0.03125, -0.0313}, {1e300, 1e300},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Vierstellig(f.wert), f.gerundet) << f.wert;
}

struct Koeffizientenfall {
  std::vector<double> koeffizienten;
  std::string anzeige;
};

// The display text built from full-precision coefficients after rounding.
TEST(Formeltext, DisplayForm) {
  const Koeffizientenfall faelle[] = {
      {{-1.23456, 0, 0}, "-1,2346" + Punkt + "X^2"},
      {{9.99996, 0, 0}, "10" + Punkt + "X^2"},
      {{1, 1, 1}, "1" + Punkt + "X^2+1" + Punkt + "X+1"},
      {{0.00004, 2, -3}, "2" + Punkt + "X-3"},
      {{0, 0, -0.00004}, ""},
      {{1, 0, 0, -2}, "1" + Punkt + "X^3-2"},
  };
  for (const auto& f : faelle) {
    std::vector<double> gerundet;
    for (double c : f.koeffizienten) gerundet.push_back(Vierstellig(c));
    EXPECT_EQ(Formeltext(gerundet, Anzeigestil), f.anzeige);
  }
}

TEST(Formeltext, ComputingFormEighteenDigits) {
  EXPECT_EQ(Formeltext(std::vector<double>{0.1, 0, 0}, Rechenstil), "0,100000000000000006*X^2");
  EXPECT_EQ(Formeltext(std::vector<double>{0, -1, 0.25}, Rechenstil), "-1*X+0,25");
}

struct Aufraeumfall {
  std::string vorher;
  std::string nachher;
};

TEST(Aufraeumen, LeadingPlusAndBlanks) {
  const std::string lang99 = " 1" + std::string(94, '0') + " +2";  // 99 characters, two blanks
  const std::string lang100 = lang99 + "0";
  // clang-format off
  const Aufraeumfall faelle[] = {
      {"+ 3", "3"},
      {" -3+ 2*X", "-3+2*X"},
      {"+ ", " "},  // one character left: the blank stays
      {"", ""},
      {"++1", "+1"},
      {lang99, "1" + std::string(94, '0') + "+2"},
      {lang100, lang100},  // too long: the interpreter removes the blanks itself
  };
  // clang-format on
  for (const auto& f : faelle) {
    std::string text = f.vorher;
    Aufraeumen(text);
    EXPECT_EQ(text, f.nachher) << '"' << f.vorher << '"';
  }
}

}  // namespace
}  // namespace lumora::plot
