// SPDX-License-Identifier: GPL-3.0-or-later
// The 72 functions of the formula language: one rule per keyword, and the
// table that ties each keyword to its code. Elementary functions are computed
// here; the special functions call the kernels of specfun/ and turn a rejected
// argument into the status the formula must show.
#include "formula/funktionen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "formula/formula.h"
#include "specfun/specfun.h"

namespace lumora::formula {

std::uint32_t& Zufallszustand = Standardkontext.Zufallszustand;

double Definitionsfehler(Auswertungskontext& k) {
  k.Melden(Status::Definition);
  return 0.0;
}

double Definitionsfehler() { return Definitionsfehler(Standardkontext); }

double Ganzteil(double v) { return v >= 0.0 ? std::trunc(v) : std::trunc(v - 1.0); }

double Sonderfunktion(Auswertungskontext& k, std::uint8_t nummer, bool& fehler, double x) {
  fehler = false;
  if (!k.Streng()) {
    k.Melden(Status::Keiner);
  }
  std::optional<double> wert;
  switch (nummer) {
    case 2:
      wert = specfun::LnGamma(x);
      break;
    case 4:
      wert = specfun::BesselJ0(x);
      break;
    case 5:
      wert = specfun::BesselJ1(x);
      break;
    case 16:
      wert = specfun::Digamma(x);
      break;
    default:
      break;
  }
  if (!wert) {
    fehler = true;
    return 0.0;
  }
  return *wert;
}

double Sonderfunktion(std::uint8_t nummer, bool& fehler, double x) {
  return Sonderfunktion(Standardkontext, nummer, fehler, x);
}

namespace {

// ----------------------------------------------------------------- elementary

// cppcheck-suppress constParameter ; the table's signature
double Sqr(Auswertungskontext& k, double v) {
  if (v == 0.0) {
    return 0.0;
  }
  if (std::abs(v) >= Grenzwert && !k.Streng()) {
    return Grenzwert;
  }
  return v * v;
}

double Sqrt(Auswertungskontext& k, double v) { return v < 0.0 ? Definitionsfehler(k) : std::sqrt(v); }

// The n-th root of a positive v, as the language has always formed it.
double Wurzelwert(double v, double n) { return std::exp(std::log(v) / n); }

// Odd roots of every real v; a NaN stays a NaN.
double UngeradeWurzel(double v, double n) {
  if (v > 0.0) {
    return Wurzelwert(v, n);
  }
  if (v < 0.0) {
    return -Wurzelwert(-v, n);
  }
  return v == 0.0 ? 0.0 : v;
}

double Wurzel3(double v) { return UngeradeWurzel(v, 3.0); }
double Wurzel5(double v) { return UngeradeWurzel(v, 5.0); }

double Wurzel4(Auswertungskontext& k, double v) {
  if (v < 0.0) {
    return Definitionsfehler(k);
  }
  return v == 0.0 ? 0.0 : Wurzelwert(v, 4.0);
}

double Wp(Auswertungskontext& k, double v) {
  if (v <= 0.0 || k.ParameterP == 0.0) {
    return Definitionsfehler(k);
  }
  const double exponent = std::log(v) / k.ParameterP;
  if (std::abs(exponent) >= 50.0 && !k.Streng()) {
    return Definitionsfehler(k);
  }
  return std::exp(exponent);
}

// The lenient mode clamps the argument; the strict one leaves an overflow to
// the reader's check.
// cppcheck-suppress constParameterCallback ; the table's signature
double Exp(Auswertungskontext& k, double v) {
  if (k.Streng()) {
    return std::exp(v);
  }
  if (v > 100.0) {
    v = 100.0;
  } else if (v < -100.0) {
    v = -100.0;
  }
  return std::exp(v);
}

double Expp(Auswertungskontext& k, double v) {
  const double p = k.ParameterP;
  if (p < 0.0) {
    return Definitionsfehler(k);
  }
  if (p == 0.0) {
    // ln 0 is not finite: 0 to a positive power is 0, anything else fails.
    return v > 0.0 ? 0.0 : Definitionsfehler(k);
  }
  const double exponent = v * std::log(p);
  if (exponent >= 50.0 && !k.Streng()) {
    return Definitionsfehler(k);
  }
  return std::exp(exponent);
}

double Ln(Auswertungskontext& k, double v) { return v <= 0.0 ? Definitionsfehler(k) : std::log(v); }
double Lg(Auswertungskontext& k, double v) {
  return v <= 0.0 ? Definitionsfehler(k) : std::log(v) * 0.4342944819033;
}
double Ld(Auswertungskontext& k, double v) {
  return v <= 0.0 ? Definitionsfehler(k) : std::log(v) * 1.442695040889;
}

double Log(Auswertungskontext& k, double v) {
  const double p = k.ParameterP;
  if (v <= 0.0 || p <= 0.0 || p == 1.0) {
    return Definitionsfehler(k);
  }
  return std::log(v) / std::log(p);
}

double Abs(double v) { return std::abs(v); }

// The lenient mode clears the status here (SGN(LN(0)) is 0 with status 0); the
// strict one keeps an earlier error.
double Sgn(Auswertungskontext& k, double v) {
  if (!k.Streng()) {
    k.Melden(Status::Keiner);
  }
  if (v == 0.0 || std::isnan(v)) {
    return v == 0.0 ? 0.0 : v;
  }
  return std::copysign(1.0, v);  // v / |v|, also for an infinite v
}

// Jump functions mark the lenient status 3; in the strict mode they are
// ordinary, integrable functions.
void Sprungfunktion(Auswertungskontext& k) {
  if (!k.Streng()) {
    k.Melden(Status::Bereich);
  }
}

double Int(Auswertungskontext& k, double v) {
  Sprungfunktion(k);
  return Ganzteil(v);
}

// v - trunc(v) is exact for every finite v; only the lenient mode caps it.
double Frac(Auswertungskontext& k, double v) {
  if (std::abs(v) >= Grenzwert && !k.Streng()) {
    return Definitionsfehler(k);
  }
  return v - std::trunc(v);
}

double Heaviside(Auswertungskontext& k, double v) {
  Sprungfunktion(k);
  if (v == 0.0) {
    return 0.5;
  }
  return (std::abs(v) / v + 1.0) / 2.0;
}

// -------------------------------------------------------------- trigonometric

double Grad(double v) { return v * std::numbers::pi / 180.0; }

double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }

// Where the denominator is exactly 0 the lenient mode gives no result (0,
// status untouched); to the strict mode it is a pole.
double Pol(Auswertungskontext& k) { return k.Streng() ? Definitionsfehler(k) : 0.0; }

double Tan(Auswertungskontext& k, double v) { return std::cos(v) == 0.0 ? Pol(k) : std::tan(v); }

double Cot(Auswertungskontext& k, double v) {
  const double s = std::sin(v);
  return s == 0.0 ? Pol(k) : std::cos(v) / s;
}

double Sec(Auswertungskontext& k, double v) {
  const double c = std::cos(v);
  return c == 0.0 ? Definitionsfehler(k) : 1.0 / c;
}

double Csc(Auswertungskontext& k, double v) {
  const double s = std::sin(v);
  return s == 0.0 ? Definitionsfehler(k) : 1.0 / s;
}

double SinW(double v) { return Sin(Grad(v)); }
double CosW(double v) { return Cos(Grad(v)); }
double TanW(Auswertungskontext& k, double v) { return Tan(k, Grad(v)); }
double CotW(Auswertungskontext& k, double v) { return Cot(k, Grad(v)); }

// Triangle wave of period 2π between 0 and π.
double Sz(double v) { return std::asin(std::cos(v - std::numbers::pi)) + std::numbers::pi / 2.0; }

// ------------------------------------------------------ inverse trigonometric

double ArcSin(Auswertungskontext& k, double v) {
  if (std::abs(v) > 1.0) {
    return Definitionsfehler(k);
  }
  if (v == 1.0) {
    return std::numbers::pi / 2.0;
  }
  if (v == -1.0) {
    return -std::numbers::pi / 2.0;
  }
  return std::asin(v);
}

double ArcCos(Auswertungskontext& k, double v) {
  return std::abs(v) > 1.0 ? Definitionsfehler(k) : std::acos(v);
}
double ArcTan(double v) { return std::atan(v); }

double ArcCot(double v) {
  return std::abs(v) > 1e-10 ? std::atan(1.0 / v) : std::numbers::pi / 2.0 - std::atan(v);
}

double ArcSec(Auswertungskontext& k, double v) {
  if (std::abs(v) < 1.0) {
    return Definitionsfehler(k);
  }
  const double t = std::atan(std::sqrt(v * v - 1.0));
  return v > 0.0 ? t : std::numbers::pi - t;
}

double ArcCsc(Auswertungskontext& k, double v) {
  if (v > -1.0 && v < 1.0) {
    return Definitionsfehler(k);
  }
  return std::asin(1.0 / v);
}

// Angles in 0 ... π instead of -π/2 ... π/2.
double ArcTanW(double v) {
  const double t = std::atan(v);
  return t < 0.0 ? t + std::numbers::pi : t;
}

double ArcSinW(Auswertungskontext& k, double v) {
  if (std::abs(v) > 1.0) {
    return Definitionsfehler(k);
  }
  if (v == 1.0 || v == -1.0) {
    return std::numbers::pi / 2.0;
  }
  const double t = std::asin(v);
  return t < 0.0 ? std::numbers::pi / 2.0 - t : t;
}

// ------------------------------------------------------------------ hyperbolic

// The lenient mode answers |v| >= 50 with Grenzwert (and COSH, TANH, COTH
// with a status); the strict one computes the true values.
// cppcheck-suppress constParameterCallback ; the table's signature
double Sinh(Auswertungskontext& k, double v) {
  return std::abs(v) >= 50.0 && !k.Streng() ? Grenzwert : std::sinh(v);
}

double Cosh(Auswertungskontext& k, double v) {
  if (std::abs(v) >= 50.0 && !k.Streng()) {
    k.Melden(Status::Definition);
    return Grenzwert;
  }
  return std::cosh(v);
}

double Tanh(Auswertungskontext& k, double v) {
  if (std::abs(v) >= 50.0 && !k.Streng()) {
    k.Melden(Status::Syntax);
    return Grenzwert;
  }
  return std::tanh(v);
}

double Coth(Auswertungskontext& k, double v) {
  if (k.Streng()) {
    const double t = std::tanh(v);
    return t == 0.0 ? Definitionsfehler(k) : 1.0 / t;
  }
  const double t = std::abs(v) >= 50.0 ? 0.0 : std::tanh(v);
  if (t == 0.0) {
    k.Melden(Status::Syntax);
    return Grenzwert;
  }
  return 1.0 / t;
}

// ln(v + √(v² + 1)) would cancel to ln 0 for large negative v and overflow v²
// for huge v: the odd symmetry and ln(2v) keep it right there.
double ArSinh(double v) {
  if (v < 0.0) {
    return -ArSinh(-v);
  }
  if (v > 1e150) {
    return std::log(2.0) + std::log(v);
  }
  return std::log(v + std::sqrt(v * v + 1.0));
}

double ArCosh(Auswertungskontext& k, double v) {
  if (v < 1.0) {
    return Definitionsfehler(k);
  }
  if (v > 1e150) {
    return std::log(2.0) + std::log(v);
  }
  return std::log(v + std::sqrt(v * v - 1.0));
}

double ArTanh(Auswertungskontext& k, double v) {
  if (std::abs(v) >= 1.0) {
    return Definitionsfehler(k);
  }
  return std::log((1.0 + v) / (1.0 - v)) / 2.0;
}

// -------------------------------------------------- probability and randomness

// The density underflows to 0 far out; only the lenient mode clamps there.
double Gauss(Auswertungskontext& k, double v) {
  if (!k.Streng() && std::abs(v) > 50.0) {
    v = v > 0.0 ? 50.0 : -50.0;
    k.Melden(Status::Ueberlauf);
  }
  return std::exp(-(v * v) / 2.0) / 2.506628274631;
}

// Closed approximation of the normal distribution function (error ~2e-5).
double GSumme(double v) {
  if (v == 0.0 || std::isnan(v)) {
    return v == 0.0 ? 0.5 : v;
  }
  const double s = v * v;
  const double a = 7.0 * std::exp(-s / 2.0);
  const double b = 16.0 * std::exp(-(2.0 - std::sqrt(2.0)) * s);
  // e^-s is 0 long before s itself overflows; skip the product inf · 0.
  const double c = s > 1400.0 ? 0.0 : (7.0 + (std::numbers::pi / 4.0) * s) * std::exp(-s);
  const double radikand = 1.0 - (a + b + c) * (1.0 / 30.0);
  const double d = 0.5 * std::sqrt(radikand > 0.0 ? radikand : 0.0);
  return v > 0.0 ? 0.5 + d : 0.5 - d;
}

// The low 32 bits of the integer trunc(v), exact for every finite v.
std::uint32_t NiedrigeBits(double v) {
  if (!std::isfinite(v)) {
    return 0;
  }
  double r = std::fmod(std::trunc(v), 4294967296.0);
  if (r < 0.0) {
    r += 4294967296.0;
  }
  return static_cast<std::uint32_t>(r);
}

double MCarlo(Auswertungskontext& k, double v) {
  k.Zufallszustand = k.Zufallszustand * 134775813u + 1u;
  if (v == 0.0) {
    return std::ldexp(static_cast<double>(k.Zufallszustand), -32);
  }
  const std::uint64_t produkt =
      static_cast<std::uint64_t>(NiedrigeBits(v)) * static_cast<std::uint64_t>(k.Zufallszustand);
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(produkt >> 32)));
}

