// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "referenz.h"
#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Gammafunktion -------------------------------------------------------

// The kernel's own values at the digits they are known to (tolerance half a
// unit of the last digit given).
TEST(Gammafunktion, KnownKernelValues) {
  EXPECT_EQ(Gammafunktion(1.0), 1.0);
  EXPECT_NEAR(*Gammafunktion(2.0), 1.0, 1e-15);
  EXPECT_NEAR(*Gammafunktion(5.0), 24.0, 24.0 * 1e-15);
  // The polynomial's value, not √π: they differ in the eighth digit.
  EXPECT_NEAR(*Gammafunktion(0.5), 1.77245399, 5e-9);
  EXPECT_GT(std::fabs(*Gammafunktion(0.5) - 1.7724538509055160), 1e-7);
  EXPECT_NEAR(*Gammafunktion(-0.5), -3.54490798, 5e-9);
  EXPECT_NEAR(*Gammafunktion(43.0), 1.40500612e51, 0.5e43);
}

// Exact values; the polynomial's error of 3e-7 is carried through the
// reduction as a relative error.
TEST(Gammafunktion, AgainstExactValues) {
  const Referenz tabelle[] = {
      {0.5, 1.7724538509055160, "sqrt(pi)"},
      {1.5, 0.88622692545275801, "sqrt(pi)/2"},
      {2.5, 1.3293403881791370, "3 sqrt(pi)/4"},
      {1.0 / 3.0, 2.6789385347077478, "mpmath gamma(1/3)"},
      {10.0, 362880.0, "9!"},
      {-1.5, 2.3632718012073547, "4 sqrt(pi)/3"},
      {-2.5, -0.94530872048294188, "-8 sqrt(pi)/15"},
      {43.0, 1.4050061177528799e51, "42!"},
  };
  for (const auto& r : tabelle) {
    PruefeWert(Gammafunktion(r.x), r, 3.5e-7, true, "Gammafunktion");
  }
}

// Γ(x+1) = x·Γ(x): the reduction steps must carry the polynomial's value
// exactly, up to rounding, on both sides of [1, 2].
TEST(Gammafunktion, RecurrenceHoldsAcrossTheReduction) {
  for (double x = -3.9; x < 8.0; x += 0.37) {
    const auto g = Gammafunktion(x);
    const auto g1 = Gammafunktion(x + 1.0);
    ASSERT_TRUE(g && g1) << x;
    EXPECT_NEAR(*g1, x * *g, 1e-13 * std::fabs(*g1)) << x;
  }
}

TEST(Gammafunktion, RejectsPolesAndLargeArguments) {
  for (const double x : {0.0, -0.0, -1.0, -3.0, -1e300, -kInf, 43.5, 43.000001, 1e300, kInf}) {
    EXPECT_FALSE(Gammafunktion(x).has_value()) << x;
  }
  EXPECT_TRUE(Gammafunktion(43.0).has_value());
  EXPECT_TRUE(Gammafunktion(-3.5).has_value());
}

// Far below zero the value underflows; the reduction would need |x| steps,
// so it is cut short with the same signed zero the steps would give.
TEST(Gammafunktion, LargeNegativeArgumentsEndQuicklyWithSignedZero) {
  struct Fall {
    double x;
    bool negativ;  // sign of Γ on (-n-1, -n) is (-1)^(n+1)
  };
  // clang-format off
  const Fall faelle[] = {
      {-200.5, true},   // computed by the full reduction
      {-249.5, false},  // the last reduction step that is still carried out
      {-250.5, true},   {-251.25, false},
      {-1e6 - 0.5, true}, {-4503599627370495.5, false},  // 2^52 - 0.5: ~4.5e15 steps otherwise
  };
  // clang-format on
  for (const auto& f : faelle) {
    const auto g = Gammafunktion(f.x);
    ASSERT_TRUE(g.has_value()) << f.x;
    EXPECT_EQ(*g, 0.0) << f.x;
    EXPECT_EQ(std::signbit(*g), f.negativ) << f.x;
  }
}

TEST(Gammafunktion, NaNDoesNotHang) { EXPECT_TRUE(std::isnan(Gammafunktion(kNaN).value_or(0.0))); }

// ---- LnGamma -------------------------------------------------------------

