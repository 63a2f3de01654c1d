// SPDX-License-Identifier: GPL-3.0-or-later
// Tick marks of an axis at any scale: a step of 1, 2 or 5 times a power of
// ten, the smallest whose marks lie far enough apart for their numbers, the
// marks as whole multiples of it, and their numbers in the format of the
// function view's values. Pure, so the choice is tested on its own.
#pragma once

#include <QString>

#include <vector>

namespace lumora::plot {

// Least distance of two numbered marks, in logical pixels.
inline constexpr double Markenabstand = 40;

// The step for an axis drawn at `pixelProEinheit` (its absolute value
// counts); 0 for a scale that is not finite or not above 0.
double Teilungsschritt(double pixelProEinheit, double mindestabstand = Markenabstand);

// The marks k * schritt that lie in [lo; hi], in ascending order; none for a
// step that is not above 0 or for more than `hoechstens` marks.
std::vector<double> Teilmarken(double lo, double hi, double schritt, std::size_t hoechstens = 10000);

// A mark's number: as many decimals as the step has, with a decimal comma,
// no rounding noise, and a power of ten when very large or small.
QString Markentext(double wert, double schritt);

}  // namespace lumora::plot