// ---------------------------------------------------------- special functions

// A kernel's rejected argument becomes value 0 with the given status.
double MitStatus(Auswertungskontext& k, std::optional<double> wert, Status status) {
  if (!wert) {
    k.Melden(status);
    return 0.0;
  }
  return *wert;
}

double Si(Auswertungskontext& k, double v) {
  return MitStatus(k, specfun::Integralsinus(v), Status::Definition);
}
double Ci(Auswertungskontext& k, double v) {
  return MitStatus(k, specfun::Integralkosinus(v), Status::Definition);
}
double Ei(Auswertungskontext& k, double v) {
  return MitStatus(k, specfun::Exponentialintegral(v), Status::Definition);
}
double Gamma(Auswertungskontext& k, double v) {
  return MitStatus(k, specfun::Gammafunktion(v), Status::Ueberlauf);
}

// B(v, P) = Γ(v)·Γ(P)/Γ(v + P), the denominator first.
double Beta(Auswertungskontext& k, double v) {
  const double p = k.ParameterP;
  const auto g1 = specfun::Gammafunktion(v + p);
  if (!g1 || *g1 == 0.0) {
    k.Melden(Status::Ueberlauf);
    return 0.0;
  }
  const auto g2 = specfun::Gammafunktion(v);
  const auto g3 = specfun::Gammafunktion(p);
  if (!g2 || !g3) {
    k.Melden(Status::Ueberlauf);
    return 0.0;
  }
  return *g3 * *g2 / *g1;
}

