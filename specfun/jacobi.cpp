// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

constexpr double kKonvergenz = 0.0003;
constexpr std::size_t kSchritte = 13;

}  // namespace

// sn, cn, dn by the descending Landen transformation (AGM) and a backward
// recurrence (Bulirsch's method as in Numerical Recipes' sncndn). The AGM
// stops once |a − √mc| <= 3e-4·a (at most 13 steps), which leaves an error of
// about 1e-9. mc < 0 (k > 1) goes through the reciprocal-
// modulus transformation, mc = 0 is the hyperbolic limit.
JacobiWerte Jacobi(double u, double mc) {
  JacobiWerte w;
  // mc = 0 (k = ±1): sn = tanh, cn = dn = sech.
  if (mc == 0.0) {
    w.cn = 1.0 / std::cosh(u);
    w.dn = w.cn;
    w.sn = std::tanh(u);
    return w;
  }
  const bool negativ = mc < 0.0;
  double d = 0.0;
  // mc < 0: map k > 1 to the reciprocal modulus.
  if (negativ) {
    d = 1.0 - mc;
    mc = -mc / d;
    d = std::sqrt(d);
    u = d * u;
  }
  std::array<double, kSchritte> em{};
  std::array<double, kSchritte> en{};
  double a = 1.0;
  w.dn = 1.0;
  double c = 0.0;
  std::size_t l = 0;
  for (std::size_t i = 0; i < kSchritte; ++i) {
    l = i;
    em[i] = a;
    mc = std::sqrt(mc);
    en[i] = mc;
    c = 0.5 * (a + mc);
    if (std::fabs(a - mc) <= kKonvergenz * a) {
      break;
    }
    mc = a * mc;
    a = c;
  }
  u = c * u;
  w.sn = std::sin(u);
  w.cn = std::cos(u);
  // sn = 0: dn stays 1 and cn is cos u.
  if (w.sn != 0.0) {
    a = w.cn / w.sn;
    c = c * a;
    for (std::size_t j = l + 1; j-- > 0;) {
      const double b = em[j];
      a = c * a;
      c = w.dn * c;
      w.dn = (en[j] + a) / (b + a);
      a = c / b;
    }
    a = 1.0 / std::sqrt(c * c + 1.0);
    w.sn = w.sn >= 0.0 ? a : -a;
    w.cn = c * w.sn;
  }
  if (negativ) {
    std::swap(w.cn, w.dn);
    w.sn = w.sn / d;
  }
  return w;
}

}  // namespace lumora::specfun
