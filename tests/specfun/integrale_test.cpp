// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "referenz.h"
#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

using Kernel = std::optional<double> (*)(double);

TEST(Integrale, KnownKernelValues) {
  EXPECT_NEAR(*Integralsinus(1.0), 0.9460828, 5e-8);
  EXPECT_NEAR(*Integralkosinus(1.0), 0.3374083, 5e-8);
  EXPECT_NEAR(*Exponentialintegral(1.0), 1.8951144, 5e-8);
  // One correction term far below the bound, then the loop ends.
  EXPECT_EQ(Integralsinus(1e-10), 1e-10);
}

// The stopping rule leaves about four decimals (2e-4 up to x = 30 for the
// alternating series).
TEST(Integralsinus, AgainstExactValues) {
  // clang-format off
  const Referenz tabelle[] = {
      {0.5, 0.49310741804306669, "mpmath si"},   {1.0, 0.94608307036718301, "mpmath si"},
      {2.0, 1.6054129768026948, "mpmath si"},    {5.0, 1.5499312449446741, "mpmath si"},
      {10.0, 1.6583475942188740, "mpmath si"},   {20.0, 1.5482417010434398, "mpmath si"},
      {30.0, 1.5667565400303511, "mpmath si"},
  };
  // clang-format on
  for (const auto& r : tabelle) {
    PruefeWert(Integralsinus(r.x), r, 2e-4, false, "Integralsinus");
  }
}

TEST(Integralkosinus, AgainstExactValues) {
  // clang-format off
  const Referenz tabelle[] = {
      {0.5, -0.17778407880661290, "mpmath ci"},  {1.0, 0.33740392290096813, "mpmath ci"},
      {2.0, 0.42298082877486500, "mpmath ci"},   {5.0, -0.19002974965664388, "mpmath ci"},
      {10.0, -0.045456433004455373, "mpmath ci"}, {20.0, 0.044419820845353317, "mpmath ci"},
      {30.0, -0.033032417282071144, "mpmath ci"},
  };
  // clang-format on
  for (const auto& r : tabelle) {
    PruefeWert(Integralkosinus(r.x), r, 2e-4, false, "Integralkosinus");
  }
}

// Positive terms only: 5e-5 absolute up to x = 5, relatively small beyond.
TEST(Exponentialintegral, AgainstExactValues) {
  const Referenz klein[] = {
      {0.5, 0.45421990486317358, "mpmath ei"},
      {1.0, 1.8951178163559368, "mpmath ei"},
      {2.0, 4.9542343560018902, "mpmath ei"},
      {5.0, 40.185275355803177, "mpmath ei"},
  };
  for (const auto& r : klein) {
    PruefeWert(Exponentialintegral(r.x), r, 5e-5, false, "Exponentialintegral");
  }
  const Referenz gross[] = {
      {10.0, 2492.2289762418778, "mpmath ei"},
      {20.0, 25615652.664056589, "mpmath ei"},
      {39.0, 2280446200301902.6, "mpmath ei"},
  };
  for (const auto& r : gross) {
    PruefeWert(Exponentialintegral(r.x), r, 1e-8, true, "Exponentialintegral");
  }
}

struct Bereich {
  const char* name;
  Kernel kernel;
  double grenze;
};

constexpr Bereich kBereiche[] = {
    {"Integralsinus", &Integralsinus, 50.0},
    {"Integralkosinus", &Integralkosinus, 50.0},
    {"Exponentialintegral", &Exponentialintegral, 40.0},
};

// 0, negative arguments and the upper limit are rejected; NaN too, which
// would otherwise never meet the stopping test.
TEST(Integrale, RejectOutsideTheirRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const auto& b : kBereiche) {
    for (const double x : {0.0, -0.0, -1.0, -1e-300, b.grenze, b.grenze + 0.5, 1e300, inf, -inf,
                           std::numeric_limits<double>::quiet_NaN()}) {
      EXPECT_FALSE(b.kernel(x).has_value()) << b.name << "(" << x << ")";
    }
  }
}

// Just inside the limit the series still end (no correct digit is promised
// there: the alternating terms reach 1e19).
TEST(Integrale, AcceptJustBelowTheLimit) {
  for (const auto& b : kBereiche) {
    for (const double x : {b.grenze - 0.1, std::nextafter(b.grenze, 0.0), 1e-300}) {
      const auto v = b.kernel(x);
      ASSERT_TRUE(v.has_value()) << b.name << "(" << x << ")";
      EXPECT_TRUE(std::isfinite(*v)) << b.name << "(" << x << ")";
    }
  }
}

}  // namespace
}  // namespace lumora::specfun::test
