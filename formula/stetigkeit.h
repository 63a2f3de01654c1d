// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a prepared strict formula is continuous on an interval and has a
// value (status 0) at every x in it, shown from the formula alone by
// evaluating its program on intervals. Only what is certain counts: sums,
// differences, products, quotients whose divisor keeps away from 0, natural
// powers and a handful of functions that are continuous wherever their
// argument lies (SIN, COS, EXP, ...), every bound kept far inside the double
// range. Anything else (a jump like SGN or [ ], a slot, a parameter, a
// general power, a divisor that may be 0) answers false, as does an interval
// too wide to bound. A plot that has this certainty needs no search for
// jumps and poles between its samples.
#pragma once

#include "formula/formula.h"

namespace lumora::formula {

// True only when every evaluation of `formel` at an x in [a; b] (in either
// order) gives a finite value with status 0 and f is continuous there; false
// for a formula prepared for the lenient mode.
bool StetigAuf(const VorbereiteteFormel& formel, double a, double b);

}  // namespace lumora::formula
