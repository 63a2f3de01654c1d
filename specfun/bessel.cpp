// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "specfun/horner.h"
#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

// Rational and asymptotic approximations of Hart's type (as in Numerical
// Recipes' bessj0/bessj1), highest power first. The constants π/4, 3π/4 and
// 2/π are the ten-digit values the approximations were fitted with.
// clang-format off
constexpr std::array<double, 6> kJ0P = {
    -184.9052456, 77392.33017, -11214424.18, 651619640.7, -13362590354.0, 57568490574.0};
// clang-format off
// clang-format on
constexpr std::array<double, 6> kJ0Q = {1.0,         267.8532712,  59272.64853,
                                        9494680.718, 1029532985.0, 57568490411.0};
// clang-format off
// clang-format on
constexpr std::array<double, 5> kJ0p = {0.0000002093887211, -0.000002073370639, 0.00002734510407,
                                        -0.001098628627, 1.0};
// clang-format off
// clang-format on
constexpr std::array<double, 5> kJ0q = {-0.0000000934945152, 0.0000007621095161, -0.000006911147651,
                                        0.0001430488765, -0.01562499995};
// clang-format on

// clang-format off
constexpr std::array<double, 6> kJ1P = {
    -30.16036606, 15704.4826, -2972611.439, 242396853.1, -7895059235.0, 72362614232.0};
// clang-format off
// clang-format on
constexpr std::array<double, 6> kJ1Q = {1.0,         376.9991397,  99447.43394,
                                        18583304.74, 2300535178.0, 144725228442.0};
// clang-format off
// clang-format on
constexpr std::array<double, 5> kJ1p = {-0.000000240337019, 0.000002457520174, -0.00003516396496, 0.00183105,
                                        1.0};
// clang-format off
// clang-format on
constexpr std::array<double, 5> kJ1q = {0.000000105787412, -0.00000088228987, 0.000008449199096,
                                        -0.0002002690873, 0.04687499995};
// clang-format on

constexpr double kViertelPi = 0.785398164;
constexpr double kDreiviertelPi = 2.356194491;
constexpr double kZweiDurchPi = 0.636619772;

// Hankel's asymptotic form: √(2/(πa)) · (cos θ · p − z · sin θ · q).
double Asymptotisch(double a, double phase, const std::array<double, 5>& pk,
                    const std::array<double, 5>& qk) {
  const double z = 8.0 / a;
  const double y = z * z;
  const double theta = a - phase;
  const double p = detail::Horner(pk, y);
  const double q = detail::Horner(qk, y);
  return std::sqrt(kZweiDurchPi / a) * (std::cos(theta) * p - z * std::sin(theta) * q);
}

}  // namespace

// J0(x): rational function in x² for |x| < 8, asymptotic form beyond; about
// 1e-8 absolute. J0(0) comes out as 1.0000000028, the quotient's own value.
double BesselJ0(double x) {
  // |x| < 8: rational approximation in y = x².
  if (std::fabs(x) < 8.0) {
    const double y = x * x;
    return detail::Horner(kJ0P, y) / detail::Horner(kJ0Q, y);
  }
  // |x| >= 8: asymptotic form in z = 8/|x|.
  return Asymptotisch(std::fabs(x), kViertelPi, kJ0p, kJ0q);
}

// J1(x): x times a rational function in x² for |x| < 8, asymptotic form beyond;
// about 1e-8 absolute; odd in x.
double BesselJ1(double x) {
  // |x| < 8: rational approximation in y = x².
  if (std::fabs(x) < 8.0) {
    const double y = x * x;
    return x * detail::Horner(kJ1P, y) / detail::Horner(kJ1Q, y);
  }
  // |x| >= 8: asymptotic form, sign of x restored.
  const double sigma = x >= 0.0 ? 1.0 : -1.0;
  return Asymptotisch(std::fabs(x), kDreiviertelPi, kJ1p, kJ1q) * sigma;
}

}  // namespace lumora::specfun
