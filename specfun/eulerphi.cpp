// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>

#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

constexpr double kPhiMin = 1.0;
constexpr double kPhiMax = 10000.0;

}  // namespace

// Euclid by remainders with the sign of the dividend. The zero test looks at
// the operands, not at their product, which could overflow; the remainder is
// taken in 64 bits because INT32_MIN % -1 overflows in 32.
std::int32_t ggT(std::int32_t a, std::int32_t b) {
  if (a == 0 || b == 0) {
    return 1;
  }
  std::int32_t r = 0;
  do {
    r = static_cast<std::int32_t>(static_cast<std::int64_t>(a) % b);
    a = b;
    b = r;
  } while (r != 0);
  return a;
}

// φ(n) by counting the i in 1 ... n−1 coprime to n (n = 1 counts 1): at most
// 9999 gcds. n is x rounded half to even, checked as a double before any
// integer conversion.
std::optional<double> EulerPhi(double x) {
  const double gerundet = std::nearbyint(x);
  // Outside 1 ... 10000, NaN included.
  if (!(gerundet >= kPhiMin && gerundet <= kPhiMax)) {
    return std::nullopt;
  }
  const auto n = static_cast<std::int32_t>(gerundet);
  std::int32_t anzahl = 0;
  std::int32_t i = 1;
  do {
    if (ggT(i, n) == 1) {
      anzahl = anzahl + 1;
    }
    i = i + 1;
  } while (i < n);
  return static_cast<double>(anzahl);
}

}  // namespace lumora::specfun
