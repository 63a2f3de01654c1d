// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the interpreter tests: a case row and a fixture that starts
// every test from the interpreter's initial state.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "formula/formula.h"

namespace lumora::formula::test {

// One formula evaluated at x: the expected value (within tol, absolute, or
// relative for values above 1) and the expected status.
struct Fall {
  std::string formel;
  double x;
  double wert;
  int status;
  double tol = 1e-12;
};

inline std::ostream& operator<<(std::ostream& os, const Fall& f) {
  return os << "'" << f.formel << "' at X = " << f.x;
}

inline void Pruefe(const Fall& f) {
  SCOPED_TRACE(testing::Message() << f);
  const double v = Funktionswert(f.formel, f.x);
  const double grenze = f.tol * std::max(1.0, std::abs(f.wert));
  EXPECT_NEAR(v, f.wert, grenze);
  EXPECT_EQ(static_cast<int>(FormelFehler), f.status);
}

class Interpreter : public testing::Test {
 protected:
  void SetUp() override { FormelZuruecksetzen(); }
  void TearDown() override { FormelZuruecksetzen(); }
};

}  // namespace lumora::formula::test
