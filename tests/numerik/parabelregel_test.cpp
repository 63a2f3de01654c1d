// SPDX-License-Identifier: GPL-3.0-or-later
// The barrel rule on one parabola against the closed form of its integral:
// equal for every parabola, in either order of the ends, below the x axis as
// above it; no error value for an area that is 0 or only rounding noise.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numerik/parabelregel.h"

namespace lumora::numerik {
namespace {

struct Parabelfall {
  const char* name;
  Parabelkoeffizienten k;  // a, b, c
  double xa;
  double xb;
  double flaeche;  // the exact area, |∫ p| from the smaller x to the larger
  const char* quelle;
};

double Wert(const Parabelkoeffizienten& k, double x) { return (k[0] * x + k[1]) * x + k[2]; }

Parabelregel Rechnen(const Parabelfall& f) {
  return FassregelAnParabel(f.k, {f.xa, Wert(f.k, f.xa)}, {f.xb, Wert(f.k, f.xb)});
}

// Relative tolerance of R and Q against the closed form: a few rounding steps.
constexpr double Toleranz = 1e-14;

// clang-format off
const Parabelfall Faelle[] = {
    {"x²", {1, 0, 0}, 0, 3, 9, "x³/3 on [0, 3]"},
    {"x², B left of A", {1, 0, 0}, 3, 0, 9, "the same area, ends swapped"},
    {"4 - x²", {-1, 0, 4}, -2, 2, 32.0 / 3, "8 + 8 - 16/3"},
    {"below the axis", {-1, 0, -1}, 0, 3, 12, "|-(9 + 3)|"},
    {"below the axis, swapped", {-1, 0, -1}, 3, 0, 12, "|-(9 + 3)|"},
    {"constant 2", {0, 0, 2}, -3.64, 3.62, 14.52, "2·7,26"},
    {"line 2x + 1", {0, 2, 1}, -1, 2, 6, "x² + x from -1 to 2"},
    {"start picture", {41000.0 / 181181, 33762.0 / 181181, 3.68}, -3.64, 3.62, 1396719819.0 / 41177500,
     "the parabola through (-3,64 | 6), (0 | 3,68), (3,62 | 7,32), in exact fractions"},
    {"off the origin", {0.5, -1.25, 3}, 1, 5, 0.5 * 124 / 3 - 1.25 * 24 / 2 + 3 * 4.0,
     "a·(5³ - 1)/3 + b·(5² - 1)/2 + c·4"},
};
// clang-format on

TEST(Parabelregel, RuleAndAreaAgreeWithTheClosedForm) {
  for (const Parabelfall& f : Faelle) {
    SCOPED_TRACE(std::string(f.name) + ": " + f.quelle);
    const Parabelregel w = Rechnen(f);
    EXPECT_NEAR(w.Q, f.flaeche, Toleranz * f.flaeche);
    EXPECT_NEAR(w.R, f.flaeche, Toleranz * f.flaeche);
    ASSERT_TRUE(w.Fehler.has_value());
    EXPECT_NEAR(*w.Fehler, 0, 1e-10);
  }
}

// Zero, or only rounding noise, of the area: no relative error can be given.
TEST(Parabelregel, NoErrorValueWithoutAnArea) {
  const Parabelregel null = FassregelAnParabel({0, 0, 0}, {-3, 0}, {4, 0});
  EXPECT_EQ(null.R, 0);
  EXPECT_EQ(null.Q, 0);
  EXPECT_FALSE(null.Fehler.has_value());
  // 0,3x² - 0,1 on [-1; 1]: as much below the axis as above it. In doubles
  // the antiderivative leaves 2,8e-17 and the rule 1,9e-17, which would read
  // as an error of -33 %.
  const Parabelkoeffizienten k{0.3, 0, -0.1};
  const Parabelregel ausgleich = FassregelAnParabel(k, {-1, Wert(k, -1)}, {1, Wert(k, 1)});
  EXPECT_NEAR(ausgleich.R, 0, 1e-15);
  EXPECT_EQ(ausgleich.Q, 0);
  EXPECT_FALSE(ausgleich.Fehler.has_value());
  // A small area that is no noise keeps its error value.
  const Parabelregel klein = FassregelAnParabel({0, 0, 1e-9}, {-1, 1e-9}, {1, 1e-9});
  EXPECT_NEAR(klein.Q, 2e-9, 1e-22);
  ASSERT_TRUE(klein.Fehler.has_value());
  EXPECT_NEAR(*klein.Fehler, 0, 1e-10);
}

// The rule takes the parabola's height at the exact middle of the ends,
// whatever the third point the parabola was made from.
TEST(Parabelregel, TheMiddleIsTheExactMiddle) {
  const Parabelkoeffizienten k{-0.3, 0.7, 2};
  const double l = -3.64;
  const double r = 3.62;
  const double m = (l + r) / 2;
  const Parabelregel w = FassregelAnParabel(k, {l, Wert(k, l)}, {r, Wert(k, r)});
  EXPECT_DOUBLE_EQ(w.R, (r - l) / 6 * (Wert(k, l) + 4 * Wert(k, m) + Wert(k, r)));
  // M half a pixel (0,01) off the middle would give another value.
  EXPECT_GT(std::abs(w.R - (r - l) / 6 * (Wert(k, l) + 4 * Wert(k, m + 0.01) + Wert(k, r))), 1e-4);
}

// Random parabolas through random ends in the picture's range: R and Q agree
// to the last few bits, and swapping the ends changes nothing at all.
TEST(Parabelregel, RandomParabolasAreExactInEitherOrder) {
  std::mt19937_64 zufall(24);
  std::uniform_real_distribution<double> koeffizient(-5, 5);
  std::uniform_real_distribution<double> stelle(-6.6, 9.9);
  for (int i = 0; i < 2000; ++i) {
    const Parabelkoeffizienten k{koeffizient(zufall), koeffizient(zufall), koeffizient(zufall)};
    const Parabelpunkt A{stelle(zufall), 0};
    const Parabelpunkt B{stelle(zufall), 0};
    const Parabelpunkt a{A.x, Wert(k, A.x)};
    const Parabelpunkt b{B.x, Wert(k, B.x)};
    const Parabelregel hin = FassregelAnParabel(k, a, b);
    const Parabelregel her = FassregelAnParabel(k, b, a);
    SCOPED_TRACE(i);
    EXPECT_EQ(hin.R, her.R);
    EXPECT_EQ(hin.Q, her.Q);
    EXPECT_EQ(hin.Fehler, her.Fehler);
    EXPECT_LE(std::abs(hin.R - hin.Q), 1e-11 * (1 + hin.Q));
    // What the window shows with 4 decimals: 0.
    if (hin.Fehler && hin.Q > 1e-3) {
      EXPECT_LT(std::abs(*hin.Fehler), 0.00005);
    }
  }
}

}  // namespace
}  // namespace lumora::numerik
