// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/stetigkeit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/funktionen.h"

namespace lumora::formula {

namespace {

// All values from a to b (unten <= oben).
struct Spanne {
  double unten;
  double oben;
};

using Ergebnis = std::optional<Spanne>;
using Schritt = VorbereiteteFormel::Schritt;
using Art = Schritt::Art;

// Every bound stays below this, so no rounding of the real computation can
// reach the double range.
constexpr double Sicher = 1e300;
// Arguments of EXP, SINH and COSH below this keep their values below Sicher.
constexpr double Exponentgrenze = 690.0;
// Natural powers up to this are written out or taken by std::pow; both are
// continuous in the base.
constexpr double HoechstePotenz = 64.0;

// The bounds were computed with rounding; widened by far more than it, they
// hold every value the evaluation itself can round to.
Ergebnis Gesichert(double unten, double oben) {
  if (!(unten <= oben)) return std::nullopt;  // also NaN
  const double rand = 1e-9 * std::max(std::abs(unten), std::abs(oben)) + 1e-300;
  unten -= rand;
  oben += rand;
  if (!(unten >= -Sicher && oben <= Sicher)) return std::nullopt;
  return Spanne{unten, oben};
}

Ergebnis Punkt(double v) { return Gesichert(v, v); }

bool EnthaeltNull(const Spanne& s) { return s.unten <= 0.0 && s.oben >= 0.0; }
double Groesster(const Spanne& s) { return std::max(std::abs(s.unten), std::abs(s.oben)); }
double Kleinster(const Spanne& s) {
  return EnthaeltNull(s) ? 0.0 : std::min(std::abs(s.unten), std::abs(s.oben));
}

Ergebnis Produkt(const Spanne& a, const Spanne& b) {
  const std::array<double, 4> p{a.unten * b.unten, a.unten * b.oben, a.oben * b.unten, a.oben * b.oben};
  return Gesichert(*std::min_element(p.begin(), p.end()), *std::max_element(p.begin(), p.end()));
}

// A natural power n of a (0^0 is 1 in the language, as everywhere here).
Ergebnis Potenz(const Spanne& a, double n) {
  if (!(n >= 0.0 && n <= HoechstePotenz && std::trunc(n) == n)) return std::nullopt;
  if (n == 0.0) return Punkt(1.0);
  if (Groesster(a) > 1.0 && n * std::log(Groesster(a)) > std::log(Sicher)) return std::nullopt;
  if (std::fmod(n, 2.0) != 0.0) return Gesichert(std::pow(a.unten, n), std::pow(a.oben, n));
  return Gesichert(std::pow(Kleinster(a), n), std::pow(Groesster(a), n));
}

Ergebnis Verknuepft(char op, const Spanne& a, const Spanne& b, bool zahl) {
  switch (op) {
    case '+':
      return Gesichert(a.unten + b.unten, a.oben + b.oben);
    case '-':
      return Gesichert(a.unten - b.oben, a.oben - b.unten);
    case '&':
      return Gesichert((a.unten + b.unten) / 2.0, (a.oben + b.oben) / 2.0);
    case '<':
      return Gesichert(std::min(a.unten, b.unten), std::min(a.oben, b.oben));
    case '>':
      return Gesichert(std::max(a.unten, b.unten), std::max(a.oben, b.oben));
    case '*':
      return Produkt(a, b);
    case '/':
      // A divisor that may come near 0 could be 0 at some x: a pole or a gap.
      if (EnthaeltNull(b) || Kleinster(b) < 1e-250) return std::nullopt;
      if (const Ergebnis kehrwert = Gesichert(1.0 / b.oben, 1.0 / b.unten)) return Produkt(a, *kehrwert);
      return std::nullopt;
    case '^':
      // Only a fixed natural exponent: every other power may fail somewhere.
      if (!zahl || b.unten != b.oben) return std::nullopt;
      return Potenz(a, b.unten);
    default:
      return std::nullopt;
  }
}

// Functions continuous wherever their argument lies, with the range they
// give there.
Ergebnis Aufgerufen(std::string_view name, const Spanne& v) {
  constexpr double halbpi = std::numbers::pi / 2.0;
  if (name == "SIN" || name == "COS" || name == "SINW" || name == "COSW" || name == "TANH") {
    return Gesichert(-1.0, 1.0);
  }
  if (name == "ARCTAN") return Gesichert(-halbpi, halbpi);
  if (name == "ABS") return Gesichert(Kleinster(v), Groesster(v));
  if (name == "SQR") return Potenz(v, 2.0);
  if (name == "EXP" || name == "EHOCH") {
    if (!(v.oben < Exponentgrenze)) return std::nullopt;
    return Gesichert(std::exp(v.unten), std::exp(v.oben));
  }
  if (name == "SINH") {
    if (!(Groesster(v) < Exponentgrenze)) return std::nullopt;
    return Gesichert(std::sinh(v.unten), std::sinh(v.oben));
  }
  if (name == "COSH") {
    if (!(Groesster(v) < Exponentgrenze)) return std::nullopt;
    return Gesichert(std::cosh(Kleinster(v)), std::cosh(Groesster(v)));
  }
  if (name == "SQRT" || name == "WURZEL") {
    if (!(v.unten >= 0.0)) return std::nullopt;
    return Gesichert(std::sqrt(v.unten), std::sqrt(v.oben));
  }
  if (name == "LN") {
    if (!(v.unten > 0.0)) return std::nullopt;
    return Gesichert(std::log(v.unten), std::log(v.oben));
  }
  return std::nullopt;
}

// Runs the program on intervals; nothing at the first step it cannot bound.
Ergebnis Durchlaufen(const std::vector<Schritt>& programm, const Spanne& x) {
  std::vector<Spanne> stapel;
  stapel.reserve(programm.size());
  const auto oben = [&stapel]() -> Spanne& { return stapel.back(); };
  for (const Schritt& s : programm) {
    Ergebnis neu;
    switch (s.art) {
      case Art::Zahl:
        if (!(neu = Punkt(s.zahl))) return std::nullopt;
        stapel.push_back(*neu);
        continue;
      case Art::Variable:
        stapel.push_back(x);
        continue;
      case Art::AufrufVariable:
        if (!(neu = Aufgerufen(s.funktion->name, x))) return std::nullopt;
        stapel.push_back(*neu);
        continue;
      case Art::Negieren:
        if (stapel.empty()) return std::nullopt;
        oben() = {-oben().oben, -oben().unten};
        continue;
      case Art::Betrag:
        if (stapel.empty()) return std::nullopt;
        neu = Gesichert(Kleinster(oben()), Groesster(oben()));
        break;
      case Art::Aufruf:
        if (stapel.empty()) return std::nullopt;
        neu = Aufgerufen(s.funktion->name, oben());
        break;
      case Art::VerknuepfenZahl:
        if (stapel.empty()) return std::nullopt;
        if (!Punkt(s.zahl)) return std::nullopt;
        neu = Verknuepft(static_cast<char>(s.zeichen), oben(), Spanne{s.zahl, s.zahl}, true);
        break;
      case Art::VerknuepfenVariable:
        if (stapel.empty()) return std::nullopt;
        neu = Verknuepft(static_cast<char>(s.zeichen), oben(), x, false);
        break;
      case Art::Verknuepfen: {
        if (stapel.size() < 2) return std::nullopt;
        const Spanne rechts = oben();
        stapel.pop_back();
        neu = Verknuepft(static_cast<char>(s.zeichen), oben(), rechts, false);
        break;
      }
      default:
        // A parameter, [ ], a status written while reading, an over-deep
        // bracket: nothing certain.
        return std::nullopt;
    }
    if (!neu) return std::nullopt;
    oben() = *neu;
  }
  if (stapel.size() != 1) return std::nullopt;
  return stapel.back();
}

}  // namespace

bool StetigAuf(const VorbereiteteFormel& formel, double a, double b) {
  if (formel.modus() != Modus::Streng || formel.Programm().empty()) return false;
  if (!(std::abs(a) <= Sicher && std::abs(b) <= Sicher)) return false;
  return Durchlaufen(formel.Programm(), Spanne{std::min(a, b), std::max(a, b)}).has_value();
}

}  // namespace lumora::formula
