// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/ergebnis.h"

#include <cmath>

namespace lumora::numerik {

std::optional<double> FehlerInProzent(const Ergebnis& regel, const Ergebnis& integral) {
  if (!regel.Bestimmt() || !integral.Bestimmt() || *integral.wert == 0.0) {
    return std::nullopt;
  }
  const double fehler = (*regel.wert - *integral.wert) * 100.0 / *integral.wert;
  if (!std::isfinite(fehler)) {
    return std::nullopt;
  }
  // Below what the integral vouches for, the rule is the integral: SGN(X)
  // on [-1, 2] with n = 3 gives R = 1 exactly and I = 1 to 12 digits.
  return std::abs(fehler) < IntegralGenauigkeit * 100.0 ? 0.0 : fehler;
}

}  // namespace lumora::numerik
