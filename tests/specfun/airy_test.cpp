// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "referenz.h"
#include "specfun/specfun.h"

namespace lumora::specfun::test {
namespace {

struct AiryReferenz {
  double x;
  double ai;
  double bi;
  const char* quelle;
};

void PruefeAiry(const AiryReferenz& r, double tol, bool relativ) {
  const AiryWerte w = Airy(r.x);
  PruefeWert(w.ai, {r.x, r.ai, r.quelle}, tol, relativ, "Ai");
  PruefeWert(w.bi, {r.x, r.bi, r.quelle}, tol, relativ, "Bi");
}

TEST(Airy, AtZeroAreTheSeriesConstants) {
  const AiryWerte w = Airy(0.0);
  EXPECT_EQ(w.ai, 0.35502805388781722);
  EXPECT_EQ(w.bi, 1.7320508075688772 * 0.35502805388781722);
  EXPECT_NEAR(w.bi, 0.6149266274460007, 1e-16);
}

// The kernel's own values at the eleven digits known (half a unit of the last).
TEST(Airy, KnownKernelValues) {
  const AiryReferenz tabelle[] = {
      {1.0, 0.13529241631, 1.20742359495, "kernel reference"},
      {-5.0, 0.35076100902, -0.13836913490, "kernel reference"},
  };
  for (const auto& r : tabelle) {
    PruefeAiry(r, 5e-12, false);
  }
}

// Every region against exact values: about eight digits throughout.
TEST(Airy, AgainstExactValues) {
  const AiryReferenz tabelle[] = {
      {-10.0, 0.040241238486443191, -0.31467982964383863, "mpmath airyai/airybi"},
      {-5.0, 0.35076100902411432, -0.13836913490160058, "mpmath airyai/airybi"},
      {-2.09, 0.17005055173203003, -0.43393986253871786, "mpmath airyai/airybi"},
      {-1.0, 0.53556088329235212, 0.10399738949694461, "mpmath airyai/airybi"},
      {0.5, 0.23169360648083349, 0.85427704310315549, "mpmath airyai/airybi"},
      {1.0, 0.13529241631288142, 1.2074235949528713, "mpmath airyai/airybi"},
      {2.0, 0.034924130423274379, 3.2980949999782147, "mpmath airyai/airybi"},
      {5.0, 1.0834442813607442e-4, 657.79204417117118, "mpmath airyai/airybi"},
      {8.3203353, 1.8613097038608425e-8, 2965170.1766479295, "mpmath airyai/airybi"},
      {10.0, 1.1047532552898686e-10, 455641153.54822514, "mpmath airyai/airybi"},
      {25.77, 1.6642658723814696e-39, 1.8838407228086935e37, "mpmath airyai/airybi"},
  };
  for (const auto& r : tabelle) {
    PruefeAiry(r, 1e-8, true);
  }
}

// Ai·Bi' − Ai'·Bi = 1/π, derivatives by central differences of step 1e-3
// kept inside one region; the series' stepwise truncation bounds the match.
TEST(Airy, WronskianIsOneOverPi) {
  constexpr double h = 1e-3;
  for (const double x : {-8.0, -4.0, -1.5, -0.5, 0.7, 1.5, 3.0, 6.0, 12.0, 20.0}) {
    const AiryWerte w = Airy(x);
    const AiryWerte vor = Airy(x + h);
    const AiryWerte zurueck = Airy(x - h);
    const double aiStrich = (vor.ai - zurueck.ai) / (2.0 * h);
    const double biStrich = (vor.bi - zurueck.bi) / (2.0 * h);
    EXPECT_NEAR(w.ai * biStrich - aiStrich * w.bi, std::numbers::inv_pi, 5e-6) << x;
  }
}

// The regions meet: just below and just above each switch the values agree
// to seven significant digits.
TEST(Airy, RegionsMeetAtTheSwitches) {
  for (const double s : {-2.09, 2.09, 8.3203353}) {
    const AiryWerte unten = Airy(std::nextafter(s, -100.0));
    const AiryWerte oben = Airy(std::nextafter(s, 100.0));
    EXPECT_NEAR(unten.ai, oben.ai, 1e-7 * std::fabs(oben.ai)) << s;
    EXPECT_NEAR(unten.bi, oben.bi, 1e-7 * std::fabs(oben.bi)) << s;
  }
}

// The boundary values belong to the series; beyond 25.77 the fixed pair.
TEST(Airy, BoundariesAndTheFixedPair) {
  EXPECT_NEAR(Airy(25.77).bi, 1.884e37, 0.001e37);
  EXPECT_GT(Airy(25.77).ai, 0.0);
  for (const double x : {25.78, 1e300, std::numeric_limits<double>::infinity()}) {
    const AiryWerte w = Airy(x);
    EXPECT_EQ(w.ai, 0.0) << x;
    EXPECT_EQ(w.bi, 1e10) << x;
  }
}

// The series' worst case (most passes) and arguments without a value end.
TEST(Airy, SeriesAndNonFiniteArgumentsEnd) {
  EXPECT_TRUE(std::isfinite(Airy(8.3203353).bi));
  EXPECT_TRUE(std::isfinite(Airy(-2.09).ai));
  const AiryWerte nan = Airy(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(nan.ai));
  EXPECT_TRUE(std::isnan(Airy(-std::numeric_limits<double>::infinity()).ai));
}

}  // namespace
}  // namespace lumora::specfun::test