// Through the dispatcher: the status is 0 afterwards, or 4 if it failed.
double Dispatch(Auswertungskontext& k, std::uint8_t nummer, double v) {
  bool fehler = false;
  const double wert = Sonderfunktion(k, nummer, fehler, v);
  if (fehler) {
    k.Melden(Status::Ueberlauf);
  }
  return wert;
}

double GammaLn(Auswertungskontext& k, double v) { return Dispatch(k, 2, v); }
double BessJ0(Auswertungskontext& k, double v) { return Dispatch(k, 4, v); }
double BessJ1(Auswertungskontext& k, double v) { return Dispatch(k, 5, v); }
double DiGamma(Auswertungskontext& k, double v) { return Dispatch(k, 16, v); }

double Ai(double v) { return specfun::Airy(v).ai; }
double Bi(double v) { return specfun::Airy(v).bi; }

specfun::JacobiWerte JacobiMitQ(const Auswertungskontext& k, double v) {
  return specfun::Jacobi(v, 1.0 - k.ParameterQ * k.ParameterQ);
}
// cppcheck-suppress constParameterCallback ; the table's signature
double Sn(Auswertungskontext& k, double v) { return JacobiMitQ(k, v).sn; }
// cppcheck-suppress constParameterCallback ; the table's signature
double Cn(Auswertungskontext& k, double v) { return JacobiMitQ(k, v).cn; }
// cppcheck-suppress constParameterCallback ; the table's signature
double Dn(Auswertungskontext& k, double v) { return JacobiMitQ(k, v).dn; }

