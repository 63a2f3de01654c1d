// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <numbers>

#include "specfun/horner.h"
#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

// Γ(1 + t) on 0 <= t <= 1 (Abramowitz-Stegun 6.1.36), highest power first.
// clang-format off
constexpr std::array<double, 9> kGammaPolynom = {
    0.035868343, -0.193527818, 0.482199394, -0.756704078, 0.918206857,
    -0.897056937, 0.988205891,  -0.577191652, 1.0};
// clang-format on

// Below kGammaNullGrenze the upward reduction's product has underflowed to a
// signed zero long before the loop ends (from about -185 on), so its |x| steps
// are skipped.

// Lanczos-type series terms of LnGamma, in the order they are added.
// clang-format off
constexpr std::array<double, 6> kLnGammaReihe = {
    76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003, -0.00000536382};
// clang-format on
constexpr double kWurzelZweiPi = 2.50662827465;

// Asymptotic series of ψ in w = 1/y²: B2k / 2k for k = 8 down to 1.
// clang-format off
constexpr std::array<double, 8> kDigammaReihe = {
    -0.44325980392156862745, 0.083333333333333333336, -0.021092796092796092796,
    0.0075757575757575757578, -0.0041666666666666666664, 0.0039682539682539682539,
    -0.0083333333333333333329, 0.083333333333333333329};
// clang-format on
constexpr double kEulerGamma = 0.57721566490153286;

// ψ for x > 0: small-argument pole form, recurrence up to 20, asymptotic series.
double DigammaPositiv(double x) {
  if (x == 1.0) {
    return -kEulerGamma;
  }
  // 0 < x <= 1e-5: the pole term dominates.
  if (x <= 0.00001) {
    return -kEulerGamma - 1.0 / x;
  }
  // x > 1e-5: at most 20 recurrence steps carry y to 20 or beyond.
  double s = 0.0;
  double y = x;
  while (y < 20.0) {
    s = s - 1.0 / y;
    y = y + 1.0;
  }
  const double w = 1.0 / (y * y);
  const double p = w * detail::Horner(kDigammaReihe, w);
  return s + std::log(y) - 0.5 / y - p;
}

}  // namespace

// Γ(x): reduction to [1, 2] by Γ(x+1) = x·Γ(x), then the polynomial of
// Abramowitz-Stegun 6.1.36 (error < 3e-7 on [1, 2], about 3e-7 relative after
// the reduction). Rejects the poles and x > 43 (Γ(43) ~ 1.4e51).
std::optional<double> Gammafunktion(double x) {
  if ((x <= 0.0 && std::trunc(x) == x) || x > kGammaGrenze) {
    return std::nullopt;
  }
  // x < -250, not an integer: |Γ(x)| < 1e-400 underflows; the sign is that of
  // (-1)^(n+1) for x in (-n-1, -n), exactly what the full reduction gives.
  if (x < kGammaNullGrenze) {
    const double n = std::floor(-x);
    const bool negativ = std::fmod(n, 2.0) == 0.0;
    return negativ ? -0.0 : 0.0;
  }
  double f = 1.0;
  // x > 2: downward, f collects the factors.
  while (x > 2.0) {
    x = x - 1.0;
    f = f * x;
  }
  // x < 1: upward, f collects the divisors.
  while (x < 1.0) {
    f = f / x;
    x = x + 1.0;
  }
  const double t = x - 1.0;
  return f * detail::Horner(kGammaPolynom, t);
}

// ln Γ(x) by the six-term Lanczos-type series (about 1e-10 absolute for
// x >= 1). Applied unchanged for -4.5 < x < 1, where it is rejected wherever
// the series sum turns non-positive.
std::optional<double> LnGamma(double x) {
  double y = x - 1.0;
  double t = y + 5.5;
  // x <= -4.5 or x > 20.5: outside the series' range.
  if (t <= 0.0 || t > 25.0) {
    return std::nullopt;
  }
  t = (y + 0.5) * std::log(t) - t;
  double s = 1.0;
  for (const double c : kLnGammaReihe) {
    y = y + 1.0;
    if (y == 0.0) {
      return std::nullopt;
    }
    s = s + c / y;
  }
  if (kWurzelZweiPi * s <= 0.0) {
    return std::nullopt;
  }
  return t + std::log(kWurzelZweiPi * s);
}

// ψ(x): reflection for x < 0, then the positive kernel (recurrence to y >= 20
// and the asymptotic series to B16, near double precision).
std::optional<double> Digamma(double x) {
  // x < 0: reflection, rejected within 1e-5 above an integer below |x|.
  if (x < 0.0) {
    const double betrag = std::fabs(x);
    const double r = betrag - std::trunc(betrag);
    if (r < 0.00001) {
      return std::nullopt;
    }
    return DigammaPositiv(1.0 - x) + std::numbers::pi / std::tan(std::numbers::pi * (1.0 - x));
  }
  if (x == 0.0) {
    return std::nullopt;
  }
  return DigammaPositiv(x);
}

}  // namespace lumora::specfun
