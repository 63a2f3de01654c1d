// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomial evaluation shared by the kernels. Every coefficient array in
// specfun/ lists the highest power first and the constant term last.
#pragma once

#include <array>
#include <cstddef>

namespace lumora::specfun::detail {

template <std::size_t N>
constexpr double Horner(const std::array<double, N>& c, double x) {
  static_assert(N > 0);
  double s = c[0];
  for (std::size_t i = 1; i < N; ++i) {
    s = s * x + c[i];
  }
  return s;
}

}  // namespace lumora::specfun::detail