TEST(LnGamma, KnownKernelValues) {
  // Not exactly 0: the series' own offset.
  const auto l1 = LnGamma(1.0);
  ASSERT_TRUE(l1.has_value());
  EXPECT_NE(*l1, 0.0);
  EXPECT_NEAR(*l1, -3.4e-11, 0.05e-11);
  EXPECT_NEAR(*LnGamma(20.5), 40.8315010, 5e-8);
  EXPECT_NEAR(*LnGamma(-1.5), 0.86004701, 5e-9);
}

// About 2e-10 for x >= 1/2; below 1 the series is used outside its range.
TEST(LnGamma, AgainstExactValues) {
  const Referenz tabelle[] = {
      {0.5, 0.57236494292470009, "ln sqrt(pi)"},
      {2.5, 0.28468287047291916, "ln(3 sqrt(pi)/4)"},
      {3.0, 0.69314718055994531, "ln 2"},
      {10.0, 12.801827480081470, "ln 9!"},
      {20.5, 40.831500974530798, "mpmath loggamma"},
  };
  for (const auto& r : tabelle) {
    PruefeWert(LnGamma(r.x), r, 5e-10, false, "LnGamma");
  }
}

TEST(LnGamma, RejectsOutsideTheSeriesRangeAndAtItsPoles) {
  const double abgelehnt[] = {-4.5, -10.0, 20.6, 1e300, kInf, -kInf,
                              0.0,  -1.0,  -2.0, -3.0,  -4.0, -0.5};  // series sum negative
  for (const double x : abgelehnt) {
    EXPECT_FALSE(LnGamma(x).has_value()) << x;
  }
  for (const double x : {-3.5, -1.5, 20.5, 1e-9}) {
    EXPECT_TRUE(LnGamma(x).has_value()) << x;
  }
}

// ---- Digamma -------------------------------------------------------------

TEST(Digamma, KnownKernelValues) {
  EXPECT_EQ(Digamma(1.0), -0.57721566490153286);
  EXPECT_NEAR(*Digamma(0.000001), -1000000.5772156649, 2e-10);
  EXPECT_NEAR(*Digamma(-2.5), 1.10315664, 5e-9);
}

TEST(Digamma, AgainstExactValues) {
  // clang-format off
  const Referenz tabelle[] = {
      {0.5, -1.9635100260214235, "-gamma - 2 ln 2"},
      {2.0, 0.42278433509846714, "1 - gamma"},
      {10.0, 2.2517525890667211, "mpmath digamma"},
      {25.0, 3.1987425128519740, "mpmath digamma"},
      {0.1, -10.423754940411076, "mpmath digamma"},
      {-0.5, 0.036489973978576521, "2 - gamma - 2 ln 2"},
      {-2.5, 1.1031566406452432, "mpmath digamma"},
  };
  // clang-format on
  for (const auto& r : tabelle) {
    PruefeWert(Digamma(r.x), r, 1e-13, false, "Digamma");
  }
}

// ψ(x+1) = ψ(x) + 1/x across the recurrence bound and the reflection.
TEST(Digamma, RecurrenceHolds) {
  for (const double x : {-3.7, -1.25, -0.4, 0.3, 1.7, 5.5, 18.6, 19.5, 40.0}) {
    const auto p = Digamma(x);
    const auto p1 = Digamma(x + 1.0);
    ASSERT_TRUE(p && p1) << x;
    EXPECT_NEAR(*p1, *p + 1.0 / x, 1e-12 * std::fmax(1.0, std::fabs(*p1))) << x;
  }
}

// The pole test looks only at the distance above the integer below |x|.
TEST(Digamma, RejectsZeroAndNegativeNearIntegers) {
  for (const double x : {0.0, -0.0, -2.0, -2.000001, -1e-6, -5.000009, -1e300}) {
    EXPECT_FALSE(Digamma(x).has_value()) << x;
  }
  for (const double x : {-1.999999, -2.00002, 1e-300, 1e300}) {
    EXPECT_TRUE(Digamma(x).has_value()) << x;
  }
}

TEST(Digamma, NonFiniteArgumentsDoNotHang) {
  EXPECT_TRUE(Digamma(kNaN).has_value());
  EXPECT_TRUE(Digamma(kInf).has_value());
  EXPECT_TRUE(Digamma(-kInf).has_value());
}

}  // namespace
}  // namespace lumora::specfun::test