double EulerPhi(Auswertungskontext& k, double v) {
  return MitStatus(k, specfun::EulerPhi(v), Status::Syntax);
}

// ------------------------------------------------------------- formula slots

// A slot's evaluation replaces the caller's status; in the strict mode a slot
// that went well does not wipe out an error the caller had already met.
double Slotwert(Auswertungskontext& k, const std::string& formel, double v) {
  const std::uint8_t vorher = k.FormelFehler;
  const double wert = Funktionswert(k, formel, v);
  if (k.Streng() && k.FormelFehler == 0) {
    k.FormelFehler = vorher;
  }
  return wert;
}

double F1(Auswertungskontext& k, double v) { return Slotwert(k, k.Formel1, v); }
double F2(Auswertungskontext& k, double v) { return Slotwert(k, k.Formel2, v); }
double F3(Auswertungskontext& k, double v) { return Slotwert(k, k.Formel3, v); }
double F4(Auswertungskontext& k, double v) { return Slotwert(k, k.Formel4, v); }
double F5(Auswertungskontext& k, double v) { return Slotwert(k, k.Formel5, v); }

// ---------------------------------------------------------------------- time

// v reduced by whole days into 0 ... 24: above 24 into (0, 24], below 0 into
// [0, 24). fmod is exact, so this equals subtracting 24 one day at a time,
// without the days.
double Time(Auswertungskontext& k, double v) {
  if (!std::isfinite(v)) {
    return Definitionsfehler(k);
  }
  if (v > 24.0) {
    const double r = std::fmod(v, 24.0);
    return r == 0.0 ? 24.0 : r;
  }
  if (v < 0.0) {
    const double r = std::fmod(v, 24.0);
    return r == 0.0 ? 0.0 : r + 24.0;
  }
  return v;
}

