// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerik/parabelregel.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace lumora::numerik {

namespace {

// Rounding errors of one evaluation of the antiderivative stay within a few
// units of the last place of its largest term; this many cover the two
// evaluations and their difference with room to spare.
constexpr double Rauschfaktor = 64 * std::numeric_limits<double>::epsilon();

}  // namespace

Parabelregel FassregelAnParabel(const Parabelkoeffizienten& koeffizienten, Parabelpunkt A, Parabelpunkt B) {
  // Plain copies, not structured bindings: clang 14 lets no lambda capture those.
  const double a = koeffizienten[0];
  const double b = koeffizienten[1];
  const double c = koeffizienten[2];
  if (B.x < A.x) std::swap(A, B);
  const double mitte = std::midpoint(A.x, B.x);
  const double hoehe = (a * mitte + b) * mitte + c;
  const auto stamm = [&](double x) { return x * (c + x * (b / 2 + x * (a / 3))); };
  // The same sum with every term made positive: the scale of its rounding.
  const auto stammbetrag = [&](double x) {
    const double t = std::abs(x);
    return t * (std::abs(c) + t * (std::abs(b) / 2 + t * (std::abs(a) / 3)));
  };

  Parabelregel w;
  w.R = std::abs((B.x - A.x) / 6 * (A.y + 4 * hoehe + B.y));
  w.Q = std::abs(stamm(B.x) - stamm(A.x));
  if (w.Q <= Rauschfaktor * (stammbetrag(A.x) + stammbetrag(B.x))) w.Q = 0;
  if (w.Q != 0) w.Fehler = (w.R - w.Q) * 100 / w.Q;
  return w;
}

}  // namespace lumora::numerik
