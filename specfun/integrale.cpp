// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>

#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

constexpr double kAbbruch = 0.0001;
constexpr double kGammaCi = 0.57722;
constexpr double kGammaEi = 0.5772156649;

double Ln(std::int32_t i) { return std::log(static_cast<double>(i)); }

// Step of the alternating series of Si and Ci in the logarithm of the term:
// the ratio of successive terms is x²·i / ((i+1)·(i+2)²).
double NaechsterLogTerm(double lnX, double l, std::int32_t i) {
  return 2.0 * lnX + l + Ln(i) - Ln(i + 1) - 2.0 * Ln(i + 2);
}

// Sums the alternating series of Si or Ci from its first terms: s is the sum
// so far, l the logarithm of the last term and i its index; `hinzu(i)` tells
// whether the next term is added or taken away.
double Wechselreihe(double lnX, double s, double l, std::int32_t i, bool (*hinzu)(std::int32_t)) {
  double prev = 0.0;
  do {
    l = NaechsterLogTerm(lnX, l, i);
    const double t = std::exp(l);
    prev = s;
    s = hinzu(i) ? s + t : s - t;
    i = i + 2;
  } while (!(std::fabs(s - prev) < kAbbruch));
  return s;
}

// 0 < x < limit; NaN is rejected too, since the stopping test could never hold.
bool ImBereich(double x, double grenze) { return x > 0.0 && x < grenze; }

}  // namespace

// Si(x) = Σ (−1)^k x^(2k+1) / ((2k+1)·(2k+1)!), summed until a step changes
// the sum by less than 1e-4. Within 2e-4 up to x = 30; cancellation of terms
// up to 1e19 leaves no correct digit near 50.
std::optional<double> Integralsinus(double x) {
  if (!ImBereich(x, kGrenzeSiCi)) {
    return std::nullopt;
  }
  const double lnX = std::log(x);
  // i = 2k − 1: term k is negative for odd k.
  return Wechselreihe(lnX, x, lnX, 1, [](std::int32_t i) { return ((i - 1) / 2) % 2 == 1; });
}

// Ci(x) = γ + ln x + Σ (−1)^k x^(2k) / (2k·(2k)!), same stopping rule and
// accuracy as Si; γ to five digits.
std::optional<double> Integralkosinus(double x) {
  if (!ImBereich(x, kGrenzeSiCi)) {
    return std::nullopt;
  }
  const double lnX = std::log(x);
  // i = 2k: the new term k + 1 is positive for odd k.
  return Wechselreihe(lnX, lnX + kGammaCi - x * x / 4.0, 2.0 * std::log(x / 2.0), 2,
                      [](std::int32_t i) { return (i / 2) % 2 == 1; });
}

// Ei(x) = γ + ln x + Σ x^k / (k·k!), positive terms only: error below 5e-5
// up to x = 5 and relatively smaller beyond.
std::optional<double> Exponentialintegral(double x) {
  if (!ImBereich(x, kGrenzeEi)) {
    return std::nullopt;
  }
  const double lnX = std::log(x);
  double s = x + lnX + kGammaEi + x * x / 4.0;
  double l = 2.0 * std::log(x / 2.0);
  std::int32_t i = 2;
  double prev = 0.0;
  do {
    // Ratio of term k+1 to term k: x·k / (k+1)².
    l = lnX + l + Ln(i) - 2.0 * Ln(i + 1);
    prev = s;
    s = s + std::exp(l);
    i = i + 1;
  } while (!(std::fabs(s - prev) < kAbbruch));
  return s;
}

}  // namespace lumora::specfun