// ------------------------------------------- costs that follow the argument

// The steps of the functions whose work depends on the argument (or on P), as
// measured call by call across their ranges; `grund` is the table's number,
// the usual part. An argument a kernel rejects costs next to nothing. NaN
// fails every range test, so it lands there too.

// From 1e8 radians on the sine and cosine of the C library reduce the angle
// the slow way, at some 20 steps each time.
std::int64_t Winkelzuschlag(double bogen) { return std::abs(bogen) >= 1e8 ? 22 : 0; }

template <int Reduktionen, bool InGrad>
std::int64_t Winkelaufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return grund + Reduktionen * Winkelzuschlag(InGrad ? Grad(v) : v);
}

// The remainder by 24 or 2^32 takes longer the more digits lie before it.
std::int64_t TimeAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  const double betrag = std::abs(v);
  if (!(betrag > 24.0)) {
    return grund;
  }
  return betrag < 1e3 ? grund + 1 : betrag < 1e9 ? grund + 5 : grund + 15;
}
std::int64_t MCarloAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return std::abs(v) >= 4294967296.0 ? grund + 5 : grund;
}

// SI and CI sum about 1,4·x terms, EI about 2,6·x.
std::int64_t SiCiAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return v > 0.0 && v < specfun::kGrenzeSiCi ? grund + static_cast<std::int64_t>(14.0 * v) : 4;
}
std::int64_t EiAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return v > 0.0 && v < specfun::kGrenzeEi ? grund + static_cast<std::int64_t>(23.0 * v) : 4;
}

// Γ's reduction into [1, 2]: a division per unit below 1 (1,7 steps, the
// first few overlapping with the work around them), a multiplication (0,45)
// per unit above 2.
bool GammaRechnet(double x) { return x >= specfun::kGammaNullGrenze && x <= specfun::kGammaGrenze; }

