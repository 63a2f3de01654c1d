// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's part of the shared model: the typed function f, the
// exact x of A and B and the number of subintervals. A and B are kept as
// units, not pixels: a typed x stays exact, and the picture turns them into
// pixels (and y = f(x)) at every repaint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumora::model {

// The module number of the function view; its section in the module script
// configures the window for it.
inline constexpr std::int32_t Funktionsmodul = 27;

// f(X) as typed, Windows-1252 bytes as the interpreter reads them.
extern std::string Funktionstext;
// The first character of f as typed that Windows-1252 lacks, and so no
// formula has, with its place (1 = the first character); none while every
// character has its byte. Funktionstext leaves such characters out, so it is
// then no formula of the user's and the view shows the fault instead.
struct FremdesZeichen {
  char32_t zeichen = 0;
  std::int32_t stelle = 0;
  bool operator==(const FremdesZeichen&) const = default;
};
extern std::optional<FremdesZeichen> Funktionsfremdzeichen;
// x of A and B in units; b < a is allowed (the integral is then negative).
extern double StelleA;
extern double StelleB;
// n, the number of equal subintervals of [a, b] the rules work on.
extern std::int32_t Teilintervalle;

// Largest |x| the function view takes for A and B: the bound of the
// construction file, which keeps 50 * x and (b - a) / n finite and every
// pixel they give within the range Gerundet clamps to.
inline constexpr double Stellengrenze = 1e6;

// x held to +-Stellengrenze; a NaN gives 0.
double BegrenzteStelle(double x);

// The function view's variables back to their initial values.
void FunktionsansichtZuruecksetzen();

}  // namespace lumora::model
