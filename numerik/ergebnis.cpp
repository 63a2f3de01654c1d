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
  return fehler;
}

}  // namespace lumora::numerik
