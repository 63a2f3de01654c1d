// SPDX-License-Identifier: GPL-3.0-or-later
// The steps behind the handlers in the function view, as small functions over
// the window's model (model/model.h): A and B are moved along x only,
// their y follows f when the picture is drawn, and M (shown as C) follows the
// exact middle of a and b. Testable without a window, like interaktion.h.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "model/model.h"

namespace lumora::app {

// The window shows the function view (its module number is the current one).
bool FunktionsansichtAktiv(const model::Modell& modell);

// The function view's mapping of units to screen pixels: the standard
// frame's (the y axis on column Skaliert(200) + Versatz), or the one the last
// picture of the model's view used.
model::Abbildung Funktionsabbildung(const model::Modell& modell);

// x in units of a stored pixel column through that mapping, held to the
// model's Stellengrenze: a drag sets a or b from the pixel.
double StelleAusSpalte(const model::Modell& modell, std::int64_t spalte);

// Press and hover test of the function view: A and B, B winning where both
// are hit. M is not dragged, and no slot without a picture answers.
std::optional<int> FunktionsTreffer(const model::Modell& modell, int X, int Y);

// One mouse move of a drag: the grabbed point's x follows the mouse (a from
// A's pixel, b from B's). A Zeiger other than A or B moves nothing.
void FunktionsZiehschritt(model::Modell& modell, int X);
// The columns of A and B from their x, as the picture places them, while
// their picture is still computed: the next key or drag step starts there.
void FunktionspunkteNachfuehren(model::Modell& modell);

// One simulation tick on A (k = 1) or B (k = 2): its screen column moves by
// Schritt, to the right while Richtung is set, and Richtung turns when the new
// column lies left of `links` or at or right of `rechts` (the ends of the x
// axis). Other k move nothing.
void FunktionsSimulationsschritt(model::Modell& modell, int k, int links, int rechts);

// The x cells of A and B as typed. A cell that still shows what the last
// repaint wrote for its point keeps the point's exact x (moving through the
// table changes nothing); any other text sets x exactly as Dezimalwert reads
// it, held to the model's Stellengrenze.
void FunktionstabelleUebernehmen(model::Modell& modell, const QString& ax, const QString& bx);

}  // namespace lumora::app
