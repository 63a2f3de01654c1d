// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "referenz.h"
#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

// The approximations reach about 1e-8 absolute on both sides of |x| = 8.
constexpr double kToleranz = 1e-8;

TEST(BesselJ0, AgainstExactValues) {
  const Referenz tabelle[] = {
      {1.0, 0.76519768655796655, "mpmath besselj(0, x)"},
      {2.404825557695773, 0.0, "first zero of J0"},
      {5.0, -0.17759677131433830, "mpmath besselj(0, x)"},
      {7.9, 0.19436184484127824, "mpmath besselj(0, x)"},
      {8.0, 0.17165080713755391, "mpmath besselj(0, x)"},
      {10.0, -0.24593576445134834, "mpmath besselj(0, x)"},
      {-10.0, -0.24593576445134834, "J0 is even"},
      {20.0, 0.16702466434058315, "mpmath besselj(0, x)"},
  };
  for (const auto& r : tabelle) {
    PruefeWert(BesselJ0(r.x), r, kToleranz, false, "BesselJ0");
  }
}

TEST(BesselJ1, AgainstExactValues) {
  const Referenz tabelle[] = {
      {0.0, 0.0, "J1(0)"},
      {1.0, 0.44005058574493352, "mpmath besselj(1, x)"},
      {5.0, -0.32757913759146522, "mpmath besselj(1, x)"},
      {7.9, 0.21917939992175120, "mpmath besselj(1, x)"},
      {8.0, 0.23463634685391462, "mpmath besselj(1, x)"},
      {10.0, 0.043472746168861437, "mpmath besselj(1, x)"},
      {-10.0, -0.043472746168861437, "J1 is odd"},
      {20.0, 0.066833124175850046, "mpmath besselj(1, x)"},
  };
  for (const auto& r : tabelle) {
    PruefeWert(BesselJ1(r.x), r, kToleranz, false, "BesselJ1");
  }
}

// J0(0) is the quotient of the two constant terms, slightly above 1.
TEST(BesselJ0, AtZeroIsTheQuotientsValue) {
  EXPECT_EQ(BesselJ0(0.0), 57568490574.0 / 57568490411.0);
  EXPECT_NEAR(BesselJ0(0.0), 1.0000000028, 5e-11);
  EXPECT_EQ(BesselJ1(0.0), 0.0);
}

TEST(Bessel, SymmetryIsExact) {
  for (const double x : {0.3, 2.0, 7.99, 8.0, 8.5, 31.0, 1e6}) {
    EXPECT_EQ(BesselJ0(-x), BesselJ0(x)) << x;
    EXPECT_EQ(BesselJ1(-x), -BesselJ1(x)) << x;
  }
}

// |x| = 8 belongs to the asymptotic form: its value continues the values
// above 8 to rounding, while the rational form just below differs by ~1e-9.
TEST(Bessel, EightTakesTheAsymptoticForm) {
  const double unten = std::nextafter(8.0, 0.0);
  const double oben = std::nextafter(8.0, 9.0);
  for (const double s : {1.0, -1.0}) {
    EXPECT_NEAR(BesselJ0(s * 8.0), BesselJ0(s * oben), 1e-14);
    EXPECT_GT(std::fabs(BesselJ0(s * 8.0) - BesselJ0(s * unten)), 1e-10);
    EXPECT_NEAR(BesselJ1(s * 8.0), BesselJ1(s * oben), 1e-14);
    EXPECT_GT(std::fabs(BesselJ1(s * 8.0) - BesselJ1(s * unten)), 1e-10);
  }
}

}  // namespace
}  // namespace lumora::specfun::test
