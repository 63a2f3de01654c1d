// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "referenz.h"
#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

TEST(EulerPhi, Values) {
  const Referenz tabelle[] = {
      {1.0, 1.0, "phi(1)"},
      {2.0, 1.0, "phi(2)"},
      {10.0, 4.0, "phi(2·5)"},
      {9973.0, 9972.0, "9973 is prime"},
      {10000.0, 4000.0, "10000·(1/2)·(4/5)"},
      {2.5, 1.0, "ties to even: phi(2)"},
      {3.5, 2.0, "ties to even: phi(4)"},
      {1.5, 1.0, "ties to even: phi(2)"},
      {0.5000001, 1.0, "rounds to 1"},
      {10000.4, 4000.0, "rounds to 10000"},
      {10000.5, 4000.0, "ties to even: phi(10000)"},
      {9240.0, 1920.0, "2^3·3·5·7·11: 9240·(1/2)(2/3)(4/5)(6/7)(10/11)"},
  };
  for (const auto& r : tabelle) {
    PruefeWert(EulerPhi(r.x), r, 0.0, false, "EulerPhi");
  }
}

// Σ φ(d) over the divisors d of n equals n.
TEST(EulerPhi, DivisorSumIsN) {
  for (int n : {1, 2, 6, 12, 30, 64, 97, 360, 1001, 5040, 9240, 10000}) {
    double summe = 0.0;
    for (int d = 1; d <= n; ++d) {
      if (n % d == 0) {
        summe += EulerPhi(d).value_or(-1e9);
      }
    }
    EXPECT_EQ(summe, n) << n;
  }
}

// The range is tested on the rounded double, before any integer conversion.
TEST(EulerPhi, RejectsOutsideOneToTenThousand) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const double x : {10000.6, 10000.500001, 0.5, 0.4, 0.0, -3.0, 1e10, 4294967297.0, 1e300, inf, -inf,
                         std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(EulerPhi(x).has_value()) << x;
  }
}

TEST(ggT, Values) {
  struct Fall {
    std::int32_t a;
    std::int32_t b;
    std::int32_t ggt;
  };
  // clang-format off
  const Fall faelle[] = {
      {12, 18, 6}, {18, 12, 6}, {7, 13, 1}, {1, 1, 1}, {9973, 10000, 1},
      {0, 5, 1},   {5, 0, 1},   {0, 0, 1},
      // a·b wraps to 0 in 32 bits; the zero test must look at the operands.
      {65536, 65536, 65536}, {65536, 131072, 65536},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(ggT(f.a, f.b), f.ggt) << f.a << ", " << f.b;
  }
}

// INT32_MIN % -1 overflows in 32 bits; the result must still be defined.
TEST(ggT, ExtremeOperandsStayDefined) {
  constexpr auto minimum = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(std::abs(ggT(minimum, -1)), 1);
  EXPECT_EQ(ggT(minimum, minimum), minimum);
}

}  // namespace
}  // namespace lumora::specfun::test
