// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric kernels behind the special functions of the formula language.
// Pure functions over doubles: no state, no globals. A kernel that rejects its
// argument returns std::nullopt (value 0 in the interpreter); the function
// table in formula/ turns that into the status the formula must show; the
// dispatcher Sonderfunktion and the BETA quotient of Gamma values live there.
#pragma once

#include <cstdint>
#include <optional>

namespace lumora::specfun {

// Where the kernels' work changes, read by the booking of their cost as well.
// Si and Ci are summed below kGrenzeSiCi, Ei below kGrenzeEi, each with more
// terms the larger x. Γ reduces x into [1, 2] one unit at a time between
// kGammaNullGrenze and kGammaGrenze. The Airy pair sums its series between
// the two thresholds (Bi on up to kBiSchwelle) and computes nothing above
// kAiryObergrenze.
inline constexpr double kGrenzeSiCi = 50.0;
inline constexpr double kGrenzeEi = 40.0;
inline constexpr double kGammaGrenze = 43.0;
inline constexpr double kGammaNullGrenze = -250.0;
inline constexpr double kAiryUntereSchwelle = -2.09;
inline constexpr double kAiryObereSchwelle = 2.09;
inline constexpr double kBiSchwelle = 8.3203353;
inline constexpr double kAiryObergrenze = 25.77;

// Γ(x) by reduction to [1, 2] and an 8th-degree polynomial (error < 3e-7).
// Rejects x <= 0 without fractional part and x > 43 (status 4).
std::optional<double> Gammafunktion(double x);

// ln Γ(x) by a six-term Lanczos-type series. Rejects x <= -4.5, x > 20.5,
// x = 0, -1, ..., -4 and a non-positive series sum (status 4 via the
// dispatcher, function number 2).
std::optional<double> LnGamma(double x);

// ψ(x) by upward recurrence, asymptotic series and reflection. Rejects x = 0
// and x < 0 within 1e-5 above an integer (status 4, function number 16).
std::optional<double> Digamma(double x);

// Bessel functions J0 and J1 by rational approximations; no rejection
// (function numbers 4 and 5).
double BesselJ0(double x);
double BesselJ1(double x);

// Both Airy functions of one argument; no rejection.
struct AiryWerte {
  double ai = 0.0;
  double bi = 0.0;
};
AiryWerte Airy(double x);

// sn, cn and dn of u for the complementary parameter mc = 1 - k²; no rejection.
struct JacobiWerte {
  double sn = 0.0;
  double cn = 0.0;
  double dn = 0.0;
};
JacobiWerte Jacobi(double u, double mc);

// Si, Ci and Ei by their power series (about four decimals). Reject x <= 0,
// x >= 50 (Si, Ci), x >= 40 (Ei) and NaN (status 2).
std::optional<double> Integralsinus(double x);
std::optional<double> Integralkosinus(double x);
std::optional<double> Exponentialintegral(double x);

// φ(n) for n = x rounded half to even; rejects n outside 1 ... 10000 and NaN
// (status 1).
std::optional<double> EulerPhi(double x);

// Greatest common divisor by Euclid's algorithm; 1 when a or b is 0.
std::int32_t ggT(std::int32_t a, std::int32_t b);

}  // namespace lumora::specfun
