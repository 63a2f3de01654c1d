// SPDX-License-Identifier: GPL-3.0-or-later
// The window's state as one value: what an undo step restores and what a
// construction file holds. Read from the window and applied to it here, in
// one place, so that undo, saving and opening agree on what "the state" is.
#pragma once

#include <array>
#include <cstdint>

#include "app/skript.h"
#include "datei/konstruktion.h"
#include "model/model.h"

namespace lumora::app {

class TFInter;

// A point's place in pixels from the origin of the coordinate system, x to
// the right, y downward. The unit is 50 pixels at every window size, so the
// place stays exact when the scale and with it the origin's pixel change.
struct Ursprungsabstand {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Ursprungsabstand&) const = default;
};

// A, B and M, in this order.
using Punktlagen = std::array<Ursprungsabstand, 3>;

struct Zustand {
  // A, B and M exactly; an undo step puts them back to the pixel.
  Punktlagen punkte{};
  // Everything a file holds; its points in units are those above over 50,
  // as the value table shows them.
  datei::Konstruktion konstruktion;
  bool operator==(const Zustand&) const = default;
};

Zustand ZustandLesen(const TFInter& fenster);

// A, B and M of the model, and back into it; nothing is drawn.
Punktlagen PunkteLesen(const model::Modell& modell);
void PunkteSetzen(model::Modell& modell, const Punktlagen& punkte);

// Puts the window into the state z without a reset: the simulation stops, a
// drag ends, points and controls take their values, and the picture is drawn
// once. The direction of the simulation is kept, as a restart continues it.
void ZustandAnwenden(TFInter& fenster, const Zustand& z);

// Puts the window into a construction read from a file: the controls take
// their values, and the points are placed exactly as if their coordinates
// were typed into the value table: M goes to the middle of A and B. When
// that middle lies between two pixels, C's x may choose the other one than
// the table's (A.x + B.x) div 2, so that every picture the window shows, the
// start picture too, opens as it was saved; otherwise C's x is not read.
void KonstruktionAnwenden(TFInter& fenster, const datei::Konstruktion& k);

// What a construction sets besides its view and its points, on the value:
// the simulation stopped, no drag, the axes, the step width, and the
// switches of the picture.
void EinstellungenUebernehmen(Skriptstand& stand, const datei::Konstruktion& k);

// The parabola view's A, B and M of a construction, placed as
// KonstruktionAnwenden places them.
void KonstruktionspunkteSetzen(model::Modell& modell, const datei::Konstruktion& k);

}  // namespace lumora::app
