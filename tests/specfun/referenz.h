// SPDX-License-Identifier: GPL-3.0-or-later
// Shared shape of the reference tables: one row per argument, the expected
// value and where it comes from; the tolerance is stated per table.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace lumora::specfun::test {

struct Referenz {
  double x;
  double erwartet;
  const char* quelle;
};

// |got − expected| <= tol · |expected| when relativ, else <= tol.
inline void PruefeWert(double got, const Referenz& r, double tol, bool relativ, const std::string& was) {
  const double grenze = relativ ? tol * std::fabs(r.erwartet) : tol;
  EXPECT_NEAR(got, r.erwartet, grenze) << was << "(" << r.x << "), source: " << r.quelle;
}

inline void PruefeWert(const std::optional<double>& got, const Referenz& r, double tol, bool relativ,
                       const std::string& was) {
  ASSERT_TRUE(got.has_value()) << was << "(" << r.x << ") rejected, source: " << r.quelle;
  PruefeWert(*got, r, tol, relativ, was);
}

}  // namespace lumora::specfun::test
