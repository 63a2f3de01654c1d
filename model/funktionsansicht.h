// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's part of the shared model: the typed function f, the
// exact x of A and B and the number of subintervals. A and B are kept as
// units, not pixels: a typed x stays exact, and the picture turns them into
// pixels (and y = f(x)) at every repaint.
#pragma once

#include <cstdint>
#include <string>

namespace lumora::model {

// The module number of the function view; its section in the module script
// configures the window for it.
inline constexpr std::int32_t Funktionsmodul = 27;

// f(X) exactly as typed, in UTF-8 (school notation with π, √, ² and all
// characters, also those no formula has: the strict reading names them).
extern std::string Funktionstext;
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