double Gammareduktion(double x) {
  if (!GammaRechnet(x)) {
    return 0.0;
  }
  if (x < 1.0) {
    const double einheiten = 1.0 - x;
    return 0.5 * std::min(einheiten, 4.0) + 1.7 * std::max(einheiten - 4.0, 0.0);
  }
  return x > 2.0 ? 0.45 * (x - 2.0) : 0.0;
}

std::int64_t GammaAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return grund + static_cast<std::int64_t>(Gammareduktion(v));
}

// BETA takes three Γ values, but none after Γ(v + P) if that one is refused
// or has underflowed to 0 (below about -178).
std::int64_t BetaAufwand(int grund, const Auswertungskontext& k, double v) {
  const double summe = v + k.ParameterP;
  if (!GammaRechnet(summe)) {
    return 4;
  }
  const double zaehler = summe < -178.0 ? 0.0 : Gammareduktion(v) + Gammareduktion(k.ParameterP);
  return grund + static_cast<std::int64_t>(Gammareduktion(summe) + zaehler);
}

// ψ recurs upwards to 20, 0,4 steps a time; a negative argument is reflected
// to 1 - v first, through a tangent.
std::int64_t DigammaAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  const bool negativ = v < 0.0;
  const double y = negativ ? 1.0 - v : v;
  const double rekursion = y > 0.0 && y < 20.0 ? 0.4 * (20.0 - y) : 0.0;
  return grund + (negativ ? 14 : 0) + static_cast<std::int64_t>(rekursion);
}

// J0 and J1: a rational function below 8, beyond it the asymptotic form with
// a sine and a cosine of the same angle.
std::int64_t BesselAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  return !(std::abs(v) >= 8.0) ? grund : grund + 7 + Winkelzuschlag(v);
}

// The Airy pair: its Maclaurin series takes more terms the larger |v|;
// between the series' end and Bi's threshold both forms are computed; below
// the series the oscillating form takes a sine and a cosine of (2/3)·|v|^1,5.
std::int64_t AiryAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  if (!(v <= specfun::kAiryObergrenze)) {
    return 2;
  }
  if (v > specfun::kBiSchwelle) {
    return 18;
  }
  if (v > specfun::kAiryObereSchwelle) {
    return 21 + static_cast<std::int64_t>(10.0 * v);
  }
  if (v < specfun::kAiryUntereSchwelle) {
    return 26 + Winkelzuschlag(2.0 / 3.0 * v * std::sqrt(-v));
  }
  return grund + static_cast<std::int64_t>(12.0 * std::abs(v));
}

// EULERPHI(n) takes n - 1 gcds, each the dearer the larger n (its divisions
// take longer on larger numbers): (4,8 + n/1000) steps per gcd.
std::int64_t EulerPhiAufwand(int grund, const Auswertungskontext& /*k*/, double v) {
  const double n = std::nearbyint(v);
  if (!(n >= 1.0 && n <= 10000.0)) {
    return grund;
  }
  const auto ganz = static_cast<std::int64_t>(n);
  return ganz * (48 + ganz / 100) / 10;
}

// --------------------------------------------------------------------- table

using enum Familie;

