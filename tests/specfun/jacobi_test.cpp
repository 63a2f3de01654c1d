// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

struct JacobiReferenz {
  double u;
  double k;
  double sn;
  double cn;
  double dn;
  const char* quelle;
};

void PruefeJacobi(const JacobiReferenz& r, double tol) {
  const JacobiWerte w = Jacobi(r.u, 1.0 - r.k * r.k);
  EXPECT_NEAR(w.sn, r.sn, tol) << "sn(" << r.u << ", k=" << r.k << "), source: " << r.quelle;
  EXPECT_NEAR(w.cn, r.cn, tol) << "cn(" << r.u << ", k=" << r.k << "), source: " << r.quelle;
  EXPECT_NEAR(w.dn, r.dn, tol) << "dn(" << r.u << ", k=" << r.k << "), source: " << r.quelle;
}

// The kernel's own values at the eleven digits known (half a unit of the
// last), one per path: AGM, mc = 0, reciprocal modulus.
TEST(Jacobi, KnownKernelValues) {
  const JacobiReferenz tabelle[] = {
      {1.0, 0.5, 0.82263557813, 0.56856899810, 0.91149200567, "kernel reference"},
      {1.0, 1.0, 0.76159415596, 0.64805427366, 0.64805427366, "tanh 1, sech 1"},
      {0.5, 2.0, 0.41131778906, 0.91149200567, 0.56856899810, "kernel reference"},
  };
  for (const auto& r : tabelle) {
    PruefeJacobi(r, 5e-12);
  }
}

// The AGM stops at a relative gap of 3e-4, which leaves about 1e-9.
TEST(Jacobi, AgainstExactValues) {
  // clang-format off
  const JacobiReferenz tabelle[] = {
      {1.0, 0.5, 0.82263557812986236, 0.56856899809517149, 0.91149200566913190,
       "mpmath ellipfun"},
      {2.0, 0.8, 0.99999602848235505, -0.0028183363030244837, 0.60000423626212067,
       "mpmath ellipfun"},
      {-1.3, 0.3, -0.95701385625717465, 0.29004220198407655, 0.95789937002999405,
       "mpmath ellipfun"},
      {0.5, 2.0, 0.41131778906493118, 0.91149200566913190, 0.56856899809517149,
       "mpmath ellipfun"},
  };
  // clang-format on
  for (const auto& r : tabelle) {
    PruefeJacobi(r, 3e-9);
  }
}

TEST(Jacobi, ModulusZeroIsTrigonometric) {
  for (const double u : {-4.0, -1.0, 0.3, 1.0, 2.5, 10.0}) {
    const JacobiWerte w = Jacobi(u, 1.0);
    EXPECT_NEAR(w.sn, std::sin(u), 1e-15) << u;
    EXPECT_NEAR(w.cn, std::cos(u), 1e-15) << u;
    EXPECT_NEAR(w.dn, 1.0, 1e-15) << u;
  }
}

TEST(Jacobi, ZeroArgumentIsExact) {
  for (const double k : {0.0, 0.5, 0.99, 1.0, 1.5, 3.0}) {
    const JacobiWerte w = Jacobi(0.0, 1.0 - k * k);
    EXPECT_EQ(w.sn, 0.0) << k;
    EXPECT_EQ(w.cn, 1.0) << k;
    EXPECT_EQ(w.dn, 1.0) << k;
  }
}

// sn² + cn² = 1 and dn² + k²·sn² = 1 for moduli below, at and above 1.
TEST(Jacobi, IdentitiesHold) {
  for (const double k : {0.0, 0.3, 0.5, 0.8, 0.99, 1.0, 1.5, 2.0, 4.0}) {
    for (double u = -3.0; u <= 5.0; u += 0.45) {
      const JacobiWerte w = Jacobi(u, 1.0 - k * k);
      EXPECT_NEAR(w.sn * w.sn + w.cn * w.cn, 1.0, 1e-13) << "u=" << u << " k=" << k;
      EXPECT_NEAR(w.dn * w.dn + k * k * w.sn * w.sn, 1.0, 1e-13) << "u=" << u << " k=" << k;
    }
  }
}

// The Landen loop and the recurrence are bounded by 13 steps whatever comes in.
TEST(Jacobi, NonFiniteArgumentsEnd) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(Jacobi(1.0, nan).sn));
  EXPECT_TRUE(std::isnan(Jacobi(nan, 0.5).sn));
  static_cast<void>(Jacobi(1.0, inf));
  static_cast<void>(Jacobi(1.0, -inf));
  static_cast<void>(Jacobi(inf, 0.5));
}

}  // namespace
}  // namespace lumora::specfun::test
