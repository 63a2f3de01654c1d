// SPDX-License-Identifier: GPL-3.0-or-later
// The formula interpreter: evaluates a formula text over the variable X in a
// single pass, without compiling or caching anything. Errors never stop an
// evaluation; they are recorded in FormelFehler and the faulty piece gets a
// value, so every call returns a finite number.
//
// Formula texts are byte strings in Windows-1252 (middle dot B7, É C9, é E9).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora::formula {

// Operand guard of "*", value of guarded overflows and cap of every result.
inline constexpr double Grenzwert = 1e10;

// K0 ... K6: √(2π), 1/π, π², √π, 1/e, e², √e with the decimals the language
// has always used.
// clang-format off
inline constexpr std::array<double, 7> Konstanten = {
    2.506628274631, 0.3183098861837907, 9.869604401089358, 1.772453850906,
    0.367879441171, 7.38905609893,      1.6487212707};
// clang-format on

// Status of the last evaluation: 0 none, 1 syntax (or x below XMin),
// 2 domain or guarded overflow, 3 x above XMax or INT/HEAVISIDE used,
// 4 result capped or special-function failure. The last write wins.
extern std::uint8_t FormelFehler;

// P is read by the letter P and set by ";" (second input of LOG, WP, EXPP,
// BETA); Q is the modulus of SN, CN, DN; R is only read. Never reset by an
// evaluation.
extern double ParameterP;
extern double ParameterQ;
extern double ParameterR;

// The formulas behind F1 ... F5.
extern std::string Formel1;
extern std::string Formel2;
extern std::string Formel3;
extern std::string Formel4;
extern std::string Formel5;

// When set, Funktionswert refuses x outside XMin ... XMax.
extern bool XPruefen;
extern double XMin;
extern double XMax;

// Evaluates the formula at X = x. Afterwards FormelFehler holds the status.
double Funktionswert(std::string_view formel, double x);

// Work the last outermost evaluation booked against its bound, in loop steps:
// costly functions, long powers and binomials, slot texts. Reading the text
// itself is not booked. Lets a caller that evaluates one formula many times
// bound its own work.
std::int64_t Arbeitsaufwand();

// Restores every global of the interpreter (the random generator of MCARLO
// included) to its value at program start.
void FormelZuruecksetzen();

}  // namespace lumora::formula
