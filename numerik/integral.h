// SPDX-License-Identifier: GPL-3.0-or-later
// The integral of a typed function f from a to b (signed: b < a gives the
// negative), correct to at least 10 significant digits where f is smooth, or
// "not determinable" with a reason. Never a number the quadrature could not
// vouch for.
//
// Method: a global adaptive Gauss–Kronrod scheme (Boost.Math's 15-point rule
// with its 7-point Gauss estimate, the panel with the largest error bisected
// next, each panel's halves also checked against the whole) until the summed
// error estimate is below 1e-11 of |I| (or, where I cancels to nearly 0,
// below 1e-14 of ∫|f|: ∫ sin over [0; 6,283] is 1,8e-7 to about 8 digits).
// Where that does not settle because an end point is singular (√x,
// 1/√x, ln x at 0), Boost.Math's tanh-sinh quadrature, whose nodes crowd
// doubly exponentially into the ends, takes over. Near such an end the
// interpreter caps f at Grenzwert or its power guard gives up: nodes closer
// than 1e-12·|b - a| to an end may fail, and the part cut off there,
// estimated as |f|·distance at the innermost good node, must stay below 1e-6
// of |I|. So 1/WURZEL(X) on [0, 1] has about 10 digits, X^(-0,5) (cut at
// e^-32) about 7, and 1/X or X^(-0,9) have no value.
//
// Points inside [a, b] that the quadrature cannot evaluate (a node where f
// fails or reaches the cap) or cannot resolve (a panel too narrow to halve,
// or the worst one when the panels run out) split it: each side is integrated with that point as a singular
// end, first by tanh-sinh. So SIN(X)/X, 1/WURZEL(ABS(X)) and LN(ABS(X)) on [-1, 1] give 2 Si(1), 4 and -2. At
// most 16 pieces, and one work bound for all of them.
//
// Not determinable: a piece that fails in the same way (a pole, a gap of the
// domain such as LN(X) on [-1, 1], an end that cannot be integrated, fast
// oscillation), more failing points than pieces, the work bound (a few
// milliseconds however long or costly the formula: far fewer nodes for a
// long text), or a value beyond the double range. Where |f| grows without
// bound towards a point of [a, b] (1/X on [-1, 2], TAN(X) on [0, 2]), the
// reason is Pol with that point: a rule may still sum its nodes there, but
// its number is no area.
//
// An I whose magnitude lies below the rounding of ∫|f| (∫ sin over a whole
// period) is given as 0, which it is to every digit the sums can hold.
#pragma once

#include <string_view>

#include "numerik/ergebnis.h"

namespace lumora::numerik {

Ergebnis Integral(std::string_view formel, double a, double b);

}  // namespace lumora::numerik
