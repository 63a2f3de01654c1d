// SPDX-License-Identifier: GPL-3.0-or-later
// The 72 functions of the formula language: one rule per keyword, and the
// table that ties each keyword to its code. Elementary functions are computed
// here; the special functions call the kernels of specfun/ and turn a rejected
// argument into the status the formula must show.
#include "formula/funktionen.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "formula/formula.h"
#include "specfun/specfun.h"

namespace lumora::formula {

std::uint32_t Zufallszustand = 0;

double Definitionsfehler() {
  FormelFehler = 2;
  return 0.0;
}

double Ganzteil(double v) { return v >= 0.0 ? std::trunc(v) : std::trunc(v - 1.0); }

double Sonderfunktion(std::uint8_t nummer, bool& fehler, double x) {
  fehler = false;
  FormelFehler = 0;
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

namespace {

// ----------------------------------------------------------------- elementary

double Sqr(double v) {
  if (v == 0.0) {
    return 0.0;
  }
  if (std::abs(v) >= Grenzwert) {
    return Grenzwert;
  }
  return v * v;
}

double Sqrt(double v) { return v < 0.0 ? Definitionsfehler() : std::sqrt(v); }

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

double Wurzel4(double v) {
  if (v < 0.0) {
    return Definitionsfehler();
  }
  return v == 0.0 ? 0.0 : Wurzelwert(v, 4.0);
}

double Wp(double v) {
  if (v <= 0.0 || ParameterP == 0.0) {
    return Definitionsfehler();
  }
  const double exponent = std::log(v) / ParameterP;
  if (std::abs(exponent) >= 50.0) {
    return Definitionsfehler();
  }
  return std::exp(exponent);
}

double Exp(double v) {
  if (v > 100.0) {
    v = 100.0;
  } else if (v < -100.0) {
    v = -100.0;
  }
  return std::exp(v);
}

double Expp(double v) {
  const double p = ParameterP;
  if (p < 0.0) {
    return Definitionsfehler();
  }
  if (p == 0.0) {
    // ln 0 is not finite: 0 to a positive power is 0, anything else fails.
    return v > 0.0 ? 0.0 : Definitionsfehler();
  }
  const double exponent = v * std::log(p);
  if (exponent >= 50.0) {
    return Definitionsfehler();
  }
  return std::exp(exponent);
}

double Ln(double v) { return v <= 0.0 ? Definitionsfehler() : std::log(v); }
double Lg(double v) { return v <= 0.0 ? Definitionsfehler() : std::log(v) * 0.4342944819033; }
double Ld(double v) { return v <= 0.0 ? Definitionsfehler() : std::log(v) * 1.442695040889; }

double Log(double v) {
  const double p = ParameterP;
  if (v <= 0.0 || p <= 0.0 || p == 1.0) {
    return Definitionsfehler();
  }
  return std::log(v) / std::log(p);
}

double Abs(double v) { return std::abs(v); }

double Sgn(double v) {
  FormelFehler = 0;
  if (v == 0.0 || std::isnan(v)) {
    return v == 0.0 ? 0.0 : v;
  }
  return std::copysign(1.0, v);  // v / |v|, also for an infinite v
}

double Int(double v) {
  FormelFehler = 3;
  return Ganzteil(v);
}

double Frac(double v) {
  if (std::abs(v) >= Grenzwert) {
    return Definitionsfehler();
  }
  return v - std::trunc(v);
}

double Heaviside(double v) {
  FormelFehler = 3;
  if (v == 0.0) {
    return 0.5;
  }
  return (std::abs(v) / v + 1.0) / 2.0;
}

// -------------------------------------------------------------- trigonometric

double Grad(double v) { return v * std::numbers::pi / 180.0; }

double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }

// Where the denominator is exactly 0 these give no result: 0, status untouched.
double Tan(double v) { return std::cos(v) == 0.0 ? 0.0 : std::tan(v); }

double Cot(double v) {
  const double s = std::sin(v);
  return s == 0.0 ? 0.0 : std::cos(v) / s;
}

double Sec(double v) {
  const double c = std::cos(v);
  return c == 0.0 ? Definitionsfehler() : 1.0 / c;
}

double Csc(double v) {
  const double s = std::sin(v);
  return s == 0.0 ? Definitionsfehler() : 1.0 / s;
}

double SinW(double v) { return Sin(Grad(v)); }
double CosW(double v) { return Cos(Grad(v)); }
double TanW(double v) { return Tan(Grad(v)); }
double CotW(double v) { return Cot(Grad(v)); }

// Triangle wave of period 2π between 0 and π.
double Sz(double v) { return std::asin(std::cos(v - std::numbers::pi)) + std::numbers::pi / 2.0; }

// ------------------------------------------------------ inverse trigonometric

double ArcSin(double v) {
  if (std::abs(v) > 1.0) {
    return Definitionsfehler();
  }
  if (v == 1.0) {
    return std::numbers::pi / 2.0;
  }
  if (v == -1.0) {
    return -std::numbers::pi / 2.0;
  }
  return std::asin(v);
}

double ArcCos(double v) { return std::abs(v) > 1.0 ? Definitionsfehler() : std::acos(v); }
double ArcTan(double v) { return std::atan(v); }

double ArcCot(double v) {
  return std::abs(v) > 1e-10 ? std::atan(1.0 / v) : std::numbers::pi / 2.0 - std::atan(v);
}

double ArcSec(double v) {
  if (std::abs(v) < 1.0) {
    return Definitionsfehler();
  }
  const double t = std::atan(std::sqrt(v * v - 1.0));
  return v > 0.0 ? t : std::numbers::pi - t;
}

double ArcCsc(double v) {
  if (v > -1.0 && v < 1.0) {
    return Definitionsfehler();
  }
  return std::asin(1.0 / v);
}

// Angles in 0 ... π instead of -π/2 ... π/2.
double ArcTanW(double v) {
  const double t = std::atan(v);
  return t < 0.0 ? t + std::numbers::pi : t;
}

double ArcSinW(double v) {
  if (std::abs(v) > 1.0) {
    return Definitionsfehler();
  }
  if (v == 1.0 || v == -1.0) {
    return std::numbers::pi / 2.0;
  }
  const double t = std::asin(v);
  return t < 0.0 ? std::numbers::pi / 2.0 - t : t;
}

// ------------------------------------------------------------------ hyperbolic

double Sinh(double v) { return std::abs(v) >= 50.0 ? Grenzwert : std::sinh(v); }

double Cosh(double v) {
  if (std::abs(v) >= 50.0) {
    FormelFehler = 2;
    return Grenzwert;
  }
  return std::cosh(v);
}

double Tanh(double v) {
  if (std::abs(v) >= 50.0) {
    FormelFehler = 1;
    return Grenzwert;
  }
  return std::tanh(v);
}

double Coth(double v) {
  const double t = std::abs(v) >= 50.0 ? 0.0 : std::tanh(v);
  if (t == 0.0) {
    FormelFehler = 1;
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

double ArCosh(double v) {
  if (v < 1.0) {
    return Definitionsfehler();
  }
  if (v > 1e150) {
    return std::log(2.0) + std::log(v);
  }
  return std::log(v + std::sqrt(v * v - 1.0));
}

double ArTanh(double v) {
  if (std::abs(v) >= 1.0) {
    return Definitionsfehler();
  }
  return std::log((1.0 + v) / (1.0 - v)) / 2.0;
}

// -------------------------------------------------- probability and randomness

double Gauss(double v) {
  if (v > 50.0) {
    v = 50.0;
    FormelFehler = 4;
  } else if (v < -50.0) {
    v = -50.0;
    FormelFehler = 4;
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

double MCarlo(double v) {
  Zufallszustand = Zufallszustand * 134775813u + 1u;
  if (v == 0.0) {
    return std::ldexp(static_cast<double>(Zufallszustand), -32);
  }
  const std::uint64_t produkt =
      static_cast<std::uint64_t>(NiedrigeBits(v)) * static_cast<std::uint64_t>(Zufallszustand);
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(produkt >> 32)));
}

// ---------------------------------------------------------- special functions

// A kernel's rejected argument becomes value 0 with the given status.
double MitStatus(std::optional<double> wert, std::uint8_t status) {
  if (!wert) {
    FormelFehler = status;
    return 0.0;
  }
  return *wert;
}

double Si(double v) { return MitStatus(specfun::Integralsinus(v), 2); }
double Ci(double v) { return MitStatus(specfun::Integralkosinus(v), 2); }
double Ei(double v) { return MitStatus(specfun::Exponentialintegral(v), 2); }
double Gamma(double v) { return MitStatus(specfun::Gammafunktion(v), 4); }

// B(v, P) = Γ(v)·Γ(P)/Γ(v + P), the denominator first.
double Beta(double v) {
  const double p = ParameterP;
  const auto g1 = specfun::Gammafunktion(v + p);
  if (!g1 || *g1 == 0.0) {
    FormelFehler = 4;
    return 0.0;
  }
  const auto g2 = specfun::Gammafunktion(v);
  const auto g3 = specfun::Gammafunktion(p);
  if (!g2 || !g3) {
    FormelFehler = 4;
    return 0.0;
  }
  return *g3 * *g2 / *g1;
}

// Through the dispatcher: the status is 0 afterwards, or 4 if it failed.
double Dispatch(std::uint8_t nummer, double v) {
  bool fehler = false;
  const double wert = Sonderfunktion(nummer, fehler, v);
  if (fehler) {
    FormelFehler = 4;
  }
  return wert;
}

double GammaLn(double v) { return Dispatch(2, v); }
double BessJ0(double v) { return Dispatch(4, v); }
double BessJ1(double v) { return Dispatch(5, v); }
double DiGamma(double v) { return Dispatch(16, v); }

double Ai(double v) { return specfun::Airy(v).ai; }
double Bi(double v) { return specfun::Airy(v).bi; }

specfun::JacobiWerte JacobiMitQ(double v) { return specfun::Jacobi(v, 1.0 - ParameterQ * ParameterQ); }
double Sn(double v) { return JacobiMitQ(v).sn; }
double Cn(double v) { return JacobiMitQ(v).cn; }
double Dn(double v) { return JacobiMitQ(v).dn; }

double EulerPhi(double v) { return MitStatus(specfun::EulerPhi(v), 1); }

// ------------------------------------------------------------- formula slots

double F1(double v) { return Funktionswert(Formel1, v); }
double F2(double v) { return Funktionswert(Formel2, v); }
double F3(double v) { return Funktionswert(Formel3, v); }
double F4(double v) { return Funktionswert(Formel4, v); }
double F5(double v) { return Funktionswert(Formel5, v); }

// ---------------------------------------------------------------------- time

// v reduced by whole days into 0 ... 24: above 24 into (0, 24], below 0 into
// [0, 24). fmod is exact, so this equals subtracting 24 one day at a time,
// without the days.
double Time(double v) {
  if (!std::isfinite(v)) {
    return Definitionsfehler();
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

// --------------------------------------------------------------------- table

using enum Familie;

constexpr std::array<Funktion, Funktionsanzahl> Tabelle = {{
    // Elementary
    {"SQR", 1, Elementar, Sqr},
    {"SQRT", 5, Elementar, Sqrt},
    {"WURZEL", 171, Elementar, Sqrt},
    {"WURZEL3", 178, Elementar, Wurzel3},
    {"W3", 200, Elementar, Wurzel3},
    {"WURZEL4", 192, Elementar, Wurzel4},
    {"W4", 203, Elementar, Wurzel4},
    {"W5", 368, Elementar, Wurzel5},
    {"WP", 214, Elementar, Wp},
    {"EXP", 10, Elementar, Exp},
    {"EHOCH", 186, Elementar, Exp},
    {"EXPP", 236, Elementar, Expp},
    {"LN", 14, Elementar, Ln},
    {"LG", 43, Elementar, Lg},
    {"LD", 92, Elementar, Ld},
    {"LOG", 206, Elementar, Log},
    {"ABS", 17, Elementar, Abs},
    {"SGN", 72, Elementar, Sgn},
    {"VORZEICHEN", 220, Elementar, Sgn},
    {"INT", 68, Elementar, Int},
    {"FRAC", 231, Elementar, Frac},
    {"HEAVISIDE", 249, Elementar, Heaviside},
    // Trigonometric (SINW ... COTW take degrees)
    {"SIN", 24, Trigonometrisch, Sin},
    {"COS", 28, Trigonometrisch, Cos},
    {"TAN", 32, Trigonometrisch, Tan},
    {"COT", 88, Trigonometrisch, Cot},
    {"SEC", 123, Trigonometrisch, Sec},
    {"CSC", 210, Trigonometrisch, Csc},
    {"SINW", 259, Trigonometrisch, SinW},
    {"COSW", 264, Trigonometrisch, CosW},
    {"TANW", 269, Trigonometrisch, TanW},
    {"COTW", 274, Trigonometrisch, CotW},
    {"SZ", 365, Trigonometrisch, Sz},
    // Inverse trigonometric
    {"ARCSIN", 95, Arkus, ArcSin},
    {"ARCCOS", 36, Arkus, ArcCos},
    {"ARCTAN", 46, Arkus, ArcTan},
    {"ARCCOT", 326, Arkus, ArcCot},
    {"ARCSEC", 333, Arkus, ArcSec},
    {"ARCCSC", 353, Arkus, ArcCsc},
    {"ARCTANW", 279, Arkus, ArcTanW},
    {"ARCSINW", 287, Arkus, ArcSinW},
    // Hyperbolic
    {"SINH", 53, Hyperbolisch, Sinh},
    {"COSH", 58, Hyperbolisch, Cosh},
    {"TANH", 63, Hyperbolisch, Tanh},
    {"COTH", 360, Hyperbolisch, Coth},
    {"ARSINH", 102, Hyperbolisch, ArSinh},
    {"ARCOSH", 109, Hyperbolisch, ArCosh},
    {"ARTANH", 116, Hyperbolisch, ArTanh},
    // Probability and random numbers
    {"GAUSS", 133, Wahrscheinlichkeit, Gauss},
    {"GSUMME", 295, Wahrscheinlichkeit, GSumme},
    {"MCARLO", 139, Wahrscheinlichkeit, MCarlo},
    // Special functions (kernels in specfun/); the last number is the loop
    // steps a call may take (EULERPHI: up to 10000 gcds of up to 10 steps)
    {"SI", 21, Speziell, Si, 500},
    {"CI", 146, Speziell, Ci, 500},
    {"EI", 149, Speziell, Ei, 500},
    {"GAMMA", 127, Speziell, Gamma, 250},
    {"BETA", 152, Speziell, Beta, 750},
    {"GAMMALN", 241, Speziell, GammaLn, 6},
    {"DIGAMMA", 340, Speziell, DiGamma, 20},
    {"BESSJ0", 157, Speziell, BessJ0},
    {"BESSJ1", 164, Speziell, BessJ1},
    {"AI", 320, Speziell, Ai, 25},
    {"BI", 323, Speziell, Bi, 25},
    {"SN", 302, Speziell, Sn, 26},
    {"CN", 305, Speziell, Cn, 26},
    {"DN", 308, Speziell, Dn, 26},
    {"EULERPHI", 311, Speziell, EulerPhi, 100000},
    // Formula slots
    {"F1", 76, Formelplatz, F1},
    {"F2", 79, Formelplatz, F2},
    {"F3", 82, Formelplatz, F3},
    {"F4", 85, Formelplatz, F4},
    {"F5", 217, Formelplatz, F5},
    // Time of day
    {"TIME", 348, Zeit, Time},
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