constexpr std::array<Funktion, Funktionsanzahl> Tabelle = {{
    // Elementary
    {"SQR", 1, Elementar, Sqr},
    {"SQRT", 5, Elementar, Sqrt},
    {"WURZEL", 171, Elementar, Sqrt},
    {"WURZEL3", 178, Elementar, Wurzel3, 7},
    {"W3", 200, Elementar, Wurzel3, 7},
    {"WURZEL4", 192, Elementar, Wurzel4, 4},
    {"W4", 203, Elementar, Wurzel4, 4},
    {"W5", 368, Elementar, Wurzel5, 6},
    {"WP", 214, Elementar, Wp, 5},
    {"EXP", 10, Elementar, Exp, 3},
    {"EHOCH", 186, Elementar, Exp, 3},
    {"EXPP", 236, Elementar, Expp, 6},
    {"LN", 14, Elementar, Ln, 2},
    {"LG", 43, Elementar, Lg, 3},
    {"LD", 92, Elementar, Ld, 3},
    {"LOG", 206, Elementar, Log, 4},
    {"ABS", 17, Elementar, Abs},
    {"SGN", 72, Elementar, Sgn},
    {"VORZEICHEN", 220, Elementar, Sgn},
    {"INT", 68, Elementar, Int},
    {"FRAC", 231, Elementar, Frac},
    {"HEAVISIDE", 249, Elementar, Heaviside},
    // Trigonometric (SINW ... COTW take degrees)
    {"SIN", 24, Trigonometrisch, Sin, 4, Winkelaufwand<1, false>},
    {"COS", 28, Trigonometrisch, Cos, 5, Winkelaufwand<1, false>},
    {"TAN", 32, Trigonometrisch, Tan, 11, Winkelaufwand<2, false>},
    {"COT", 88, Trigonometrisch, Cot, 8, Winkelaufwand<1, false>},
    {"SEC", 123, Trigonometrisch, Sec, 6, Winkelaufwand<1, false>},
    {"CSC", 210, Trigonometrisch, Csc, 6, Winkelaufwand<1, false>},
    {"SINW", 259, Trigonometrisch, SinW, 4, Winkelaufwand<1, true>},
    {"COSW", 264, Trigonometrisch, CosW, 5, Winkelaufwand<1, true>},
    {"TANW", 269, Trigonometrisch, TanW, 11, Winkelaufwand<2, true>},
    {"COTW", 274, Trigonometrisch, CotW, 7, Winkelaufwand<1, true>},
    {"SZ", 365, Trigonometrisch, Sz, 10, Winkelaufwand<1, false>},
    // Inverse trigonometric
    {"ARCSIN", 95, Arkus, ArcSin, 2},
    {"ARCCOS", 36, Arkus, ArcCos, 2},
    {"ARCTAN", 46, Arkus, ArcTan, 4},
    {"ARCCOT", 326, Arkus, ArcCot, 5},
    {"ARCSEC", 333, Arkus, ArcSec, 4},
    {"ARCCSC", 353, Arkus, ArcCsc, 2},
    {"ARCTANW", 279, Arkus, ArcTanW, 5},
    {"ARCSINW", 287, Arkus, ArcSinW, 2},
    // Hyperbolic
    {"SINH", 53, Hyperbolisch, Sinh, 7},
    {"COSH", 58, Hyperbolisch, Cosh, 4},
    {"TANH", 63, Hyperbolisch, Tanh, 7},
    {"COTH", 360, Hyperbolisch, Coth, 8},
    {"ARSINH", 102, Hyperbolisch, ArSinh, 4},
    {"ARCOSH", 109, Hyperbolisch, ArCosh, 2},
    {"ARTANH", 116, Hyperbolisch, ArTanh, 2},
    // Probability and random numbers
    {"GAUSS", 133, Wahrscheinlichkeit, Gauss, 4},
    {"GSUMME", 295, Wahrscheinlichkeit, GSumme, 11},
    {"MCARLO", 139, Wahrscheinlichkeit, MCarlo, 4, MCarloAufwand},
    // Special functions (kernels in specfun/); the last number is the steps
    // a call takes on average, or where they follow the argument, the rule
    // that books them
    {"SI", 21, Speziell, Si, 21, SiCiAufwand},
    {"CI", 146, Speziell, Ci, 21, SiCiAufwand},
    {"EI", 149, Speziell, Ei, 24, EiAufwand},
    {"GAMMA", 127, Speziell, Gamma, 5, GammaAufwand},
    {"BETA", 152, Speziell, Beta, 15, BetaAufwand},
    {"GAMMALN", 241, Speziell, GammaLn, 9},
    {"DIGAMMA", 340, Speziell, DiGamma, 9, DigammaAufwand},
    {"BESSJ0", 157, Speziell, BessJ0, 3, BesselAufwand},
    {"BESSJ1", 164, Speziell, BessJ1, 3, BesselAufwand},
    {"AI", 320, Speziell, Ai, 5, AiryAufwand},
    {"BI", 323, Speziell, Bi, 5, AiryAufwand},
    {"SN", 302, Speziell, Sn, 33, Winkelaufwand<1, false>},
    {"CN", 305, Speziell, Cn, 33, Winkelaufwand<1, false>},
    {"DN", 308, Speziell, Dn, 33, Winkelaufwand<1, false>},
    {"EULERPHI", 311, Speziell, EulerPhi, 1, EulerPhiAufwand},
    // Formula slots
    {"F1", 76, Formelplatz, F1, 4},
    {"F2", 79, Formelplatz, F2, 4},
    {"F3", 82, Formelplatz, F3, 4},
    {"F4", 85, Formelplatz, F4, 4},
    {"F5", 217, Formelplatz, F5, 4},
    // Time of day
    {"TIME", 348, Zeit, Time, 3, TimeAufwand},
}};

