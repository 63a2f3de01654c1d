// SPDX-License-Identifier: GPL-3.0-or-later
// The function view's constants; its four values (Funktionstext, StelleA,
// StelleB, Teilintervalle) are members of the model (model/model.h).
#pragma once

#include <cstdint>

namespace lumora::model {

// The module number of the function view; its section in the module script
// configures the window for it.
inline constexpr std::int32_t Funktionsmodul = 27;

// Largest |x| the function view takes for A and B: the bound of the
// construction file, which keeps 50 * x and (b - a) / n finite and every
// pixel they give within the range Gerundet clamps to.
inline constexpr double Stellengrenze = 1e6;

// x held to +-Stellengrenze; a NaN gives 0.
double BegrenzteStelle(double x);

}  // namespace lumora::model
