// SPDX-License-Identifier: GPL-3.0-or-later
// The range of values a typed f takes on an interval, as a view that fits
// the function needs it: f sampled on a grid (a sample per pixel column or
// finer) and at the nodes of the rules, the smallest and largest defined
// value. Undefined values and values beyond the double range are left out;
// the work bound of the sampling holds here as for the curve.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "numerik/kurve.h"

namespace lumora::numerik {

struct Wertespanne {
  double klein = 0.0;
  double gross = 0.0;
};

// None when no sample has a value.
std::optional<Wertespanne> Wertebereich(std::string_view formel, const Abtastgitter& gitter,
                                        std::span<const double> weitereStellen);

}  // namespace lumora::numerik
