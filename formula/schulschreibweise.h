// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reading of a formula as a learner types it. The typed text (UTF-8)
// is turned into the formula language and read once as a whole; what cannot be
// read so is refused with a short reason that names the character, as typed,
// where reading failed: a code with its values, and its German text. The accepted text is then evaluated in a
// context with Modus::Streng.
//
// School notation accepted on top of the language:
// - lower case letters (x, sin, wurzel, pi);
// - implicit products: a number before X, a function, a constant or "("
//   (2X, 3SIN(X), 2π, 2(X+1)); X before "(" or a function (X(X+1), XSIN(X));
//   ")(" — with or without blanks between; nothing else ("2 3", "X X", "XX",
//   "SINX" stay faults);
// - "²" and "³" as ^2 and ^3; "π" and PI as π; "e" or "E" standing alone as
//   Euler's number; "√(" as WURZEL(;
// - a decimal point as well as the decimal comma;
// - powers grouped as in school: -X^2 is -(X^2) and 2^3^2 is 2^(3^2).
#pragma once

#include <string>
#include <string_view>

#include "formula/fehlergrund.h"

namespace lumora::formula {

struct Formelpruefung {
  // Accepted: the formula in the language (Windows-1252 bytes), to be
  // evaluated in the strict mode. Empty when refused.
  std::string sprache;
  // Refused: the reason in German (UTF-8), ending in "(Zeichen n)" where a
  // place can be named, e.g. "nach „2“ fehlt ein Rechenzeichen (Zeichen 3)".
  // Empty when accepted.
  std::string grund;
  // Refused: the 1-based position of the character in the typed text
  // (counted in characters, not bytes), 0 where no place is named.
  int zeichen = 0;
  // Refused: the reason as a code with its values (zeichen as above), for
  // saying it in another language.
  Grundwerte ursache;
  // Accepted: whether the formula reads the variable X.
  bool enthaeltX = false;

  bool Angenommen() const { return grund.empty(); }
};

// Checks a typed formula once; the function view shows
// "Formel fehlerhaft: " + grund for a refused one.
Formelpruefung FormelPruefen(std::string_view eingabeUtf8);

}  // namespace lumora::formula
