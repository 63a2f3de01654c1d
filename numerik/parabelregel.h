// SPDX-License-Identifier: GPL-3.0-or-later
// Kepler's barrel rule on one parabola p(x) = a·x² + b·x + c between the
// points A and B that lie on it, against the exact area under it:
//   R = (r - l)/6 · (y_l + 4·p(m) + y_r),  m = (l + r)/2 exactly,
//   Q = P(r) - P(l),                       P(x) = x·(c + x·(b/2 + x·a/3)),
// where l is the smaller x of A and B and r the larger, so the order of the
// two points does not matter. The rule is exact for a parabola: R and Q are
// one number reached two ways and differ only in the last bits, as long as
// the coefficients are the parabola's own (not rounded for a display).
//
// Both are given as magnitudes, as an area is: a parabola below the x axis
// has the same R and Q as its mirror image above it.
#pragma once

#include <array>
#include <optional>

namespace lumora::numerik {

// Highest power first: a, b, c.
using Parabelkoeffizienten = std::array<double, 3>;

// A point on the parabola in units: A or B.
struct Parabelpunkt {
  double x = 0.0;
  double y = 0.0;
};

struct Parabelregel {
  double R = 0.0;  // the rule
  double Q = 0.0;  // the exact area
  // (R - Q)·100/Q; none when Q is 0. An area within the rounding noise of
  // its antiderivative counts as 0: its relative error would be noise too.
  std::optional<double> Fehler;
};

// R, Q and the error for the parabola with these coefficients through A and
// B. Nothing is checked: A and B are taken to lie on the parabola.
Parabelregel FassregelAnParabel(const Parabelkoeffizienten& koeffizienten, Parabelpunkt A, Parabelpunkt B);

}  // namespace lumora::numerik
