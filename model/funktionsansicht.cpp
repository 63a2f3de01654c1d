// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/funktionsansicht.h"

#include <algorithm>
#include <cmath>

namespace lumora::model {

// Checked first because std::clamp passes a NaN through; infinities end at ±Stellengrenze.
double BegrenzteStelle(double x) {
  if (std::isnan(x)) return 0.0;
  return std::clamp(x, -Stellengrenze, Stellengrenze);
}

}  // namespace lumora::model