// Every code is the keyword's first position, every keyword of the text is in
// the table exactly once, and nothing else is.
constexpr bool TabelleStimmt() {
  int woerter = 0;
  std::size_t anfang = 0;
  while (anfang < Funktionsnamen.size()) {
    auto ende = Funktionsnamen.find(' ', anfang);
    if (ende == std::string_view::npos) {
      ende = Funktionsnamen.size();
    }
    const auto wort = Funktionsnamen.substr(anfang, ende - anfang);
    int gefunden = 0;
    for (const Funktion& f : Tabelle) {
      if (f.name == wort) {
        ++gefunden;
        if (f.code != static_cast<int>(anfang) + 1 || ErstesVorkommen(wort) != f.code) {
          return false;
        }
      }
    }
    if (gefunden != 1) {
      return false;
    }
    ++woerter;
    anfang = ende + 1;
  }
  return woerter == Funktionsanzahl;
}
static_assert(Funktionsnamen.size() == 369);
static_assert(TabelleStimmt());

// Code -> index into the table, -1 where no keyword starts.
constexpr std::array<std::int16_t, Funktionsnamen.size() + 2> IndexZuCode = [] {
  std::array<std::int16_t, Funktionsnamen.size() + 2> index{};
  for (auto& i : index) {
    i = -1;
  }
  for (std::size_t k = 0; Tabelle.size() > k; ++k) {
    index[static_cast<std::size_t>(Tabelle[k].code)] = static_cast<std::int16_t>(k);
  }
  return index;
}();

// Open addressing over 256 slots: a keyword's hash leads to its table index.
constexpr std::size_t Streuwert(std::string_view name) {
  const auto c = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(name[i])); };
  return (name.size() * 7 + c(0) * 31 + c(1) * 17 + c(name.size() - 1) * 3) & 255;
}

constexpr std::array<std::int16_t, 256> Streutabelle = [] {
  std::array<std::int16_t, 256> tabelle{};
  for (auto& t : tabelle) {
    t = -1;
  }
  for (std::size_t k = 0; Tabelle.size() > k; ++k) {
    std::size_t h = Streuwert(Tabelle[k].name);
    while (tabelle[h] >= 0) {
      h = (h + 1) & 255;
    }
    tabelle[h] = static_cast<std::int16_t>(k);
  }
  return tabelle;
}();

// Keywords are at most ten bytes: a byte loop is quicker than memcmp.
bool GleicherName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::array<Funktion, Funktionsanzahl> Funktionstabelle = Tabelle;

int Funktionscode(std::string_view name) {
  if (name.size() >= 2) {
    for (std::size_t h = Streuwert(name); Streutabelle[h] >= 0; h = (h + 1) & 255) {
      const Funktion& f = Tabelle[static_cast<std::size_t>(Streutabelle[h])];
      if (GleicherName(f.name, name)) {
        return f.code;
      }
    }
  }
  return ErstesVorkommen(name);
}

const Funktion* FunktionZuCode(int code) {
  if (code < 1 || code >= static_cast<int>(IndexZuCode.size())) {
    return nullptr;
  }
  const int index = IndexZuCode[static_cast<std::size_t>(code)];
  return index < 0 ? nullptr : &Funktionstabelle[static_cast<std::size_t>(index)];
}

}  // namespace lumora::formula
