// SPDX-License-Identifier: GPL-3.0-or-later
// The function table of the formula language: the keyword text whose
// positions are the function codes, and one entry per keyword with its code
// and its rule. The reader (formula.cpp) only looks names up here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formula/formula.h"

namespace lumora::formula {

// A name's function code is the 1-based position of its first occurrence in
// this text, so a name may be any substring: "S" finds SQR, "W" finds WURZEL.
inline constexpr std::string_view Funktionsnamen =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN "
    "F1 F2 F3 F4 COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI "
    "BETA BESSJ0 BESSJ1 WURZEL WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 "
    "VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW TANW COTW ARCTANW ARCSINW "
    "GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC COTH SZ W5";

// Position of the name's first occurrence in Funktionsnamen, 0 if absent.
constexpr int ErstesVorkommen(std::string_view name) {
  if (name.empty()) {
    return 0;
  }
  const auto stelle = Funktionsnamen.find(name);
  return stelle == std::string_view::npos ? 0 : static_cast<int>(stelle) + 1;
}

// The same, quick for names that are whole keywords (each keyword's first
// occurrence is its own place), by substring search for the rest.
int Funktionscode(std::string_view name);

enum class Familie {
  Elementar,
  Trigonometrisch,
  Arkus,
  Hyperbolisch,
  Wahrscheinlichkeit,
  Speziell,
  Formelplatz,
  Zeit,
};

// A rule gets the evaluated argument and returns the call's value. Rules
// with a status, a parameter or a mode of their own also get the context and
// write its status themselves; the others are plain functions of v. Called
// with the argument alone, a rule works in the default context.
class Regel {
 public:
  using Rein = double (*)(double v);
  using MitKontext = double (*)(Auswertungskontext& k, double v);
  // Implicit, so that the table's rows name the function alone.
  // cppcheck-suppress noExplicitConstructor
  constexpr Regel(Rein rein) : rein_(rein) {}  // NOLINT(google-explicit-constructor)
  // cppcheck-suppress noExplicitConstructor
  constexpr Regel(MitKontext mitKontext) : mitKontext_(mitKontext) {}  // NOLINT(google-explicit-constructor)

  double operator()(Auswertungskontext& k, double v) const {
    return mitKontext_ != nullptr ? mitKontext_(k, v) : rein_(v);
  }
  double operator()(double v) const { return (*this)(Standardkontext, v); }

 private:
  Rein rein_ = nullptr;
  MitKontext mitKontext_ = nullptr;
};

struct Funktion {
  std::string_view name;
  int code;
  Familie familie;
  Regel regel;
  // Steps a call takes on average, booked against the work bound of an
  // evaluation. A step is some 2 to 3 ns; each function is booked the whole
  // steps its measured time fills, so that a step means the same time in
  // every function (a slot's text is booked besides, as it is read).
  int aufwand = 1;
  // For a function whose cost depends on its argument (or on a parameter of
  // the context): the steps at v, from `aufwand` as the usual part.
  std::int64_t (*aufwandBei)(int aufwand, const Auswertungskontext& k, double v) = nullptr;

  std::int64_t Aufwand(const Auswertungskontext& k, double v) const {
    return aufwandBei != nullptr ? aufwandBei(aufwand, k, v) : aufwand;
  }
};

inline constexpr int Funktionsanzahl = 72;
extern const std::array<Funktion, Funktionsanzahl> Funktionstabelle;

// The entry whose keyword starts at this code, or nullptr: a code in the middle
// of a keyword (or 0) selects no function.
const Funktion* FunktionZuCode(int code);

// A domain error of a function: value 0, status 2.
double Definitionsfehler(Auswertungskontext& k);
double Definitionsfehler();

// Dispatcher of GAMMALN (2), BESSJ0 (4), BESSJ1 (5) and DIGAMMA (16): clears the
// status (in the lenient mode), reports a rejected argument through fehler
// (the caller makes it 4).
double Sonderfunktion(Auswertungskontext& k, std::uint8_t nummer, bool& fehler, double x);
double Sonderfunktion(std::uint8_t nummer, bool& fehler, double x);

// Integer cut of INT and "[": truncation of v for v >= 0, of v - 1 below.
double Ganzteil(double v);

// State of the default context's MCARLO generator.
extern std::uint32_t& Zufallszustand;

}  // namespace lumora::formula
