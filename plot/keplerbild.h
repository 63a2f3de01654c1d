// SPDX-License-Identifier: GPL-3.0-or-later
// The module's picture: the construction that explains Kepler's barrel rule
// (chord AB, the parallel DE through M, the verticals to the x axis), the
// parabola through A, M and B with its shaded area, the value table and the
// three result lines.
#pragma once

#include <QString>

#include <array>

#include "model/model.h"
#include "numerik/parabelregel.h"
#include "plot/kontext.h"
#include "plot/parabel.h"

namespace lumora::plot {

// D, E, F, G (entries 5 to 8 of Punkte), in stored pixels like A, B and M.
struct Hilfspunkte {
  model::Punkt D, E, F, G;
};

// F and G are the feet of A and B on the x axis; D and E are A and B moved
// by the distance from the chord's middle row (A.y + B.y) div 2 down to M.
Hilfspunkte Konstruktion(const model::Punkt& A, const model::Punkt& B, const model::Punkt& M,
                         int achsenzeile);

// The result lines as shown; the third is empty when there is no error value.
std::array<QString, 3> Ergebniszeilen(const numerik::Parabelregel& werte);

// Draws the whole picture of the module on the context's canvas, sets D, E,
// F and G in the context's Punkte, fills the value table and the texts of the picture
// (Bildtexte) in the context.
void Keplerbild(Zeichenkontext& kontext);

}  // namespace lumora::plot
